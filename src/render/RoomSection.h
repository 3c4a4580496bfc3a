#pragma once

#include "model/Project.h"
#include "render/PageFlow.h"
#include "reports/RoomSheet.h"

namespace dvor {

// A room in the project report, on one page where it fits: its data beside its areas, the
// inputs of every element (the facades with their walls and windows, the inner walls), the
// internal loads with their hours, the hourly table of the governing month beside the loads at
// the design hour by kind, and the hourly chart. `sheet` is the room calculated for its
// governing month.
void FlowRoomSection(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room,
                     const RoomSheet& sheet);

} // namespace dvor
