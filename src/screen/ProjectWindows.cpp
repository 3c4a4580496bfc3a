/*
 * Builds the texts of the project's list windows: header, rows and footer as plain strings, with
 * no access to the screen or the session. The callers pass in results already calculated, and the
 * functions here only choose, format and align them. Rows are put together from fields of fixed
 * width, so a header and its rows have to be changed together. The import summary is the
 * exception: it is running text, split into lines and wrapped to the window.
 */
#include "screen/ProjectWindows.h"

#include "reports/ReportText.h"
#include "screen/RoomWindows.h"
#include "text/CodePage.h"
#include "text/NumberFormat.h"

#include <algorithm>

namespace dvor {

namespace {

// Takes width + 2 characters, the unit included; the building's header counts on this, so a width
// of 12 fills a heading of 14.
std::string Watts(double w, int width) {
    return FixedField(w, width, 0) + " W";
}

// The words of a line on rows of at most width characters; the rows after the first indented.
void AddWrapped(std::vector<std::string>& rows, const std::string& line, int width) {
    // The lower limit of 20 keeps the wrapping usable when the caller's width is tiny or negative.
    const auto limit = static_cast<std::size_t>(std::max(width, 20));
    std::string row;
    std::size_t pos = 0;
    while (pos < line.size()) {
        // The search starts one past pos because pos rests on the space before the word. Each word
        // after the first thus carries its own leading space, and runs of spaces inside a line
        // survive.
        const std::size_t space = line.find(' ', pos + 1);
        const std::string word =
            line.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
        // A word longer than the limit is not split; it gets a row of its own that runs over the
        // width.
        if (!row.empty() && CodePage::Length(row) + CodePage::Length(word) > limit) {
            rows.push_back(row);
            row = "     " + word.substr(word.front() == ' ' ? 1 : 0);
        } else
            row += word;
        pos = space == std::string::npos ? line.size() : space;
    }
    // Also pushes the single empty row of an empty line, so blank lines of the text are kept.
    rows.push_back(row);
}

} // namespace

TListContent ProjectRoomsContent(const Project& project,
                                 const std::vector<std::vector<RoomMonth>>& roomMonths,
                                 std::optional<std::size_t> opened) {
    TListContent c;
    c.header = {"   Mistnost            Prvku  Mesic    Navrh. [W]  Rozhoduje    m2  W/m2"};
    // Stops at the shorter of the two lists, so a room without calculated months gets no row.
    for (std::size_t i = 0; i < project.Rooms.size() && i < roomMonths.size(); ++i) {
        const ProjectRoom& room = project.Rooms[i];
        const std::vector<RoomMonth>& months = roomMonths[i];
        // GoverningMonth gives an index into months; the month's number is read from the record
        // found there.
        const RoomMonth& governing = months[GoverningMonth(months)];
        const std::string name = room.Room.RoomName.empty() ? "(bez oznaceni)" : room.Room.RoomName;
        // The room's own month beside the design value of the month that governs it, and that
        // value per m2 of floor when the area is known.
        const std::optional<double> perArea = LoadPerArea(governing.designValue, room.FloorArea);
        // An empty opened equals no index, so no row is marked then. The floor area is read only
        // when a load per area was found, and otherwise both columns stay blank.
        c.rows.push_back(std::string(opened == i ? " > " : "   ") + PadText(name, 20) +
                         IntField(static_cast<std::int64_t>(room.Elements.size()), 5) + "  " +
                         PadText(MonthName(room.Room.Month), 9) +
                         FixedField(governing.designValue, 10, 0) + "  " +
                         PadText(MonthName(governing.month), 9) +
                         (perArea ? FixedField(*room.FloorArea, 6, 1) + FixedField(*perArea, 6, 1)
                                  : std::string()));
    }
    c.footer = "Enter otevrit Ins kopie Del odstranit F4 plocha F6 vzduch F7 system Esc";
    return c;
}

TListContent BuildingContent(const BuildingLoad& building) {
    TListContent c;
    // The diversity compares the peak with the sum of the rooms' maxima, both before the
    // reduction for accumulation; the design loads stand beside them under their own name.
    c.header = {"   Mesic    "
                " Spicka budovy"
                " hod"
                "  Soucet maxim"
                " Soucasnost"
                "  Soucet navrh."};
    for (const BuildingMonth& m : building.months) {
        // A month whose rooms have no load shows 0.00 instead of dividing by zero; a peak of 8000
        // W against maxima of 10000 W gives 0.80.
        const double diversity = m.sumOfRoomMaxima > 0.0 ? m.peakLoad / m.sumOfRoomMaxima : 0.0;
        c.rows.push_back(std::string(m.month == building.peakMonth ? "*  " : "   ") +
                         PadText(MonthName(m.month), 9) + Watts(m.peakLoad, 12) +
                         IntField(m.peakHour, 4) + Watts(m.sumOfRoomMaxima, 12) +
                         FixedField(diversity, 11, 2) + Watts(m.sumOfRoomDesignLoads, 13));
    }
    // Below the months, the hourly load of the peak month (scrolled to with the arrows).
    for (const BuildingMonth& m : building.months) {
        if (m.month != building.peakMonth) continue;
        c.rows.push_back("");
        c.rows.push_back("   Zatez budovy v mesici " + MonthName(m.month) + ":");
        // The index is the hour itself, so slot 0 is passed over. Hours outside operation are left
        // out, and the peak hour gets the asterisk.
        for (std::size_t h = 1; h < m.load.size(); ++h)
            if (m.operating[h])
                c.rows.push_back("   " + IntField(static_cast<std::int64_t>(h), 4) + " hod" +
                                 Watts(m.load[h], 14) +
                                 (static_cast<int>(h) == m.peakHour ? "  *" : ""));
    }
    c.footer = "* spicka " + FixedText(building.peakLoad, 0) + " W, soucet maxim " +
               FixedText(building.sumOfRoomMaxima, 0) + " W, soucasnost " +
               FixedText(building.diversity, 2) + "; navrh. " +
               FixedText(building.sumOfRoomDesignLoads, 0) + " W";
    return c;
}

TListContent ImportSummaryContent(const GbxmlSummary& summary, int width) {
    TListContent c;
    const std::string text = GbxmlSummaryText(summary);
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = text.find('\n', from);
        // For a last line without a newline, end is npos and substr stops at the end of the text.
        // A newline at the very end adds no empty row.
        AddWrapped(c.rows, text.substr(from, end - from), width);
        from = end == std::string::npos ? text.size() : end + 1;
    }
    c.footer = "Sipky a PgUp/PgDn listovani  Esc zavrit";
    return c;
}

} // namespace dvor
