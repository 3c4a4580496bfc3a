#include "calc/SolarRadiation.h"

#include "calc/SunPosition.h"

#include <cmath>

namespace dvor {

namespace {

const double kExtinction = R6(-0.1);
const double kAirMassExponent = R6(0.8);
const double kDiffuseSlopeFactor = R6(1.4);
constexpr double kSolarConstant = 1350.0; // W/m2 above the atmosphere
// W/m2: the direct intensity times kDiffuseSlopeFactor that the slope term of the diffuse
// radiation is measured against; below it a tilted surface sees less diffuse radiation.
constexpr double kDiffuseSlopeBase = 1080.0;
// m: the height of the atmosphere the site's altitude shortens the path through.
constexpr double kAtmosphereHeight = 16000.0;

// The direct part on the surface at the incidence of the sun, plus the diffuse part.
Real6 SurfaceRadiationOfSun(const Input& input, const CalcState& state, const TSun& sun) {
    Real6 cosIncidence = IncidenceCosine(input.Facade, sun);
    if (cosIncidence < 0.0) cosIncidence = 0.0; // sun behind the surface
    const TRadiation rad = RadiationAt(input, state, sun.Altitude);
    return rad.Direct * cosIncidence + rad.Diffuse;
}

} // namespace

Real6 Power(Real6 x, Real6 y) {
    if (x <= 0.0) return 0.0;
    return std::exp(y * std::log(x));
}

Real6 RelativeAirMass(Real6 siteAltitude, Real6 sunAltitude) {
    const double altitude = siteAltitude;
    return ((kAtmosphereHeight - altitude) / (kAtmosphereHeight + altitude)) /
           std::sin(sunAltitude);
}

TRadiation RadiationAt(const Input& input, const CalcState& state, Real6 sunAltitude) {
    const double h = sunAltitude;
    const double z = state.PollutionZ;
    const double slope = input.Facade.Slope;

    const Real6 m = RelativeAirMass(input.Room.Altitude, sunAltitude);
    TRadiation rad;
    rad.Direct = std::exp((kExtinction * z) * Power(m, kAirMassExponent)) * kSolarConstant;
    const double halfSlope = std::sin((DegToRad * slope) / 2.0);
    rad.Diffuse =
        (std::sin(h) / 3.0) *
        ((kSolarConstant - rad.Direct) -
         (halfSlope * halfSlope) * (kDiffuseSlopeBase - kDiffuseSlopeFactor * rad.Direct));
    return rad;
}

Real6 SurfaceRadiationAt(const Input& input, const CalcState& state, Real6 t) {
    const Real6 altitude = SunAltitudeAt(state.SunDeclination, t);
    if (altitude < MinSunAltitude) return 0.0;
    return SurfaceRadiationOfSun(input, state,
                                 {altitude, SunAzimuthAt(state.SunDeclination, altitude, t)});
}

Real6 SurfaceRadiationAtHour(const Input& input, const CalcState& state, int hour) {
    const TSun sun = SunAtWholeHour(state, hour);
    if (sun.Altitude < MinSunAltitude) return 0.0;
    return SurfaceRadiationOfSun(input, state, sun);
}

} // namespace dvor
