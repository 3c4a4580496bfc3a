#pragma once

#include "calc/ProjectCalculation.h"
#include "model/Project.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dvor {

// The room schedule of a project: one line per room with its governing month, then the
// totals of the columns and the building's coincident peak beside them.

struct ScheduleLine {
    std::string room;                // the room's name, UTF-8
    std::optional<double> floorArea; // m2, when known
    int governingMonth = 0;
    double maxLoad = 0.0;     // the room's maximum in its governing month, W
    int maxHour = 0;          // clock hour
    double designValue = 0.0; // the design value in its governing month, W
    int designHour = 0;
    bool accumulation = false;
    std::optional<double> loadPerArea; // designValue / floorArea, W/m2
};

struct RoomSchedule {
    std::vector<ScheduleLine> rooms; // in project order
    double floorArea = 0.0;          // the known floor areas, added, m2
    bool allAreasKnown = false;      // every room has a floor area
    double sumOfMaxLoads = 0.0;      // the column of the maxima, added, W
    double sumOfDesignValues = 0.0;  // the column of the design values, added, W
    // The sum of the design values per the sum of the floor areas, when every room has one.
    std::optional<double> loadPerArea;
    BuildingLoad building;
};

// The schedule from each room and its months (the rooms in project order, each room's months
// ascending and non-empty, as the building takes them).
RoomSchedule MakeRoomSchedule(std::span<const ProjectRoom> rooms,
                              std::span<const std::vector<RoomMonth>> months);

} // namespace dvor
