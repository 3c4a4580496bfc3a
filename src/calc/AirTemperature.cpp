#include "calc/AirTemperature.h"

#include "calc/FacadeCalculation.h"
#include "calc/SunPosition.h"

#include <cmath>
#include <cstdint>

namespace dvor {

namespace {

// K: how far the month's daily maximum of the outdoor air swings about its mean of 22 degrees C
// (at 300 m above the sea) over the year.
const double kTeMaxSwing = R6(8.100001);
const double kAltitudeGradient = R6(0.007); // K per m: the air is cooler higher up
// K: how far the daily half-swing of the outdoor air (5.25 K on average) changes over the year.
const double kAmplitudeSwing = R6(1.8);

// The seasonal factor of the month, dimensionless from -1 to 1: a sine over the year (30
// degrees a month) that peaks in July.
double SeasonalFactor(const Input& input) {
    const std::int32_t angle = 30 * input.Room.Month - 128;
    return std::sin(angle * DegToRad);
}

} // namespace

// Degrees C: the month's daily maximum of the outdoor air, at solar time 15.
void CalcTeMax(const Input& input, CalcState& state) {
    state.TeMax = (kTeMaxSwing * SeasonalFactor(input) + 22.0) +
                  (300.0 - input.Room.Altitude) * kAltitudeGradient;
}

Real6 TeAmplitude(const Input& input) {
    return kAmplitudeSwing * SeasonalFactor(input) + 5.25;
}

// Degrees C at each calculation hour (solar time): the maximum less the daily swing, a sine of
// 15 degrees an hour that is 0 at hour 15 and twice the half-swing at hour 3.
void CalcTeTable(const Input& input, CalcState& state) {
    const Real6 amplitude = TeAmplitude(input);
    for (int h = FirstHour(state); h <= LastHour(state); ++h) {
        const std::int32_t angle = 15 * h + 45;
        state.TeTable[static_cast<std::size_t>(h)] =
            state.TeMax - (std::sin(angle * DegToRad) + 1.0) * amplitude;
    }
}

// Degrees C at each calculation hour: the indoor temperature typed, or the outdoor one plus
// the rise when a rise is given.
void CalcTiTable(const Input& input, CalcState& state) {
    const TRoomData& room = input.Room;
    for (int h = FirstHour(state); h <= LastHour(state); ++h) {
        const auto i = static_cast<std::size_t>(h);
        if (room.IndoorRise != 0.0)
            state.TiTable[i] = state.TeTable[i] + room.IndoorRise;
        else
            state.TiTable[i] = room.IndoorTemp;
    }
}

void CalcAirTables(const Input& input, CalcState& state) {
    const CalcState::TAirTablesKey key{input.Room.Month,      input.Room.Altitude,
                                       FirstHour(state),      LastHour(state),
                                       input.Room.IndoorRise, input.Room.IndoorTemp};
    if (state.AirTablesValid && state.AirTablesKey == key) return;
    CalcTeMax(input, state);
    CalcTeTable(input, state);
    CalcTiTable(input, state);
    state.AirTablesKey = key;
    state.AirTablesValid = true;
}

Real6 OutdoorTempAt(const Input& input, const CalcState& state, Real6 t) {
    return OutdoorTempAt(state.TeMax, TeAmplitude(input), t);
}

Real6 OutdoorTempAt(Real6 teMax, Real6 amplitude, Real6 t) {
    return teMax - (std::sin(((15.0 * t) + 45.0) * DegToRad) + 1.0) * amplitude;
}

} // namespace dvor
