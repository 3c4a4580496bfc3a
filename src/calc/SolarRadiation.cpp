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
Real6 SurfaceRadiationOf(Real6 cosIncidence, const TRadiation& rad) {
    if (cosIncidence < 0.0) cosIncidence = 0.0; // sun behind the surface
    return rad.Direct * cosIncidence + rad.Diffuse;
}

Real6 DirectAt(Real6 siteAltitude, Real6 pollution, Real6 sunAltitude) {
    const double z = pollution;
    const Real6 m = RelativeAirMass(siteAltitude, sunAltitude);
    return std::exp((kExtinction * z) * Power(m, kAirMassExponent)) * kSolarConstant;
}

Real6 DiffuseAt(double slope, double sinAltitude, Real6 direct) {
    const double halfSlope = std::sin((DegToRad * slope) / 2.0);
    return (sinAltitude / 3.0) *
           ((kSolarConstant - direct) -
            (halfSlope * halfSlope) * (kDiffuseSlopeBase - kDiffuseSlopeFactor * direct));
}

TSunSky SkyOf(const Input& input, const CalcState& state, const TSun& sun) {
    TSunSky sky;
    sky.SinAltitude = std::sin(sun.Altitude);
    sky.CosAltitude = std::cos(sun.Altitude);
    if (sun.Altitude >= MinSunAltitude)
        sky.Direct = DirectAt(input.Room.Altitude, state.PollutionZ, sun.Altitude);
    return sky;
}

bool SkyFits(const Input& input, const CalcState& state) {
    return state.SunHoursSkyValid && SunHoursFit(state) &&
           state.SkyDeclination == state.SunHoursDeclination &&
           state.SkyPollution == state.PollutionZ && state.SkySiteAltitude == input.Room.Altitude;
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
    TRadiation rad;
    rad.Direct = DirectAt(input.Room.Altitude, state.PollutionZ, sunAltitude);
    rad.Diffuse = DiffuseAt(input.Facade.Slope, std::sin(h), rad.Direct);
    return rad;
}

void PrepareSky(const Input& input, CalcState& state) {
    if (SkyFits(input, state) || !SunHoursFit(state)) return;
    for (int k = 0; k <= 24; ++k)
        state.SunHoursSky[static_cast<std::size_t>(k)] =
            SkyOf(input, state, state.SunHours[static_cast<std::size_t>(k)]);
    state.SkyDeclination = state.SunHoursDeclination;
    state.SkyPollution = state.PollutionZ;
    state.SkySiteAltitude = input.Room.Altitude;
    state.SunHoursSkyValid = true;
}

TSunSky SkyAtWholeHour(const Input& input, const CalcState& state, int hour) {
    if (!SkyFits(input, state)) return SkyOf(input, state, SunAtWholeHour(state, hour));
    return state.SunHoursSky[static_cast<std::size_t>(hour)];
}

TRadiation RadiationAtWholeHour(const Input& input, const CalcState& state, int hour) {
    const TSunSky sky = SkyAtWholeHour(input, state, hour);
    TRadiation rad;
    rad.Direct = sky.Direct;
    rad.Diffuse = DiffuseAt(input.Facade.Slope, sky.SinAltitude, rad.Direct);
    return rad;
}

Real6 SurfaceRadiationAt(const Input& input, const CalcState& state, Real6 t) {
    const Real6 altitude = SunAltitudeAt(state.SunDeclination, t);
    if (altitude < MinSunAltitude) return 0.0;
    const TSun sun{altitude, SunAzimuthAt(state.SunDeclination, altitude, t)};
    return SurfaceRadiationOf(IncidenceCosine(input.Facade, sun),
                              RadiationAt(input, state, altitude));
}

Real6 SurfaceRadiationAtHour(const Input& input, const CalcState& state, int hour) {
    const TSun sun = SunAtWholeHour(state, hour);
    if (sun.Altitude < MinSunAltitude) return 0.0;
    const TSunSky sky = SkyAtWholeHour(input, state, hour);
    return SurfaceRadiationOf(IncidenceCosine(input.Facade, sun, sky.SinAltitude, sky.CosAltitude),
                              RadiationAtWholeHour(input, state, hour));
}

} // namespace dvor
