#include "render/RoomSection.h"

#include "calc/DesignValue.h"
#include "calc/FacadeCalculation.h"
#include "calc/ProjectCalculation.h"
#include "render/DocumentStyle.h"
#include "render/TableLayout.h"
#include "reports/LoadChart.h"
#include "reports/ReportText.h"

#include <string>
#include <vector>

namespace dvor {

using docstyle::Number;

namespace {

const std::string kNone = "\xE2\x80\x93"; // an en dash: no value for this kind of element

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
    flow.Advance(docstyle::kHeadingSpace);
    // A heading keeps a few lines of what it heads with it.
    flow.Need(PageFlow::LineHeight(docstyle::kSubheading) * 5);
    flow.Paragraph(measure, text, docstyle::kSubheading);
    flow.Advance(2.0);
}

void RoomData(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room,
              const RoomResult& result) {
    const TRoomData& r = result.input.Room;
    const double tab = 190.0;
    const TextStyle s = docstyle::kBody;
    flow.LabelValue(measure, "Rozhodujici mesic", MonthName(r.Month), s, tab);
    flow.LabelValue(measure, "Plocha podlahy",
                    room.FloorArea ? Number(*room.FloorArea, 1) + " m\xC2\xB2" : "neuvedena", s,
                    tab);
    flow.LabelValue(measure, "Vnitrni teplota",
                    Number(r.IndoorTemp, 1) +
                        " \xC2\xB0"
                        "C, vzestup " +
                        Number(r.IndoorRise, 1) + " K",
                    s, tab);
    flow.LabelValue(measure, "Provozni doba", Hours(r.OperFrom, r.OperTo) + " h", s, tab);
    flow.LabelValue(measure, "Nadmorska vyska", Number(r.Altitude, 0) + " m", s, tab);
    flow.LabelValue(measure, "Korekce na cistotu atmosfery", Number(r.CleanCorr, 2), s, tab);
    flow.LabelValue(measure, "Hmotnost obklopujicich konstrukci",
                    Number(r.SurroundMass, 0) + " kg, dovolene prekroceni " +
                        std::to_string(r.Overshoot) + " K",
                    s, tab);
}

void ElementTable(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room) {
    Table t;
    t.columns = {{"c.", Align::Right},
                 {"druh", Align::Left},
                 {"nazev", Align::Left, true},
                 {"azimut [\xC2\xB0]"},
                 {"sklon [\xC2\xB0]"},
                 {"stena s \xC3\x97 v [m]"},
                 {"U steny [W/m\xC2\xB2K]"},
                 {"tloustka [m]"},
                 {"pohltivost [-]"},
                 {"teplota za stenou [\xC2\xB0"
                  "C]"}};
    int number = 0;
    for (const RoomElement& e : room.Elements) {
        ++number;
        if (e.IsFacade()) {
            t.rows.push_back(
                {{std::to_string(number), "fasada", e.Facade.FacadeName,
                  Number(e.Facade.Azimuth, 1), Number(e.Facade.Slope, 1),
                  Size(e.Wall.WallWidth, e.Wall.WallHeight), Number(e.Wall.WallU, 2),
                  Number(e.Wall.Thickness, 2), Number(e.Wall.Absorptivity, 2), kNone}});
        } else {
            t.rows.push_back(
                {{std::to_string(number), "vnitrni stena", e.Inner.FacadeName, kNone, kNone,
                  Size(e.Inner.WallWidth, e.Inner.WallHeight), Number(e.Inner.WallU, 2), kNone,
                  kNone, Number(e.Inner.TempBehind, 1)}});
        }
    }
    FlowTable(flow, measure, t);
}

void WindowTable(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room) {
    Table t;
    t.columns = {{"c.", Align::Right},
                 {"fasada", Align::Left, true},
                 {"pocet oken"},
                 {"sklo s \xC3\x97 v [m]"},
                 {"U okna [W/m\xC2\xB2K]"},
                 {"stinici soucinitel [-]"},
                 {"ram vodor. / svis. [m]"},
                 {"markyza vzdal. / hloubka [m]"},
                 {"zebro vzdal. / hloubka [m]"}};
    int number = 0;
    for (const RoomElement& e : room.Elements) {
        ++number;
        if (!e.IsFacade()) continue;
        const TWindowData& w = e.Window;
        t.rows.push_back(
            {{std::to_string(number), e.Facade.FacadeName, std::to_string(w.WindowCount),
              Size(w.GlassWidth, w.GlassHeight), Number(w.WindowU, 2), Number(w.ShadingCoef, 2),
              Pair(w.FrameWidthH, w.FrameWidthV), Pair(w.ShadeDistH, w.ShadeDepthH),
              Pair(w.ShadeDistV, w.ShadeDepthV)}});
    }
    FlowTable(flow, measure, t);
}

void InternalLoadsTable(PageFlow& flow, const TextMeasure& measure, const RoomResult& result) {
    if (!result.input.Parameters.ComputeInternalLoads()) {
        flow.Paragraph(measure, "Vnitrni zateze se nepocitaji.", docstyle::kBody);
        return;
    }
    const TInternalLoadsData& l = result.input.Loads;
    Table t;
    t.columns = {{"zatez", Align::Left, true}, {"hodnota", Align::Left}, {"od [h]"}, {"do [h]"}};
    t.rows.push_back({{"Osoby", Number(l.Persons, 1) + " osob", std::to_string(l.PersonsFrom),
                       std::to_string(l.PersonsTo)}});
    t.rows.push_back({{"Osvetleni",
                       Number(l.LightPower, 0) + " W, soucasnost " + Number(l.LightSimult, 2) +
                           ", zbytkovy souc. " + Number(l.LightResidual, 2),
                       std::to_string(l.LightFrom), std::to_string(l.LightTo)}});
    t.rows.push_back({{"Technologie", Number(l.TechLoad, 0) + " W", std::to_string(l.TechFrom),
                       std::to_string(l.TechTo)}});
    const std::string other = l.OtherText.empty() ? "Jina zatez" : "Jina zatez: " + l.OtherText;
    t.rows.push_back({{other, Number(l.OtherLoad, 0) + " W", std::to_string(l.OtherFrom),
                       std::to_string(l.OtherTo)}});
    FlowTable(flow, measure, t);
}

void HourTable(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room,
               const RoomResult& result) {
    const CalcState& c = result.calc;
    Table t;
    t.columns = {{"hodina"}, {"Qor [W]"}, {"Qok [W]"}, {"Qsk [W]"}, {"Qvnitr [W]"}, {"Qcelk [W]"}};
    for (int hour = FirstHour(c); hour <= LastHour(c); ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        t.rows.push_back(
            {{std::to_string(ClockHour(c, static_cast<std::uint8_t>(hour))),
              Number(c.RoomQor[h], 0), Number(c.RoomQok[h], 0), Number(c.RoomQsk[h], 0),
              Number(c.RoomQvnitr[h], 0), Number(c.RoomQcelk[h], 0)}});
    }
    FlowTable(flow, measure, t);
    flow.Advance(4.0);
    const double tab = 190.0;
    const TextStyle s = docstyle::kBody;
    flow.LabelValue(measure, "Maximalni zatez",
                    Number(c.RoomMaxLoad, 0) + " W v " + std::to_string(c.RoomMaxHour) + " h", s,
                    tab);
    if (c.AccumulationOn)
        flow.LabelValue(measure, "Snizeni vlivem akumulace", Number(c.AccumReduction, 0) + " W", s,
                        tab);
    const DesignPoint design = RoomDesignValue(c);
    flow.LabelValue(measure, "Zatez pro dimenzovani",
                    Number(design.value, 0) + " W v " + std::to_string(design.hour) + " h" +
                        (c.AccumulationOn ? " (s akumulaci)" : ""),
                    TextStyle{s.size, true}, tab);
    // The room's own design load is taken at the radiation peak; another hour may carry more
    // once the radiation is cut, and the room report names the first.
    if (c.AccumulationOn && c.AccumReduction != 0.0 &&
        (design.value != c.DesignLoad || design.hour != c.DesignHour))
        flow.Paragraph(measure,
                       "Zatez pro dimenzovani v " + std::to_string(c.DesignHour) +
                           " h (maximum radiace) je " + Number(c.DesignLoad, 0) + " W; v " +
                           std::to_string(design.hour) + " h je zatez " +
                           Number(design.value, 0) + " W.",
                       s);
    if (const std::optional<double> perArea = LoadPerArea(design.value, room.FloorArea))
        flow.LabelValue(measure, "Na plochu podlahy", Number(*perArea, 1) + " W/m\xC2\xB2", s, tab);
}

} // namespace

void FlowRoomSection(PageFlow& flow, const TextMeasure& measure, const ProjectRoom& room,
                     const RoomResult& result) {
    const std::string name = room.Room.RoomName.empty() ? "(bez nazvu)" : room.Room.RoomName;
    flow.Subject("Mistnost " + name);
    flow.Paragraph(measure, "Mistnost " + name, docstyle::kHeading);
    flow.Advance(4.0);
    RoomData(flow, measure, room, result);
    Heading(flow, measure, "Prvky mistnosti: steny");
    ElementTable(flow, measure, room);
    Heading(flow, measure, "Prvky mistnosti: okna fasad");
    WindowTable(flow, measure, room);
    Heading(flow, measure, "Vnitrni zateze");
    InternalLoadsTable(flow, measure, result);
    Heading(flow, measure, "Hodinova tabulka mesice " + MonthName(result.input.Room.Month));
    HourTable(flow, measure, room, result);
    flow.Advance(docstyle::kHeadingSpace);
    flow.Need(docstyle::kChartHeight);
    flow.Page().charts.push_back({flow.Left(), flow.Y(), flow.Width(), docstyle::kChartHeight,
                                  RoomHourChart(result.input, result.calc), ChartSize{900, 510}});
    flow.Advance(docstyle::kChartHeight);
}

} // namespace dvor
