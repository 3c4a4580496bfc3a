#include "reports/GbxmlSummary.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <unordered_set>

namespace dvor {

namespace {

// Surfaces (or openings) left out in two rooms (a wall between them) count once.
std::size_t LeftOutCount(const GbxmlSummary& summary, bool openings) {
    std::unordered_set<std::string> named;
    for (const GbxmlRoomSummary& room : summary.rooms)
        for (const GbxmlLeftOut& o : room.leftOut)
            if (o.opening == openings) named.insert(o.surface);
    for (const GbxmlLeftOut& o : summary.leftOut)
        if (o.opening == openings) named.insert(o.surface);
    return named.size();
}

int Elements(const GbxmlSummary& summary) {
    int count = 0;
    for (const GbxmlRoomSummary& room : summary.rooms)
        count += room.elements;
    return count;
}

int Merged(const GbxmlSummary& summary) {
    int count = 0;
    for (const GbxmlRoomSummary& room : summary.rooms)
        count += room.merged;
    return count;
}

nlohmann::ordered_json LeftOutJson(const std::vector<GbxmlLeftOut>& leftOut) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const GbxmlLeftOut& o : leftOut)
        list.push_back({{o.opening ? "opening" : "surface", o.surface}, {"reason", o.reason}});
    return list;
}

// "storing mass 5230 kg, 174.3 kg/m2 of floor": the mass per m2 only where the floor is known.
std::string MassLine(const GbxmlRoomSummary& room) {
    char buffer[96];
    if (room.floor > 0)
        std::snprintf(buffer, sizeof buffer, "storing mass %.0f kg, %.1f kg/m2 of floor", room.mass,
                      room.mass / room.floor);
    else
        std::snprintf(buffer, sizeof buffer, "storing mass %.0f kg", room.mass);
    return buffer;
}

// "design value 1234 W in month 7, 56.7 W/m2 of floor".
std::string DesignLine(const GbxmlRoomSummary& room) {
    char buffer[96];
    const int n = std::snprintf(buffer, sizeof buffer, "design value %.0f W in month %d",
                                room.designValue, room.designMonth);
    if (room.floor > 0 && n > 0 && n < static_cast<int>(sizeof buffer))
        std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n),
                      ", %.1f W/m2 of floor", room.designValue / room.floor);
    return buffer;
}

} // namespace

std::string GbxmlSummaryText(const GbxmlSummary& summary) {
    std::string out = "gbXML import: " + std::to_string(summary.rooms.size()) + " rooms from " +
                      std::to_string(summary.spaces) + " spaces, " +
                      std::to_string(Elements(summary)) + " elements, " +
                      std::to_string(Merged(summary)) + " merged, " +
                      std::to_string(LeftOutCount(summary, false)) + " surfaces and " +
                      std::to_string(LeftOutCount(summary, true)) + " openings left out\n";
    for (const GbxmlRoomSummary& room : summary.rooms) {
        out += "room \"" + room.room + "\" (space \"" + room.space +
               "\"): " + std::to_string(room.elements) + " elements, " +
               std::to_string(room.merged) + " merged, " + std::to_string(room.leftOut.size()) +
               " left out\n";
        out += "  " + MassLine(room) + "\n";
        if (room.designMonth > 0) out += "  " + DesignLine(room) + "\n";
        for (const GbxmlLeftOut& o : room.leftOut)
            out += "  left out " + o.surface + ": " + o.reason + "\n";
        for (const std::string& note : room.notes)
            out += "  " + note + "\n";
    }
    for (const GbxmlLeftOut& o : summary.leftOut)
        out += "left out " + o.surface + ": " + o.reason + "\n";
    for (const std::string& note : summary.notes)
        out += note + "\n";
    return out;
}

std::string GbxmlSummaryJson(const GbxmlSummary& summary) {
    nlohmann::ordered_json doc;
    doc["job"] = summary.job;
    doc["spaces"] = summary.spaces;
    doc["elements"] = Elements(summary);
    doc["merged"] = Merged(summary);
    doc["surfaces_left_out"] = LeftOutCount(summary, false);
    doc["openings_left_out"] = LeftOutCount(summary, true);
    nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
    for (const GbxmlRoomSummary& room : summary.rooms)
        rooms.push_back({{"room", room.room},
                         {"space", room.space},
                         {"elements", room.elements},
                         {"merged", room.merged},
                         {"mass", room.mass},
                         {"floor_area", room.floor},
                         {"design_value", room.designValue},
                         {"design_month", room.designMonth},
                         {"left_out", LeftOutJson(room.leftOut)},
                         {"notes", room.notes}});
    doc["rooms"] = std::move(rooms);
    doc["left_out"] = LeftOutJson(summary.leftOut);
    doc["notes"] = summary.notes;
    // Texts of the file may hold bytes that are not UTF-8; they are replaced, not refused.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace dvor
