/*
 * Turns a calculated room into JSON or CSV text and collects its explanations hour by hour.
 * BatchJson writes everything in one pass through AppendRoomJsonMembers, while FacadesJson gathers
 * the element objects as they come and writes the room object afterwards. Both routes end in
 * RoomObject and ElementObject, so a member added there appears in both. The tables are read by
 * calculation hour; clock hours are only printed beside them.
 */
#include "app/BatchOutput.h"

#include "app/ExplainJson.h"
#include "app/JsonWriter.h"
#include "calc/FacadeCalculation.h"
#include "text/NumberFormat.h"

#include <array>
#include <charconv>

namespace dvor {

namespace {

// The array of the clock hours, the same for the room and each of its elements.
std::string ClockHoursJson(const CalcState& calc) {
    // Has 25 places, the most that JsonWriter::Numbers writes. Values are packed from index 0
    // whatever the first hour is, so hours 7 to 9 fill places 0 to 2.
    std::array<double, 25> hours{};
    std::size_t count = 0;
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h)
        hours[count++] = ClockHour(calc, static_cast<std::uint8_t>(h)); // written as integers
    std::string text;
    JsonWriter(text).Numbers(hours.data(), count);
    return text;
}

void Table(JsonWriter& w, const char* key, const CalcState& calc, const THourTable& table) {
    std::array<double, 25> values{};
    std::size_t count = 0;
    // Reads the table at the calculation hour itself but stores from 0: with a first hour of 7,
    // values[0] is table[7]. The loop bounds are those of ClockHoursJson, which keeps each value
    // at the same position as its clock hour.
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h)
        values[count++] = table[static_cast<std::size_t>(h)];
    w.Key(key).Numbers(values.data(), count);
}

void RoomObject(JsonWriter& w, const BatchRoom& room, const std::string& hours, bool explain) {
    const CalcState& c = room.calc;
    w.Key("room").Begin('{');
    w.Key("month").Integer(room.input.Room.Month);
    w.Key("summer_time").Bool(c.SummerTime);
    w.Key("hours").Raw(hours);
    Table(w, "Qor", c, c.RoomQor);
    Table(w, "Qok", c, c.RoomQok);
    Table(w, "Qsk", c, c.RoomQsk);
    Table(w, "Qvnitr", c, c.RoomQvnitr);
    Table(w, "Qcelk", c, c.RoomQcelk);
    w.Key("max_load").Number(c.RoomMaxLoad);
    w.Key("max_hour").Integer(c.RoomMaxHour);
    w.Key("accumulation").Bool(c.AccumulationOn);
    // Without accumulation these hold values of an earlier room.
    if (c.AccumulationOn) {
        w.Key("accum_reduction").Number(c.AccumReduction);
        w.Key("design_load").Number(c.DesignLoad);
        w.Key("design_hour").Integer(c.DesignHour);
    } else {
        w.Key("accum_reduction").Null();
        w.Key("design_load").Null();
        w.Key("design_hour").Null();
    }
    if (explain) w.Key("explain").Raw(ExplainJson(ExplainRoom(room)));
    w.End('}');
}

void ElementObject(JsonWriter& w, const Input& input, const CalcState& c, bool outer,
                   const std::string& hours, bool explain) {
    // Begin writes the comma before the second and later objects when the caller keeps one writer
    // for the whole array, as AppendRoomJsonMembers does.
    w.Begin('{');
    w.Key("number").Integer(input.Facade.CalcNumber);
    w.Key("name").String(input.Facade.FacadeName); // UTF-8 already
    w.Key("kind").String(outer ? "outer" : "inner");
    w.Key("hours").Raw(hours);
    Table(w, "Qor", c, c.FacadeQor);
    Table(w, "Qok", c, c.FacadeQok);
    Table(w, "Qsk", c, c.FacadeQsk);
    Table(w, "Qcelk", c, c.FacadeQcelk);
    w.Key("max_load").Number(c.FacadeMaxLoad);
    w.Key("max_hour").Integer(c.FacadeMaxHour);
    if (explain) w.Key("explain").Raw(ExplainJson(ExplainElement(input, c)));
    w.End('}');
}

} // namespace

std::vector<TExplanation> ExplainElement(const Input& input, const CalcState& calc) {
    std::vector<TExplanation> hours;
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h)
        hours.push_back(ExplainElementHour(input, calc, static_cast<CalcHour>(h)));
    return hours;
}

std::vector<TExplanation> ExplainRoom(const BatchRoom& room) {
    std::vector<TExplanation> hours;
    for (int h = FirstHour(room.calc); h <= LastHour(room.calc); ++h)
        hours.push_back(
            ExplainRoomHour(room.input, room.calc, room.facades, static_cast<CalcHour>(h)));
    return hours;
}

void AppendRoomJsonMembers(std::string& out, const BatchRoom& room, bool explain) {
    // A new writer puts no comma before its first key, so a caller whose document already holds
    // members has to append the comma before calling.
    JsonWriter w(out);
    const std::string hours = ClockHoursJson(room.calc);
    RoomObject(w, room, hours, explain);
    w.Key("facades").Begin('[');
    for (const BatchElement& e : room.elements)
        ElementObject(w, e.input, e.calc, e.outer, hours, explain);
    w.End(']');
}

FacadesJson::FacadesJson(bool explain) : explain_(explain) {
    // An element's object is some 1.7 KB; the list of a full room fits without growing.
    objects_.reserve(static_cast<std::size_t>(MaxFacades) * 1800);
}

void FacadesJson::Add(const Input& input, const CalcState& calc, bool outer) {
    JsonWriter w(objects_);
    // Each call makes a new writer, which knows nothing of the objects already in the text, so the
    // separating comma is added by hand. After two calls objects_ holds {...},{...} with no comma
    // at either end.
    if (!objects_.empty()) objects_ += ',';
    if (hours_.empty()) hours_ = ClockHoursJson(calc); // the room's hours, as every element's
    ElementObject(w, input, calc, outer, hours_, explain_);
}

std::string FacadesJson::Head(const BatchRoom& room) const {
    std::string out = "{";
    // The opening brace is already in the text, and the new writer adds no comma before "room".
    JsonWriter w(out);
    // Formats the clock hours again instead of using hours_, which is still empty if no element
    // was added.
    RoomObject(w, room, ClockHoursJson(room.calc), explain_);
    w.Key("facades");
    // The array stays open here; the text of Objects() follows and Tail() closes both the array
    // and the outer object. With no elements the result is an empty array.
    out += '[';
    return out;
}

const char* FacadesJson::Tail() {
    return "]}\n";
}

std::string BatchJson(const BatchRoom& room, bool explain) {
    std::string out;
    // A size estimate only, with the added one standing for the room: 50 elements reserve 1024 +
    // 2200 * 51 = 113224 bytes. Longer text still fits, at the cost of a reallocation.
    out.reserve(1024 + 2200 * (room.elements.size() + 1));
    out += '{';
    AppendRoomJsonMembers(out, room, explain);
    out += "}\n";
    return out;
}

std::string BatchCsv(const BatchRoom& room) {
    const CalcState& c = room.calc;
    std::string out = "hour,Qor,Qok,Qsk,Qvnitr,Qcelk\n";
    for (int hour = FirstHour(c); hour <= LastHour(c); ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        out += std::to_string(ClockHour(c, static_cast<std::uint8_t>(hour)));
        // The order of these tables has to match the names in the header line above.
        for (const THourTable* t :
             {&c.RoomQor, &c.RoomQok, &c.RoomQsk, &c.RoomQvnitr, &c.RoomQcelk})
            out += "," + FixedText((*t)[h], 3);
        out += "\n";
    }
    return out;
}

} // namespace dvor
