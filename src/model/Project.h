#pragma once

#include "model/Records.h"
#include "model/Variants.h"

#include <optional>
#include <string>
#include <vector>

namespace dvor {

// A project: many rooms, each remembering the elements it was built from, so that it can be
// calculated again for any month. The screen and the batch mode both keep rooms this way.

enum class ElementKind { Facade, Inner };

// One element of a room, in the order the room adds it. An outer facade uses Facade (its name
// and orientation), Window and Wall; an inner wall uses Inner alone. The calculation numbers
// are not kept: the elements are numbered in their order when the room is calculated.
struct RoomElement {
    ElementKind Kind = ElementKind::Facade;
    TFacadeData Facade;
    TWindowData Window;
    TWallData Wall;
    TInnerWallData Inner;

    bool IsFacade() const { return Kind == ElementKind::Facade; }
    bool operator==(const RoomElement&) const = default;
};

// A room of the project: its job and room records, its internal loads and its elements. The
// first element is an outer facade; a room holds at most MaxRoomElements of them.
struct ProjectRoom {
    TJobData Job;
    TRoomData Room;
    TInternalLoadsData Loads;
    std::vector<RoomElement> Elements;
    // The floor area in m2 when it is known (typed or imported), for the loads per area.
    std::optional<double> FloorArea{};
    // The outdoor air and moisture; a room from its files takes the defaults.
    TAirData Air{};
};

inline constexpr int MaxRoomElements = 50;

// The name of the rooms in no system.
inline constexpr const char* kRoomsInNoSystem = "ostatni";

// A system of rooms served by one air-handling unit: its name and its rooms, by name, or every
// room not in a system before it.
struct AirSystem {
    std::string Name;
    bool AllRooms = false;
    std::vector<std::string> Rooms;

    bool operator==(const AirSystem&) const = default;
};

struct Project {
    // Nothing: the parameters come from the configuration, as for a single room.
    std::optional<TParameters> Parameters;
    std::vector<ProjectRoom> Rooms;
    // Who made the calculation, for the documents' title page; empty when not given.
    std::string Author;
    // The design variants, calculated beside the rooms as they are.
    std::vector<Variant> Variants;
    // The outdoor moisture and the supply air's temperature difference.
    TAirParameters AirParameters{};
    // The rooms grouped into systems (air-handling units); a room in none is in no system.
    std::vector<AirSystem> Systems;
};

// The systems after a room named `before` was renamed to `after` (or deleted: nothing), so
// that they name only rooms of the project, each in one system: a system takes the new name
// for the old when no room keeps the old one and no system has the new one already.
void KeepSystemsOfRenamedRoom(Project& project, const std::string& before,
                              const std::optional<std::string>& after);

// A copy of the project with no variants and no room kept for them (a member added above
// belongs here too).
inline Project WithoutVariants(const Project& project) {
    Project copy;
    copy.Parameters = project.Parameters;
    copy.Rooms = project.Rooms;
    copy.Author = project.Author;
    copy.AirParameters = project.AirParameters;
    copy.Systems = project.Systems;
    return copy;
}

// An outer facade element from the facade-side records of an input.
inline RoomElement FacadeElement(const TFacadeData& facade, const TWindowData& window,
                                 const TWallData& wall) {
    RoomElement e;
    e.Kind = ElementKind::Facade;
    e.Facade = facade;
    e.Facade.CalcNumber = 0;
    e.Window = window;
    e.Wall = wall;
    return e;
}

inline RoomElement InnerElement(const TInnerWallData& inner) {
    RoomElement e;
    e.Kind = ElementKind::Inner;
    e.Inner = inner;
    e.Inner.CalcNumber = 0;
    return e;
}

} // namespace dvor
