/*
 * Collects an import's notes, counts its totals and writes the whole summary as JSON. AddNamed is
 * for filling the summary: it gathers names under one text. The counting functions go over the
 * rooms each time they are called, so no total is stored that could differ from the lists.
 * GbxmlSummaryJson puts those totals first, then the rooms, then what belongs to the file as a
 * whole.
 */
#include "reports/GbxmlSummary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_set>

namespace dvor {

namespace {

nlohmann::ordered_json LeftOutJson(const std::vector<GbxmlLeftOut>& leftOut) {
    // Made an array explicitly: a default JSON value is null, and an empty list has to appear as
    // [].
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // The key itself tells the kind, so an entry holds either "opening" or "surface", never both.
    for (const GbxmlLeftOut& o : leftOut)
        list.push_back({{o.opening ? "opening" : "surface", o.surface}, {"reason", o.reason}});
    return list;
}

// The notes as JSON strings: each named note as its text and every name it holds.
nlohmann::ordered_json NotesJson(const std::vector<GbxmlNamedNote>& named,
                                 const std::vector<std::string>& notes, bool namedFirst) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const auto addNamed = [&] {
        for (const GbxmlNamedNote& n : named) {
            std::string line = n.text + ":";
            for (std::size_t i = 0; i < n.named.size(); ++i)
                line += (i == 0 ? " " : ", ") + n.named[i];
            list.push_back(std::move(line));
        }
    };
    // Rooms pass false and the file's own notes true, which keeps the order each summary struct
    // gives for its two lists.
    if (namedFirst) addNamed();
    for (const std::string& note : notes)
        list.push_back(note);
    if (!namedFirst) addNamed();
    return list;
}

} // namespace

void AddNamed(std::vector<GbxmlNamedNote>& notes, const std::string& text, std::string name) {
    auto it = std::find_if(notes.begin(), notes.end(),
                           [&](const GbxmlNamedNote& n) { return n.text == text; });
    // insert may move the vector's storage, so the iterator it returns is used from here on. New
    // texts go to the end, which keeps the order they were first told in.
    if (it == notes.end()) it = notes.insert(notes.end(), {text, {}});
    it->named.push_back(std::move(name));
}

// Surfaces (or openings) left out in two rooms (a wall between them) count once.
std::size_t GbxmlLeftOutCount(const GbxmlSummary& summary, bool openings) {
    // A set of names makes a wall listed by two rooms count as 1. This holds only while both rooms
    // give it the identical string; the reason plays no part.
    std::unordered_set<std::string> named;
    for (const GbxmlRoomSummary& room : summary.rooms)
        for (const GbxmlLeftOut& o : room.leftOut)
            if (o.opening == openings) named.insert(o.surface);
    for (const GbxmlLeftOut& o : summary.leftOut)
        if (o.opening == openings) named.insert(o.surface);
    return named.size();
}

int GbxmlElements(const GbxmlSummary& summary) {
    int count = 0;
    for (const GbxmlRoomSummary& room : summary.rooms)
        count += room.elements;
    return count;
}

int GbxmlMerged(const GbxmlSummary& summary) {
    int count = 0;
    for (const GbxmlRoomSummary& room : summary.rooms)
        count += room.merged;
    return count;
}

std::string GbxmlSummaryJson(const GbxmlSummary& summary) {
    // ordered_json keeps the keys in the order they are added, so the order of these lines is the
    // order in the document.
    nlohmann::ordered_json doc;
    doc["job"] = summary.job;
    doc["spaces"] = summary.spaces;
    doc["elements"] = GbxmlElements(summary);
    doc["merged"] = GbxmlMerged(summary);
    doc["surfaces_left_out"] = GbxmlLeftOutCount(summary, false);
    doc["openings_left_out"] = GbxmlLeftOutCount(summary, true);
    nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
    // A room that was not calculated keeps design_month 0, which is how a reader tells its
    // design_value from a real one.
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
                         {"notes", NotesJson(room.namedNotes, room.notes, false)}});
    doc["rooms"] = std::move(rooms);
    doc["left_out"] = LeftOutJson(summary.leftOut);
    doc["notes"] = NotesJson(summary.namedNotes, summary.notes, true);
    // Texts of the file may hold bytes that are not UTF-8; they are replaced, not refused.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace dvor
