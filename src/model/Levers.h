#pragma once

#include "model/Project.h"

#include <array>
#include <optional>
#include <string>

namespace dvor {

// The levers a designer pulls to lower a room's load, each a small fixed step: on an outer
// facade with windows the shading, an overhang, a fin, the glass width and the window's U;
// on an outer wall its U; on the room its lighting, its equipment and its surrounding mass.
enum class Lever {
    ShadingCoef,
    Overhang,
    Fin,
    GlassNarrower,
    WindowU,
    WallU,
    Lighting,
    Equipment,
    Mass
};

inline constexpr std::array<Lever, 9> kLevers = {
    Lever::ShadingCoef, Lever::Overhang, Lever::Fin,       Lever::GlassNarrower, Lever::WindowU,
    Lever::WallU,       Lever::Lighting, Lever::Equipment, Lever::Mass};

// The lever's key in the JSON and CSV forms, e.g. "glass_narrower".
const char* LeverKey(Lever lever);
// The lever as the reports and the screen name it, e.g. "sklo o 10 % uzsi".
const char* LeverText(Lever lever);
// True for a lever of an element, false for one of the room.
bool IsElementLever(Lever lever);

// Pulls the lever on the element (an index into the room's elements) or on the room; false
// when it does not apply there or changes nothing: a facade without windows, an inner wall,
// a facade without a wall, a shading coefficient already at 0.1, a load of 0, a room without
// accumulation, or a step that would leave the field's range.
bool PullLever(ProjectRoom& room, Lever lever, std::size_t element);
bool PullRoomLever(ProjectRoom& room, Lever lever);

// The lever pulled on every element of the room it applies to (or on the room); false when
// it applies nowhere.
bool PullLeverEverywhere(ProjectRoom& room, Lever lever);

// The field a lever changes, its step as a variant's change makes it, and the value it gives
// the field from the value before.
FieldId LeverField(Lever lever);
FieldChange LeverChange(Lever lever);
double LeverValue(Lever lever, double before);

} // namespace dvor
