/*
 * Appends project results to strings as JSON or CSV. A JSON document is put together from pieces,
 * each with its own JsonWriter: the opening, the room objects and the closing, in that order,
 * while the month objects of a room are gathered in a separate string first. The opening and the
 * closing must get the same JsonRooms value, since one closes the brackets that the other leaves
 * open. The CSV loads are written with three decimals.
 */
#include "reports/ProjectFormats.h"

#include "calc/DesignValue.h"
#include "calc/FacadeCalculation.h"
#include "reports/JsonWriter.h"
#include "reports/RoomFormats.h"
#include "text/NumberFormat.h"

#include <array>
#include <string_view>

namespace dvor {

// A CSV field: quoted when it holds a comma or a quote. A text a spreadsheet would take for a
// formula (starting with =, +, -, @, a tab or a carriage return) is quoted behind an
// apostrophe, so that opening the file runs nothing.
std::string CsvText(const std::string& text) {
    // The empty check comes first because front() needs a character. A room named -1.02 comes out
    // as "'-1.02", with the quotes and the apostrophe.
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) !=
                                              std::string_view::npos;
    if (!formula && text.find_first_of(",\"") == std::string::npos) return text;
    std::string out = formula ? "\"'" : "\"";
    for (const char c : text) {
        // A quote inside a quoted field is doubled: 12" duct becomes "12"" duct".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

void AppendCsvRows(std::string& out, const std::string& name, const RoomResult& r) {
    const CalcState& c = r.calc;
    // Room and month are the same in every row, so their text is built once. No heading line is
    // written here.
    const std::string lead = CsvText(name) + "," + std::to_string(r.input.Room.Month) + ",";
    for (int hour = FirstHour(c); hour <= LastHour(c); ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        out += lead + std::to_string(ClockHour(c, static_cast<std::uint8_t>(hour)));
        for (const THourTable* t :
             {&c.room.qor, &c.room.qok, &c.room.qsk, &c.room.qvnitr, &c.room.qcelk})
            out += "," + FixedText((*t)[h], 3);
        out += "\n";
    }
}

namespace {

// The key is written in both cases, so a reader finds the member even when its value is unknown.
void NumberOrNull(JsonWriter& w, const char* key, std::optional<double> value) {
    if (value)
        w.Key(key).Number(*value);
    else
        w.Key(key).Null();
}

} // namespace

void AppendJsonMonth(std::string& out, const RoomResult& r, std::optional<double> floorArea) {
    // Whether a comma is needed is read from out itself. It must therefore hold nothing but the
    // month objects of this room; an opening bracket in it would be followed by a comma.
    JsonWriter w(out, out.empty() ? JsonPlace::First : JsonPlace::AfterValue);
    w.Begin('{');
    w.Key("month").Integer(r.input.Room.Month);
    NumberOrNull(w, "load_per_area", LoadPerArea(RoomDesignValue(r.calc).value, floorArea));
    WriteRoomJsonMembers(w, r);
    w.End('}');
}

void AppendJsonMonth(std::string& out, const RoomResult& r, std::optional<double> floorArea,
                     const FacadesJson& facades) {
    JsonWriter w(out, out.empty() ? JsonPlace::First : JsonPlace::AfterValue);
    w.Begin('{');
    w.Key("month").Integer(r.input.Room.Month);
    NumberOrNull(w, "load_per_area", LoadPerArea(RoomDesignValue(r.calc).value, floorArea));
    // The element data come from what facades gathered earlier; the rest of the object matches the
    // overload above.
    facades.WriteMembers(w, r);
    w.End('}');
}

void AppendJsonRoom(std::string& out, JsonPlace place, const ProjectRoom& room,
                    const std::vector<RoomMonth>& months, const std::string& monthObjects,
                    const std::string& explain) {
    // The 200 characters are an allowance for the room's own members; longer names only make the
    // string grow again.
    out.reserve(out.size() + monthObjects.size() + explain.size() + 200);
    JsonWriter w(out, place);
    w.Begin('{');
    w.Key("name").String(room.Room.RoomName);
    w.Key("job").String(room.Job.JobName);
    // months must not be empty, as the index is used without a check.
    const RoomMonth& governing = months[GoverningMonth(months)];
    w.Key("governing_month").Integer(governing.month);
    NumberOrNull(w, "floor_area", room.FloorArea);
    NumberOrNull(w, "load_per_area", LoadPerArea(governing.designValue, room.FloorArea));
    w.Key("months").Begin('[');
    // The objects bring the commas between them, so they go in as one raw value. An empty string
    // leaves an empty array.
    w.Raw(monthObjects);
    w.End(']');
    if (!explain.empty()) w.Key("explain").Raw(explain);
    w.End('}');
}

namespace {

void BuildingJson(JsonWriter& w, const BuildingLoad& b) {
    w.Key("building").Begin('{');
    WriteBuildingMembers(w, b);
    w.End('}');
}

} // namespace

void WriteBuildingMembers(JsonWriter& w, const BuildingLoad& b) {
    w.Key("months").Begin('[');
    for (const BuildingMonth& m : b.months) {
        // The load table is indexed by clock hour 1 to 24 and the arrays from 0, so loads[0] is
        // the load of hour 1. All 24 hours are written, also those not operating, unlike in
        // BuildingCsv.
        std::array<double, 24> hours{}, loads{};
        for (std::size_t h = 1; h <= 24; ++h) {
            hours[h - 1] = static_cast<double>(h);
            loads[h - 1] = m.load[h];
        }
        w.Begin('{');
        w.Key("month").Integer(m.month);
        w.Key("hours").Numbers(hours.data(), hours.size());
        w.Key("Qcelk").Numbers(loads.data(), loads.size());
        w.Key("peak_load").Number(m.peakLoad);
        w.Key("peak_hour").Integer(m.peakHour);
        w.Key("sum_of_room_maxima").Number(m.sumOfRoomMaxima);
        w.Key("sum_of_room_design_loads").Number(m.sumOfRoomDesignLoads);
        w.End('}');
    }
    w.End(']');
    w.Key("peak_month").Integer(b.peakMonth);
    w.Key("peak_hour").Integer(b.peakHour);
    w.Key("peak_load").Number(b.peakLoad);
    w.Key("sum_of_room_maxima").Number(b.sumOfRoomMaxima);
    w.Key("sum_of_room_design_loads").Number(b.sumOfRoomDesignLoads);
    // A peak of 8000 W over maxima of 10000 W in sum gives 0.8; without a positive sum the ratio
    // means nothing.
    if (b.sumOfRoomMaxima > 0.0)
        w.Key("diversity").Number(b.diversity);
    else
        w.Key("diversity").Null();
}

std::string ProjectJsonOpening(JsonRooms rooms) {
    std::string out;
    JsonWriter w(out);
    w.Begin('{');
    // Gives {"rooms":[ when rooms are listed, otherwise only the opening brace.
    if (rooms == JsonRooms::Listed) w.Key("rooms").Begin('[');
    return out;
}

std::string ProjectJsonClosing(JsonRooms rooms, const BuildingLoad& b) {
    std::string out;
    // After a room list the text goes on with ],"building": and the comma comes from End. Without
    // rooms the member directly follows the opening brace, so the writer must start as First or a
    // stray comma would appear.
    JsonWriter w(out, rooms == JsonRooms::Listed ? JsonPlace::AfterValue : JsonPlace::First);
    if (rooms == JsonRooms::Listed) w.End(']');
    BuildingJson(w, b);
    w.End('}');
    return out + '\n';
}

// Only operating hours get a row, so a missing hour means not operating, while a row may still
// show a load of 0.000.
std::string BuildingCsv(const BuildingLoad& b) {
    std::string out = "month,hour,Qcelk\n";
    for (const BuildingMonth& m : b.months)
        for (std::size_t h = 1; h <= 24; ++h)
            if (m.operating[h])
                out += std::to_string(m.month) + "," + std::to_string(h) + "," +
                       FixedText(m.load[h], 3) + "\n";
    return out;
}

std::string ScheduleCsv(const RoomSchedule& s) {
    // An unknown value becomes an empty field, which keeps the later columns in their places.
    const auto optional = [](std::optional<double> value, int decimals) {
        return value ? FixedText(*value, decimals) : std::string();
    };
    std::string out =
        "room,floor_area,governing_month,max_load,max_hour,design_load,design_hour,load_per_area\n";
    for (const ScheduleLine& l : s.rooms)
        out += CsvText(l.room) + "," + optional(l.floorArea, 3) + "," +
               std::to_string(l.governingMonth) + "," + FixedText(l.maxLoad, 3) + "," +
               std::to_string(l.maxHour) + "," + FixedText(l.designValue, 3) + "," +
               std::to_string(l.designHour) + "," + optional(l.loadPerArea, 3) + "\n";
    // A sum over only some of the rooms would look like the whole floor area, so it is left out
    // unless every area is known.
    const std::optional<double> area =
        s.allAreasKnown ? std::optional<double>(s.floorArea) : std::nullopt;
    // The doubled commas leave the month and both hour columns empty, as a sum has none of them.
    // The row keeps the eight fields of the heading.
    out += "celkem," + optional(area, 3) + ",," + FixedText(s.sumOfMaxLoads, 3) + ",," +
           FixedText(s.sumOfDesignValues, 3) + ",," + optional(s.loadPerArea, 3) + "\n";
    const BuildingLoad& b = s.building;
    // Without months there is no peak to report. The three commas at the end fill the design load,
    // its hour and the load per area.
    if (!b.months.empty())
        out += "budova,," + std::to_string(b.peakMonth) + "," + FixedText(b.peakLoad, 3) + "," +
               std::to_string(b.peakHour) + ",,,\n";
    return out;
}

} // namespace dvor
