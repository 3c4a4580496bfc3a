#include "render/ProjectDocument.h"

#include "calc/RoomSchedule.h"
#include "model/Version.h"
#include "render/AirSection.h"
#include "render/DocumentStyle.h"
#include "render/PageFlow.h"
#include "render/PdfDocument.h"
#include "render/RoomSection.h"
#include "render/TableLayout.h"
#include "reports/ReportText.h"

#include <cairo.h>

#include <algorithm>

namespace dvor {

using docstyle::Number;

namespace {

constexpr double kMargin = 48.0;  // left and right, points
constexpr double kHeadY = 34.0;   // the running header's baseline
constexpr double kFootY = 815.0;  // the footer's baseline
constexpr double kTop = 62.0;     // where the content starts
constexpr double kBottom = 790.0; // where it must end
const std::string kMethod = "CSN 73 0548";

PageFrame Frame() {
    return {kA4Width, kA4Height, kMargin, kMargin, kTop, kBottom};
}

std::string JobLine(const TJobData& job) {
    if (job.JobNumber.empty()) return job.JobName;
    return job.JobName + " (zakazka " + job.JobNumber + ")";
}

std::string HourText(int hour) {
    return std::to_string(hour) + " h";
}

void TitlePage(PageFlow& flow, const TextMeasure& measure, const ProjectDocumentInput& in,
               const TJobData& job) {
    flow.Subject("");
    flow.Advance(120.0);
    flow.Paragraph(measure, "Tepelna zatez klimatizovanych prostoru", docstyle::kTitle);
    flow.Advance(8.0);
    flow.Paragraph(measure, "Vypocet podle " + kMethod, docstyle::kSubheading);
    flow.Advance(60.0);
    const double tab = 130.0;
    const TextStyle s{11.0, false};
    flow.LabelValue(measure, "Zakazka", job.JobName, TextStyle{11.0, true}, tab);
    flow.LabelValue(measure, "Cislo zakazky", job.JobNumber, s, tab);
    flow.LabelValue(measure, "Pocet mistnosti", std::to_string(in.project.Rooms.size()), s, tab);
    flow.Advance(20.0);
    flow.LabelValue(measure, "Vypracoval", in.author.empty() ? "neuvedeno" : in.author, s, tab);
    flow.LabelValue(measure, "Datum", in.date.text, s, tab);
    flow.Advance(20.0);
    flow.LabelValue(measure, "Program", std::string("dvor35 ") + kProgramVersion, s, tab);
    flow.LabelValue(measure, "Metoda", kMethod + ", tepelna zatez klimatizovanych prostoru", s,
                    tab);
}

void SectionHeading(PageFlow& flow, const TextMeasure& measure, const std::string& text) {
    flow.Paragraph(measure, text, docstyle::kHeading);
    flow.Advance(6.0);
}

std::string AreaText(std::optional<double> area) {
    return area ? Number(*area, 1) : "\xE2\x80\x93";
}

void BuildingLines(PageFlow& flow, const TextMeasure& measure, const BuildingLoad& b) {
    const double tab = 250.0;
    const TextStyle s = docstyle::kBody;
    flow.LabelValue(measure, "Soucasna max. zatez budovy",
                    Number(b.peakLoad, 0) + " W v " + HourText(b.peakHour) + ", " +
                        MonthName(b.peakMonth),
                    TextStyle{s.size, true}, tab);
    flow.LabelValue(measure, "Soucet maxim mistnosti (bez akumulace)",
                    Number(b.sumOfRoomMaxima, 0) + " W", s, tab);
    flow.LabelValue(measure, "Soucasnost (max. budovy / soucet maxim)",
                    b.sumOfRoomMaxima > 0.0 ? Number(b.diversity, 3) : "\xE2\x80\x93", s, tab);
    flow.LabelValue(measure, "Soucet zatezi mistnosti pro dimenzovani",
                    Number(b.sumOfRoomDesignLoads, 0) + " W", s, tab);
}

// The months the rooms were swept over: those of any room, since a sweep gives every room the
// same.
std::vector<int> SweptMonths(std::span<const std::vector<RoomMonth>> rooms) {
    std::vector<int> months;
    if (!rooms.empty())
        for (const RoomMonth& m : rooms.front())
            months.push_back(m.month);
    return months;
}

void ScheduleSection(PageFlow& flow, const TextMeasure& measure, const RoomSchedule& schedule,
                     const std::vector<int>& swept) {
    flow.Subject("Prehled mistnosti");
    SectionHeading(flow, measure, "Prehled mistnosti");
    Table t;
    t.columns = {{"mistnost", Align::Left, true},
                 {"podlaha [m\xC2\xB2]"},
                 {GoverningMonthHead(swept), Align::Left},
                 {"max. zatez [W]"},
                 {"v hod"},
                 {"zatez pro dimenz. [W]"},
                 {"v hod"},
                 {"na plochu [W/m\xC2\xB2]"}};
    t.fullWidth = true;
    for (const ScheduleLine& l : schedule.rooms)
        t.rows.push_back(
            {{l.room, AreaText(l.floorArea), MonthName(l.governingMonth), Number(l.maxLoad, 0),
              std::to_string(l.maxHour), Number(l.designValue, 0), std::to_string(l.designHour),
              l.loadPerArea ? Number(*l.loadPerArea, 1) : "\xE2\x80\x93"}});
    TableRow total{{"celkem",
                    schedule.allAreasKnown ? Number(schedule.floorArea, 1) : "\xE2\x80\x93", "",
                    Number(schedule.sumOfMaxLoads, 0), "", Number(schedule.sumOfDesignValues, 0),
                    "", schedule.loadPerArea ? Number(*schedule.loadPerArea, 1) : "\xE2\x80\x93"},
                   true};
    t.rows.push_back(total);
    FlowTable(flow, measure, t);
    flow.Advance(12.0);
    flow.Paragraph(measure, "Budova (soucet mistnosti ve stejne hodine)", docstyle::kSubheading);
    flow.Advance(2.0);
    BuildingLines(flow, measure, schedule.building);
}

void BuildingSection(PageFlow& flow, const TextMeasure& measure, const ProjectDocumentInput& in,
                     const BuildingLoad& b) {
    flow.Subject("Budova");
    SectionHeading(flow, measure, "Soucasna zatez budovy");
    if (b.months.empty()) {
        flow.Paragraph(measure, "Projekt nema zadnou mistnost.", docstyle::kBody);
        return;
    }
    Table t;
    t.columns = {{"mesic", Align::Left},
                 {"max. zatez budovy [W]"},
                 {"v hod"},
                 {"soucet maxim mistnosti [W]"},
                 {"soucasnost [-]"},
                 {"soucet zatezi pro dimenz. [W]"}};
    t.fullWidth = true;
    for (const BuildingMonth& m : b.months)
        t.rows.push_back(
            {{MonthName(m.month) + (m.month == b.peakMonth ? " *" : ""), Number(m.peakLoad, 0),
              std::to_string(m.peakHour), Number(m.sumOfRoomMaxima, 0),
              m.sumOfRoomMaxima > 0.0 ? Number(m.peakLoad / m.sumOfRoomMaxima, 3) : "\xE2\x80\x93",
              Number(m.sumOfRoomDesignLoads, 0)}});
    FlowTable(flow, measure, t);
    flow.Advance(4.0);
    flow.Paragraph(measure, "* mesic s maximem budovy", docstyle::kSmall);
    flow.Advance(6.0);
    BuildingLines(flow, measure, b);
    for (const LoadChart* chart : {&in.monthsChart, &in.buildingChart}) {
        flow.Advance(docstyle::kHeadingSpace);
        flow.Need(docstyle::kChartHeight);
        flow.Page().charts.push_back({flow.Left(), flow.Y(), flow.Width(), docstyle::kChartHeight,
                                      *chart, ChartSize{900, 510}});
        flow.Advance(docstyle::kChartHeight);
    }
}

std::string SignedNumber(double value, int decimals) {
    const std::string text = Number(value, decimals);
    return value > 0.0 && text.find_first_not_of("0,.") != std::string::npos ? "+" + text : text;
}

const BuildingMonth* MonthOf(const BuildingLoad& b, int month) {
    for (const BuildingMonth& m : b.months)
        if (m.month == month) return &m;
    return nullptr;
}

// The variants side by side in one hourly table, at most this many beside the base, so that
// the columns keep their numbers whole on the page.
constexpr std::size_t kVariantsPerHourTable = 6;

void VariantsOverview(PageFlow& flow, const TextMeasure& measure, const VariantComparison& c) {
    const BuildingLoad& base = c.base.building;
    Table t;
    t.columns = {{"varianta", Align::Left, true},
                 {"max. zatez budovy [W]"},
                 {"mesic", Align::Left},
                 {"v hod"},
                 {"rozdil [W]"},
                 {"rozdil [%]"}};
    t.fullWidth = true;
    t.rows.push_back({{"zaklad", Number(base.peakLoad, 0), MonthName(base.peakMonth),
                       std::to_string(base.peakHour), "\xE2\x80\x93", "\xE2\x80\x93"}});
    for (std::size_t v = 0; v < c.variants.size(); ++v) {
        const BuildingLoad& b = c.variants[v].outcome.building;
        const double difference = b.peakLoad - base.peakLoad;
        t.rows.push_back(
            {{std::to_string(v + 1) + ". " + c.variants[v].name, Number(b.peakLoad, 0),
              MonthName(b.peakMonth), std::to_string(b.peakHour), SignedNumber(difference, 0),
              SignedNumber(PercentOf(difference, base.peakLoad), 1)}});
    }
    FlowTable(flow, measure, t);
}

void VariantRooms(PageFlow& flow, const TextMeasure& measure, const VariantComparison& c,
                  std::size_t v) {
    const VariantOutcome& variant = c.variants[v];
    flow.Advance(docstyle::kHeadingSpace);
    flow.Need(60.0);
    flow.Paragraph(measure, "Varianta " + std::to_string(v + 1) + ": " + variant.name,
                   docstyle::kSubheading);
    flow.Advance(2.0);
    Table t;
    t.columns = {{"mistnost", Align::Left, true},
                 {GoverningMonthHead(SweptMonths(c.base.rooms)), Align::Left},
                 {"zatez pro dimenz. [W]"},
                 {"rozdil [W]"},
                 {"rozdil [%]"}};
    t.fullWidth = true;
    for (std::size_t r = 0;
         r < c.roomNames.size() && r < variant.outcome.rooms.size() && r < c.base.rooms.size();
         ++r) {
        if (variant.outcome.rooms[r].empty() || c.base.rooms[r].empty()) continue;
        const RoomMonth& g = GoverningOf(variant.outcome.rooms[r]);
        const double base = GoverningOf(c.base.rooms[r]).designValue;
        const double difference = g.designValue - base;
        t.rows.push_back(
            {{c.roomNames[r], MonthName(g.month), Number(g.designValue, 0),
              SignedNumber(difference, 0), SignedNumber(PercentOf(difference, base), 1)}});
    }
    FlowTable(flow, measure, t);
}

void VariantHours(PageFlow& flow, const TextMeasure& measure, const VariantComparison& c) {
    const int month = c.base.building.peakMonth;
    const BuildingMonth* base = MonthOf(c.base.building, month);
    if (base == nullptr) return;
    for (std::size_t first = 0; first == 0 || first < c.variants.size();
         first += kVariantsPerHourTable) {
        const std::size_t last = std::min(c.variants.size(), first + kVariantsPerHourTable);
        flow.Advance(docstyle::kHeadingSpace);
        flow.Need(80.0);
        flow.Paragraph(measure,
                       "Hodinova zatez budovy, " + MonthName(month) + " (mesic maxima zakladu)",
                       docstyle::kSubheading);
        flow.Advance(2.0);
        Table t;
        t.columns = {{"hodina"}, {"zaklad [W]"}};
        for (std::size_t v = first; v < last; ++v)
            t.columns.push_back({std::to_string(v + 1) + ". " + c.variants[v].name + " [W]"});
        t.fullWidth = true;
        for (std::size_t h = 1; h <= 24; ++h) {
            if (!base->operating[h]) continue;
            TableRow row{{std::to_string(h), Number(base->load[h], 0)}};
            for (std::size_t v = first; v < last; ++v) {
                const BuildingMonth* m = MonthOf(c.variants[v].outcome.building, month);
                row.cells.push_back(Number(m != nullptr ? m->load[h] : 0.0, 0));
            }
            t.rows.push_back(std::move(row));
        }
        FlowTable(flow, measure, t);
        if (c.variants.empty()) break;
    }
}

void VariantsSection(PageFlow& flow, const TextMeasure& measure, const ProjectDocumentInput& in) {
    if (in.variants == nullptr && in.variantFaults.empty()) return;
    flow.Subject("Varianty");
    SectionHeading(flow, measure, "Varianty projektu");
    if (in.variants == nullptr) {
        flow.Paragraph(measure, "Varianty nelze porovnat:", docstyle::kBody);
        for (const std::string& fault : in.variantFaults)
            flow.Paragraph(measure, fault, docstyle::kBody, 12.0);
        return;
    }
    const VariantComparison& c = *in.variants;
    VariantsOverview(flow, measure, c);
    for (std::size_t v = 0; v < c.variants.size(); ++v)
        VariantRooms(flow, measure, c, v);
    VariantHours(flow, measure, c);
}

// The running header and footer, once the number of pages is known. The title page has the
// footer alone.
void AddRunningLines(std::vector<DocumentPage>& pages, const TJobData& job,
                     const DocumentDate& date) {
    const TextStyle s = docstyle::kSmall;
    const double right = kA4Width - kMargin;
    const std::string total = std::to_string(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        DocumentPage& p = pages[i];
        if (i > 0) {
            p.texts.push_back({kMargin, kHeadY, s, Align::Left, JobLine(job)});
            p.texts.push_back({right, kHeadY, s, Align::Right, p.subject});
            p.rules.push_back({kMargin, kHeadY + 4.0, right, kHeadY + 4.0, 0.4, 0.3});
        }
        p.rules.push_back({kMargin, kFootY - 9.0, right, kFootY - 9.0, 0.4, 0.3});
        p.texts.push_back(
            {kMargin, kFootY, s, Align::Left,
             std::string("dvor35 ") + kProgramVersion + ", " + kMethod + ", " + date.text});
        p.texts.push_back(
            {right, kFootY, s, Align::Right, "strana " + std::to_string(i + 1) + " z " + total});
    }
}

} // namespace

std::string DocumentAuthor(const std::string& given, const Project& project) {
    return given.empty() ? project.Author : given;
}

std::string ProjectReportPdf(const ProjectDocumentInput& in, const DocumentFonts& fonts) {
    const TJobData job = in.project.Rooms.empty() ? TJobData{} : in.project.Rooms.front().Job;
    PdfDocument pdf(kA4Width, kA4Height, JobLine(job), {in.author, in.date.iso});
    const TextMeasure measure(pdf.Context(), fonts);
    const RoomSchedule schedule = MakeRoomSchedule(in.project.Rooms, in.roomMonths);

    PageFlow flow(Frame());
    TitlePage(flow, measure, in, job);
    ScheduleSection(flow, measure, schedule, SweptMonths(in.roomMonths));
    for (std::size_t r = 0; r < in.project.Rooms.size() && r < in.roomMonths.size(); ++r) {
        const std::vector<RoomMonth>& months = in.roomMonths[r];
        if (months.empty()) continue;
        const int governing = months[GoverningMonth(months)].month;
        const RoomResult result =
            CalculateRoomForMonth(in.project.Rooms[r], in.parameters, governing, KeepElements::No);
        FlowRoomSection(flow, measure, in.project.Rooms[r], result);
    }
    BuildingSection(flow, measure, in, schedule.building);
    if (in.systems != nullptr)
        FlowAirSection(flow, measure, {in.project, in.air, *in.systems, in.systemCharts});
    VariantsSection(flow, measure, in);

    std::vector<DocumentPage> pages = flow.Take();
    AddRunningLines(pages, job, in.date);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) pdf.NextPage();
        PaintPage(pdf.Context(), pages[i], fonts);
    }
    return pdf.Finish();
}

} // namespace dvor
