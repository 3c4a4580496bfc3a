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
double SeasonalFactor(std::int32_t month) {
    const std::int32_t angle = 30 * month - 128;
    return std::sin(angle * DegToRad);
}

} // namespace

// Degrees C: the month's daily maximum of the outdoor air, at solar time 15.
Real6 TeMaxOf(const Input& input) {
    return TeMaxOf(input.Room.Month, input.Room.Altitude);
}

Real6 TeMaxOf(std::int32_t month, Real6 altitude) {
    return (kTeMaxSwing * SeasonalFactor(month) + 22.0) + (300.0 - altitude) * kAltitudeGradient;
}

Real6 TeAmplitude(const Input& input) {
    return TeAmplitudeOf(input.Room.Month);
}

Real6 TeAmplitudeOf(std::int32_t month) {
    return kAmplitudeSwing * SeasonalFactor(month) + 5.25;
}

// Degrees C at each calculation hour (solar time): the maximum less the daily swing, a sine of
// 15 degrees an hour that is 0 at hour 15 and twice the half-swing at hour 3.
THourTable TeTableOf(const Input& input, const RoomInputs& room, Real6 teMax) {
    THourTable te{};
    const Real6 amplitude = TeAmplitude(input);
    for (int h = FirstHour(room); h <= LastHour(room); ++h) {
        const std::int32_t angle = 15 * h + 45;
        te[static_cast<std::size_t>(h)] = teMax - (std::sin(angle * DegToRad) + 1.0) * amplitude;
    }
    return te;
}

// Degrees C at each calculation hour: the indoor temperature typed, or the outdoor one plus
// the rise when a rise is given.
THourTable TiTableOf(const Input& input, const RoomInputs& room, const THourTable& te) {
    THourTable ti{};
    const TRoomData& r = input.Room;
    for (int h = FirstHour(room); h <= LastHour(room); ++h) {
        const auto i = static_cast<std::size_t>(h);
        if (r.IndoorRise != 0.0)
            ti[i] = te[i] + r.IndoorRise;
        else
            ti[i] = r.IndoorTemp;
    }
    return ti;
}

AirTables AirTablesOf(const Input& input, const RoomInputs& room) {
    AirTables air;
    air.teMax = TeMaxOf(input);
    air.te = TeTableOf(input, room, air.teMax);
    air.ti = TiTableOf(input, room, air.te);
    return air;
}

Real6 OutdoorTempAt(const Input& input, const AirTables& air, Real6 t) {
    return OutdoorTempAt(air.teMax, TeAmplitude(input), t);
}

// The sine repeats every 24 hours, so a negative t works: -2 gives the same value as 22.
Real6 OutdoorTempAt(Real6 teMax, Real6 amplitude, Real6 t) {
    return teMax - (std::sin(((15.0 * t) + 45.0) * DegToRad) + 1.0) * amplitude;
}

} // namespace dvor
