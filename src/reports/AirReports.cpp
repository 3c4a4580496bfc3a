/*
 * Sets the air of rooms and the loads of systems as text reports, and gathers the systems' report
 * from the sums. MakeSystemsReport pairs each load with the names of its rooms and adds the
 * building; WriteSystemsReport then prints that result, and SystemsReport carries everything it
 * needs but the job. The rooms' report needs no such step and prints one whole report for each
 * month. The tables show only hours in operation, with clock hours 1 to 24 as indexes.
 */
#include "reports/AirReports.h"

#include "reports/ReportParts.h"
#include "reports/ReportText.h"
#include "reports/ReportWriter.h"

#include <algorithm>

namespace dvor {

using namespace report;

namespace {

void WriteHeading(ReportWriter& out, const std::string& heading) {
    out.Line(heading);
    out.Line(HeadingRule());
}

// g/kg of a moisture content in kg/kg.
double Grams(double x) {
    return x * 1000.0;
}

// Prints a complete report for one month, from header to end. The upper lines repeat the room's
// input and the shared parameters, so the reader can see what the hours below were calculated
// from.
void WriteRoomAirMonth(ReportWriter& out, const ProjectRoom& room, const RoomAirMonth& m,
                       const TAirParameters& parameters) {
    WriteReportHeader(out);
    WriteJobLines(out, room.Job, room.Room);
    WriteHeading(out, "VENKOVNI VZDUCH A VLHKOST MISTNOSTI");
    const TAirData& a = room.Air;
    out.Line("Mesic: " + MonthName(m.month) + "   tlak vzduchu" + Fix(m.pressure, 8, 0) + " Pa");
    out.Line("Venkovni vzduch: " + FixedText(a.OutdoorAirPerPerson, 1) + " m3/h na osobu, " +
             FixedText(a.OutdoorAirPerArea, 2) + " m3/(h m2), nejmene " +
             FixedText(a.OutdoorAirMin, 1) + " m3/h");
    out.Line("Infiltrace " + FixedText(a.Infiltration, 1) + " m3/h, vlhkost venku " +
             FixedText(parameters.OutdoorMoisture, 1) + " g/kg, uvnitr " +
             FixedText(a.IndoorRH, 1) + " %");
    out.Line("Vazane teplo " + FixedText(a.LatentPerPerson, 1) + " W na osobu, vlhkost " +
             FixedText(a.MoistureLoad, 1) + " g/h");
    out.Line("");
    out.Line("hod   te   ti   xi osoby  V venk  V inf  Qs venk  Ql venk  Qs mist  Ql mist");
    out.Line("     [C]  [C] [g/kg]     [m3/h] [m3/h]      [W]      [W]      [W]      [W]");
    out.Line(Underscores(74));
    for (std::size_t h = 1; h <= 24; ++h) {
        if (!m.operating[h]) continue;
        const AirHour& x = m.hours[h];
        // The widths here have to follow the two heading lines above. Moisture is turned into g/kg
        // only for print.
        out.Line(Int(static_cast<std::int64_t>(h), 3) + Fix(x.outdoor.t, 5, 1) +
                 Fix(x.indoor.t, 5, 1) + Fix(Grams(x.indoor.x), 5, 1) + Fix(x.persons, 6, 1) +
                 Fix(x.outdoorAirFlow, 8, 0) + Fix(x.infiltrationFlow, 7, 0) +
                 Fix(x.outdoorAir.sensible, 9, 0) + Fix(x.outdoorAir.latent, 9, 0) +
                 Fix(x.roomSensible, 9, 0) + Fix(x.roomLatent, 9, 0));
    }
    out.Line("");
    // Each of the four peaks has its own hour, so the sensible and the latent one need not add up
    // to the total: 900 W at 15 and 300 W at 9 do not make a peak of 1200 W.
    out.Line("Max. citelna zatez mistnosti je " + Fix(m.sensiblePeak, 9, 0) + " W  v" +
             Int(m.sensibleHour, 3) + " hod");
    out.Line("Max. vazana zatez mistnosti je  " + Fix(m.latentPeak, 9, 0) + " W  v" +
             Int(m.latentHour, 3) + " hod");
    out.Line("Max. celkova zatez mistnosti je " + Fix(m.roomTotalPeak, 9, 0) + " W  v" +
             Int(m.roomTotalHour, 3) + " hod");
    out.Line("Max. s venkovnim vzduchem je    " + Fix(m.totalPeak, 9, 0) + " W  v" +
             Int(m.totalHour, 3) + " hod");
    out.Line("Privod vzduchu (" + FixedText(parameters.SupplyTempDifference, 1) + " K pod ti) je " +
             Fix(m.supplyAirFlow, 9, 0) + " m3/h");
    WriteReportEnd(out);
}

// Returns a pointer into the load's own months, valid as long as they are left unchanged, or null
// when no month has the number of the peak.
const SystemMonth* PeakMonth(const SystemLoad& s) {
    for (const SystemMonth& m : s.months)
        if (m.month == s.peakMonth) return &m;
    return nullptr;
}

// The number of rooms comes separately because a system counts its list of names, while the
// building has only a count.
void WriteSystem(ReportWriter& out, const SystemLoad& s, std::size_t rooms) {
    out.Line("Pocet mistnosti: " + std::to_string(rooms));
    out.Line("");
    // With no months there is neither a peak nor an hour table to show, so the section ends with a
    // sentence.
    if (s.months.empty()) {
        out.Line("System nema zadnou mistnost.");
        out.Line("");
        return;
    }
    out.Line("mesic        max. celkem [W] v hod");
    out.Line(Underscores(36));
    // The star marks the month of the peak, whose hours are listed below.
    for (const SystemMonth& m : s.months)
        out.Line(FitText(MonthName(m.month) + (m.month == s.peakMonth ? " *" : ""), 12) +
                 Fix(m.peakLoad, 16, 0) + Int(m.peakHour, 6));
    out.Line("");
    out.Line("Soucasna max. zatez zdroje chladu je" + Fix(s.peakLoad, 9, 0) + " W  v" +
             Int(s.peakHour, 3) + " hod, " + MonthName(s.peakMonth));
    out.Line("Soucet maxim mistnosti je" + Fix(s.sumOfRoomPeaks, 9, 0) + " W");
    // The ratio of the common peak to the sum of the rooms' peaks: 8000 W against 10000 W prints
    // as 0.800.
    out.Line("Soucasnost (max. / soucet maxim) je " + Fix(s.diversity, 5, 3));
    out.Line("");
    // The summary above stands even when the peak's month is not found; only the hour table is
    // left out.
    const SystemMonth* peak = PeakMonth(s);
    if (peak == nullptr) return;
    out.Line("HODINOVA TABULKA MESICE S MAXIMEM: " + MonthName(s.peakMonth));
    out.Line("");
    out.Line("hod  Qs mist  Ql mist  Qs venk  Ql venk   celkem   V venk V privod");
    out.Line("         [W]      [W]      [W]      [W]      [W]   [m3/h]   [m3/h]");
    out.Line(Underscores(69));
    for (std::size_t h = 1; h <= 24; ++h) {
        if (!peak->operating[h]) continue;
        const SystemHour& x = peak->hours[h];
        out.Line(Int(static_cast<std::int64_t>(h), 3) + Fix(x.roomSensible, 9, 0) +
                 Fix(x.roomLatent, 9, 0) + Fix(x.outdoorSensible, 9, 0) +
                 Fix(x.outdoorLatent, 9, 0) + Fix(x.total, 9, 0) + Fix(x.outdoorAirFlow, 9, 0) +
                 Fix(x.supplyAirFlow, 9, 0));
    }
}

} // namespace

SystemsReport MakeSystemsReport(const SystemSums& sums, const std::vector<std::string>& names,
                                const std::vector<std::vector<std::string>>& rooms,
                                const TAirParameters& parameters) {
    SystemsReport report;
    report.parameters = parameters;
    // The last load is taken as that of the rooms in no system. With three loads, the one at index
    // 2 is dropped if it has no rooms, while an empty system at 0 or 1 stays and is printed as
    // having none.
    const std::vector<SystemLoad> loads = sums.Load(names);
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const bool rest = i + 1 == loads.size();
        // The rooms in no system are shown only when there are some.
        if (rest && loads[i].rooms == 0) continue;
        // A list of names shorter than the loads is allowed; the loads beyond its end get no
        // names.
        report.systems.push_back({loads[i], i < rooms.size() ? rooms[i] : std::vector<std::string>{}});
    }
    report.building = sums.Building();
    return report;
}

SystemsReport MakeSystemsReport(const SystemSums& sums, const Project& project) {
    const std::vector<std::string> names = SystemNames(project);
    // One list for each name. The numbers from SystemOfRooms index it directly, so each must be
    // below the count of names. Rooms are added in project order, which the lists keep.
    std::vector<std::vector<std::string>> rooms(names.size());
    const std::vector<std::size_t> of = SystemOfRooms(project);
    for (std::size_t r = 0; r < project.Rooms.size(); ++r)
        rooms[of[r]].push_back(project.Rooms[r].Room.RoomName);
    return MakeSystemsReport(sums, names, rooms, project.AirParameters);
}

FileResult WriteRoomAirReport(ReportFile& file, const ProjectRoom& room,
                              std::span<const RoomAirMonth> months,
                              const TAirParameters& parameters) {
    for (const RoomAirMonth& m : months) {
        // The writer lives for one turn of the loop, so each month's report is finished before the
        // next begins and before the result is read. No months means nothing is written.
        ReportWriter out(file);
        WriteRoomAirMonth(out, room, m, parameters);
    }
    return file.Result();
}

FileResult WriteSystemsReport(ReportFile& file, const TJobData& job, const SystemsReport& report,
                              std::int32_t pageLength) {
    (void)pageLength; // each system on a page of its own
    ReportWriter out(file);
    // The report belongs to no single room, so an empty one fills the room's place in the job
    // lines and at the start of each page.
    const TRoomData noRoom{};
    WriteReportHeader(out);
    WriteJobLines(out, job, noRoom);
    WriteHeading(out, "VZDUCHOTECHNIKA: SYSTEMY MISTNOSTI");
    out.Line("Venku " + FixedText(report.parameters.OutdoorMoisture, 1) +
             " g/kg, privod vzduchu " + FixedText(report.parameters.SupplyTempDifference, 1) +
             " K pod teplotou mistnosti");
    out.Line("");
    int page = 1;
    // The first section follows the opening lines on page 1, and each later one starts a new page.
    // Two systems and the building thus take pages 1, 2 and 3; page counts sections, not printed
    // lines.
    const auto system = [&](const std::string& heading, const SystemLoad& load, std::size_t rooms) {
        if (page > 1) WritePageStart(out, job, noRoom, page);
        WriteHeading(out, heading);
        WriteSystem(out, load, rooms);
        ++page;
    };
    for (const SystemReport& s : report.systems)
        system("SYSTEM: " + s.load.name, s.load, s.rooms.size());
    // Printed last, and also when there are no systems, in which case it stays on page 1.
    system("BUDOVA (VSECHNY SYSTEMY)", report.building, report.building.rooms);
    WriteReportEnd(out);
    return file.Result();
}

} // namespace dvor
