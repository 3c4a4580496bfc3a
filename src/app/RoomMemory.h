#pragma once

#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace dvor {

// What the screen keeps of a room besides its sums: the whole input of every element
// included, in order, so that an element can be edited or removed and the room computed
// again from them.

// One element as it was calculated: an outer facade with its window and wall, or an inner
// wall (its facade record carries the inner wall's name and number, as the list shows them).
struct KeptElement {
    bool outer = true;
    TFacadeData facade;
    TWindowData window;
    TWallData wall;
    TInnerWallData inner;

    bool operator==(const KeptElement&) const = default;
};

struct RoomMemory {
    std::vector<KeptElement> elements;
    // The element of the last facade calculation, until it is included (Ctrl-F3 may come
    // later, after other commands changed the input records).
    std::optional<KeptElement> calculated;
    // The project's room the current one was opened from or stored as; a new room has none.
    std::optional<std::size_t> projectRoom;
};

// The element the input records now describe.
KeptElement CaptureElement(const Input& input, bool outer);

// Puts an element's records into the input, keeping the running calculation number.
void ApplyElement(Input& input, const KeptElement& element);

// The room computed again from its elements over the room data now in the input: the room
// tables and results, the facade list, and the facade tables of element `facadeShown` (the
// last one when out of range). The input's facade records end as those of that element; the
// running calculation number stays.
void RebuildRoom(Input& input, CalcState& calc, RoomFacades& room,
                 const std::vector<KeptElement>& elements, std::size_t facadeShown = SIZE_MAX);

// The results of one element alone, over the room data of the input: its facade maximum and
// hour are what the element list shows.
struct ElementPeak {
    double load = 0.0;
    int hour = 0; // clock hour
};
ElementPeak PeakOfElement(const Input& input, const KeptElement& element);

} // namespace dvor
