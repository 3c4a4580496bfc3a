/*
 * Builds the Czech text of an import summary: a line of totals, the table of rooms, the points to
 * act on and what was left out. GbxmlSummaryText joins these sections, each made by its own
 * function and ending with a line feed. Notes are regrouped from per room to per text, so a note
 * shared by many rooms takes one line, while the left-out items stay grouped by room. Lists keep
 * the order in which things were first met, and long ones are cut with a count of the rest.
 */
#include "reports/GbxmlSummary.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dvor {

namespace {

// Rooms named by a point to act on before the rest is counted: enough to find them, few
// enough that a note said of every room stays one line.
constexpr std::size_t kNamedRooms = 3;

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// format must be a printf format for exactly one double. The result is at most 47 characters;
// snprintf cuts anything longer.
std::string Number(const char* format, double value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The flags of a room's line: what the points to act on and the lists below hold for it.
std::string Flags(const GbxmlRoomSummary& room) {
    // The letters add up in a fixed order: an implausible room with something left out and no
    // notes gives "!V". The legend under the table explains them.
    std::string flags;
    if (room.implausible) flags += '!';
    if (!room.notes.empty() || !room.namedNotes.empty()) flags += 'K';
    if (!room.leftOut.empty()) flags += 'V';
    return flags.empty() ? "-" : flags;
}

std::string RoomLine(const GbxmlRoomSummary& room) {
    // Month 0 means the room was not calculated, so its load, month and W/m2 become dashes, not
    // zeros.
    const bool designed = room.designMonth > 0;
    char buffer[256];
    // W/m2 needs a design value and a floor area above zero, which also avoids dividing by zero:
    // 1200 W on 20 m2 gives 60.0. The strings made by Number live until the call ends, so their
    // c_str() pointers stay valid.
    std::snprintf(
        buffer, sizeof buffer, "%-22s %6s %6s %6s %3d %3d %7.0f %6s %3s %5s %s\n",
        Quoted(room.room).c_str(), room.floor > 0 ? Number("%.1f", room.floor).c_str() : "-",
        Number("%.1f", room.wall).c_str(), Number("%.1f", room.glass).c_str(), room.elements,
        room.merged, room.mass, designed ? Number("%.0f", room.designValue).c_str() : "-",
        designed ? std::to_string(room.designMonth).c_str() : "-",
        designed && room.floor > 0 ? Number("%.1f", room.designValue / room.floor).c_str() : "-",
        Flags(room).c_str());
    return buffer;
}

std::string Table(const GbxmlSummary& summary) {
    char head[160];
    // These column widths repeat those of RoomLine; a change to one has to be made in the other.
    std::snprintf(head, sizeof head, "%-22s %6s %6s %6s %3s %3s %7s %6s %3s %5s %s\n", "Mistnost",
                  "Podl.", "Stena", "Sklo", "Prv", "Sl.", "Hmota", "Navrh", "Mes", "W/m2", "Pr.");
    std::string out = head;
    for (const GbxmlRoomSummary& room : summary.rooms)
        out += RoomLine(room);
    out += "Plochy m2, hmota kg, navrh W; Pr.: ! nepravdepodobny, K k reseni, V vynechano\n";
    return out;
}

// "mistnost "A"", "mistnosti "A", "B", "C" a dalsich 27".
std::string RoomsNamed(const std::vector<std::string>& rooms) {
    // The singular is for exactly one room. With three rooms all are named and no tail follows; a
    // fourth brings " a dalsich 1".
    std::string out = rooms.size() == 1 ? "mistnost " : "mistnosti ";
    for (std::size_t i = 0; i < rooms.size() && i < kNamedRooms; ++i)
        out += (i > 0 ? ", " : "") + Quoted(rooms[i]);
    if (rooms.size() > kNamedRooms)
        out += " a dalsich " + std::to_string(rooms.size() - kNamedRooms);
    return out;
}

// What a named note names: five, then "a dalsich N".
std::string FewNamed(const std::vector<std::string>& named) {
    constexpr std::size_t kShown = 5;
    std::string out;
    for (std::size_t i = 0; i < named.size() && i < kShown; ++i)
        out += (i > 0 ? ", " : "") + named[i];
    // Seven names give the first five and then " a dalsich 2".
    if (named.size() > kShown) out += " a dalsich " + std::to_string(named.size() - kShown);
    return out;
}

// The named notes of the rooms, each text once with its rooms and all they name.
std::vector<std::string> NamedPoints(const GbxmlSummary& summary) {
    struct Point {
        std::string text;
        std::vector<std::string> rooms, named;
    };
    // A vector searched by text, not a map, so the points come out in the order they were first
    // told.
    std::vector<Point> points;
    for (const GbxmlRoomSummary& room : summary.rooms)
        for (const GbxmlNamedNote& note : room.namedNotes) {
            auto it = std::find_if(points.begin(), points.end(),
                                   [&](const Point& p) { return p.text == note.text; });
            if (it == points.end()) it = points.insert(points.end(), {note.text, {}, {}});
            // Rooms are visited one after another, so comparing with the last name is enough to
            // keep a room with two notes of the same text from being listed twice.
            if (it->rooms.empty() || it->rooms.back() != room.room) it->rooms.push_back(room.room);
            it->named.insert(it->named.end(), note.named.begin(), note.named.end());
        }
    std::vector<std::string> lines;
    for (const Point& p : points)
        lines.push_back(RoomsNamed(p.rooms) + ": " + p.text + ": " + FewNamed(p.named));
    return lines;
}

// Each note once, in the order first told, with the rooms it was told of; the file's own
// notes after them.
std::string ToAct(const GbxmlSummary& summary) {
    // points holds the notes in the order of output, and index finds a note's position in it by
    // text. Positions are stored, not pointers, because points may move its elements as it grows.
    std::vector<std::pair<std::string, std::vector<std::string>>> points;
    std::map<std::string, std::size_t> index;
    for (const GbxmlRoomSummary& room : summary.rooms)
        for (std::size_t i = 0; i < room.notes.size(); ++i) {
            // tabled holds positions in room.notes, which is why the loop counts by index. Those
            // notes are already told by the table.
            if (std::find(room.tabled.begin(), room.tabled.end(), i) != room.tabled.end()) continue;
            const std::string& note = room.notes[i];
            // The size before the push is the position the new note will get. If room A tells a
            // note first, it is stored at 0; when room B tells it again, try_emplace changes
            // nothing and B joins the rooms at 0.
            const auto [it, added] = index.try_emplace(note, points.size());
            if (added) points.push_back({note, {}});
            std::vector<std::string>& rooms = points[it->second].second;
            if (rooms.empty() || rooms.back() != room.room) rooms.push_back(room.room);
        }
    const std::vector<std::string> named = NamedPoints(summary);
    std::string out = "K reseni:";
    // "nic" needs all four sources to be empty. points is tested, not the rooms' notes, so rooms
    // with only tabled notes do not prevent it.
    if (points.empty() && named.empty() && summary.notes.empty() && summary.namedNotes.empty())
        return out + " nic\n";
    out += "\n";
    for (const auto& [note, rooms] : points)
        out += "  " + RoomsNamed(rooms) + ": " + note + "\n";
    for (const std::string& line : named)
        out += "  " + line + "\n";
    for (const GbxmlNamedNote& note : summary.namedNotes)
        out += "  soubor: " + note.text + ": " + FewNamed(note.named) + "\n";
    for (const std::string& note : summary.notes)
        out += "  soubor: " + note + "\n";
    return out;
}

// "3x of an unconditioned space; 1x otvor: an air opening", in the order first met.
std::string Counted(const std::vector<GbxmlLeftOut>& leftOut) {
    std::vector<std::pair<std::string, int>> reasons;
    for (const GbxmlLeftOut& o : leftOut) {
        // The prefix is part of the compared text, so an opening and a surface left out for the
        // same reason are counted apart.
        const std::string reason = (o.opening ? "otvor: " : "") + o.reason;
        auto it = reasons.begin();
        while (it != reasons.end() && it->first != reason)
            ++it;
        if (it == reasons.end())
            reasons.push_back({reason, 1});
        else
            ++it->second;
    }
    std::string out;
    for (const auto& [reason, count] : reasons)
        out += (out.empty() ? "" : "; ") + std::to_string(count) + "x " + reason;
    return out;
}

// Counts here are per room, so a wall left out in two rooms appears in both lines. Their sum can
// therefore exceed the total in the first line of the text, which counts it once.
std::string LeftOut(const GbxmlSummary& summary, SummaryDetail detail) {
    std::string out = "Vynechano:";
    bool any = !summary.leftOut.empty();
    for (const GbxmlRoomSummary& room : summary.rooms)
        any = any || !room.leftOut.empty();
    if (!any) return out + " nic\n";
    out += "\n";
    for (const GbxmlRoomSummary& room : summary.rooms)
        if (!room.leftOut.empty())
            out += "  mistnost " + Quoted(room.room) + ": " + Counted(room.leftOut) + "\n";
    if (!summary.leftOut.empty()) out += "  mimo mistnosti: " + Counted(summary.leftOut) + "\n";
    // The counts come first in both forms; Surfaces only adds the list below, with one line per
    // item and its own reason.
    if (detail == SummaryDetail::Counts) return out;
    out += "Vynechane plochy jednotlive:\n";
    for (const GbxmlRoomSummary& room : summary.rooms)
        for (const GbxmlLeftOut& o : room.leftOut)
            out += "  " + Quoted(room.room) + " " + (o.opening ? "otvor " : "") + o.surface + ": " +
                   o.reason + "\n";
    for (const GbxmlLeftOut& o : summary.leftOut)
        out += std::string("  mimo mistnosti ") + (o.opening ? "otvor " : "") + o.surface + ": " +
               o.reason + "\n";
    return out;
}

} // namespace

std::string GbxmlSummaryText(const GbxmlSummary& summary, SummaryDetail detail) {
    // The number of rooms is the length of the list, while the spaces are those of the file, so
    // the first can be smaller. Surfaces and openings are counted separately, each name once.
    std::string out = "Import gbXML: " + std::to_string(summary.rooms.size()) + " mistnosti z " +
                      std::to_string(summary.spaces) + " prostoru, " +
                      std::to_string(GbxmlElements(summary)) + " prvku, " +
                      std::to_string(GbxmlMerged(summary)) + " sloucenych, vynechano " +
                      std::to_string(GbxmlLeftOutCount(summary, false)) + " ploch a " +
                      std::to_string(GbxmlLeftOutCount(summary, true)) + " otvoru\n";
    // The sections are joined without separators, so each must keep ending with a line feed.
    return out + Table(summary) + ToAct(summary) + LeftOut(summary, detail);
}

} // namespace dvor
