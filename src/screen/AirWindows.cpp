/*
 * Builds the header, rows and footer of two list windows as plain text: the project's systems with
 * their rooms, and the peak loads of a systems report. Both line up their columns by fitting
 * values to fixed widths, so header texts and field widths must change together. Nothing is kept
 * between calls.
 */
#include "screen/AirWindows.h"

#include "calc/SystemSums.h"
#include "reports/ReportText.h"
#include "text/NumberFormat.h"

namespace dvor {

namespace {

std::string Padded(const std::string& text, int width) {
    return FitText(text, width);
}

} // namespace

TListContent SystemsContent(const Project& project) {
    TListContent c;
    c.header = {" Vlhkost venku " + FixedText(project.AirParameters.OutdoorMoisture, 1) +
                    " g/kg, privod " + FixedText(project.AirParameters.SupplyTempDifference, 1) +
                    " K pod teplotou mistnosti (F4)",
                " System               Mistnosti"};
    const std::vector<std::size_t> of = SystemOfRooms(project);
    const std::vector<std::string> names = SystemNames(project);
    std::vector<std::vector<std::string>> rooms(names.size());
    // of gives each room the index of its row in names, so rooms is sized by names and not by
    // Systems.
    for (std::size_t r = 0; r < project.Rooms.size(); ++r)
        rooms[of[r]].push_back(project.Rooms[r].Room.RoomName);
    for (std::size_t s = 0; s < names.size(); ++s) {
        std::string list;
        for (const std::string& room : rooms[s])
            list += (list.empty() ? "" : ", ") + room;
        // The bound is checked because names can run past Systems with the row of rooms in no
        // system, which has no AirSystem to ask.
        const bool all = s < project.Systems.size() && project.Systems[s].AllRooms;
        c.rows.push_back(" " + Padded(names[s], 20) + IntField(static_cast<std::int64_t>(rooms[s].size()), 4) +
                         (all ? " (ostatni mistnosti) " : "  ") + list);
    }
    c.footer = "Enter prejmenuje, Del zrusi system; F7 v mistnostech projektu urci system";
    return c;
}

TListContent AirSystemsContent(const SystemsReport& report) {
    TListContent c;
    c.header = {" System              Spicka [W]  mesic   hod  Citelna  Vazana   Venk.  V venk V privod",
                "                                                [W]     [W]     [W]  [m3/h]  [m3/h]"};
    const auto row = [&](const SystemLoad& s) {
        // Stays at its defaults when the peak month is not among the months or the hour is outside
        // 1 to 24. Hours are indexed by their own number: hour 15 is hours[15], not hours[14].
        SystemHour peak;
        for (const SystemMonth& m : s.months)
            if (m.month == s.peakMonth && s.peakHour >= 1 && s.peakHour <= 24)
                peak = m.hours[static_cast<std::size_t>(s.peakHour)];
        c.rows.push_back(" " + Padded(s.name, 18) + FixedField(s.peakLoad, 12, 0) + "  " +
                         Padded(s.peakHour != 0 ? MonthName(s.peakMonth) : "", 8) +
                         IntField(s.peakHour, 3) + FixedField(peak.roomSensible, 9, 0) +
                         FixedField(peak.roomLatent, 8, 0) +
                         FixedField(peak.outdoorSensible + peak.outdoorLatent, 8, 0) +
                         FixedField(peak.outdoorAirFlow, 8, 0) + FixedField(peak.supplyAirFlow, 8, 0));
    };
    for (const SystemReport& s : report.systems)
        row(s.load);
    // The building's load goes through the same row code and comes last.
    row(report.building);
    c.footer = "Enter: graf systemu v mesici jeho spicky; soucasnost budovy " +
               FixedText(report.building.diversity, 2);
    return c;
}

} // namespace dvor
