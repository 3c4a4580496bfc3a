#include "app/BatchOutput.h"

#include "calc/FacadeCalculation.h"
#include "reports/NumberFormat.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// A negative zero would be written with its sign.
double Number(double value) {
    return value == 0.0 ? 0.0 : value;
}

Json ClockHours(const CalcState& calc) {
    Json hours = Json::array();
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h)
        hours.push_back(ClockHour(calc, static_cast<std::uint8_t>(h)));
    return hours;
}

Json Table(const CalcState& calc, const THourTable& table) {
    Json values = Json::array();
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h)
        values.push_back(Number(table[static_cast<std::size_t>(h)]));
    return values;
}

Json RoomObject(const BatchRoom& room) {
    const CalcState& c = room.calc;
    Json j;
    j["month"] = room.input.Room.Month;
    j["summer_time"] = c.SummerTime;
    j["hours"] = ClockHours(c);
    j["Qor"] = Table(c, c.RoomQor);
    j["Qok"] = Table(c, c.RoomQok);
    j["Qsk"] = Table(c, c.RoomQsk);
    j["Qvnitr"] = Table(c, c.RoomQvnitr);
    j["Qcelk"] = Table(c, c.RoomQcelk);
    j["max_load"] = Number(c.RoomMaxLoad);
    j["max_hour"] = c.RoomMaxHour;
    j["accumulation"] = c.AccumulationOn;
    // Without accumulation these hold values of an earlier room.
    j["accum_reduction"] = c.AccumulationOn ? Json(Number(c.AccumReduction)) : Json(nullptr);
    j["design_load"] = c.AccumulationOn ? Json(Number(c.DesignLoad)) : Json(nullptr);
    j["design_hour"] = c.AccumulationOn ? Json(c.DesignHour) : Json(nullptr);
    return j;
}

Json ElementObject(const BatchElement& e) {
    const CalcState& c = e.calc;
    Json j;
    j["number"] = e.input.Facade.CalcNumber;
    j["name"] = e.input.Facade.FacadeName; // UTF-8 already
    j["kind"] = e.outer ? "outer" : "inner";
    j["hours"] = ClockHours(c);
    j["Qor"] = Table(c, c.FacadeQor);
    j["Qok"] = Table(c, c.FacadeQok);
    j["Qsk"] = Table(c, c.FacadeQsk);
    j["Qcelk"] = Table(c, c.FacadeQcelk);
    j["max_load"] = Number(c.FacadeMaxLoad);
    j["max_hour"] = c.FacadeMaxHour;
    return j;
}

} // namespace

std::string BatchJson(const BatchRoom& room) {
    Json j;
    j["room"] = RoomObject(room);
    Json facades = Json::array();
    for (const BatchElement& e : room.elements)
        facades.push_back(ElementObject(e));
    j["facades"] = std::move(facades);
    // A name that is not valid UTF-8 must not stop the output.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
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
