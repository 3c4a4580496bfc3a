#include "render/AirSection.h"

#include "render/DocumentStyle.h"
#include "render/TableLayout.h"
#include "reports/ReportText.h"

namespace dvor {

using docstyle::Number;

namespace {

const char* const kDash = "\xE2\x80\x93";

// The month of a room's largest sensible load: the one its supply air is sized for.
const RoomAirMonth* SizingMonth(const std::vector<RoomAirMonth>& months) {
    const RoomAirMonth* best = nullptr;
    for (const RoomAirMonth& m : months)
        if (m.sensibleHour != 0 && (best == nullptr || m.sensiblePeak > best->sensiblePeak))
            best = &m;
    return best;
}

// The largest outdoor airflow of the month, m3/h.
double LargestOutdoorAir(const RoomAirMonth& m) {
    double largest = 0.0;
    for (std::size_t h = 1; h <= 24; ++h)
        if (m.operating[h] && m.hours[h].outdoorAirFlow > largest)
            largest = m.hours[h].outdoorAirFlow;
    return largest;
}

void RoomsTable(PageFlow& flow, const TextMeasure& measure, const AirSectionInput& in) {
    Table t;
    t.columns = {{"mistnost", Align::Left, true},
                 {"mesic", Align::Left},
                 {"venk. vzduch max. [m\xC2\xB3/h]"},
                 {"infiltrace [m\xC2\xB3/h]"},
                 {"vlhkost uvnitr [%]"},
                 {"citelna max. [W]"},
                 {"v hod"},
                 {"vazana max. [W]"},
                 {"v hod"},
                 {"privod vzduchu [m\xC2\xB3/h]"}};
    t.fullWidth = true;
    for (std::size_t r = 0; r < in.project.Rooms.size() && r < in.rooms.size(); ++r) {
        const ProjectRoom& room = in.project.Rooms[r];
        const RoomAirMonth* m = SizingMonth(in.rooms[r]);
        if (m == nullptr) continue;
        t.rows.push_back({{room.Room.RoomName, MonthName(m->month),
                           Number(LargestOutdoorAir(*m), 0), Number(room.Air.Infiltration, 0),
                           Number(room.Air.IndoorRH, 0), Number(m->sensiblePeak, 0),
                           std::to_string(m->sensibleHour), Number(m->latentPeak, 0),
                           std::to_string(m->latentHour), Number(m->supplyAirFlow, 0)}});
    }
    FlowTable(flow, measure, t);
}

void SystemsTable(PageFlow& flow, const TextMeasure& measure, const SystemsReport& report) {
    Table t;
    t.columns = {{"system", Align::Left, true},
                 {"mistnosti"},
                 {"mesic, hod", Align::Left},
                 {"citelna [W]"},
                 {"vazana [W]"},
                 {"venk. citelna [W]"},
                 {"venk. vazana [W]"},
                 {"celkem [W]"},
                 {"venk. vzduch [m\xC2\xB3/h]"},
                 {"privod [m\xC2\xB3/h]"},
                 {"soucet maxim [W]"},
                 {"soucasnost [-]"}};
    t.fullWidth = true;
    const auto row = [&](const SystemLoad& s, bool total) {
        SystemHour peak;
        for (const SystemMonth& m : s.months)
            if (m.month == s.peakMonth && s.peakHour >= 1 && s.peakHour <= 24)
                peak = m.hours[static_cast<std::size_t>(s.peakHour)];
        t.rows.push_back(
            {{s.name, std::to_string(s.rooms),
              s.peakHour != 0 ? MonthName(s.peakMonth) + ", " + std::to_string(s.peakHour) : kDash,
              Number(peak.roomSensible, 0), Number(peak.roomLatent, 0),
              Number(peak.outdoorSensible, 0), Number(peak.outdoorLatent, 0),
              Number(s.peakLoad, 0), Number(peak.outdoorAirFlow, 0), Number(peak.supplyAirFlow, 0),
              Number(s.sumOfRoomPeaks, 0), s.sumOfRoomPeaks > 0.0 ? Number(s.diversity, 3) : kDash},
             total});
    };
    for (const SystemReport& s : report.systems)
        row(s.load, false);
    row(report.building, true);
    FlowTable(flow, measure, t);
}

} // namespace

void FlowAirSection(PageFlow& flow, const TextMeasure& measure, const AirSectionInput& in) {
    flow.Subject("Vzduchotechnika");
    flow.Paragraph(measure, "Vzduchotechnika", docstyle::kHeading);
    flow.Advance(6.0);
    const TAirParameters& p = in.systems.parameters;
    flow.Paragraph(measure,
                   "Venkovni vzduch: teplota podle metody v kazde hodine, vlhkost " +
                       Number(p.OutdoorMoisture, 1) + " g/kg; privod vzduchu " +
                       Number(p.SupplyTempDifference, 1) +
                       " K pod teplotou mistnosti. Citelna zatez mistnosti je zatez podle "
                       "metody s infiltraci; vazana zatez osob, vlhkosti a infiltrace.",
                   docstyle::kBody);
    flow.Advance(8.0);
    flow.Paragraph(measure, "Mistnosti (mesic nejvetsi citelne zateze)", docstyle::kSubheading);
    flow.Advance(2.0);
    RoomsTable(flow, measure, in);
    flow.Advance(12.0);
    flow.Paragraph(measure, "Systemy v hodine sveho maxima", docstyle::kSubheading);
    flow.Advance(2.0);
    SystemsTable(flow, measure, in.systems);
    for (const LoadChart& chart : in.charts) {
        flow.Advance(docstyle::kHeadingSpace);
        flow.Need(docstyle::kChartHeight);
        flow.Page().charts.push_back({flow.Left(), flow.Y(), flow.Width(), docstyle::kChartHeight,
                                      chart, ChartSize{900, 510}});
        flow.Advance(docstyle::kChartHeight);
    }
}

} // namespace dvor
