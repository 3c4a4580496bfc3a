/*
 * Builds the whole report in two passes. The sections first flow one after the other through a
 * single PageFlow, which only records what is to be drawn; once the number of pages is settled,
 * the running lines are added and the pages are painted into a PdfDocument. The helpers here leave
 * the cursor below what they wrote, except Field, so the order of calls in ProjectReportPdf is the
 * order in the document. A section that calls Subject begins on a fresh page, while
 * ConstructionsTable does not and goes on under the schedule.
 */
#include "render/ProjectDocument.h"

#include "model/Version.h"
#include "render/DocumentFrame.h"
#include "render/DocumentStyle.h"
#include "render/PageFlow.h"
#include "render/PdfDocument.h"
#include "render/RoomSection.h"
#include "render/TableLayout.h"
#include "render/VariantsSection.h"
#include "reports/ConstructionList.h"
#include "reports/DocumentText.h"

#include <cairo.h>

#include <algorithm>

namespace dvor {

using docstyle::Number;

namespace {

// Stands in a cell whose value is absent or cannot be computed, such as a ratio over a zero sum,
// so that it is not read as 0.
const std::string kNone = "–";

std::string HourText(int hour) {
    return std::to_string(hour) + " h";
}

// A field to sign or stamp: a frame of rules with its label in the top left corner.
void Field(PageFlow& flow, double x, double width, double height, const std::string& label) {
    // The cursor is only read here: the caller advances past the frame and must see to it that the
    // height fits, as no Need is asked.
    const double y = flow.Y();
    DocumentPage& p = flow.Page();
    p.rules.push_back({x, y, x + width, y, 0.5, 0.4});
    p.rules.push_back({x, y + height, x + width, y + height, 0.5, 0.4});
    p.rules.push_back({x, y, x, y + height, 0.5, 0.4});
    p.rules.push_back({x + width, y, x + width, y + height, 0.5, 0.4});
    p.texts.push_back({x + 4.0, y + 10.0, docstyle::kSmall, Align::Left, label});
}

void TitlePage(PageFlow& flow, const TextMeasure& measure, const ProjectDocumentInput& in,
               const TJobData& job) {
    flow.Subject("");
    flow.Advance(100.0);
    flow.Paragraph(measure, "Tepelná zátěž klimatizovaných prostorů", docstyle::kTitle);
    flow.Advance(8.0);
    flow.Paragraph(measure, "Výpočet podle " + kDocumentMethod, docstyle::kSubheading);
    flow.Advance(50.0);
    const double tab = 130.0;
    const TextStyle s{11.0, false};
    flow.LabelValue(measure, "Zakázka", job.JobName, TextStyle{11.0, true}, tab);
    flow.LabelValue(measure, "Číslo zakázky", job.JobNumber, s, tab);
    flow.LabelValue(measure, "Počet místností", std::to_string(in.project.Rooms.size()), s, tab);
    flow.Advance(16.0);
    flow.LabelValue(measure, "Program", std::string("dvor35 ") + kProgramVersion, s, tab);
    flow.LabelValue(measure, "Metoda", kDocumentMethod + ", tepelná zátěž klimatizovaných prostorů",
                    s, tab);
    flow.Advance(40.0);
    // Who made and who checked the calculation, each with room to sign, the date, the stamp.
    const double signWidth = 150.0;
    // Puts the fields against the right margin: with 500 points of width they start 350 points
    // from the left one.
    const double signX = flow.Left() + flow.Width() - signWidth;
    for (const auto& [label, name] : {std::pair<std::string, std::string>{"Vypracoval", in.author},
                                      std::pair<std::string, std::string>{"Kontroloval", ""}}) {
        flow.LabelValue(measure, label, name.empty() ? " " : name, s, tab);
        // LabelValue has moved the cursor below the name, so the field hangs under that row; a
        // frame of 30 points and an advance of 38 leave 8 before the next row.
        Field(flow, signX, signWidth, 30.0, "podpis");
        flow.Advance(38.0);
    }
    flow.LabelValue(measure, "Datum", in.date.text, s, tab);
    flow.Advance(24.0);
    Field(flow, signX, signWidth, 110.0, "razítko");
    flow.Advance(110.0);
}

void SectionHeading(PageFlow& flow, const TextMeasure& measure, const std::string& text) {
    // No Need is asked, because the sections call Subject just before and the heading lands at the
    // top of a page.
    flow.Paragraph(measure, text, docstyle::kHeading);
    flow.Advance(6.0);
}

void SubHeading(PageFlow& flow, const TextMeasure& measure, const std::string& text) {
    // The space comes before Need, so it is dropped when the heading moves to a new page. Five
    // lines of 1.3 times the font size, 6.5 times in all, keep the heading from standing alone at
    // the foot of a page.
    flow.Advance(docstyle::kHeadingSpace);
    flow.Need(PageFlow::LineHeight(docstyle::kSubheading) * 5);
    flow.Paragraph(measure, text, docstyle::kSubheading);
    flow.Advance(2.0);
}

std::string ListOfRooms(const std::vector<std::string>& rooms) {
    std::string text;
    for (const std::string& room : rooms)
        text += (text.empty() ? "" : ", ") + room;
    return text;
}

void ConditionsSection(PageFlow& flow, const TextMeasure& measure, const DesignConditions& d) {
    flow.Subject("Výpočtové podmínky");
    SectionHeading(flow, measure, "Výpočtové podmínky");
    flow.Paragraph(measure,
                   "Výpočet podle " + kDocumentMethod + ". Poloha slunce pro " +
                       Number(d.sunLatitude, 0) +
                       "° severní šířky; hodiny v tabulkách jsou místní čas, v letním čase o "
                       "hodinu posunutý proti slunečnímu. Venkovní teplota vzduchu se mění ve dni "
                       "jako sinusovka s "
                       "maximem v 15 h a minimem ve 3 h; s nadmořskou výškou klesá o " +
                       Number(d.altitudeGradient, 1) + " K na 100 m.",
                   docstyle::kBody);
    for (const ClimateAtAltitude& a : d.climate) {
        SubHeading(flow, measure,
                   "Venkovní teplota ve výšce " + Number(a.altitude, 0) + " m n. m.");
        Table t;
        t.columns = {{"měsíc", Align::Left}, {"denní maximum [°C]"}, {"denní průměr [°C]"}};
        for (const ClimateMonth& m : a.months)
            t.rows.push_back(
                {{DocumentMonthName(m.month), Number(m.teMax, 1), Number(m.teMean, 1)}});
        FlowTable(flow, measure, t);
    }
    SubHeading(flow, measure, "Zadání místností");
    const double tab = 190.0;
    for (const Condition& c : d.conditions) {
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            const ConditionValue& v = c.values[i];
            // A value with rooms lists them; one without stands for all rooms when it is the only
            // value and for the remaining ones otherwise. With 26 for A and B and 24 without
            // rooms, the rows read "26: A, B" and "24 (ostatní místnosti)"; 24 alone reads "24
            // (všechny místnosti)".
            const std::string value = !v.rooms.empty()       ? v.value + ": " + ListOfRooms(v.rooms)
                                      : c.values.size() == 1 ? v.value + " (všechny místnosti)"
                                                             : v.value + " (ostatní místnosti)";
            // The label is printed beside the first value only, so further values line up below it
            // as one group.
            flow.LabelValue(measure, i == 0 ? c.label : "", value, docstyle::kBody, tab);
        }
    }
    SubHeading(flow, measure, "Pravidla výpočtu");
    for (const std::string& rule : d.rules) {
        flow.Paragraph(measure, rule, docstyle::kBody);
        flow.Advance(4.0);
    }
}

std::string AreaText(std::optional<double> area) {
    return area ? Number(*area, 1) : kNone;
}

// The schedule and the building section both print these lines from the same BuildingLoad, so the
// figures agree in both places.
void BuildingLines(PageFlow& flow, const TextMeasure& measure, const BuildingLoad& b) {
    const double tab = 250.0;
    const TextStyle s = docstyle::kBody;
    flow.LabelValue(measure, "Současná max. zátěž budovy",
                    Number(b.peakLoad, 0) + " W v " + HourText(b.peakHour) + ", " +
                        DocumentMonthName(b.peakMonth),
                    TextStyle{s.size, true}, tab);
    flow.LabelValue(measure, "Součet maxim místností (bez akumulace)",
                    Number(b.sumOfRoomMaxima, 0) + " W", s, tab);
    flow.LabelValue(measure, "Současnost (max. budovy / součet maxim)",
                    b.sumOfRoomMaxima > 0.0 ? Number(b.diversity, 3) : kNone, s, tab);
    flow.LabelValue(measure, "Součet zátěží místností pro dimenzování",
                    Number(b.sumOfRoomDesignLoads, 0) + " W", s, tab);
}

void ConstructionsTable(PageFlow& flow, const TextMeasure& measure, const Project& project) {
    const std::vector<Construction> list = ConstructionsOf(project);
    // Returns before the heading, so that a project without constructions gets no empty table.
    if (list.empty()) return;
    SubHeading(flow, measure, "Použité konstrukce");
    Table t;
    t.columns = {{"druh", Align::Left},      {"U [W/m²K]"},
                 {"tloušťka [m]"},           {"pohltivost [-]"},
                 {"stínicí součinitel [-]"}, {"místnosti", Align::Left, true}};
    t.fullWidth = true;
    const auto optional = [](const std::optional<double>& v) { return v ? Number(*v, 2) : kNone; };
    for (const Construction& c : list)
        t.rows.push_back({{ConstructionKindName(c.kind), Number(c.u, 2), optional(c.thickness),
                           optional(c.absorptivity), optional(c.shading), ListOfRooms(c.rooms)}});
    FlowTable(flow, measure, t);
}

void ScheduleSection(PageFlow& flow, const TextMeasure& measure, const RoomSchedule& schedule,
                     const std::vector<int>& swept) {
    flow.Subject("Přehled místností");
    SectionHeading(flow, measure, "Přehled místností");
    Table t;
    t.columns = {{"místnost", Align::Left, true},
                 {"podlaha [m²]"},
                 {DocumentGoverningMonthHead(swept), Align::Left},
                 {"max. zátěž [W]"},
                 {"v hod"},
                 {"zátěž pro dimenz. [W]"},
                 {"v hod"},
                 {"na plochu [W/m²]"}};
    t.fullWidth = true;
    for (const ScheduleLine& l : schedule.rooms)
        t.rows.push_back(
            {{l.room, AreaText(l.floorArea), DocumentMonthName(l.governingMonth),
              Number(l.maxLoad, 0), std::to_string(l.maxHour), Number(l.designValue, 0),
              std::to_string(l.designHour), l.loadPerArea ? Number(*l.loadPerArea, 1) : kNone}});
    // The cells follow the order of the columns above; month and hours stay blank because they
    // cannot be summed. The area is a dash unless every room's area is known, so a partial sum is
    // not taken for the whole.
    TableRow total{{"celkem", schedule.allAreasKnown ? Number(schedule.floorArea, 1) : kNone, "",
                    Number(schedule.sumOfMaxLoads, 0), "", Number(schedule.sumOfDesignValues, 0),
                    "", schedule.loadPerArea ? Number(*schedule.loadPerArea, 1) : kNone},
                   true};
    t.rows.push_back(total);
    FlowTable(flow, measure, t);
    flow.Advance(4.0);
    // An example for this note: a room governed by July with a maximum of 1000 W there and 1100 W
    // in August adds 1000 W to the total of this table and 1100 W to the building's sum of room
    // maxima.
    flow.Paragraph(measure,
                   "Za rozhodující měsíc se bere měsíc s největší zátěží místnosti pro "
                   "dimenzování (ze shodných ten dřívější). Celkem max. zátěž sčítá maximum každé "
                   "místnosti v jejím rozhodujícím měsíci; "
                   "součet maxim místností u budovy níže sčítá největší hodinovou zátěž každé "
                   "místnosti ze všech počítaných měsíců, a proto může být vyšší.",
                   docstyle::kSmall);
    flow.Advance(10.0);
    flow.Need(PageFlow::LineHeight(docstyle::kSubheading) * 6);
    flow.Paragraph(measure, "Budova (součet místností ve stejné hodině)", docstyle::kSubheading);
    flow.Advance(2.0);
    BuildingLines(flow, measure, schedule.building);
}

void BuildingSection(PageFlow& flow, const TextMeasure& measure, const ProjectDocumentInput& in,
                     const BuildingLoad& b) {
    flow.Subject("Budova");
    SectionHeading(flow, measure, "Současná zátěž budovy");
    // Without months there is no peak to show, so the section ends here and the charts are left
    // out as well.
    if (b.months.empty()) {
        flow.Paragraph(measure, "Projekt nemá žádnou místnost.", docstyle::kBody);
        return;
    }
    Table t;
    t.columns = {{"měsíc", Align::Left},
                 {"max. zátěž budovy [W]"},
                 {"v hod"},
                 {"součet maxim místností [W]"},
                 {"současnost [-]"},
                 {"součet zátěží pro dimenz. [W]"}};
    t.fullWidth = true;
    // The star marks the month of the building's peak. The ratio is taken per month: a peak of
    // 8000 W over 10000 W of room maxima gives 0.800, and a sum of zero gives a dash.
    for (const BuildingMonth& m : b.months)
        t.rows.push_back(
            {{DocumentMonthName(m.month) + (m.month == b.peakMonth ? " *" : ""),
              Number(m.peakLoad, 0), std::to_string(m.peakHour), Number(m.sumOfRoomMaxima, 0),
              m.sumOfRoomMaxima > 0.0 ? Number(m.peakLoad / m.sumOfRoomMaxima, 3) : kNone,
              Number(m.sumOfRoomDesignLoads, 0)}});
    FlowTable(flow, measure, t);
    flow.Advance(4.0);
    flow.Paragraph(measure, "* měsíc s maximem budovy", docstyle::kSmall);
    flow.Advance(6.0);
    BuildingLines(flow, measure, b);
    for (const LoadChart* chart : {&in.monthsChart, &in.buildingChart}) {
        flow.Advance(docstyle::kHeadingSpace);
        // A chart is placed whole, so its full height is asked for first; Page() and Y() are read
        // only afterwards, since both change when a new page starts.
        flow.Need(docstyle::kChartHeight);
        flow.Page().charts.push_back({flow.Left(), flow.Y(), flow.Width(), docstyle::kChartHeight,
                                      DocumentChart(*chart), ChartSize{900, 510}});
        flow.Advance(docstyle::kChartHeight);
    }
}

} // namespace

// The result is empty when neither names an author; passed on as in.author, it then leaves the
// author out of the metadata and a blank beside "Vypracoval".
std::string DocumentAuthor(const std::string& given, const Project& project) {
    return given.empty() ? project.Author : given;
}

std::string ProjectReportPdf(const ProjectDocumentInput& in, const DocumentFonts& fonts) {
    // The job printed on the document is the first room's; a project without rooms falls back to a
    // default TJobData.
    const TJobData job = in.project.Rooms.empty() ? TJobData{} : in.project.Rooms.front().Job;
    PdfDocument pdf(kA4Width, kA4Height, JobLine(job), {in.author, in.date.iso});
    // Measures on the context that will also paint, so the PDF has to exist before the layout;
    // Finish destroys that context and therefore comes last.
    const TextMeasure measure(pdf.Context(), fonts);

    PageFlow flow(DocumentFrame());
    TitlePage(flow, measure, in, job);
    ConditionsSection(flow, measure, in.conditions);
    ScheduleSection(flow, measure, in.schedule, in.months);
    ConstructionsTable(flow, measure, in.project);
    for (std::size_t r = 0; r < in.project.Rooms.size(); ++r)
        if (const std::optional<RoomSheet> sheet = in.roomSheet(r))
            FlowRoomSection(flow, measure, in.project.Rooms[r], *sheet);
    BuildingSection(flow, measure, in, in.schedule.building);
    // Faults alone are enough for the section, so that a failed comparison is passed on rather
    // than dropped.
    if (in.variants != nullptr || !in.variantFaults.empty())
        FlowVariantsSection(flow, measure, {in.variants, in.variantFaults, in.project});

    // Take empties the flow, so nothing may be laid out after it. The running lines name the total
    // of pages and can only be added now.
    std::vector<DocumentPage> pages = flow.Take();
    AddRunningLines(measure, pages, job, in.date);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Three pages take two calls here, as Finish ends the last one.
        if (i > 0) pdf.NextPage();
        PaintPage(pdf.Context(), pages[i], fonts);
    }
    return pdf.Finish();
}

} // namespace dvor
