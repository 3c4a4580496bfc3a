/*
 * Extends the explanation of a room's hour with the chain of its outdoor air and moisture. The
 * method's part comes from ExplainRoomHour and the air's groups are appended behind it, so both
 * must speak of the same hour. Two ways of counting hours meet here: calculation hours drive the
 * loops and the method's chain, clock hours index the air, and ClockHour leads from the first to
 * the second.
 */
#include "reports/AirExplanation.h"

#include "calc/DesignValue.h"
#include "calc/FacadeCalculation.h"

namespace dvor {

namespace {

// The value is stored unrounded with its number of decimals beside it.
TExplainItem Number(std::string key, std::string label, double value, std::string unit,
                    int decimals) {
    TExplainItem item;
    item.Key = std::move(key);
    item.Label = std::move(label);
    item.Value = value;
    item.Unit = std::move(unit);
    item.Decimals = decimals;
    return item;
}

} // namespace

void AppendAirChain(TExplanation& explanation, const RoomAirMonth& air, int clockHour) {
    // The range is tested first because the hour is then used as an index; slots 1 to 24 are the
    // clock hours. An hour out of range or out of operation leaves the explanation as it was.
    if (clockHour < 1 || clockHour > 24 || !air.operating[static_cast<std::size_t>(clockHour)])
        return;
    const AirHour& a = air.hours[static_cast<std::size_t>(clockHour)];
    // The literal is split because C is a hexadecimal digit: joined, the escape would read on as
    // \xB0C.
    const std::string degrees = "\xC2\xB0" "C";
    // The groups go from the states to the flows and then to the loads. Moisture is held in kg/kg
    // and shown in g/kg, so 0.0105 becomes 10.5.
    explanation.Groups.push_back(
        {"air_states",
         "Stav vzduchu",
         {Number("pressure", "tlak vzduchu p", air.pressure, "Pa", 0),
          Number("te", "teplota venku te", a.outdoor.t, degrees, 2),
          Number("xe", "vlhkost venku xe", a.outdoor.x * 1000.0, "g/kg", 3),
          Number("he", "entalpie venku he", a.outdoor.h, "kJ/kg", 3),
          Number("ti", "teplota uvnitr ti", a.indoor.t, degrees, 2),
          Number("xi", "vlhkost uvnitr xi", a.indoor.x * 1000.0, "g/kg", 3),
          Number("hi", "entalpie uvnitr hi", a.indoor.h, "kJ/kg", 3),
          Number("vi", "merny objem uvnitr v", a.indoor.v, "m3/kg", 4)}});
    explanation.Groups.push_back(
        {"air_flows",
         "Prutoky",
         {Number("persons", "osoby", a.persons, "", 1),
          Number("outdoor_air_flow", "venkovni vzduch", a.outdoorAirFlow, "m3/h", 1),
          Number("outdoor_air_mass", "hmotnost such. vzduchu", a.outdoorAir.mass, "kg/s", 4),
          Number("infiltration_flow", "infiltrace", a.infiltrationFlow, "m3/h", 1),
          Number("infiltration_mass", "hmotnost infiltrace", a.infiltration.mass, "kg/s", 4)}});
    explanation.Groups.push_back(
        {"air_parts",
         "Citelna a vazana zatez",
         {Number("outdoor_air_sensible", "venk. vzduch citelne", a.outdoorAir.sensible, "W", 1),
          Number("outdoor_air_latent", "venk. vzduch vazane", a.outdoorAir.latent, "W", 1),
          Number("infiltration_sensible", "infiltrace citelne", a.infiltration.sensible, "W", 1),
          Number("infiltration_latent", "infiltrace vazane", a.infiltration.latent, "W", 1),
          Number("method_load", "zatez podle metody", a.methodLoad, "W", 1),
          Number("persons_latent", "vazane teplo osob", a.personsLatent, "W", 1),
          Number("moisture_latent", "jine zdroje vlhkosti", a.moistureLatent, "W", 1),
          Number("room_sensible", "citelna zatez mistnosti", a.roomSensible, "W", 1),
          Number("room_latent", "vazana zatez mistnosti", a.roomLatent, "W", 1),
          Number("total", "celkem s venk. vzduchem", a.Total(), "W", 1)}});
}

TExplanation ExplainRoomAndAirHour(const Input& input, const CalcState& calc,
                                   const RoomFacades& room, const RoomAirMonth& air,
                                   CalcHour hour) {
    TExplanation x = ExplainRoomHour(input, calc, room, hour);
    // The method's chain is made for the calculation hour, while the air is looked up by the clock
    // hour that belongs to it.
    AppendAirChain(x, air, ClockHour(calc, hour));
    return x;
}

std::vector<TExplanation> ExplainRoomAndAirHours(const Input& input, const CalcState& calc,
                                                 const RoomFacades& room, const RoomAirMonth& air) {
    std::vector<TExplanation> hours;
    // Both ends are included. An hour out of operation still gets its entry, with the method's
    // groups alone, so the list keeps one entry for each calculation hour.
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h)
        hours.push_back(ExplainRoomAndAirHour(input, calc, room, air, static_cast<CalcHour>(h)));
    return hours;
}

TExplanation ExplainDesignHour(const Input& input, const CalcState& calc, const RoomFacades& room,
                               const RoomAirMonth& air) {
    // The design value gives its hour by the clock, so the calculation hour is found by trying
    // each one. The first calculation hour stands when none matches, and the last match wins
    // should several share the clock hour.
    const int clock = RoomDesignValue(calc).hour;
    CalcHour hour = static_cast<CalcHour>(FirstHour(calc));
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h)
        if (ClockHour(calc, static_cast<CalcHour>(h)) == clock) hour = static_cast<CalcHour>(h);
    return ExplainRoomAndAirHour(input, calc, room, air, hour);
}

} // namespace dvor
