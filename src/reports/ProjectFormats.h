#pragma once

#include "calc/ProjectCalculation.h"
#include "calc/RoomResult.h"
#include "model/Project.h"
#include "reports/JsonWriter.h"
#include "reports/RoomFormats.h"
#include "reports/RoomSchedule.h"

#include <optional>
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

// One month's object of a room: its month, its design value per m2 of floor (null when the
// floor area is unknown) and the room's JSON members; after the month objects already in out,
// if any.
void AppendJsonMonth(std::string& out, const RoomResult& r,
                     std::optional<double> floorArea = std::nullopt);
// The same, its elements as facades took them while the room was calculated.
void AppendJsonMonth(std::string& out, const RoomResult& r, std::optional<double> floorArea,
                     const FacadesJson& facades);

// A room's object: name, job, governing month, floor area and the governing design value per
// m2 of it (null when unknown), and the month objects already written; then, when given, the
// member "explain": explain, the chain of the governing month's design hour already as JSON.
void AppendJsonRoom(std::string& out, JsonPlace place, const ProjectRoom& room,
                    const std::vector<RoomMonth>& months, const std::string& monthObjects,
                    const std::string& explain = {});

// The project's document around its rooms: the opening, and the closing with the member
// "building" (each month's hourly load, peak and both sums, of the rooms' maxima and of their
// design values, then the building's peak, the sums and the diversity, the peak over the sum
// of the maxima, null when that sum is not above 0) and a line feed. Without rooms (the
// building report) the document holds the building alone.
enum class JsonRooms { Listed, None };
std::string ProjectJsonOpening(JsonRooms rooms);
std::string ProjectJsonClosing(JsonRooms rooms, const BuildingLoad& b);

// The members of "building", for an object of another name (the variants' base).
void WriteBuildingMembers(JsonWriter& w, const BuildingLoad& b);

// The building's hourly load of each month's operating hours.
std::string BuildingCsv(const BuildingLoad& b);

// The room schedule, one row per room: room, floor area, governing month, maximum and its
// clock hour, design value and its hour, design value per m2 (empty fields when unknown); then
// the row "celkem" with the columns' sums (the floor area and the load per area when every
// room's area is known), and the row "budova" with the building's coincident peak, its month
// and its hour.
std::string ScheduleCsv(const RoomSchedule& schedule);

} // namespace dvor
