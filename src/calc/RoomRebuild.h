#pragma once

#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"
#include "model/Project.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dvor {

// The screen's room computed again in place from the elements it keeps, with the numbers they
// were given, and one element's results alone.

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
