/*
 * Works out the moist-air side of a room already calculated for its month: air states, outdoor-air
 * and infiltration heat, latent gains, peaks and a supply air flow. CalculateRoomAir fills one
 * record per operating clock hour, using AirStateOf and OutdoorAirParts, and FindPeak then
 * searches those records. The room's hour range and loads must be in CalcState beforehand, and the
 * supply flow depends on the sensible peak found first.
 */
#include "calc/RoomAir.h"

#include "calc/AirTemperature.h"
#include "calc/DesignValue.h"
#include "calc/FacadeCalculation.h"
#include "calc/Psychrometrics.h"

#include <algorithm>

namespace dvor {

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kWattsPerKilowatt = 1000.0;

bool Within(int clock, std::int32_t from, std::int32_t to) {
    // Both ends count, so 8 to 17 covers ten hours; a from above its to matches none.
    return clock >= from && clock <= to;
}

// The largest value over the operating hours and its clock hour, the earliest on a tie.
template <typename Value>
void FindPeak(const RoomAirMonth& m, Value value, double& peak, int& hour) {
    // Tracking the first hour lets a negative peak be found; with no operating hour, peak and hour
    // keep the caller's values.
    bool found = false;
    for (std::size_t h = 1; h <= 24; ++h) {
        if (!m.operating[h]) continue;
        const double v = value(m.hours[h]);
        if (!found || v > peak) {
            peak = v;
            hour = static_cast<int>(h);
            found = true;
        }
    }
}

} // namespace

AirState AirStateOf(double tC, double x, double pPa) {
    return {tC, x, Enthalpy(tC, x), SpecificVolume(tC, x, pPa)};
}

AirParts OutdoorAirParts(double flowM3h, const AirState& outdoor, const AirState& indoor) {
    AirParts parts;
    parts.mass = flowM3h / kSecondsPerHour / indoor.v; // kg/s of dry air
    // kW of each part, kg/s times kJ/kg.
    parts.sensible = parts.mass * MoistHeat(outdoor.x) * (outdoor.t - indoor.t) * kWattsPerKilowatt;
    // Outdoor moisture in the sensible part and indoor temperature here make the two parts add up
    // exactly to mass times the enthalpy difference.
    parts.latent =
        parts.mass * (outdoor.x - indoor.x) * EvaporationHeat(indoor.t) * kWattsPerKilowatt;
    return parts;
}

RoomAirMonth CalculateRoomAir(const RoomResult& result, const TAirData& air,
                              const TAirParameters& parameters, std::optional<double> floorArea) {
    return CalculateRoomAir(result.input, result.calc, air, parameters, floorArea);
}

RoomAirMonth CalculateRoomAir(const Input& input, const CalcState& c, const TAirData& air,
                              const TAirParameters& parameters, std::optional<double> floorArea) {
    RoomAirMonth m;
    m.month = input.Room.Month;
    m.pressure = PressureAtAltitude(input.Room.Altitude);
    const AirTables tables = AirTablesOf(input, c.inputs);
    const double xe = parameters.OutdoorMoisture / 1000.0; // kg/kg
    const double area = floorArea.value_or(0.0);           // m2
    const TInternalLoadsData& loads = input.Loads;
    for (int k = FirstHour(c); k <= LastHour(c); ++k) {
        const int clock = ClockHour(c, static_cast<CalcHour>(k));
        if (clock < 1 || clock > 24) continue;
        // The tables and CutTotal are indexed by the calculation hour, the results by the clock
        // hour.
        const auto i = static_cast<std::size_t>(k);
        AirHour& a = m.hours[static_cast<std::size_t>(clock)];
        m.operating[static_cast<std::size_t>(clock)] = true;

        a.outdoor = AirStateOf(tables.te[i], xe, m.pressure);
        const double ti = tables.ti[i];
        // Relative humidity is held constant, so the indoor moisture content must be recomputed as
        // the indoor temperature changes from hour to hour.
        a.indoor = AirStateOf(ti, MoistureContentAtRH(ti, air.IndoorRH, m.pressure), m.pressure);
        a.persons = Within(clock, loads.PersonsFrom, loads.PersonsTo) ? double(loads.Persons) : 0.0;
        // With a minimum of 100 m3/h, 3 persons at 20 and 30 m2 at 1 need 90, so 100 is taken.
        a.outdoorAirFlow =
            std::max<double>(air.OutdoorAirMin, air.OutdoorAirPerPerson * a.persons +
                                                    air.OutdoorAirPerArea * area);
        a.infiltrationFlow = air.Infiltration;
        a.outdoorAir = OutdoorAirParts(a.outdoorAirFlow, a.outdoor, a.indoor);
        a.infiltration = OutdoorAirParts(a.infiltrationFlow, a.outdoor, a.indoor);

        a.methodLoad = CutTotal(c, static_cast<CalcHour>(k));
        a.personsLatent = a.persons * air.LatentPerPerson;
        // g/h of water evaporated, g/s times J/g.
        const bool moisture = Within(clock, loads.OtherFrom, loads.OtherTo);
        a.moistureLatent =
            moisture ? air.MoistureLoad / kSecondsPerHour * EvaporationHeat(ti) : 0.0;
        // Only infiltration joins the room's own sums; the outdoorAir parts stay out of them.
        a.roomSensible = a.methodLoad + a.infiltration.sensible;
        a.roomLatent = a.personsLatent + a.moistureLatent + a.infiltration.latent;
    }
    FindPeak(m, [](const AirHour& a) { return a.roomSensible; }, m.sensiblePeak, m.sensibleHour);
    FindPeak(m, [](const AirHour& a) { return a.roomLatent; }, m.latentPeak, m.latentHour);
    FindPeak(m, [](const AirHour& a) { return a.roomSensible + a.roomLatent; }, m.roomTotalPeak,
             m.roomTotalHour);
    FindPeak(m, [](const AirHour& a) { return a.Total(); }, m.totalPeak, m.totalHour);

    if (m.sensibleHour != 0 && m.sensiblePeak > 0.0) {
        const AirState& indoor = m.hours[static_cast<std::size_t>(m.sensibleHour)].indoor;
        // kg/s of dry air that takes the load warming by the difference, then m3/h.
        const double mass = m.sensiblePeak / kWattsPerKilowatt /
                            (MoistHeat(indoor.x) * parameters.SupplyTempDifference);
        // For 2000 W, 8 K, x = 0.01 and v = 0.86: 2 / (1.0246 * 8) = 0.244 kg/s, about 755 m3/h.
        m.supplyAirFlow = mass * indoor.v * kSecondsPerHour;
    }
    return m;
}

} // namespace dvor
