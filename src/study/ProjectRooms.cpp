/*
 * Runs every room over all months and keeps only the building's load.
 */
#include "study/ProjectRooms.h"

#include "study/ProjectMonths.h"

namespace dvor {

BuildingLoad BuildingMonths(const Project& project, const TParameters& parameters) {
    return CalculateProjectMonths(project, parameters, {AllMonths()}).building;
}

} // namespace dvor
