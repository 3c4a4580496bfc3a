/*
 * Turns a calculated room and its elements into JSON or CSV, with the arrays running from the
 * first to the last calculation hour. JSON comes about in two ways: WriteRoomJsonMembers works
 * from a room that still holds its elements, while FacadesJson takes each element through Add as
 * it is done and puts the room's object in front at the end. Both go through RoomObject,
 * ElementJsonOf and ElementObject, so the two forms stay alike. The array of clock hours is formed
 * once per document and shared by the room and its elements.
 */
#include "reports/RoomFormats.h"

#include "calc/DesignValue.h"
#include "calc/FacadeCalculation.h"
#include "model/RoomRecords.h"
#include "reports/AirExplanation.h"
#include "reports/ExplainJson.h"
#include "reports/JsonWriter.h"
#include "reports/ReportFile.h"
#include "text/NumberFormat.h"

#include <array>
#include <charconv>
#include <string_view>

namespace dvor {

namespace {

// The array of the clock hours, the same for the room and each of its elements: at most 25
// hours of at most two digits, held where it is formed rather than on the heap.
class ClockHoursJson {
  public:
    // The commas and brackets are stored without a check against the end of the buffer, so the
    // range from FirstHour to LastHour must stay within the 25 hours that text_ is sized for.
    explicit ClockHoursJson(const CalcState& calc) {
        char* p = text_.data();
        *p++ = '[';
        for (int h = FirstHour(calc); h <= LastHour(calc); ++h) {
            if (h > FirstHour(calc)) *p++ = ',';
            p = std::to_chars(p, text_.data() + text_.size(),
                              int{ClockHour(calc, static_cast<std::uint8_t>(h))})
                    .ptr;
        }
        *p++ = ']';
        size_ = static_cast<std::size_t>(p - text_.data());
    }
    // The view points into this object, so it must not be used after the object is gone.
    std::string_view Text() const { return {text_.data(), size_}; }

  private:
    std::array<char, 2 + 25 * 4> text_{}; // a clock hour has at most three digits and its comma
    std::size_t size_ = 0;
};

// Packs the calculated hours to the front of the array, so that the n-th number belongs to the
// n-th entry of "hours". With hours 7 to 18, table[7] becomes values[0] and count ends at 12. The
// table is indexed by calculation hour, not by clock hour.
void Table(JsonWriter& w, const char* key, const CalcState& calc, const THourTable& table) {
    std::array<double, 25> values{};
    std::size_t count = 0;
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h)
        values[count++] = table[static_cast<std::size_t>(h)];
    w.Key(key).Numbers(values.data(), count);
}

void RoomObject(JsonWriter& w, const BatchRoom& room, const ClockHoursJson& hours,
                Explain explain, const RoomAirMonth* air) {
    const CalcState& c = room.calc;
    w.Key("room").Begin('{');
    w.Key("month").Integer(room.input.Room.Month);
    w.Key("summer_time").Bool(c.inputs.summerTime);
    w.Key("hours").Raw(hours.Text());
    Table(w, "Qor", c, c.room.qor);
    Table(w, "Qok", c, c.room.qok);
    Table(w, "Qsk", c, c.room.qsk);
    Table(w, "Qvnitr", c, c.room.qvnitr);
    Table(w, "Qcelk", c, c.room.qcelk);
    w.Key("max_load").Number(c.room.maxLoad);
    w.Key("max_hour").Integer(c.room.maxHour);
    w.Key("accumulation").Bool(c.room.accumulationOn);
    // Without accumulation these hold values of an earlier room.
    if (c.room.accumulationOn) {
        w.Key("accum_reduction").Number(c.room.accumReduction);
        w.Key("design_load").Number(c.room.designLoad);
        w.Key("design_hour").Integer(c.room.designHour);
    } else {
        w.Key("accum_reduction").Null();
        w.Key("design_load").Null();
        w.Key("design_hour").Null();
    }
    // What the room is sized for: the maximum with the radiation cut by the accumulation.
    const DesignPoint design = RoomDesignValue(c);
    // Written with or without accumulation, unlike design_load above, which is null when there is
    // none.
    w.Key("design_value").Number(design.value);
    w.Key("design_value_hour").Integer(design.hour);
    if (explain == Explain::Yes) w.Key("explain").Raw(ExplainJson(ExplainRoom(room, air)));
    w.End('}');
}

// Takes from an element what its JSON object shows. The chain is rendered here, while the
// element's input is at hand, so the result can outlive both input and element. The initializers
// follow the field order of ElementJson; the four tables share one type, so the compiler would not
// notice two of them exchanged.
ElementJson ElementJsonOf(const Input& input, const RoomInputs& room, const ElementResult& element,
                          Explain explain) {
    const ElementValues& v = element.values;
    ElementJson e{input.Facade.CalcNumber,
                  input.Facade.FacadeName,
                  element.Kind(),
                  v.qor,
                  v.qok,
                  v.qsk,
                  v.qcelk,
                  v.maxLoad,
                  v.maxHour,
                  {}};
    if (explain == Explain::Yes) e.explain = ExplainJson(ExplainElement(input, room, v));
    return e;
}

// The element's object; room holds the calculation hours.
void ElementObject(JsonWriter& w, const ElementJson& e, const CalcState& room,
                   const ClockHoursJson& hours) {
    w.Begin('{');
    w.Key("number").Integer(e.number);
    w.Key("name").String(e.name); // UTF-8 already
    w.Key("kind").String(e.kind == ElementKind::Facade ? "outer" : "inner");
    w.Key("hours").Raw(hours.Text());
    Table(w, "Qor", room, e.Qor);
    Table(w, "Qok", room, e.Qok);
    Table(w, "Qsk", room, e.Qsk);
    Table(w, "Qcelk", room, e.Qcelk);
    w.Key("max_load").Number(e.maxLoad);
    w.Key("max_hour").Integer(e.maxHour);
    // An empty text stands for "not explained", and the key is then left out altogether.
    if (!e.explain.empty()) w.Key("explain").Raw(e.explain);
    w.End('}');
}

} // namespace

std::vector<TExplanation> ExplainElement(const Input& input, const RoomInputs& room,
                                         const ElementValues& element) {
    std::vector<TExplanation> hours;
    for (int h = FirstHour(room); h <= LastHour(room); ++h)
        hours.push_back(ExplainElementHour(input, room, element, static_cast<CalcHour>(h)));
    return hours;
}

std::vector<TExplanation> ExplainRoom(const BatchRoom& room, const RoomAirMonth* air) {
    // With the month's air given, one call yields the whole chain, room and air together;
    // otherwise the room's hours are gathered one by one below.
    if (air != nullptr) return ExplainRoomAndAirHours(room.input, room.calc, room.facades, *air);
    std::vector<TExplanation> hours;
    for (int h = FirstHour(room.calc); h <= LastHour(room.calc); ++h)
        hours.push_back(
            ExplainRoomHour(room.input, room.calc, room.facades, static_cast<CalcHour>(h)));
    return hours;
}

void AppendRoomJsonMembers(std::string& out, const BatchRoom& room, Explain explain,
                           const RoomAirMonth* air) {
    JsonWriter w(out);
    WriteRoomJsonMembers(w, room, explain, air);
}

void WriteRoomJsonMembers(JsonWriter& w, const BatchRoom& room, Explain explain,
                          const RoomAirMonth* air) {
    const ClockHoursJson hours(room.calc);
    RoomObject(w, room, hours, explain, air);
    w.Key("facades").Begin('[');
    // The input belonging to each element is derived again from the room's input, since its
    // records are needed for the name, the number and the chain. Only one ElementJson exists at a
    // time.
    for (const ElementResult& e : room.elements)
        ElementObject(w,
                      ElementJsonOf(InputOfElement(room.input, e.element, e.number),
                                    room.calc.inputs, e, explain),
                      room.calc, hours);
    w.End(']');
}

// The count only reserves memory; Add may be called more or fewer times.
FacadesJson::FacadesJson(std::size_t elements, Explain explain) : explain_(explain) {
    elements_.reserve(elements);
}

// The order of the calls is the order of the objects in "facades", and all of them must come
// before Write or WriteMembers.
void FacadesJson::Add(const Input& input, const RoomInputs& room, const ElementResult& element) {
    elements_.push_back(ElementJsonOf(input, room, element, explain_));
}

// The elements come from earlier calls of Add; room.elements is not read here.
void FacadesJson::WriteMembers(JsonWriter& w, const BatchRoom& room,
                               const RoomAirMonth* air) const {
    const ClockHoursJson hours(room.calc);
    RoomObject(w, room, hours, explain_, air);
    w.Key("facades").Begin('[');
    for (const ElementJson& e : elements_)
        ElementObject(w, e, room.calc, hours);
    w.End(']');
}

FileResult FacadesJson::Write(ReportFile& file, const BatchRoom& room,
                              const RoomAirMonth* air) const {
    const ClockHoursJson hours(room.calc);
    // The room and then the elements through the same piece of memory, some at a time: a few
    // writes of the whole, and no copy of it. The piece is taken once, before the room's
    // object, which is more than a kilobyte, so it never grows and moves.
    constexpr std::size_t kPiece = 16 * 1024;
    std::string piece;
    // The size is tested only after a complete element, so the piece may pass kPiece; the extra
    // 4096 bytes are for that overrun. At 16000 bytes nothing is written yet; an object of 900
    // more brings it to 16900, above 16384, and the piece goes out whole.
    piece.reserve(kPiece + 4096);
    JsonWriter head(piece);
    head.Begin('{');
    RoomObject(head, room, hours, explain_, air);
    head.Key("facades").Begin('[');
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        // Each element has a writer of its own on the shared piece. It must be told whether a
        // value came before, because a piece just cleared no longer shows it.
        JsonWriter w(piece, i > 0 ? JsonPlace::AfterValue : JsonPlace::First);
        ElementObject(w, elements_[i], room.calc, hours);
        if (piece.size() >= kPiece) {
            // The result is not looked at here: after a failure the file ignores further writes
            // and keeps the first error, which is returned at the end.
            file.Write(piece);
            piece.clear();
        }
    }
    // Closes what head opened, the array first and then the outer object.
    JsonWriter tail(piece, JsonPlace::AfterValue);
    tail.End(']');
    tail.End('}');
    piece += '\n';
    file.Write(piece);
    // Covers the writes so far. The file may still hold bytes in its buffer, and a replaced file
    // takes effect only at Close, so the caller must check the result of Close as well.
    return file.Result();
}

std::string BatchCsv(const BatchRoom& room) {
    const CalcState& c = room.calc;
    std::string out = "hour,Qor,Qok,Qsk,Qvnitr,Qcelk\n";
    for (int hour = FirstHour(c); hour <= LastHour(c); ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        out += std::to_string(ClockHour(c, static_cast<std::uint8_t>(hour)));
        // The order of the tables must match the column names in the header line above. Pointers
        // are listed so that no table is copied.
        for (const THourTable* t :
             {&c.room.qor, &c.room.qok, &c.room.qsk, &c.room.qvnitr, &c.room.qcelk})
            out += "," + FixedText((*t)[h], 3);
        out += "\n";
    }
    return out;
}

} // namespace dvor
