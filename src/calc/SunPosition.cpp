#include "calc/SunPosition.h"

#include "calc/DesignRules.h"

#include <cmath>
#include <cstddef>

namespace dvor {

namespace {

constexpr double kLatitude = kSunLatitude; // degrees north

// The arcsine as arctan(x / sqrt(1 - x^2)). Rounding can push x an ulp past 1; such a value
// counts as the end point itself, so the root never sees a negative argument.
double ArcSine(double x) {
    if (x >= 1.0) return 90.0 * DegToRad;
    if (x <= -1.0) return -(90.0 * DegToRad);
    return std::atan(x / std::sqrt(1.0 - x * x));
}

TSun SunOnPath(const TSunPath& path, Real6 t) {
    const THourAngle w = HourAngleAt(t);
    TSun sun;
    sun.Altitude = SunAltitudeAt(path, w);
    const double h = sun.Altitude;
    sun.Azimuth = SunAzimuthAt(path, std::cos(h), w, t);
    return sun;
}

} // namespace

std::array<TSun, 25> SunHoursOf(Real6 declination) {
    std::array<TSun, 25> hours{};
    const TSunPath path = SunPathOf(declination);
    for (int k = 0; k <= 24; ++k)
        hours[static_cast<std::size_t>(k)] = SunOnPath(path, static_cast<double>(k));
    return hours;
}

Real6 DeclinationOf(const Input& input) {
    return std::cos((DegToRad * 30.0) * input.Room.Month) * -23.5;
}

TSunPath SunPathOf(Real6 declination) {
    const double d = declination;
    TSunPath path;
    path.SinTerm = std::sin(DegToRad * kLatitude) * std::sin(DegToRad * d);
    path.CosTerm = std::cos(DegToRad * kLatitude) * std::cos(DegToRad * d);
    path.CosDeclination = std::cos(DegToRad * d);
    path.EastWestMorning = (d + 90.0) / 15.0;
    path.EastWestEvening = 24.0 - path.EastWestMorning;
    return path;
}

THourAngle HourAngleAt(Real6 t) {
    const double w = (DegToRad * 15.0) * t;
    return {std::sin(w), std::cos(w)};
}

TFacadeAspect FacadeAspectOf(const TFacadeData& facade) {
    const double slope = facade.Slope;
    TFacadeAspect aspect;
    aspect.SinSlope = std::sin(DegToRad * slope);
    aspect.CosSlope = std::cos(DegToRad * slope);
    const double halfSlope = std::sin((DegToRad * slope) / 2.0);
    aspect.HalfSlopeSquared = halfSlope * halfSlope;
    aspect.Normal = DegToRad * facade.Azimuth;
    return aspect;
}

Real6 SunAltitudeAt(Real6 declination, Real6 t) {
    return SunAltitudeAt(SunPathOf(declination), HourAngleAt(t));
}

Real6 SunAltitudeAt(const TSunPath& path, const THourAngle& w) {
    // t counts from midnight, so the hour-angle term enters with a minus sign.
    const Real6 x = path.SinTerm - path.CosTerm * w.Cos;
    return ArcSine(x);
}

Real6 SunAzimuthAt(Real6 declination, Real6 altitude, Real6 t) {
    const double h = altitude;
    return SunAzimuthAt(SunPathOf(declination), std::cos(h), HourAngleAt(t), t);
}

Real6 SunAzimuthAt(const TSunPath& path, double cosAltitude, const THourAngle& w, Real6 t) {
    const Real6 s = (w.Sin * path.CosDeclination) / cosAltitude;
    if (s >= 1.0) return 90.0 * DegToRad; // due east
    const Real6 a = ArcSine(s);

    // The lagged time of a wall can lie days back; the quadrant is that of the same time of
    // day, else a time around noon of an earlier day would face north.
    double time = t;
    while (time < 0.0)
        time += 24.0;

    if (time < path.EastWestMorning) return a;
    if (time < path.EastWestEvening) return DegToRad * 180.0 - a;
    return DegToRad * 360.0 + a;
}

TSun SunAt(Real6 declination, Real6 t) {
    return SunOnPath(SunPathOf(declination), t);
}

TSun SunAtWholeHour(const SkyTables& sky, int hour) {
    return sky.sun[static_cast<std::size_t>(hour)];
}

Real6 IncidenceCosine(const TFacadeData& facade, const TSun& sun) {
    const double h = sun.Altitude;
    return IncidenceCosine(facade, sun, std::sin(h), std::cos(h));
}

Real6 IncidenceCosine(const TFacadeData& facade, const TSun& sun, double sinAltitude,
                      double cosAltitude) {
    return IncidenceCosine(FacadeAspectOf(facade), sun, sinAltitude, cosAltitude);
}

Real6 IncidenceCosine(const TFacadeAspect& facade, const TSun& sun, double sinAltitude,
                      double cosAltitude) {
    const double a = sun.Azimuth;
    return sinAltitude * facade.CosSlope +
           (cosAltitude * facade.SinSlope) * std::cos(a - facade.Normal);
}

} // namespace dvor
