/*
 * Sets a base project and its variants side by side in three forms: a paged text report, JSON and
 * CSV. All three judge a room by its governing month through GoverningOf and express differences
 * through PercentOf, so their figures agree apart from rounding. Rooms are matched by position:
 * index r must mean the same room in roomNames, in the base and in each variant. Hourly loads are
 * compared in the month of the base's peak, even where a variant peaks in another.
 */
#include "reports/VariantFormats.h"

#include "reports/JsonWriter.h"
#include "reports/ProjectFormats.h"
#include "reports/ReportPager.h"
#include "reports/ReportParts.h"
#include "reports/ReportText.h"
#include "text/CodePage.h"
#include "text/NumberFormat.h"

#include <algorithm>

namespace dvor {

using namespace report;

namespace {

// The variants side by side in one hourly table, at most this many beside the base.
constexpr std::size_t kColumnsPerTable = 4;

// Answers null when the building has no such month, so callers must test the result. The pointer
// leads into b and lasts only as long as its months do.
const BuildingMonth* MonthOfBuilding(const BuildingLoad& b, int month) {
    for (const BuildingMonth& m : b.months)
        if (m.month == month) return &m;
    return nullptr;
}

F Name(const std::string& name, int width) {
    return FitTextStart(name, width);
}

// Pads to 8 characters on the left, so 10 % becomes four blanks and "10.0". A longer text is not
// cut and would widen the line.
F Percent(double difference, double base) {
    // A difference that rounds to none shows no direction: "0.0", not "-0.0".
    F text = FixedTextZeroUnsigned(PercentOf(difference, base), 1);
    return text.size() < 8 ? std::string(8 - text.size(), ' ') + text : text;
}

F Signed(double value, int width) {
    // A reduction shows its minus; a rise its plus, so the direction reads at a glance.
    F text = FixedTextZeroUnsigned(value, 0);
    // The test on the text matters as well as the one on the value: 0.3 W rounds to "0" and must
    // not become "+0". A rise of 250 W gives "+250".
    if (value > 0.0 && text != "0") text = "+" + text;
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// The flag adds the two difference columns to both the heads and the rows, so they stay in step.
// The base is written without them, as it would only be compared with itself.
void WriteOutcome(ReportPager& out, const VariantComparison& c, const ProjectOutcome& o,
                  bool variant) {
    out.Line(variant ? "mistnost           mesic    hod  zatez [W]  rozdil [W]  rozdil [%]"
                     : "mistnost           mesic    hod  zatez [W]");
    out.Line(Underscores(65));
    const auto line = [&](const std::string& name, int month, int hour, double value, double base) {
        F text =
            Name(name, 18) + " " + FitText(MonthName(month), 9) + Int(hour, 3) + Fix(value, 11, 0);
        if (variant) text += Signed(value - base, 12) + Percent(value - base, base);
        out.Line(text);
    };
    for (std::size_t r = 0; r < o.rooms.size(); ++r) {
        const RoomMonth& g = GoverningOf(o.rooms[r]);
        // Each side uses its own governing month, so the difference may be between two different
        // months. A room at 1200 W against 1000 W in the base shows +200 and 20.0.
        line(c.roomNames[r], g.month, g.designHour, g.designValue,
             GoverningOf(c.base.rooms[r]).designValue);
    }
    out.Line(Underscores(65));
    const BuildingLoad& b = o.building;
    // This is the building's coincident peak, not the sum of the rows above, since the rooms need
    // not peak together.
    line("budova (soucasne)", b.peakMonth, b.peakHour, b.peakLoad, c.base.building.peakLoad);
    out.Line("");
}

// A name right-aligned in a column of width, one blank before it.
F Column(const std::string& name, int width) {
    // Cutting to width - 1 secures the blank in front. The trailing blanks then go, and a name of
    // blanks alone becomes empty, because npos + 1 wraps to 0. The padding is counted with
    // CodePage::Length and not size(), which counts bytes.
    F text = FitText(name, width - 1);
    text.erase(text.find_last_not_of(' ') + 1);
    return std::string(static_cast<std::size_t>(width) - CodePage::Length(text), ' ') + text;
}

void WriteHourTables(ReportPager& out, const VariantComparison& c) {
    const int month = c.base.building.peakMonth;
    const BuildingMonth* base = MonthOfBuilding(c.base.building, month);
    if (base == nullptr) return;
    // The number of rows each table will have, needed in advance for Keep.
    const std::size_t hours =
        static_cast<std::size_t>(std::count(base->operating.begin(), base->operating.end(), true));
    // The test for 0 gives the base its table even when there are no variants. Six variants make
    // two tables, with 1 to 4 and 5 to 6, each repeating the base column.
    for (std::size_t first = 0; first == 0 || first < c.variants.size();
         first += kColumnsPerTable) {
        const std::size_t last = std::min(c.variants.size(), first + kColumnsPerTable);
        // The 5 are the title, the blank line, the column heads, the rule and the closing blank
        // line. A line added to the table must be added here too.
        out.Keep(hours + 5);
        out.Line("HODINOVA ZATEZ BUDOVY [W], " + MonthName(month) + " (mesic maxima zakladu)");
        out.Line("");
        F head = "hodina      zaklad";
        for (std::size_t v = first; v < last; ++v)
            head += Column("var. " + std::to_string(v + 1), 12);
        out.Line(head);
        out.Line(Underscores(65));
        for (std::size_t h = 1; h <= 24; ++h) {
            // The base's operating hours choose the rows for all columns, so the variants line up
            // with it hour by hour.
            if (!base->operating[h]) continue;
            F line = Int(static_cast<std::int64_t>(h), 6) + Fix(base->load[h], 12, 0);
            for (std::size_t v = first; v < last; ++v) {
                const BuildingMonth* m = MonthOfBuilding(c.variants[v].outcome.building, month);
                // A variant without this month shows 0 and keeps its column; AppendCsv leaves out
                // the hour rows in that case.
                line += Fix(m != nullptr ? m->load[h] : 0.0, 12, 0);
            }
            out.Line(line);
        }
        out.Line("");
        if (c.variants.empty()) break;
    }
}

} // namespace

// A base of 0 has no percentage, so the answer is 0 instead of a division by zero. Otherwise 50 on
// a base of 200 gives 25.
double PercentOf(double difference, double base) {
    return base != 0.0 ? 100.0 * difference / base : 0.0;
}

// Needs at least one month, since the index is used unchecked. The answer refers into the vector
// passed in, so that vector must outlive it.
const RoomMonth& GoverningOf(const std::vector<RoomMonth>& months) {
    return months[GoverningMonth(months)];
}

FileResult WriteVariantsReport(ReportFile& file, const VariantComparison& c,
                               std::int32_t pageLength) {
    {
        // The inner block destroys the pager and the writer before the file's result is read.
        ReportWriter writer(file);
        WriteReportHeader(writer);
        // The report covers the whole project, so an empty room stands in for the one a room
        // report would name.
        WriteJobLines(writer, c.job, TRoomData{});
        ReportPager out(writer, c.job, pageLength);
        out.Line("VARIANTY PROJEKTU");
        out.Line(HeadingRule());
        out.Line("Pocet mistnosti: " + std::to_string(c.roomNames.size()) +
                 "   pocet variant: " + std::to_string(c.variants.size()));
        out.Line("");
        out.Line("ZAKLAD (projekt, jak je zadan)");
        out.Line("");
        WriteOutcome(out, c, c.base, false);
        for (std::size_t i = 0; i < c.variants.size(); ++i) {
            const VariantOutcome& v = c.variants[i];
            // Keeps a variant's title, blank line, column heads and rule on one page with the next
            // four lines, so a title is not left alone at the foot.
            out.Keep(8);
            out.Line("VARIANTA " + std::to_string(i + 1) + ": " + v.name);
            out.Line("");
            WriteOutcome(out, c, v.outcome, true);
        }
        WriteHourTables(out, c);
        WriteReportEnd(writer);
    }
    return file.Result();
}

namespace {

// The base's rooms have no difference members at all, so a reader of the JSON must not expect them
// there.
void WriteRooms(JsonWriter& w, const VariantComparison& c, const ProjectOutcome& o, bool variant) {
    w.Key("rooms").Begin('[');
    for (std::size_t r = 0; r < o.rooms.size(); ++r) {
        const RoomMonth& g = GoverningOf(o.rooms[r]);
        w.Begin('{');
        w.Key("name").String(c.roomNames[r]);
        w.Key("governing_month").Integer(g.month);
        w.Key("design_value").Number(g.designValue);
        if (variant) {
            const double base = GoverningOf(c.base.rooms[r]).designValue;
            w.Key("difference").Number(g.designValue - base);
            w.Key("difference_percent").Number(PercentOf(g.designValue - base, base));
        }
        w.End('}');
    }
    w.End(']');
}

} // namespace

std::string VariantsJson(const VariantComparison& c) {
    std::string out;
    JsonWriter w(out);
    w.Begin('{');
    w.Key("base").Begin('{');
    // These members go straight into the "base" object, beside "rooms"; a variant has them one
    // level deeper, in an object of their own that also holds the differences.
    WriteBuildingMembers(w, c.base.building);
    WriteRooms(w, c, c.base, false);
    w.End('}');
    w.Key("variants").Begin('[');
    for (const VariantOutcome& v : c.variants) {
        w.Begin('{');
        w.Key("name").String(v.name);
        WriteRooms(w, c, v.outcome, true);
        w.Key("building").Begin('{');
        WriteBuildingMembers(w, v.outcome.building);
        // Peak against peak, even when the two fall in different months or hours.
        const double base = c.base.building.peakLoad;
        const double difference = v.outcome.building.peakLoad - base;
        w.Key("difference").Number(difference);
        w.Key("difference_percent").Number(PercentOf(difference, base));
        w.End('}');
        w.End('}');
    }
    w.End(']');
    w.End('}');
    return out + "\n";
}

namespace {

void AppendCsv(std::string& out, const VariantComparison& c, const std::string& variant,
               const ProjectOutcome& o) {
    // The base is recognised by its address. Its rooms are then compared with themselves, so their
    // differences are 0.
    const bool isBase = &o == &c.base;
    // Ends the row, newline included, so nothing may be added after it: 1100 against 1000 gives
    // ",100.000,10.000".
    const auto tail = [](double value, double base) {
        return "," + FixedText(value - base, 3) + "," +
               FixedText(PercentOf(value - base, base), 3) + "\n";
    };
    for (std::size_t r = 0; r < o.rooms.size(); ++r) {
        const RoomMonth& g = GoverningOf(o.rooms[r]);
        const double base = isBase ? g.designValue : GoverningOf(c.base.rooms[r]).designValue;
        out += CsvText(variant) + ",room," + CsvText(c.roomNames[r]) + "," +
               std::to_string(g.month) + "," + std::to_string(g.designHour) + "," +
               FixedText(g.designValue, 3) + tail(g.designValue, base);
    }
    const BuildingLoad& b = o.building;
    // The doubled comma leaves the room column blank, which keeps the building and hour rows at
    // the same eight columns as the room rows.
    out += CsvText(variant) + ",building,," + std::to_string(b.peakMonth) + "," +
           std::to_string(b.peakHour) + "," + FixedText(b.peakLoad, 3) +
           tail(b.peakLoad, c.base.building.peakLoad);
    const int month = c.base.building.peakMonth;
    const BuildingMonth* m = MonthOfBuilding(b, month);
    const BuildingMonth* bm = MonthOfBuilding(c.base.building, month);
    // Without the month on either side there is nothing to compare hour by hour, so the rows end
    // with the building's.
    if (m == nullptr || bm == nullptr) return;
    for (std::size_t h = 1; h <= 24; ++h)
        if (bm->operating[h])
            out += CsvText(variant) + ",hour,," + std::to_string(month) + "," + std::to_string(h) +
                   "," + FixedText(m->load[h], 3) + tail(m->load[h], bm->load[h]);
}

} // namespace

std::string VariantsCsv(const VariantComparison& c) {
    std::string out = "variant,kind,room,month,hour,load,difference,percent\n";
    // The base goes first and the variants follow in their order, all under the one heading row.
    AppendCsv(out, c, "", c.base);
    for (const VariantOutcome& v : c.variants)
        AppendCsv(out, c, v.name, v.outcome);
    return out;
}

} // namespace dvor
