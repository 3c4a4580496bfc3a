/*
 * Writes the air of rooms and the loads of systems as JSON and CSV from figures already
 * calculated. The JSON of the rooms is made in three pieces, opening, one object for each room and
 * closing, which the caller must join in that order; the systems' JSON is made in one call. The
 * CSV of the rooms is likewise a header followed by appended rows. Hours are clock hours 1 to 24
 * used directly as indexes, and moisture leaves in g/kg though it is held in kg/kg.
 */
#include "reports/AirReports.h"

#include "reports/ProjectFormats.h"
#include "text/NumberFormat.h"

#include <vector>

namespace dvor {

namespace {

// The values of a month at its operating hours, in clock order.
template <typename Value>
void HourValues(JsonWriter& j, const char* key, const RoomAirMonth& m, Value value) {
    // Hours out of operation are skipped, not written as zero, so the list is as long as the
    // month's "hours" list and the same position means the same hour. A room operating from 8 to
    // 10 gives three values, the second of them for 9. The buffer holds the longest case, 24.
    double values[24];
    std::size_t n = 0;
    for (std::size_t h = 1; h <= 24; ++h)
        if (m.operating[h]) values[n++] = value(m.hours[h]);
    j.Key(key).Numbers(values, n);
}

void AppendRoomAirMonth(JsonWriter& j, const RoomAirMonth& m) {
    j.Begin('{');
    j.Key("month").Integer(m.month);
    j.Key("pressure").Number(m.pressure);
    // The clock hours that the lists below belong to. They are picked by the same test as in
    // HourValues; a different test here would shift the values against their hours.
    double hours[24];
    std::size_t n = 0;
    for (std::size_t h = 1; h <= 24; ++h)
        if (m.operating[h]) hours[n++] = static_cast<double>(h);
    j.Key("hours").Numbers(hours, n);
    HourValues(j, "outdoor_air_flow", m, [](const AirHour& a) { return a.outdoorAirFlow; });
    HourValues(j, "infiltration_flow", m, [](const AirHour& a) { return a.infiltrationFlow; });
    HourValues(j, "outdoor_air_sensible", m,
               [](const AirHour& a) { return a.outdoorAir.sensible; });
    HourValues(j, "outdoor_air_latent", m, [](const AirHour& a) { return a.outdoorAir.latent; });
    HourValues(j, "room_sensible", m, [](const AirHour& a) { return a.roomSensible; });
    HourValues(j, "room_latent", m, [](const AirHour& a) { return a.roomLatent; });
    // One figure for the whole month, not a list by hour.
    j.Key("supply_air_flow").Number(m.supplyAirFlow);
    HourValues(j, "persons", m, [](const AirHour& a) { return a.persons; });
    HourValues(j, "outdoor_temperature", m, [](const AirHour& a) { return a.outdoor.t; });
    HourValues(j, "indoor_temperature", m, [](const AirHour& a) { return a.indoor.t; });
    HourValues(j, "outdoor_moisture", m, [](const AirHour& a) { return a.outdoor.x * 1000.0; });
    HourValues(j, "indoor_moisture", m, [](const AirHour& a) { return a.indoor.x * 1000.0; });
    HourValues(j, "method_load", m, [](const AirHour& a) { return a.methodLoad; });
    j.Key("sensible_peak").Number(m.sensiblePeak);
    j.Key("sensible_peak_hour").Integer(m.sensibleHour);
    j.Key("latent_peak").Number(m.latentPeak);
    j.Key("latent_peak_hour").Integer(m.latentHour);
    // This is the peak that the text report labels as including the outdoor air; the peak of the
    // room alone, roomTotalPeak, is not written.
    j.Key("total_peak").Number(m.totalPeak);
    j.Key("total_peak_hour").Integer(m.totalHour);
    j.End('}');
}

// A system's (or the building's) figures; its rooms by name when given.
void AppendSystem(JsonWriter& j, const SystemLoad& s, const std::vector<std::string>* rooms) {
    j.Begin('{');
    j.Key("name").String(s.name);
    // A system lists its rooms by name; the building comes with a null pointer and gets only their
    // count.
    if (rooms != nullptr) {
        j.Key("rooms").Begin('[');
        for (const std::string& r : *rooms)
            j.String(r);
        j.End(']');
    } else {
        j.Key("room_count").Integer(static_cast<long long>(s.rooms));
    }
    j.Key("months").Begin('[');
    for (const SystemMonth& m : s.months) {
        j.Begin('{');
        j.Key("month").Integer(m.month);
        // Unlike a room's month, a system's month lists all 24 hours, whether in operation or not,
        // so each column below has 24 values.
        double hours[24];
        for (std::size_t h = 1; h <= 24; ++h)
            hours[h - 1] = static_cast<double>(h);
        j.Key("hours").Numbers(hours, 24);
        // The pointer to a member chooses which figure of the hour fills the column. Hour h goes
        // to position h - 1, so hour 1 comes first.
        const auto column = [&](const char* key, double SystemHour::*value) {
            double values[24];
            for (std::size_t h = 1; h <= 24; ++h)
                values[h - 1] = m.hours[h].*value;
            j.Key(key).Numbers(values, 24);
        };
        column("total", &SystemHour::total);
        column("room_sensible", &SystemHour::roomSensible);
        column("room_latent", &SystemHour::roomLatent);
        column("outdoor_air_sensible", &SystemHour::outdoorSensible);
        column("outdoor_air_latent", &SystemHour::outdoorLatent);
        column("outdoor_air_flow", &SystemHour::outdoorAirFlow);
        column("supply_air_flow", &SystemHour::supplyAirFlow);
        j.Key("peak_load").Number(m.peakLoad);
        j.Key("peak_hour").Integer(m.peakHour);
        j.End('}');
    }
    j.End(']');
    j.Key("peak_month").Integer(s.peakMonth);
    j.Key("peak_hour").Integer(s.peakHour);
    j.Key("peak_load").Number(s.peakLoad);
    j.Key("sum_of_room_peaks").Number(s.sumOfRoomPeaks);
    j.Key("diversity").Number(s.diversity);
    j.End('}');
}

// Adds its two keys to an object that the caller has already opened, and leaves it open.
void AppendAirParameters(JsonWriter& j, const TAirParameters& p) {
    j.Key("outdoor_moisture").Number(p.OutdoorMoisture);
    j.Key("supply_temp_difference").Number(p.SupplyTempDifference);
}

} // namespace

// Leaves the object and its array open; AirJsonClosing ends both.
std::string AirJsonOpening() {
    return "{\"rooms\":[";
}

void AppendAirJsonRoom(std::string& out, JsonPlace place, const ProjectRoom& room,
                       std::span<const RoomAirMonth> months) {
    // Each room gets a writer of its own, which knows nothing of the rooms before it, so the
    // caller passes the place of this one.
    JsonWriter j(out, place);
    j.Begin('{');
    j.Key("name").String(room.Room.RoomName);
    j.Key("months").Begin('[');
    for (const RoomAirMonth& m : months)
        AppendRoomAirMonth(j, m);
    j.End(']');
    j.End('}');
}

std::string AirJsonClosing(const TAirParameters& parameters) {
    // Ends the array of rooms by hand. The writer below starts anew on this text, so the comma
    // before the parameters is part of the literal, and so is the brace that ends the document.
    std::string out = "],";
    JsonWriter j(out);
    AppendAirParameters(j, parameters);
    out += "}\n";
    return out;
}

std::string SystemsReportJson(const SystemsReport& report) {
    std::string out;
    JsonWriter j(out);
    j.Begin('{');
    AppendAirParameters(j, report.parameters);
    j.Key("systems").Begin('[');
    for (const SystemReport& s : report.systems)
        AppendSystem(j, s.load, &s.rooms);
    j.End(']');
    j.Key("building");
    // The building has the same shape as a system, except for room_count in place of the names.
    AppendSystem(j, report.building, nullptr);
    j.End('}');
    out += '\n';
    return out;
}

std::string AirCsvHeader() {
    // The 15 names stand in the order in which AppendAirCsvRows writes its values; a column added
    // in one place must be added in the other.
    return "room,month,hour,te,ti,xe,xi,persons,outdoor_air_flow,infiltration_flow,"
           "outdoor_air_sensible,outdoor_air_latent,room_sensible,room_latent,supply_air_flow\n";
}

void AppendAirCsvRows(std::string& out, const std::string& room,
                      std::span<const RoomAirMonth> months) {
    // The name is made ready for CSV once, as it is the same on every row.
    const std::string name = CsvText(room);
    for (const RoomAirMonth& m : months)
        for (std::size_t h = 1; h <= 24; ++h) {
            if (!m.operating[h]) continue;
            const AirHour& a = m.hours[h];
            // The supply air flow is the month's figure, so it repeats on each row of that month.
            // The other figures belong to the hour.
            out += name + "," + std::to_string(m.month) + "," + std::to_string(h) + "," +
                   FixedText(a.outdoor.t, 3) + "," + FixedText(a.indoor.t, 3) + "," +
                   FixedText(a.outdoor.x * 1000.0, 3) + "," + FixedText(a.indoor.x * 1000.0, 3) +
                   "," + FixedText(a.persons, 3) + "," + FixedText(a.outdoorAirFlow, 3) + "," +
                   FixedText(a.infiltrationFlow, 3) + "," + FixedText(a.outdoorAir.sensible, 3) +
                   "," + FixedText(a.outdoorAir.latent, 3) + "," + FixedText(a.roomSensible, 3) +
                   "," + FixedText(a.roomLatent, 3) + "," + FixedText(m.supplyAirFlow, 3) + "\n";
        }
}

std::string SystemsCsv(const SystemsReport& report) {
    std::string out = "system,month,hour,room_sensible,room_latent,outdoor_air_sensible,"
                      "outdoor_air_latent,total,outdoor_air_flow,supply_air_flow\n";
    // Hours out of operation get no row here, though the JSON of the systems includes them. The
    // supply air flow is the hour's own, unlike in the rooms' rows.
    const auto rows = [&](const SystemLoad& s) {
        const std::string name = CsvText(s.name);
        for (const SystemMonth& m : s.months)
            for (std::size_t h = 1; h <= 24; ++h) {
                if (!m.operating[h]) continue;
                const SystemHour& x = m.hours[h];
                out += name + "," + std::to_string(m.month) + "," + std::to_string(h) + "," +
                       FixedText(x.roomSensible, 3) + "," + FixedText(x.roomLatent, 3) + "," +
                       FixedText(x.outdoorSensible, 3) + "," + FixedText(x.outdoorLatent, 3) +
                       "," + FixedText(x.total, 3) + "," + FixedText(x.outdoorAirFlow, 3) + "," +
                       FixedText(x.supplyAirFlow, 3) + "\n";
            }
    };
    for (const SystemReport& s : report.systems)
        rows(s.load);
    // The building's rows come last, under its own name in the system column.
    rows(report.building);
    return out;
}

} // namespace dvor
