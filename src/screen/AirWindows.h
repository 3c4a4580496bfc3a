#pragma once

#include "model/Project.h"
#include "reports/AirReports.h"
#include "results/ListWindow.h"

namespace dvor {

// The texts of the windows of the outdoor air and the systems of rooms.

// "Systemy": the project's outdoor moisture and supply air, then one row per system (its
// name, rooms and their names), "ostatni" last.
TListContent SystemsContent(const Project& project);

// "Vzduch a systemy": one row per system and the building: the peak of the total with its
// month and hour, its parts at that hour, the flows, the sum of the rooms' peaks and the
// diversity.
TListContent AirSystemsContent(const SystemsReport& report);

} // namespace dvor
