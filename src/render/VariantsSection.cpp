/*
 * Lays out the comparison of a project's variants with its base: the building's peaks, an hourly
 * chart, the rooms of each variant and the hourly tables. Variants are numbered from 1 in their
 * order in the comparison, and that number ties the chart's short names to the titles in the
 * tables. The hourly parts follow the month of the base's peak, while the peak and room tables
 * take each variant's own month. Without a comparison the faults are listed instead.
 */
#include "render/VariantsSection.h"

#include "render/DocumentStyle.h"
#include "render/TableLayout.h"
#include "reports/DocumentText.h"
#include "reports/VariantDescription.h"

#include <algorithm>

namespace dvor {

using docstyle::Number;

namespace {

// Fills the difference cells of the base's row, which has nothing to differ from.
const std::string kNone = "–";

// The variants side by side in one hourly table, at most this many beside the base, so that
// the columns keep their numbers whole on the page.
constexpr std::size_t kVariantsPerHourTable = 6;

// A plus is set only when a digit other than zero is left after rounding: 12 becomes "+12", but
// 0.3 without decimals stays a zero without a sign. A negative value keeps the text Number gives
// it.
std::string SignedNumber(double value, int decimals) {
    const std::string text = Number(value, decimals);
    return value > 0.0 && text.find_first_not_of("0,.") != std::string::npos ? "+" + text : text;
}

// The result points into b.months, so it holds only while that list is left unchanged. Null when
// the month is not in it, which callers must check.
const BuildingMonth* MonthOf(const BuildingLoad& b, int month) {
    for (const BuildingMonth& m : b.months)
        if (m.month == month) return &m;
    return nullptr;
}

std::string VariantTitle(const VariantComparison& c, std::size_t v) {
    return std::to_string(v + 1) + ". " + c.variants[v].name;
}

// The space for keep is asked for before the heading is set, so that the heading and the start of
// what follows stay together. It must therefore cover the heading as well.
void Subheading(PageFlow& flow, const TextMeasure& measure, const std::string& text, double keep) {
    flow.Advance(docstyle::kHeadingSpace);
    flow.Need(keep);
    flow.Paragraph(measure, text, docstyle::kSubheading);
    flow.Advance(2.0);
}

void Overview(PageFlow& flow, const TextMeasure& measure, const VariantComparison& c) {
    const BuildingLoad& base = c.base.building;
    Table t;
    t.columns = {{"varianta", Align::Left, true},
                 {"max. zátěž budovy [W]"},
                 {"měsíc", Align::Left},
                 {"v hod"},
                 {"rozdíl [W]"},
                 {"rozdíl [%]"}};
    t.fullWidth = true;
    t.rows.push_back({{"základ", Number(base.peakLoad, 0), DocumentMonthName(base.peakMonth),
                       std::to_string(base.peakHour), kNone, kNone}});
    for (std::size_t v = 0; v < c.variants.size(); ++v) {
        const BuildingLoad& b = c.variants[v].outcome.building;
        // Peak against peak, even when they fall in different months or hours: a base of 4000 W in
        // July and a variant of 4500 W in August differ by 500 W.
        const double difference = b.peakLoad - base.peakLoad;
        t.rows.push_back(
            {{VariantTitle(c, v), Number(b.peakLoad, 0), DocumentMonthName(b.peakMonth),
              std::to_string(b.peakHour), SignedNumber(difference, 0),
              SignedNumber(PercentOf(difference, base.peakLoad), 1)}});
    }
    FlowTable(flow, measure, t);
}

// The comparison and the project are matched by name; with equal names the first variant in the
// project is taken.
const Variant* VariantNamed(const Project& project, const std::string& name) {
    for (const Variant& v : project.Variants)
        if (v.name == name) return &v;
    return nullptr;
}

void VariantRooms(PageFlow& flow, const TextMeasure& measure, const VariantsContent& in,
                  std::size_t v) {
    const VariantComparison& c = *in.comparison;
    const VariantOutcome& variant = c.variants[v];
    Subheading(flow, measure, "Varianta " + std::to_string(v + 1) + ": " + variant.name, 60.0);
    // What the variant changes, in words.
    if (const Variant* changes = VariantNamed(in.project, variant.name)) {
        for (const std::string& line : DescribeVariant(in.project, *changes))
            flow.Paragraph(measure, "– " + line, docstyle::kBody, 6.0);
        flow.Advance(4.0);
    }
    Table t;
    t.columns = {{"místnost", Align::Left, true},
                 {DocumentGoverningMonthHead(SweptMonths(c.base.rooms)), Align::Left},
                 {"zátěž pro dimenz. [W]"},
                 {"rozdíl [W]"},
                 {"rozdíl [%]"}};
    t.fullWidth = true;
    // The three lists are matched by position, so they must keep the same order of rooms; the loop
    // ends with the shortest of them.
    for (std::size_t r = 0;
         r < c.roomNames.size() && r < variant.outcome.rooms.size() && r < c.base.rooms.size();
         ++r) {
        // A room without months on either side has no governing month to compare, so its row is
        // left out.
        if (variant.outcome.rooms[r].empty() || c.base.rooms[r].empty()) continue;
        const RoomMonth& g = GoverningOf(variant.outcome.rooms[r]);
        // The base's value comes from its own governing month, which may differ from the
        // variant's; the month shown in the row is the variant's.
        const double base = GoverningOf(c.base.rooms[r]).designValue;
        const double difference = g.designValue - base;
        t.rows.push_back(
            {{c.roomNames[r], DocumentMonthName(g.month), Number(g.designValue, 0),
              SignedNumber(difference, 0), SignedNumber(PercentOf(difference, base), 1)}});
    }
    FlowTable(flow, measure, t);
}

void HourTables(PageFlow& flow, const TextMeasure& measure, const VariantComparison& c) {
    const int month = c.base.building.peakMonth;
    const BuildingMonth* base = MonthOf(c.base.building, month);
    if (base == nullptr) return;
    // Runs once even without variants, for a table of the base alone. Eight variants give two
    // tables, with 1 to 6 and then 7 and 8, both repeating the base's column.
    for (std::size_t first = 0; first == 0 || first < c.variants.size();
         first += kVariantsPerHourTable) {
        const std::size_t last = std::min(c.variants.size(), first + kVariantsPerHourTable);
        Subheading(flow, measure,
                   "Hodinová zátěž budovy, " + DocumentMonthName(month) + " (měsíc maxima základu)",
                   80.0);
        Table t;
        t.columns = {{"hodina"}, {"základ [W]"}};
        for (std::size_t v = first; v < last; ++v)
            t.columns.push_back({VariantTitle(c, v) + " [W]"});
        t.fullWidth = true;
        for (std::size_t h = 1; h <= 24; ++h) {
            // The base's operating hours choose the rows for all variants. Hours index the arrays
            // directly from 1 to 24.
            if (!base->operating[h]) continue;
            TableRow row{{std::to_string(h), Number(base->load[h], 0)}};
            for (std::size_t v = first; v < last; ++v) {
                const BuildingMonth* m = MonthOf(c.variants[v].outcome.building, month);
                // A variant without this month shows 0, which keeps its cells under its heading.
                row.cells.push_back(Number(m != nullptr ? m->load[h] : 0.0, 0));
            }
            t.rows.push_back(std::move(row));
        }
        FlowTable(flow, measure, t);
        if (c.variants.empty()) break;
    }
}

// The base's peak month hour by hour, the base and each variant as a line, on an axis over the
// loads shown.
void HourChart(PageFlow& flow, const TextMeasure& measure, const VariantComparison& c) {
    const int month = c.base.building.peakMonth;
    const BuildingMonth* base = MonthOf(c.base.building, month);
    if (base == nullptr) return;
    PageLineChart chart;
    // The base is series 0 and variant v is series v + 1. A missing month stays in the list as
    // null, so that the series keep matching the names added below.
    std::vector<const BuildingMonth*> series{base};
    for (const VariantOutcome& v : c.variants)
        series.push_back(MonthOf(v.outcome.building, month));
    chart.series.resize(series.size());
    double low = 0.0, high = 0.0;
    bool any = false;
    for (std::size_t h = 1; h <= 24; ++h) {
        if (!base->operating[h]) continue;
        chart.columns.push_back(std::to_string(h));
        for (std::size_t s = 0; s < series.size(); ++s) {
            const double load = series[s] != nullptr ? series[s]->load[h] : 0.0; // W
            chart.series[s].push_back(load);
            // The first load sets both ends, so the starting zeros do not count: loads from 300 to
            // 500 give 300 and 500, not 0 and 500.
            low = any ? std::min(low, load) : load;
            high = any ? std::max(high, load) : load;
            any = true;
        }
    }
    // Leaves before the subheading is set, so no heading stands over a chart without hours.
    if (!any) return;
    chart.names.push_back("základ");
    for (std::size_t v = 0; v < c.variants.size(); ++v)
        chart.names.push_back(std::to_string(v + 1) + ".");
    chart.unit = "W";
    chart.xTitle = "hodina";
    FitLineAxis(chart, low, high);
    Subheading(flow, measure,
               "Hodinová zátěž budovy, " + DocumentMonthName(month) +
                   " (měsíc maxima základu); čísla variant jako v tabulce",
               80.0);
    chart.w = flow.Width();
    const double height = LineChartHeight(chart, 190.0);
    // Must come before Y is read, since making room may move the flow to another page.
    flow.Need(height);
    chart.x = flow.Left();
    chart.y = flow.Y();
    chart.h = height;
    flow.Page().lineCharts.push_back(std::move(chart));
    // The chart is drawn at a fixed place and does not move the flow itself; without this the next
    // text would lie over it.
    flow.Advance(height);
}

} // namespace

void FlowVariantsSection(PageFlow& flow, const TextMeasure& measure, const VariantsContent& in) {
    flow.Subject("Varianty");
    flow.Paragraph(measure, "Varianty projektu", docstyle::kHeading);
    flow.Advance(6.0);
    // A null comparison means there is nothing to compare; the code below dereferences it, so this
    // branch must return.
    if (in.comparison == nullptr) {
        flow.Paragraph(measure, "Varianty nelze porovnat:", docstyle::kBody);
        for (const std::string& fault : in.faults)
            flow.Paragraph(measure, fault, docstyle::kBody, 12.0);
        return;
    }
    const VariantComparison& c = *in.comparison;
    Overview(flow, measure, c);
    HourChart(flow, measure, c);
    for (std::size_t v = 0; v < c.variants.size(); ++v)
        VariantRooms(flow, measure, in, v);
    HourTables(flow, measure, c);
}

} // namespace dvor
