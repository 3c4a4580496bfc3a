/*
 * Lays out one room of the report from its input record and its computed sheet. FlowRoomSection
 * sets the order: room data beside areas, the two element tables, internal loads beside results,
 * the hour table beside the design hour, and the chart in the space that is left. The block
 * functions write to whatever PageFlow they are given and take their width from it, so the same
 * code serves a column and the full page. Inputs are printed straight from the room, while the
 * loads that result come ready from the sheet.
 */
#include "render/RoomSection.h"

#include "render/DocumentStyle.h"
#include "render/TableLayout.h"
#include "reports/DocumentText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace dvor {

using docstyle::Number;

namespace {

const std::string kNone = "\xE2\x80\x93"; // an en dash: no value for this kind of element

const double kTab = 145.0; // where a label's value starts, pt
const double kGap = 14.0;  // between two blocks side by side, pt
// The space before a heading within a room, pt: less than between sections, so that a room
// keeps to one page more often.
const double kRoomHeadingSpace = 6.0;
// The least height of a room's chart on its page, pt: below it the chart takes a page of its own.
const double kLeastChartHeight = 140.0;

std::string Size(double width, double height) {
    return Number(width, 2) + " \xC3\x97 " + Number(height, 2); // "1.20 × 1.50"
}

std::string Pair(double a, double b) {
    return Number(a, 2) + " / " + Number(b, 2);
}

std::string Hours(std::int32_t from, std::int32_t to) {
    return std::to_string(from) + " \xE2\x80\x93 " + std::to_string(to);
}

void Heading(PageFlow& flow, const TextMeasure& measure, const std::string& text) {
    // Advancing before Need lets the space vanish when the heading moves to the next page.
    flow.Advance(kRoomHeadingSpace);
    // A heading keeps a few lines of what it heads with it.
    flow.Need(PageFlow::LineHeight(docstyle::kSubheading) * 5);
    flow.Paragraph(measure, text, docstyle::kSubheading);
    flow.Advance(2.0);
}

void RoomData(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room,
              const RoomSheet& sheet) {
    const TRoomData& r = room.Room;
    const TextStyle s = docstyle::kBody;
    flow.LabelValue(measure, "Rozhodující měsíc", DocumentMonthName(sheet.month), s, kTab);
    flow.LabelValue(measure, "Vnitřní teplota",
                    Number(r.IndoorTemp, 1) + " °C, vzestup " + Number(r.IndoorRise, 1) + " K", s,
                    kTab);
    flow.LabelValue(measure, "Provozní doba", Hours(r.OperFrom, r.OperTo) + " h", s, kTab);
    flow.LabelValue(measure, "Nadmořská výška", Number(r.Altitude, 0) + " m", s, kTab);
    flow.LabelValue(measure, "Korekce na čistotu atmosféry", Number(r.CleanCorr, 2), s, kTab);
    // Labels wrap at kTab less the six points LabelValue keeps free, 139 in all, so a long one
    // like this may take more lines, and its row grows with it.
    flow.LabelValue(measure, "Hmotnost obklopujících konstrukcí",
                    Number(r.SurroundMass, 0) + " kg, překročení " + std::to_string(r.Overshoot) +
                        " K",
                    s, kTab);
}

std::string Area(double area) {
    return Number(area, 2) + " m²";
}

void Areas(PageFlow& flow, const TextMeasure& measure, const RoomAreas& a) {
    const TextStyle s = docstyle::kBody;
    const double tab = 100.0;
    // Floor, outer walls and glazing have a row in every room, even at zero, while roofs and inner
    // walls appear only when there are some. A missing floor area is said in words.
    flow.LabelValue(measure, "Plocha podlahy", a.floor ? Area(*a.floor) : "neuvedena", s, tab);
    flow.LabelValue(measure, "Stěny bez otvorů", Area(a.outerWalls), s, tab);
    if (a.roofs != 0.0) flow.LabelValue(measure, "Střechy bez otvorů", Area(a.roofs), s, tab);
    if (a.innerWalls != 0.0) flow.LabelValue(measure, "Vnitřní stěny", Area(a.innerWalls), s, tab);
    flow.LabelValue(measure, "Zasklení", Area(a.glass), s, tab);
    // The ratio is a fraction and is shown in percent: 0.25 becomes 25.0 %. It is a dash when the
    // sheet has none.
    flow.LabelValue(measure, "Zasklení / podlaha",
                    a.glassToFloor ? Number(*a.glassToFloor * 100.0, 1) + " %" : kNone, s, tab);
}

void ElementTable(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room) {
    Table t;
    t.columns = {{"č.", Align::Right},
                 {"druh", Align::Left},
                 {"název", Align::Left, true},
                 {"azimut [°]"},
                 {"sklon [°]"},
                 {"stěna š × v [m]"},
                 {"U stěny [W/m²K]"},
                 {"tloušťka [m]"},
                 {"pohltivost [-]"},
                 {"teplota za stěnou [°C]"}};
    // Counts all elements from 1, facades and inner ones alike; WindowTable counts the same way,
    // so a number means the same element in both tables.
    int number = 0;
    for (const RoomElement& e : room.Elements) {
        ++number;
        // A facade element is read from Facade and Wall, the other kind from Inner alone. Both
        // rows must fill all ten columns in order, with a dash where the kind has no such value:
        // no azimuth for an inner element, no temperature behind for a facade.
        if (e.IsFacade()) {
            t.rows.push_back(
                {{std::to_string(number), ElementKindName(e), e.Facade.FacadeName,
                  Number(e.Facade.Azimuth, 1), Number(e.Facade.Slope, 1),
                  Size(e.Wall.WallWidth, e.Wall.WallHeight), Number(e.Wall.WallU, 2),
                  Number(e.Wall.Thickness, 2), Number(e.Wall.Absorptivity, 2), kNone}});
        } else {
            t.rows.push_back(
                {{std::to_string(number), ElementKindName(e), e.Inner.FacadeName, kNone, kNone,
                  Size(e.Inner.WallWidth, e.Inner.WallHeight), Number(e.Inner.WallU, 2), kNone,
                  kNone, Number(e.Inner.TempBehind, 1)}});
        }
    }
    FlowTable(flow, measure, t);
}

void WindowTable(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room) {
    Table t;
    t.columns = {{"č.", Align::Right},
                 {"fasáda", Align::Left, true},
                 {"počet oken"},
                 {"sklo š × v [m]"},
                 {"U okna [W/m²K]"},
                 {"stínicí součinitel [-]"},
                 {"rám vodor. / svis. [m]"},
                 {"markýza vzdál. / hloubka [m]"},
                 {"žebro vzdál. / hloubka [m]"}};
    int number = 0;
    for (const RoomElement& e : room.Elements) {
        // Counted before inner elements are skipped: with a facade, an inner wall and a facade,
        // the rows are numbered 1 and 3.
        ++number;
        if (!e.IsFacade()) continue;
        const TWindowData& w = e.Window;
        // A facade without windows keeps its row, so that it is seen to have none; a negative
        // count is printed as 0 too.
        if (w.WindowCount <= 0) {
            // No window: its record holds only the dialog's defaults, which are not a window.
            t.rows.push_back({{std::to_string(number), e.Facade.FacadeName, "0", kNone, kNone,
                               kNone, kNone, kNone, kNone}});
            continue;
        }
        t.rows.push_back(
            {{std::to_string(number), e.Facade.FacadeName, std::to_string(w.WindowCount),
              Size(w.GlassWidth, w.GlassHeight), Number(w.WindowU, 2), Number(w.ShadingCoef, 2),
              Pair(w.FrameWidthH, w.FrameWidthV), Pair(w.ShadeDistH, w.ShadeDepthH),
              Pair(w.ShadeDistV, w.ShadeDepthV)}});
    }
    FlowTable(flow, measure, t);
}

void InternalLoadsTable(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room,
                        const RoomSheet& sheet) {
    // The sheet's flag decides, not the numbers: loads stored in the room are not printed when the
    // flag is off.
    if (!sheet.internalLoads) {
        flow.Paragraph(measure, "Vnitřní zátěže se nepočítají.", docstyle::kBody);
        return;
    }
    const TInternalLoadsData& l = room.Loads;
    Table t;
    t.columns = {{"zátěž", Align::Left, true}, {"hodnota", Align::Left, true}, {"doba [h]"}};
    t.rows.push_back(
        {{"Osoby", Number(l.Persons, 1) + " osob", Hours(l.PersonsFrom, l.PersonsTo)}});
    t.rows.push_back({{"Osvětlení",
                       Number(l.LightPower, 0) + " W, souč. " + Number(l.LightSimult, 2) +
                           ", zbyt. " + Number(l.LightResidual, 2),
                       Hours(l.LightFrom, l.LightTo)}});
    t.rows.push_back({{"Technologie", Number(l.TechLoad, 0) + " W", Hours(l.TechFrom, l.TechTo)}});
    const std::string other = l.OtherText.empty() ? "Jiná zátěž" : "Jiná zátěž: " + l.OtherText;
    t.rows.push_back({{other, Number(l.OtherLoad, 0) + " W", Hours(l.OtherFrom, l.OtherTo)}});
    FlowTable(flow, measure, t);
}

void HourTable(PageFlow& flow, const TextMeasure& measure, const RoomSheet& sheet) {
    Table t;
    t.columns = {{"hodina"}, {"Qor [W]"}, {"Qok [W]"}, {"Qsk [W]"}, {"Qvnitr [W]"}, {"Qcelk [W]"}};
    // One row for each entry of the sheet, whatever their number; the total load is taken from the
    // sheet and not summed here.
    for (const RoomHourRow& h : sheet.hours)
        t.rows.push_back({{std::to_string(h.clockHour), Number(h.qor, 0), Number(h.qok, 0),
                           Number(h.qsk, 0), Number(h.qvnitr, 0), Number(h.qcelk, 0)}});
    t.fullWidth = true;
    FlowTable(flow, measure, t);
}

// The loads at the design hour by kind, their sum the design value; then the maximum, the
// reduction and the design value.
void DesignHourBlock(PageFlow& flow, const TextMeasure& measure, const RoomSheet& sheet) {
    Table t;
    t.columns = {{"zátěž v " + std::to_string(sheet.breakdown.clockHour) + " h", Align::Left, true},
                 {"[W]"}};
    for (const BreakdownLine& line : sheet.breakdown.lines)
        t.rows.push_back({{line.label, Number(line.load, 0)}});
    // This is the sheet's design value, not a sum made here. Each figure is formatted to whole
    // watts by itself, so the printed rows may differ slightly from it.
    t.rows.push_back({{"zátěž pro dimenzování", Number(sheet.designValue, 0)}, true});
    t.fullWidth = true;
    FlowTable(flow, measure, t);
}

// The room's maximum, the reduction by its mass and its design value.
void Results(PageFlow& flow, const TextMeasure& measure, const RoomSheet& sheet) {
    const double tab = 100.0;
    const TextStyle s = docstyle::kBody;
    flow.LabelValue(measure, "Max. zátěž",
                    Number(sheet.maxLoad, 0) + " W v " + std::to_string(sheet.maxHour) + " h", s,
                    tab);
    // The flag decides rather than the amount, so a reduction of 0 W is still printed when
    // accumulation was reckoned with.
    if (sheet.accumulation)
        flow.LabelValue(measure, "Snížení akumulací", Number(sheet.reduction, 0) + " W", s, tab);
    flow.LabelValue(measure, "Pro dimenzování",
                    Number(sheet.designValue, 0) + " W v " + std::to_string(sheet.designHour) +
                        " h",
                    TextStyle{s.size, true}, tab);
    // The room's own design load is taken at the radiation peak; another hour may carry more
    // once the radiation is cut, and the room report names the first.
    if (sheet.designLoadDiffers)
        flow.Paragraph(measure,
                       "Zátěž pro dimenzování v " + std::to_string(sheet.designLoadHour) +
                           " h (maximum radiace) je " + Number(sheet.designLoad, 0) + " W; v " +
                           std::to_string(sheet.designHour) + " h je zátěž " +
                           Number(sheet.designValue, 0) + " W.",
                       docstyle::kSmall);
    if (sheet.loadPerArea)
        flow.LabelValue(measure, "Na plochu podlahy", Number(*sheet.loadPerArea, 1) + " W/m²", s,
                        tab);
}

} // namespace

void FlowRoomSection(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room,
                     const RoomSheet& sheet) {
    const std::string name = room.Room.RoomName.empty() ? "(bez názvu)" : room.Room.RoomName;
    flow.Subject("Místnost " + name);
    flow.Paragraph(measure, "Místnost " + name, docstyle::kHeading);
    flow.Advance(4.0);
    // The left column gets 60 % of what the gap leaves: at a width of 500 points that is 291.6,
    // then 14 of gap and 194.4 for the right column. When either does not fit, Beside tries a new
    // page and then stacks the blocks, so the lambdas may run several times.
    const double half = (flow.Width() - kGap) * 0.6;
    flow.Beside(
        half, kGap, [&](PageFlow& f) { RoomData(f, measure, room, sheet); },
        [&](PageFlow& f) { Areas(f, measure, sheet.areas); });
    Heading(flow, measure, "Prvky místnosti: stěny a střechy");
    ElementTable(flow, measure, room);
    Heading(flow, measure, "Prvky místnosti: okna fasád");
    WindowTable(flow, measure, room);
    Heading(flow, measure, "Vnitřní zátěže a výsledky");
    flow.Beside((flow.Width() - kGap) * 0.6, kGap,
                [&](PageFlow& f) { InternalLoadsTable(f, measure, room, sheet); },
                [&](PageFlow& f) { Results(f, measure, sheet); });
    Heading(flow, measure,
            "Hodinová tabulka měsíce " + DocumentMonthName(sheet.month) +
                " a zátěž v hodině dimenzování");
    // The hour table takes 55 % here, 267.3 of 500 points, leaving 218.7 for the design hour. A
    // table that cannot be set so narrow makes Beside stack the two at full width.
    flow.Beside((flow.Width() - kGap) * 0.55, kGap,
                [&](PageFlow& f) { HourTable(f, measure, sheet); },
                [&](PageFlow& f) { DesignHourBlock(f, measure, sheet); });
    // The chart takes what is left of the page, down to a least height.
    flow.Advance(kRoomHeadingSpace);
    // With 200 points left the chart is 200 high, if kChartHeight allows it; with 60 it is 140,
    // which does not fit, so Need starts a new page. std::clamp requires that kLeastChartHeight
    // does not exceed kChartHeight.
    const double height = std::clamp(flow.Remaining(), kLeastChartHeight, docstyle::kChartHeight);
    flow.Need(height);
    // Laid out as wide as the full chart, so that a lower one keeps the size of its texts.
    const ChartSize layout{900, static_cast<int>(900.0 * height / flow.Width())};
    // The layout keeps the proportions of the space: a height of 200 on a width of 500 gives 900
    // by 360. The position is read after Need, which may have moved the cursor.
    flow.Page().charts.push_back(
        {flow.Left(), flow.Y(), flow.Width(), height, sheet.chart, layout});
    // Without this step the cursor could still be at the page's top, and the next Subject would
    // take the page for an empty one and go on over the chart.
    flow.Advance(height);
}

} // namespace dvor
