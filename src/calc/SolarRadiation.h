#pragma once

#include "calc/CalcState.h"
#include "calc/MonthTables.h"
#include "calc/SunPosition.h"
#include "model/Input.h"

#include <array>

namespace dvor {

// Solar radiation intensity, corrected for the site's altitude, the pollution of the month and
// the slope of the surface.

// The altitude below which the sun counts as down: 0.1 rad as its nearest Real6.
inline constexpr double MinSunAltitude = 0.10000000000002274;

// The atmosphere of the room's site and month as the direct radiation takes it.
struct TAtmosphere {
    double PathRatio = 0.0;  // (H - a) / (H + a): the site's altitude shortens the air mass
    double Extinction = 0.0; // the extinction coefficient times the month's pollution
};

// The sun on the current facade at one whole solar hour. CosIncidence and Radiation are set
// while the sun stands at least at MinSunAltitude.
struct TFacadeSunHour {
    TSun Sun;
    TSunSky Sky;
    bool SunUp = false;
    Real6 CosIncidence;
    TRadiation Radiation;
};
using TFacadeSunHours = std::array<TFacadeSunHour, 25>;

// x to the power y as exp(y ln x); 0 for x of 0 or less.
Real6 Power(Real6 x, Real6 y);

// The relative optical air mass for the sun's altitude and the site's altitude in metres.
Real6 RelativeAirMass(Real6 siteAltitude, Real6 sunAltitude);

// The direct and diffuse intensity for a sun altitude of at least MinSunAltitude, the room's
// site and pollution and the facade's slope.
TRadiation RadiationAt(const Input& input, const RoomInputs& state, Real6 sunAltitude);

// The sun and the sky at the whole solar hours of the room's month, for its declination,
// pollution and site.
SkyTables SkyTablesOf(const Input& input, const RoomInputs& room);

TAtmosphere AtmosphereOf(const Input& input, const RoomInputs& state);

// The sun at solar time t on the day's path, with its sky in the atmosphere.
TSunAtTime SunAtTime(const TSunPath& path, const TAtmosphere& atmosphere, Real6 t);

// One whole solar hour 0 to 24 on the facade of the aspect, and all of them.
TFacadeSunHour FacadeSunHourAt(const SkyTables& sky, const TFacadeAspect& aspect, int hour);
TFacadeSunHours FacadeSunHoursOf(const SkyTables& sky, const TFacadeAspect& aspect);

// Total radiation on the current facade's surface at solar time t, W/m2, without shading.
Real6 SurfaceRadiationAt(const Input& input, const RoomInputs& state, Real6 t);
// The same on the facade of the aspect for the sun at some time.
Real6 SurfaceRadiationOf(const TFacadeAspect& aspect, const TSunAtTime& sun);

// The same at a whole solar hour 0 to 24, with the sun taken from the room's whole hours.
Real6 SurfaceRadiationAtHour(const Input& input, const SkyTables& sky, int hour);
Real6 SurfaceRadiationAtHour(const TFacadeSunHour& sun);

} // namespace dvor
