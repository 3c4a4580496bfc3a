/*
 * Prints two text reports, the months of one room and the coincident load of the building. Both
 * open a ReportWriter on the file, write the header and job lines, then the tables and the
 * report's end, and ask the file for the result once the writer's block is left. The tables are
 * lines of fixed-width columns, so a width in a row and the spacing of its heading have to be
 * changed together.
 */
#include "reports/ProjectReports.h"

#include "reports/ReportParts.h"
#include "reports/ReportText.h"
#include "reports/ReportWriter.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace dvor {

using namespace report;

namespace {

// The rooms that give most at the peak hour of the peak month.
constexpr std::size_t kLargestRooms = 3;

void WriteHeading(ReportWriter& out, const char* heading) {
    out.Line(heading);
    out.Line(HeadingRule());
}

// The star marks the governing or peak month. The text is fitted to 12 characters with the star
// included, so the numbers after it start in the same place in every row.
F MonthColumn(std::int32_t month, bool marked) {
    return FitText(MonthName(month) + (marked ? " *" : ""), 12);
}

// A name in a column of `width`, right-aligned over the numbers, with one blank before it. A
// longer name is cut at its end: a room's name begins with its number, which names it.
F RightAligned(const std::string& name, int width) {
    // One character of the width is kept for the blank in front. With a width of 12, "101 Zasedaci
    // mistnost" is cut to "101 Zasedac".
    const auto room = static_cast<std::size_t>(width - 1);
    F text;
    std::size_t pos = 0;
    // Each turn decodes one whole character and moves pos past it, so the cut never splits a UTF-8
    // sequence.
    for (std::size_t n = 0; n < room && pos < name.size(); ++n)
        CodePage::AppendUtf8(text, CodePage::DecodeUtf8(name, pos));
    // A cut just after a word leaves a blank at the end, which would shift the name off the right
    // edge. A name of blanks alone becomes empty, because npos + 1 is 0.
    text.erase(text.find_last_not_of(' ') + 1);
    return std::string(static_cast<std::size_t>(width) - CodePage::Length(text), ' ') + text;
}

// The pointer leads into the caller's months and lasts only as long as they do; null means the
// room has no such month.
const RoomMonth* MonthOf(std::span<const RoomMonth> months, int month) {
    for (const RoomMonth& m : months)
        if (m.month == month) return &m;
    return nullptr;
}

} // namespace

FileResult WriteMonthsReport(ReportFile& file, const TJobData& job, const TRoomData& room,
                             std::span<const RoomMonth> months, std::int32_t pageLength,
                             std::optional<double> floorArea) {
    (void)pageLength; // twelve months always fit on the first page
    {
        // The writer lives in this block only, so it is destroyed before the file is asked for its
        // result.
        ReportWriter out(file);
        WriteReportHeader(out);
        WriteJobLines(out, job, room);
        WriteHeading(out, "PREHLED MESICU MISTNOSTI");
        out.Line("mesic        max. zatez [W] v hod  zatez pro dimenz. [W] v hod");
        out.Line(Underscores(65));
        // GoverningMonth is not called on an empty list. The 0 then stands for no month, and both
        // uses below are skipped.
        const std::size_t governing = months.empty() ? 0 : GoverningMonth(months);
        for (std::size_t i = 0; i < months.size(); ++i) {
            const RoomMonth& m = months[i];
            // The widths 12, 15, 6, 23 and 6 add up to 62, the length of the heading above, so
            // each number ends under its column title.
            out.Line(MonthColumn(m.month, i == governing) + Fix(m.maxLoad, 15, 0) +
                     Int(m.maxHour, 6) + Fix(m.designValue, 23, 0) + Int(m.designHour, 6));
        }
        out.Line("");
        if (!months.empty()) {
            const RoomMonth& g = months[governing];
            // The wording of the line depends on which months were calculated, so the whole list
            // is passed on.
            std::vector<int> swept;
            for (const RoomMonth& m : months)
                swept.push_back(m.month);
            out.Line("* " + GoverningMonthHead(swept) + ": " + MonthName(g.month));
            out.Line("  zatez pro dimenzovani je" + Fix(g.designValue, 8, 0) + " W  v" +
                     Int(g.designHour, 3) + " hod" + (g.accumulation ? " (s akumulaci)" : ""));
            // floorArea is read inside only when a load per area came back, which relies on
            // LoadPerArea giving none for an unknown area.
            if (const std::optional<double> perArea = LoadPerArea(g.designValue, floorArea))
                out.Line("  na plochu podlahy je" + Fix(*perArea, 8, 1) + " W/m2 (" +
                         FixedText(*floorArea, 1) + " m2)");
        }
        WriteReportEnd(out);
    }
    return file.Result();
}

namespace {

void WriteBuildingMonths(ReportWriter& out, const BuildingLoad& b) {
    // Both sums of a month: the maxima (the basis of the peak) and the design values.
    out.Line("mesic        budova [W] v hod  soucet maxim [W]  soucet dim. [W]");
    out.Line(Underscores(65));
    // Here the widths 12, 11, 6, 18 and 17 make 64, again the length of the heading.
    for (const BuildingMonth& m : b.months)
        out.Line(MonthColumn(m.month, m.month == b.peakMonth) + Fix(m.peakLoad, 11, 0) +
                 Int(m.peakHour, 6) + Fix(m.sumOfRoomMaxima, 18, 0) +
                 Fix(m.sumOfRoomDesignLoads, 17, 0));
    out.Line("");
    out.Line("Soucasna max. zatez budovy je" + Fix(b.peakLoad, 9, 0) + " W  v" +
             Int(b.peakHour, 3) + " hod, " + MonthName(b.peakMonth));
    out.Line("Soucet maxim mistnosti (bez akumulace) je" + Fix(b.sumOfRoomMaxima, 9, 0) + " W");
    out.Line("Soucasnost (max. budovy / soucet maxim) je " + Fix(b.diversity, 5, 3));
    out.Line("Soucet zatezi mistnosti pro dimenzovani je" + Fix(b.sumOfRoomDesignLoads, 8, 0) +
             " W");
    out.Line("");
}

// The rooms that give most at the peak hour, largest first, the earlier room on a tie.
std::vector<std::size_t> LargestRooms(std::span<const BuildingRoom> rooms, const BuildingLoad& b) {
    // order holds indexes into rooms, and share is indexed the same way, so rooms that are skipped
    // do not shift the others.
    std::vector<std::size_t> order;
    std::vector<double> share(rooms.size(), 0.0);
    const auto hour = static_cast<std::size_t>(b.peakHour);
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        const RoomMonth* m = MonthOf(rooms[r].months, b.peakMonth);
        // A room without the peak month, or not operating at the peak hour, is no candidate, so
        // fewer than three may come back.
        if (m == nullptr || !m->operating[hour]) continue;
        share[r] = m->loadAtClock[hour];
        order.push_back(r);
    }
    // A stable sort keeps the rooms' order on equal loads: shares of 500, 900, 900 and 200 give
    // the rooms 1, 2 and 0.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return share[x] > share[y]; });
    if (order.size() > kLargestRooms) order.resize(kLargestRooms);
    return order;
}

void WritePeakMonthTable(ReportWriter& out, std::span<const BuildingRoom> rooms,
                         const BuildingLoad& b) {
    const BuildingMonth* peak = nullptr;
    for (const BuildingMonth& m : b.months)
        if (m.month == b.peakMonth) peak = &m;
    // Without the peak month's data there is neither a heading nor a row to print.
    if (peak == nullptr) return;
    const std::vector<std::size_t> largest = LargestRooms(rooms, b);

    F head = "hodina  Qcelk [W]";
    for (std::size_t r : largest)
        head += RightAligned(rooms[r].name, 12);
    // The column of the others appears whenever some room has none of its own. That includes a
    // room idle at the peak hour, which may still give load at other hours.
    if (rooms.size() > largest.size()) head += "     ostatni";
    out.Line(head);
    out.Line(Underscores(65));
    for (std::size_t h = 1; h <= 24; ++h) {
        if (!peak->operating[h]) continue;
        // The widths 3 and 14, three rooms of 12 and the others' 12 add up to 65, exactly the
        // rule's length. A further room column would run past it.
        F line = Int(static_cast<std::int64_t>(h), 3) + Fix(peak->load[h], 14, 0);
        // The others are what is left of the building's load: 5000 less 1500, 1200 and 900 leaves
        // 1400. Each number is rounded on its own, so a printed row can be a watt or so off its
        // total.
        double rest = peak->load[h];
        for (std::size_t r : largest) {
            const RoomMonth* m = MonthOf(rooms[r].months, b.peakMonth);
            // A room missing from the month or idle in this hour shows 0, and nothing is taken
            // from the rest for it.
            const double load = m != nullptr && m->operating[h] ? m->loadAtClock[h] : 0.0;
            rest -= load;
            line += Fix(load, 12, 0);
        }
        if (rooms.size() > largest.size()) line += Fix(rest, 12, 0);
        out.Line(line);
    }
}

// The rows needed by the table of the peak month, known before it is printed. It has to pick the
// month and read the operating flags as WritePeakMonthTable does, or the page break is misjudged.
std::int64_t OperatingHours(const BuildingLoad& b) {
    for (const BuildingMonth& m : b.months)
        if (m.month == b.peakMonth) return std::count(m.operating.begin(), m.operating.end(), true);
    return 0;
}

} // namespace

FileResult WriteBuildingReport(ReportFile& file, const TJobData& job, const BuildingLoad& building,
                               std::span<const BuildingRoom> rooms, std::int32_t pageLength) {
    {
        ReportWriter out(file);
        // The report belongs to no single room, but the job lines take room data, so an empty
        // record stands in.
        const TRoomData noRoom{};
        WriteReportHeader(out);
        WriteJobLines(out, job, noRoom);
        WriteHeading(out, "SOUCASNA ZATEZ BUDOVY");
        out.Line("Pocet mistnosti: " + std::to_string(rooms.size()));
        out.Line("");
        WriteBuildingMonths(out, building);

        // The table with its heading and rules on the next page when it does not fit.
        const std::int64_t needed = OperatingHours(building) + 4;
        // The 4 covers the table's title, the blank line, the column heading and the rule. With 12
        // operating hours 16 lines are needed, so a page of 60 with 45 already used has too few
        // and the table starts on a new one.
        if (needed > std::int64_t{pageLength} - out.PageLines()) {
            WriteSecondPageStart(out, job, noRoom);
        }
        out.Line("HODINOVA TABULKA MESICE S MAXIMEM: " + MonthName(building.peakMonth));
        out.Line("");
        WritePeakMonthTable(out, rooms, building);
        WriteReportEnd(out);
    }
    return file.Result();
}

} // namespace dvor
