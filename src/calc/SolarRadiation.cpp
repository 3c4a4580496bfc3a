#include "calc/SolarRadiation.h"

#include <cmath>
#include <cstddef>

namespace dvor {

namespace {

// The direct radiation through the atmosphere, I = I0 * exp(kExtinction * z * m^kAirMassExponent):
// kExtinction is the extinction coefficient per unit of the pollution coefficient z
// (dimensionless, 1 for a clean sky to 9 for an industrial one; the month's value from the
// parameters), m the relative air mass (dimensionless, 1 with the sun at the zenith at sea
// level) and kAirMassExponent its dimensionless exponent.
const double kExtinction = R6(-0.1);
const double kAirMassExponent = R6(0.8);
// Dimensionless: how much of the direct intensity the slope term of the diffuse radiation
// takes off against kDiffuseSlopeBase.
const double kDiffuseSlopeFactor = R6(1.4);
constexpr double kSolarConstant = 1350.0; // I0, W/m2 on a surface facing the sun above the atmosphere
// W/m2: the direct intensity times kDiffuseSlopeFactor that the slope term of the diffuse
// radiation is measured against; below it a tilted surface sees less diffuse radiation.
constexpr double kDiffuseSlopeBase = 1080.0;
// m: the height H of a homogeneous atmosphere (16 km), through which the sun's rays pass; a
// site at altitude a above the sea has the path (H - a) / (H + a) of one at sea level.
constexpr double kAtmosphereHeight = 16000.0;

// The direct part on the surface at the incidence of the sun, plus the diffuse part.
Real6 IncidentRadiation(Real6 cosIncidence, const TRadiation& rad) {
    if (cosIncidence < 0.0) cosIncidence = 0.0; // sun behind the surface
    return rad.Direct * cosIncidence + rad.Diffuse;
}

// (H - a) / (H + a): the site's altitude a shortens the path through the atmosphere.
double PathRatioAt(double siteAltitude) {
    return (kAtmosphereHeight - siteAltitude) / (kAtmosphereHeight + siteAltitude);
}

// The relative air mass m (dimensionless): the path ratio over the sine of the sun's altitude,
// so 1 at sea level with the sun at the zenith, and longer as the sun sinks.
Real6 AirMassOf(double pathRatio, double sinAltitude) {
    return pathRatio / sinAltitude;
}

Real6 DirectAt(const TAtmosphere& atmosphere, double sinAltitude) {
    const Real6 m = AirMassOf(atmosphere.PathRatio, sinAltitude);
    return std::exp(atmosphere.Extinction * Power(m, kAirMassExponent)) * kSolarConstant;
}

// W/m2: the diffuse radiation of the sky on the facade, from the part of I0 the atmosphere
// scatters (I0 - direct), a third of it times the sine of the sun's altitude, less the slope
// term for a tilted surface (HalfSlopeSquared, the square of the sine of half the slope).
Real6 DiffuseAt(const TFacadeAspect& aspect, double sinAltitude, Real6 direct) {
    return (sinAltitude / 3.0) *
           ((kSolarConstant - direct) -
            aspect.HalfSlopeSquared * (kDiffuseSlopeBase - kDiffuseSlopeFactor * direct));
}

TSunSky SkyOf(const TAtmosphere& atmosphere, const TSun& sun) {
    TSunSky sky;
    sky.SinAltitude = std::sin(sun.Altitude);
    sky.CosAltitude = std::cos(sun.Altitude);
    if (sun.Altitude >= MinSunAltitude) sky.Direct = DirectAt(atmosphere, sky.SinAltitude);
    return sky;
}

TFacadeSunHour FacadeSunHourOf(const TFacadeAspect& aspect, const TSun& sun, const TSunSky& sky) {
    TFacadeSunHour f;
    f.Sun = sun;
    f.Sky = sky;
    f.SunUp = f.Sun.Altitude >= MinSunAltitude;
    if (f.SunUp) {
        f.CosIncidence = IncidenceCosine(aspect, f.Sun, f.Sky.SinAltitude, f.Sky.CosAltitude);
        f.Radiation.Direct = f.Sky.Direct;
        f.Radiation.Diffuse = DiffuseAt(aspect, f.Sky.SinAltitude, f.Radiation.Direct);
    }
    return f;
}

} // namespace

Real6 Power(Real6 x, Real6 y) {
    if (x <= 0.0) return 0.0;
    return std::exp(y * std::log(x));
}

Real6 RelativeAirMass(Real6 siteAltitude, Real6 sunAltitude) {
    return AirMassOf(PathRatioAt(siteAltitude), std::sin(sunAltitude));
}

TAtmosphere AtmosphereOf(const Input& input, const RoomInputs& state) {
    const double z = state.pollution;
    return {PathRatioAt(input.Room.Altitude), kExtinction * z};
}

TRadiation RadiationAt(const Input& input, const RoomInputs& state, Real6 sunAltitude) {
    const double sinAltitude = std::sin(sunAltitude);
    TRadiation rad;
    rad.Direct = DirectAt(AtmosphereOf(input, state), sinAltitude);
    rad.Diffuse = DiffuseAt(FacadeAspectOf(input.Facade), sinAltitude, rad.Direct);
    return rad;
}

SkyTables SkyTablesOf(const Input& input, const RoomInputs& room) {
    SkyTables sky;
    sky.sun = SunHoursOf(room.sunDeclination);
    const TAtmosphere atmosphere = AtmosphereOf(input, room);
    for (std::size_t k = 0; k <= 24; ++k)
        sky.sky[k] = SkyOf(atmosphere, sky.sun[k]);
    return sky;
}

TFacadeSunHour FacadeSunHourAt(const SkyTables& sky, const TFacadeAspect& aspect, int hour) {
    const auto i = static_cast<std::size_t>(hour);
    return FacadeSunHourOf(aspect, sky.sun[i], sky.sky[i]);
}

TFacadeSunHours FacadeSunHoursOf(const SkyTables& sky, const TFacadeAspect& aspect) {
    TFacadeSunHours hours;
    for (std::size_t k = 0; k <= 24; ++k)
        hours[k] = FacadeSunHourOf(aspect, sky.sun[k], sky.sky[k]);
    return hours;
}

TSunAtTime SunAtTime(const TSunPath& path, const TAtmosphere& atmosphere, Real6 t) {
    const THourAngle w = HourAngleAt(t);
    TSunAtTime sun;
    sun.Sun.Altitude = SunAltitudeAt(path, w);
    if (sun.Sun.Altitude < MinSunAltitude) return sun;
    sun.SunUp = true;
    // One sine and cosine of the altitude serve the azimuth, the incidence and the radiation.
    sun.Sky.SinAltitude = std::sin(sun.Sun.Altitude);
    sun.Sky.CosAltitude = std::cos(sun.Sun.Altitude);
    sun.Sun.Azimuth = SunAzimuthAt(path, sun.Sky.CosAltitude, w, t);
    sun.Sky.Direct = DirectAt(atmosphere, sun.Sky.SinAltitude);
    return sun;
}

Real6 SurfaceRadiationAt(const Input& input, const RoomInputs& state, Real6 t) {
    const TSunAtTime sun =
        SunAtTime(SunPathOf(state.sunDeclination), AtmosphereOf(input, state), t);
    return SurfaceRadiationOf(FacadeAspectOf(input.Facade), sun);
}

Real6 SurfaceRadiationOf(const TFacadeAspect& aspect, const TSunAtTime& sun) {
    if (!sun.SunUp) return 0.0;
    TRadiation rad;
    rad.Direct = sun.Sky.Direct;
    rad.Diffuse = DiffuseAt(aspect, sun.Sky.SinAltitude, rad.Direct);
    const Real6 cosIncidence =
        IncidenceCosine(aspect, sun.Sun, sun.Sky.SinAltitude, sun.Sky.CosAltitude);
    return IncidentRadiation(cosIncidence, rad);
}

Real6 SurfaceRadiationAtHour(const Input& input, const SkyTables& sky, int hour) {
    return SurfaceRadiationAtHour(
        FacadeSunHourAt(sky, FacadeAspectOf(input.Facade), hour));
}

Real6 SurfaceRadiationAtHour(const TFacadeSunHour& sun) {
    if (!sun.SunUp) return 0.0;
    return IncidentRadiation(sun.CosIncidence, sun.Radiation);
}

} // namespace dvor
