#include "calc/WallGain.h"

#include "calc/AirTemperature.h"
#include "calc/SolarRadiation.h"
#include "calc/WindowGain.h"

#include <cstddef>

namespace dvor {

namespace {

const double kDampingSlope = R6(7.6);
constexpr double kOutsideCoef = 15.0;         // W/m2K, surface coefficient of the outside
constexpr double kDailyDivisor = 24.0 * 15.0; // 24 hours times the outside coefficient

} // namespace

Real6 WallTimeLag(const TWallData& wall) {
    return 32.0 * wall.Thickness - 0.5;
}

Real6 WallDamping(const TWallData& wall) {
    return (kDampingSlope * wall.Thickness + 1.0) / Power(2500.0, wall.Thickness);
}

void CalcWallNetArea(const Input& input, CalcState& state) {
    state.WallNetArea = (input.Wall.WallWidth * input.Wall.WallHeight) - WindowOpeningArea(input);
}

void CalcSolAirMean(const Input& input, CalcState& state) {
    Real6 sum = 0.0;
    for (int k = 1; k <= 24; ++k)
        sum = sum + SurfaceRadiationAtHour(input, state, k);
    state.SolAirMean =
        (state.TeMax - TeAmplitude(input)) + (input.Wall.Absorptivity * sum) / kDailyDivisor;
}

void CalcWallHour(const Input& input, CalcState& state, std::uint8_t hour) {
    const TWallData& wall = input.Wall;
    const std::size_t h = hour;

    const Real6 lag = WallTimeLag(wall);
    const Real6 t = hour - lag; // can lie days back for a thick wall
    const Real6 radiation = SurfaceRadiationAt(input, state, t);
    const Real6 te = OutdoorTempAt(input, state, t);
    CalcWallNetArea(input, state);
    const Real6 damping = WallDamping(wall);
    const Real6 solAir = (wall.Absorptivity * radiation) / kOutsideCoef + te;
    // The indoor temperature is that of the hour itself, not of the lagged time.
    state.FacadeQsk[h] = (wall.WallU * state.WallNetArea) * ((state.SolAirMean - state.TiTable[h]) +
                                                             (solAir - state.SolAirMean) * damping);
}

} // namespace dvor
