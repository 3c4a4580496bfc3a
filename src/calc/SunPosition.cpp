#include "calc/SunPosition.h"

#include <cmath>
#include <cstddef>

namespace dvor {

namespace {

constexpr double kLatitude = 50.0; // degrees north

// The arcsine as arctan(x / sqrt(1 - x^2)). Rounding can push x an ulp past 1; such a value
// counts as the end point itself, so the root never sees a negative argument.
double ArcSine(double x) {
    if (x >= 1.0) return 90.0 * DegToRad;
    if (x <= -1.0) return -(90.0 * DegToRad);
    return std::atan(x / std::sqrt(1.0 - x * x));
}

void FillSunHours(CalcState& state) {
    for (int k = 0; k <= 24; ++k)
        state.SunHours[static_cast<std::size_t>(k)] =
            SunAt(state.SunDeclination, static_cast<double>(k));
    state.SunHoursDeclination = state.SunDeclination;
    state.SunHoursValid = true;
}

} // namespace

bool SunHoursFit(const CalcState& state) {
    return state.SunHoursValid && state.SunHoursDeclination == state.SunDeclination;
}

void CalcDeclination(const Input& input, CalcState& state) {
    state.SunDeclination = std::cos((DegToRad * 30.0) * input.Room.Month) * -23.5;
    if (!SunHoursFit(state)) FillSunHours(state);
}

Real6 SunAltitudeAt(Real6 declination, Real6 t) {
    const double d = declination;
    // t counts from midnight, so the hour-angle term enters with a minus sign.
    const Real6 x =
        std::sin(DegToRad * kLatitude) * std::sin(DegToRad * d) -
        (std::cos(DegToRad * kLatitude) * std::cos(DegToRad * d)) * std::cos((DegToRad * 15.0) * t);
    return ArcSine(x);
}

Real6 SunAzimuthAt(Real6 declination, Real6 altitude, Real6 t) {
    const double d = declination;
    const double h = altitude;
    const Real6 s = (std::sin((DegToRad * 15.0) * t) * std::cos(DegToRad * d)) / std::cos(h);
    if (s >= 1.0) return 90.0 * DegToRad; // due east
    const Real6 a = ArcSine(s);
    const Real6 t1 = (d + 90.0) / 15.0; // the sun crosses the east-west line
    const Real6 t2 = 24.0 - t1;

    // The lagged time of a wall can lie days back; the quadrant is that of the same time of
    // day, else a time around noon of an earlier day would face north.
    double time = t;
    while (time < 0.0)
        time += 24.0;

    if (time < t1) return a;
    if (time < t2) return DegToRad * 180.0 - a;
    return DegToRad * 360.0 + a;
}

TSun SunAt(Real6 declination, Real6 t) {
    TSun sun;
    sun.Altitude = SunAltitudeAt(declination, t);
    sun.Azimuth = SunAzimuthAt(declination, sun.Altitude, t);
    return sun;
}

TSun SunAtWholeHour(const CalcState& state, int hour) {
    if (!SunHoursFit(state)) return SunAt(state.SunDeclination, static_cast<double>(hour));
    return state.SunHours[static_cast<std::size_t>(hour)];
}

Real6 IncidenceCosine(const TFacadeData& facade, const TSun& sun) {
    const double h = sun.Altitude;
    return IncidenceCosine(facade, sun, std::sin(h), std::cos(h));
}

Real6 IncidenceCosine(const TFacadeData& facade, const TSun& sun, double sinAltitude,
                      double cosAltitude) {
    const double a = sun.Azimuth;
    const double slope = facade.Slope;
    const double normal = facade.Azimuth;
    return sinAltitude * std::cos(DegToRad * slope) +
           (cosAltitude * std::sin(DegToRad * slope)) * std::cos(a - DegToRad * normal);
}

} // namespace dvor
