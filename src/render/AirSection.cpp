/*
 * Lays out the air-handling section of the document: an introduction, a table of rooms, a table of
 * systems closed by the building, and the charts. FlowAirSection drives it from top to bottom, and
 * the two table functions turn results calculated beforehand into rows of text. The shared state
 * is the PageFlow, whose position moves on with the calls, so their order is the order on the
 * page.
 */
#include "render/AirSection.h"

#include "render/DocumentStyle.h"
#include "render/TableLayout.h"
#include "reports/DocumentText.h"
#include "reports/ReportText.h"

namespace dvor {

using docstyle::Number;

namespace {

// Fills a cell that has no value to show: the month and hour of a system without a peak, or its
// diversity when the room peaks sum to nothing.
const char* const kDash = "\xE2\x80\x93";

// The month of a room's largest sensible load: the one its supply air is sized for.
const RoomAirMonth* SizingMonth(const std::vector<RoomAirMonth>& months) {
    // A sensibleHour of 0 marks a month without a peak and is skipped, so the result is null when
    // no month has one. On a tie the earlier month stays: of 1200, 1500 and 1500 W the second is
    // taken. The pointer refers into the caller's vector and is valid as long as that is
    // unchanged.
    const RoomAirMonth* best = nullptr;
    for (const RoomAirMonth& m : months)
        if (m.sensibleHour != 0 && (best == nullptr || m.sensiblePeak > best->sensiblePeak))
            best = &m;
    return best;
}

// The largest outdoor airflow of the month, m3/h.
double LargestOutdoorAir(const RoomAirMonth& m) {
    double largest = 0.0;
    // Hours are indexed 1 to 24, with slot 0 left unread. Hours out of operation do not count, and
    // a month without operation gives 0.
    for (std::size_t h = 1; h <= 24; ++h)
        if (m.operating[h] && m.hours[h].outdoorAirFlow > largest)
            largest = m.hours[h].outdoorAirFlow;
    return largest;
}

void RoomsTable(PageFlow& flow, const TextMeasure& measure, const AirSectionInput& in) {
    Table t;
    t.columns = {{"místnost", Align::Left, true},
                 {"měsíc", Align::Left},
                 {"venk. vzduch max. [m\xC2\xB3/h]"},
                 {"infiltrace [m\xC2\xB3/h]"},
                 {"vlhkost uvnitř [%]"},
                 {"citelná max. [W]"},
                 {"v hod"},
                 {"vázaná max. [W]"},
                 {"v hod"},
                 {"přívod vzduchu [m\xC2\xB3/h]"}};
    t.fullWidth = true;
    // Rooms and their results are paired by index, so both lists must be in the same order; the
    // loop ends with the shorter one.
    for (std::size_t r = 0; r < in.project.Rooms.size() && r < in.rooms.size(); ++r) {
        const ProjectRoom& room = in.project.Rooms[r];
        const RoomAirMonth* m = SizingMonth(in.rooms[r]);
        // A room without a sizing month gets no row, so the table may have fewer rows than the
        // project has rooms.
        if (m == nullptr) continue;
        // The latent peak and the outdoor air are those of the sizing month, which need not be the
        // month where they are largest over the year.
        t.rows.push_back(
            {{room.Room.RoomName, DocumentMonthName(m->month), Number(LargestOutdoorAir(*m), 0),
              Number(room.Air.Infiltration, 0), Number(room.Air.IndoorRH, 0),
              Number(m->sensiblePeak, 0), std::to_string(m->sensibleHour), Number(m->latentPeak, 0),
              std::to_string(m->latentHour), Number(m->supplyAirFlow, 0)}});
    }
    FlowTable(flow, measure, t);
}

void SystemsTable(PageFlow& flow, const TextMeasure& measure, const SystemsReport& report) {
    Table t;
    t.columns = {{"systém", Align::Left, true},
                 {"místnosti"},
                 {"měsíc, hod", Align::Left},
                 {"citelná [W]"},
                 {"vázaná [W]"},
                 {"venk. citelná [W]"},
                 {"venk. vázaná [W]"},
                 {"celkem [W]"},
                 {"venk. vzduch [m\xC2\xB3/h]"},
                 {"přívod [m\xC2\xB3/h]"},
                 {"součet maxim [W]"},
                 {"současnost [-]"}};
    t.fullWidth = true;
    const auto row = [&](const SystemLoad& s, bool total) {
        SystemHour peak;
        // Finds the hour of the system's own peak, which supplies the load parts and airflows of
        // the row. The range test protects the index into hours; with a peakHour of 0, peak keeps
        // its initial values.
        for (const SystemMonth& m : s.months)
            if (m.month == s.peakMonth && s.peakHour >= 1 && s.peakHour <= 24)
                peak = m.hours[static_cast<std::size_t>(s.peakHour)];
        t.rows.push_back(
            {{s.name, std::to_string(s.rooms),
              s.peakHour != 0 ? DocumentMonthName(s.peakMonth) + ", " + std::to_string(s.peakHour)
                              : kDash,
              Number(peak.roomSensible, 0), Number(peak.roomLatent, 0),
              Number(peak.outdoorSensible, 0), Number(peak.outdoorLatent, 0), Number(s.peakLoad, 0),
              Number(peak.outdoorAirFlow, 0), Number(peak.supplyAirFlow, 0),
              Number(s.sumOfRoomPeaks, 0), s.sumOfRoomPeaks > 0.0 ? Number(s.diversity, 3) : kDash},
             total});
    };
    for (const SystemReport& s : report.systems)
        row(s.load, false);
    // The building's row is filled from its own load record, not by adding up the rows above,
    // whose peaks may fall in different hours.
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
                   "Venkovní vzduch: teplota podle metody v každé hodině, vlhkost " +
                       Number(p.OutdoorMoisture, 1) + " g/kg; přívod vzduchu " +
                       Number(p.SupplyTempDifference, 1) +
                       " K pod teplotou místnosti. Citelná zátěž místnosti je zátěž podle "
                       "metody s infiltrací; vázaná zátěž osob, vlhkosti a infiltrace.",
                   docstyle::kBody);
    flow.Advance(8.0);
    flow.Paragraph(measure, "Místnosti (měsíc největší citelné zátěže)", docstyle::kSubheading);
    flow.Advance(2.0);
    RoomsTable(flow, measure, in);
    flow.Advance(12.0);
    flow.Paragraph(measure, "Systémy v hodině svého maxima", docstyle::kSubheading);
    flow.Advance(2.0);
    SystemsTable(flow, measure, in.systems);
    for (const LoadChart& chart : in.charts) {
        flow.Advance(docstyle::kHeadingSpace);
        // Need must be called before Page() and Y() are read, so that the chart's box is placed
        // where the flow stands after that call. The Advance below then moves past the same
        // height.
        flow.Need(docstyle::kChartHeight);
        flow.Page().charts.push_back({flow.Left(), flow.Y(), flow.Width(), docstyle::kChartHeight,
                                      DocumentChart(chart), ChartSize{900, 510}});
        flow.Advance(docstyle::kChartHeight);
    }
}

} // namespace dvor
