#pragma once

#include "calc/RoomAir.h"
#include "calc/SystemSums.h"
#include "model/Project.h"
#include "reports/JsonWriter.h"
#include "reports/ReportFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dvor {

// The outdoor air, the moisture and the systems of rooms as reports, JSON and CSV: each only
// formats the figures it is handed.

// A system with its load and the names of its rooms, in project order.
struct SystemReport {
    SystemLoad load;
    std::vector<std::string> rooms;
};

// The systems of a run: the project's with rooms, "ostatni" when some room is in none, and
// the building.
struct SystemsReport {
    std::vector<SystemReport> systems;
    SystemLoad building;
    TAirParameters parameters;
};

// The systems' report from the sums and the names of the rooms of each system.
SystemsReport MakeSystemsReport(const SystemSums& sums, const std::vector<std::string>& names,
                                const std::vector<std::vector<std::string>>& rooms,
                                const TAirParameters& parameters);
// The same from the project: each room's system by SystemOfRooms.
SystemsReport MakeSystemsReport(const SystemSums& sums, const Project& project);

// One room's air of each month: the states, flows and parts of each operating hour, the peaks
// and the supply air; one report per month.
FileResult WriteRoomAirReport(ReportFile& file, const ProjectRoom& room,
                              std::span<const RoomAirMonth> months,
                              const TAirParameters& parameters);

// Each system's months, its peak and the hour table of its peak month, then the building's.
FileResult WriteSystemsReport(ReportFile& file, const TJobData& job, const SystemsReport& report,
                              std::int32_t pageLength);

// The JSON of --report air: "{"rooms":[" then each room's object, then the closing.
std::string AirJsonOpening();
void AppendAirJsonRoom(std::string& out, JsonPlace place, const ProjectRoom& room,
                       std::span<const RoomAirMonth> months);
std::string AirJsonClosing(const TAirParameters& parameters);

// The JSON of --report systems, a whole document.
std::string SystemsReportJson(const SystemsReport& report);

// CSV: one line per room, month and operating hour; one per system, month and clock hour.
std::string AirCsvHeader();
void AppendAirCsvRows(std::string& out, const std::string& room,
                      std::span<const RoomAirMonth> months);
std::string SystemsCsv(const SystemsReport& report);

} // namespace dvor
