#include "reports/GbxmlSummary.h"

#include <nlohmann/json.hpp>

#include <set>

namespace dvor {

namespace {

// Surfaces left out in two rooms (a wall between them) count once.
std::size_t SurfacesLeftOut(const GbxmlSummary& summary) {
    std::set<std::string> surfaces;
    for (const GbxmlRoomSummary& room : summary.rooms)
        for (const GbxmlLeftOut& o : room.leftOut)
            surfaces.insert(o.surface);
    for (const GbxmlLeftOut& o : summary.leftOut)
        surfaces.insert(o.surface);
    return surfaces.size();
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
        list.push_back({{"surface", o.surface}, {"reason", o.reason}});
    return list;
}

} // namespace

std::string GbxmlSummaryText(const GbxmlSummary& summary) {
    std::string out = "gbXML import: " + std::to_string(summary.rooms.size()) + " rooms from " +
                      std::to_string(summary.spaces) + " spaces, " +
                      std::to_string(Elements(summary)) + " elements, " +
                      std::to_string(Merged(summary)) + " merged, " +
                      std::to_string(SurfacesLeftOut(summary)) + " surfaces left out\n";
    for (const GbxmlRoomSummary& room : summary.rooms) {
        out += "room \"" + room.room + "\" (space \"" + room.space +
               "\"): " + std::to_string(room.elements) + " elements, " +
               std::to_string(room.merged) + " merged, " + std::to_string(room.leftOut.size()) +
               " left out\n";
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
    doc["surfaces_left_out"] = SurfacesLeftOut(summary);
    nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
    for (const GbxmlRoomSummary& room : summary.rooms)
        rooms.push_back({{"room", room.room},
                         {"space", room.space},
                         {"elements", room.elements},
                         {"merged", room.merged},
                         {"left_out", LeftOutJson(room.leftOut)},
                         {"notes", room.notes}});
    doc["rooms"] = std::move(rooms);
    doc["left_out"] = LeftOutJson(summary.leftOut);
    doc["notes"] = summary.notes;
    // Texts of the file may hold bytes that are not UTF-8; they are replaced, not refused.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace dvor
