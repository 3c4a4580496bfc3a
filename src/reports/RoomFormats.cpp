#include "reports/RoomFormats.h"

#include "calc/DesignValue.h"
#include "calc/FacadeCalculation.h"
#include "reports/AirExplanation.h"
#include "reports/ExplainJson.h"
#include "reports/JsonWriter.h"
#include "reports/ReportFile.h"
#include "text/NumberFormat.h"

#include <array>
#include <charconv>

namespace dvor {

namespace {

// The array of the clock hours, the same for the room and each of its elements.
std::string ClockHoursJson(const CalcState& calc) {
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
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h)
        values[count++] = table[static_cast<std::size_t>(h)];
    w.Key(key).Numbers(values.data(), count);
}

// The room's chain at each calculation hour, its air's after the method's when given.
std::vector<TExplanation> ExplainRoom(const BatchRoom& room, const RoomAirMonth* air) {
    if (air != nullptr) return ExplainRoomAndAirHours(room.input, room.calc, room.facades, *air);
    std::vector<TExplanation> hours;
    for (int h = FirstHour(room.calc); h <= LastHour(room.calc); ++h)
        hours.push_back(
            ExplainRoomHour(room.input, room.calc, room.facades, static_cast<CalcHour>(h)));
    return hours;
}

void RoomObject(JsonWriter& w, const BatchRoom& room, const std::string& hours, Explain explain,
                const RoomAirMonth* air) {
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
    // What the room is sized for: the maximum with the radiation cut by the accumulation.
    const DesignPoint design = RoomDesignValue(c);
    w.Key("design_value").Number(design.value);
    w.Key("design_value_hour").Integer(design.hour);
    if (explain == Explain::Yes) w.Key("explain").Raw(ExplainJson(ExplainRoom(room, air)));
    w.End('}');
}

ElementJson ElementJsonOf(const Input& input, const CalcState& c, ElementKind kind,
                          Explain explain) {
    ElementJson e{input.Facade.CalcNumber,
                  input.Facade.FacadeName,
                  kind,
                  c.FacadeQor,
                  c.FacadeQok,
                  c.FacadeQsk,
                  c.FacadeQcelk,
                  c.FacadeMaxLoad,
                  c.FacadeMaxHour,
                  {}};
    if (explain == Explain::Yes) e.explain = ExplainJson(ExplainElement(input, c));
    return e;
}

// The element's object; room holds the calculation hours.
void ElementObject(JsonWriter& w, const ElementJson& e, const CalcState& room,
                   const std::string& hours) {
    w.Begin('{');
    w.Key("number").Integer(e.number);
    w.Key("name").String(e.name); // UTF-8 already
    w.Key("kind").String(e.kind == ElementKind::Facade ? "outer" : "inner");
    w.Key("hours").Raw(hours);
    Table(w, "Qor", room, e.Qor);
    Table(w, "Qok", room, e.Qok);
    Table(w, "Qsk", room, e.Qsk);
    Table(w, "Qcelk", room, e.Qcelk);
    w.Key("max_load").Number(e.maxLoad);
    w.Key("max_hour").Integer(e.maxHour);
    if (!e.explain.empty()) w.Key("explain").Raw(e.explain);
    w.End('}');
}

} // namespace

std::vector<TExplanation> ExplainElement(const Input& input, const CalcState& calc) {
    std::vector<TExplanation> hours;
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h)
        hours.push_back(ExplainElementHour(input, calc, static_cast<CalcHour>(h)));
    return hours;
}

void AppendRoomJsonMembers(std::string& out, const BatchRoom& room, Explain explain,
                           const RoomAirMonth* air) {
    JsonWriter w(out);
    WriteRoomJsonMembers(w, room, explain, air);
}

void WriteRoomJsonMembers(JsonWriter& w, const BatchRoom& room, Explain explain,
                          const RoomAirMonth* air) {
    const std::string hours = ClockHoursJson(room.calc);
    RoomObject(w, room, hours, explain, air);
    w.Key("facades").Begin('[');
    for (const BatchElement& e : room.elements)
        ElementObject(w, ElementJsonOf(e.input, e.calc, e.kind, explain), room.calc, hours);
    w.End(']');
}

FacadesJson::FacadesJson(std::size_t elements, Explain explain) : explain_(explain) {
    elements_.reserve(elements);
}

void FacadesJson::Add(const Input& input, const CalcState& calc, ElementKind kind) {
    elements_.push_back(ElementJsonOf(input, calc, kind, explain_));
}

void FacadesJson::WriteMembers(JsonWriter& w, const BatchRoom& room,
                               const RoomAirMonth* air) const {
    const std::string hours = ClockHoursJson(room.calc);
    RoomObject(w, room, hours, explain_, air);
    w.Key("facades").Begin('[');
    for (const ElementJson& e : elements_)
        ElementObject(w, e, room.calc, hours);
    w.End(']');
}

FileResult FacadesJson::Write(ReportFile& file, const BatchRoom& room,
                              const RoomAirMonth* air) const {
    const std::string hours = ClockHoursJson(room.calc);
    std::string piece;
    JsonWriter head(piece);
    head.Begin('{');
    RoomObject(head, room, hours, explain_, air);
    head.Key("facades").Begin('[');
    // The elements through the same piece of memory, some at a time: a few writes of the
    // whole, and no copy of it.
    constexpr std::size_t kPiece = 16 * 1024;
    piece.reserve(kPiece + 4096);
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        JsonWriter w(piece, i > 0 ? JsonPlace::AfterValue : JsonPlace::First);
        ElementObject(w, elements_[i], room.calc, hours);
        if (piece.size() >= kPiece) {
            file.Write(piece);
            piece.clear();
        }
    }
    JsonWriter tail(piece, JsonPlace::AfterValue);
    tail.End(']');
    tail.End('}');
    piece += '\n';
    file.Write(piece);
    return file.Result();
}

std::string BatchCsv(const BatchRoom& room) {
    const CalcState& c = room.calc;
    std::string out = "hour,Qor,Qok,Qsk,Qvnitr,Qcelk\n";
    for (int hour = FirstHour(c); hour <= LastHour(c); ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        out += std::to_string(ClockHour(c, static_cast<std::uint8_t>(hour)));
        for (const THourTable* t :
             {&c.RoomQor, &c.RoomQok, &c.RoomQsk, &c.RoomQvnitr, &c.RoomQcelk})
            out += "," + FixedText((*t)[h], 3);
        out += "\n";
    }
    return out;
}

} // namespace dvor
