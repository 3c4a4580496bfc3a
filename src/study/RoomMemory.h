#pragma once

#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"
#include "model/Project.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace dvor {

// What the screen keeps of a room besides its sums: the whole input of every element
// included, in order, so that an element can be edited or removed and the room computed
// again from them. The screen's elements keep the numbers they were given (an outer facade's
// in its facade record, an inner wall's in its own record).

struct RoomMemory {
    std::vector<RoomElement> elements;
    // The element of the last facade calculation, until it is included (Ctrl-F3 may come
    // later, after other commands changed the input records).
    std::optional<RoomElement> calculated;
    // The project's room the current one was opened from or stored as; a new room has none.
    std::optional<std::size_t> projectRoom;
    // The room changed (an element edited, added or removed, its data or month) since it was
    // opened from the project or stored in it.
    bool edited = false;
    // The workflow's running number (the one the last new element took), kept here while the
    // facade record shows an element of the room with that element's own number: the next new
    // element follows the running number.
    std::optional<std::int32_t> runningNumber;
};

// The element the input records now describe, with its number.
RoomElement CaptureElement(const Input& input, ElementKind kind);

// The element's number and the name the lists show.
std::int32_t ElementNumber(const RoomElement& element);
const std::string& ElementName(const RoomElement& element);

// Puts an element's records into the input as its dialogs show them: an outer facade's
// facade, window and wall, an inner wall's own record (the window and wall stay).
void ApplyElement(Input& input, const RoomElement& element);

// The room computed again from its elements over the room data now in the input: the room
// tables and results, the facade list, and the facade tables of element `facadeShown` (the
// last one when out of range). The input's facade records end as those of that element, its
// number included.
void RebuildRoom(Input& input, CalcState& calc, RoomFacades& room,
                 const std::vector<RoomElement>& elements, std::size_t facadeShown = SIZE_MAX);

// The results of one element alone, over the room data of the input: its facade maximum and
// hour are what the element list shows.
struct ElementPeak {
    double load = 0.0;
    int hour = 0; // clock hour
};
ElementPeak PeakOfElement(const Input& input, const RoomElement& element);

} // namespace dvor
