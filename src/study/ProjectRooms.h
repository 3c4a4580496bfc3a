#pragma once

#include "calc/ProjectCalculation.h"
#include "model/Project.h"
#include "model/RoomRecords.h"
#include "study/MonthSweep.h"
#include "study/RoomMemory.h"

#include <vector>

namespace dvor {

// The project's building over the months; the mapping between the screen's room and the
// project's rooms is model/RoomRecords.

// The building over the twelve months: every room of the project for each month.
BuildingLoad BuildingMonths(const Project& project, const TParameters& parameters);

} // namespace dvor
