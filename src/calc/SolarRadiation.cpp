#include "calc/SolarRadiation.h"

#include "calc/SunPosition.h"

#include <cmath>

namespace dvor {

namespace {

const double kExtinction = R6(-0.1);
const double kAirMassExponent = R6(0.8);
const double kDiffuseSlopeFactor = R6(1.4);

// Steps 2 to 4 of the surface radiation, with SunAltitude and SunAzimuth already set.
Real6 SurfaceRadiationOfSun(const Input& input, CalcState& state) {
    CalcIncidence(input, state);
    if (state.CosIncidence < 0.0) state.CosIncidence = 0.0; // sun behind the surface
    CalcRadiation(input, state);
    return state.DirectRad * state.CosIncidence + state.DiffuseRad;
}

} // namespace

Real6 Power(Real6 x, Real6 y) {
    if (x <= 0.0) return 0.0;
    return std::exp(y * std::log(x));
}

Real6 RelativeAirMass(const Input& input, const CalcState& state) {
    const double altitude = input.Room.Altitude;
    return ((16000.0 - altitude) / (16000.0 + altitude)) / std::sin(state.SunAltitude);
}

void CalcRadiation(const Input& input, CalcState& state) {
    const double h = state.SunAltitude;
    const double z = state.PollutionZ;
    const double slope = input.Facade.Slope;

    const Real6 m = RelativeAirMass(input, state);
    state.DirectRad = std::exp((kExtinction * z) * Power(m, kAirMassExponent)) * 1350.0;
    const double halfSlope = std::sin((DegToRad * slope) / 2.0);
    state.DiffuseRad = (std::sin(h) / 3.0) *
                       ((1350.0 - state.DirectRad) -
                        (halfSlope * halfSlope) * (1080.0 - kDiffuseSlopeFactor * state.DirectRad));
}

Real6 SurfaceRadiationAt(const Input& input, CalcState& state, Real6 t) {
    SunAltitudeAt(state, t);
    if (state.SunAltitude < MinSunAltitude) return 0.0;
    SunAzimuthAt(state, t);
    return SurfaceRadiationOfSun(input, state);
}

Real6 SurfaceRadiationAtHour(const Input& input, CalcState& state, int hour) {
    SunAtWholeHour(state, hour);
    if (state.SunAltitude < MinSunAltitude) return 0.0;
    return SurfaceRadiationOfSun(input, state);
}

} // namespace dvor
