#pragma once

#include "calc/ProjectCalculation.h"
#include "model/Records.h"
#include "reports/ReportFile.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dvor {

// The reports of a project: a room's months and the building's coincident load, in the
// header, indent and paging of the room report.
//
// The caller has opened the file and closes it. Each answers the file's result: the first
// write that failed, or success.

// Per month the room's maximum with its hour and its design load with its hour; the
// governing month is marked with an asterisk and named below the table, with its design load
// per m2 of floor when the floor area is known.
[[nodiscard]] FileResult WriteMonthsReport(ReportFile& file, const TJobData& job,
                                           const TRoomData& room, std::span<const RoomMonth> months,
                                           std::int32_t pageLength,
                                           std::optional<double> floorArea = std::nullopt);

// A room as the building report names it.
struct BuildingRoom {
    std::string name;
    std::span<const RoomMonth> months;
};

// Per month the building's peak with its hour, the sum of the rooms' maxima and the sum of
// their design values; the peak, the sum of each room's maximum, the diversity (the peak over
// that sum, both before the reduction for accumulation) and the sum of the rooms' governing
// design values; then the hourly table of the peak
// month with the three rooms that give most at the peak hour and the rest. The job lines are
// those of the first room.
[[nodiscard]] FileResult WriteBuildingReport(ReportFile& file, const TJobData& job,
                                             const BuildingLoad& building,
                                             std::span<const BuildingRoom> rooms,
                                             std::int32_t pageLength);

} // namespace dvor
