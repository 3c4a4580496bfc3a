#pragma once

#include "calc/ProjectCalculation.h"
#include "calc/RoomResult.h"
#include "model/Project.h"
#include "reports/JsonWriter.h"

#include <string>
#include <vector>

namespace dvor {

// The machine-readable forms of a project's results: each room's CSV rows and JSON object, and
// the building's JSON member and CSV table.

// A CSV field: quoted when it holds a comma or a quote; a text that starts as a formula
// would (=, +, -, @, a tab or a carriage return) quoted behind an apostrophe.
std::string CsvText(const std::string& text);

// The room's hourly rows for one month: room, month, clock hour and the five tables.
void AppendCsvRows(std::string& out, const std::string& name, const RoomResult& r);

// One month's object of a room: its month and the room's JSON members; after the month objects
// already in out, if any.
void AppendJsonMonth(std::string& out, const RoomResult& r);

// A room's object: name, job, governing month and the month objects already written.
void AppendJsonRoom(std::string& out, JsonPlace place, const ProjectRoom& room,
                    const std::vector<RoomMonth>& months, const std::string& monthObjects);

// The project's document around its rooms: the opening, and the closing with the member
// "building" (each month's hourly load, peak and sums, then the building's peak) and a line
// feed. Without rooms (the building report) the document holds the building alone.
enum class JsonRooms { Listed, None };
std::string ProjectJsonOpening(JsonRooms rooms);
std::string ProjectJsonClosing(JsonRooms rooms, const BuildingLoad& b);

// The building's hourly load of each month's operating hours.
std::string BuildingCsv(const BuildingLoad& b);

} // namespace dvor
