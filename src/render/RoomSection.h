#pragma once

#include "calc/RoomResult.h"
#include "model/Project.h"
#include "render/PageFlow.h"

#include <optional>

namespace dvor {

// A room in the project report: its data, the inputs of every element (the facades with
// their walls and windows, the inner walls), the internal loads with their hours, the hourly
// table of the governing month with its maximum and design load, and the hourly chart.
// `result` is the room calculated for its governing month.
void FlowRoomSection(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room,
                     const RoomResult& result);

} // namespace dvor
