#pragma once

#include "calc/CalcState.h"
#include "calc/MonthTables.h"
#include "model/Input.h"

namespace dvor {

// Sun position at 50 degrees northern latitude and the incidence on a facade.

// pi/180 as its nearest Real6; degrees times DegToRad give radians.
inline constexpr double DegToRad = 0.017453292519945762;

// The terms of the sun's position that hold for the whole day of one declination.
struct TSunPath {
    double SinTerm = 0.0; // sin(latitude) sin(declination)
    double CosTerm = 0.0; // cos(latitude) cos(declination)
    double CosDeclination = 0.0;
    Real6 EastWestMorning; // solar times the sun crosses the east-west line
    Real6 EastWestEvening;
};

// The hour angle at one solar time by its sine and cosine.
struct THourAngle {
    double Sin = 0.0;
    double Cos = 0.0;
};

// A facade's orientation as the incidence and the diffuse radiation take it.
struct TFacadeAspect {
    double SinSlope = 0.0;
    double CosSlope = 0.0;
    double HalfSlopeSquared = 0.0; // sin^2 of half the slope
    double Normal = 0.0;           // azimuth of the facade's normal, rad
};

// The sun's declination in the room's month, degrees.
Real6 DeclinationOf(const Input& input);

// The sun at the whole solar hours 0 to 24 of a declination.
std::array<TSun, 25> SunHoursOf(Real6 declination);

TSunPath SunPathOf(Real6 declination);
THourAngle HourAngleAt(Real6 t);
TFacadeAspect FacadeAspectOf(const TFacadeData& facade);

// The sun's altitude at solar time t for a declination in degrees.
Real6 SunAltitudeAt(Real6 declination, Real6 t);
// The same on a day's path at the hour angle of t.
Real6 SunAltitudeAt(const TSunPath& path, const THourAngle& w);

// The sun's azimuth at solar time t, from the altitude of the same t. A time below 0 counts
// as the same time of the previous day for the morning-noon-evening choice.
Real6 SunAzimuthAt(Real6 declination, Real6 altitude, Real6 t);
// The same on a day's path, with the cosine of the altitude and the hour angle of t known.
Real6 SunAzimuthAt(const TSunPath& path, double cosAltitude, const THourAngle& w, Real6 t);

// Both at solar time t.
TSun SunAt(Real6 declination, Real6 t);

// The sun at a whole solar hour 0 to 24 of the month's sky.
TSun SunAtWholeHour(const SkyTables& sky, int hour);

// The cosine of the angle between the sun's rays and the facade's normal; negative when the
// sun is behind the facade.
Real6 IncidenceCosine(const TFacadeData& facade, const TSun& sun);
// The same with the sine and cosine of the sun's altitude already known.
Real6 IncidenceCosine(const TFacadeData& facade, const TSun& sun, double sinAltitude,
                      double cosAltitude);
Real6 IncidenceCosine(const TFacadeAspect& facade, const TSun& sun, double sinAltitude,
                      double cosAltitude);

} // namespace dvor
