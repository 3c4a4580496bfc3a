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
    for (int k = 0; k <= 24; ++k) {
        SunAltitudeAt(state, static_cast<double>(k));
        SunAzimuthAt(state, static_cast<double>(k));
        state.SunHours[static_cast<std::size_t>(k)] = {state.SunAltitude, state.SunAzimuth};
    }
    state.SunHoursDeclination = state.SunDeclination;
    state.SunHoursValid = true;
}

} // namespace

void CalcDeclination(const Input& input, CalcState& state) {
    state.SunDeclination = std::cos((DegToRad * 30.0) * input.Room.Month) * -23.5;
}

Real6 SunAltitudeAt(CalcState& state, Real6 t) {
    const double d = state.SunDeclination;
    // t counts from midnight, so the hour-angle term enters with a minus sign.
    const Real6 x =
        std::sin(DegToRad * kLatitude) * std::sin(DegToRad * d) -
        (std::cos(DegToRad * kLatitude) * std::cos(DegToRad * d)) * std::cos((DegToRad * 15.0) * t);
    state.SunAltitude = ArcSine(x);
    return state.SunAltitude;
}

void SunAzimuthAt(CalcState& state, Real6 t) {
    const double d = state.SunDeclination;
    const double h = state.SunAltitude;
    const Real6 s = (std::sin((DegToRad * 15.0) * t) * std::cos(DegToRad * d)) / std::cos(h);
    if (s >= 1.0) { // due east
        state.SunAzimuth = 90.0 * DegToRad;
        return;
    }
    const Real6 a = ArcSine(s);
    const Real6 t1 = (d + 90.0) / 15.0; // the sun crosses the east-west line
    const Real6 t2 = 24.0 - t1;

    // The lagged time of a wall can lie days back; the quadrant is that of the same time of
    // day, else a time around noon of an earlier day would face north.
    double time = t;
    while (time < 0.0)
        time += 24.0;

    if (time < t1)
        state.SunAzimuth = a;
    else if (time < t2)
        state.SunAzimuth = DegToRad * 180.0 - a;
    else
        state.SunAzimuth = DegToRad * 360.0 + a;
}

void SunAtWholeHour(CalcState& state, int hour) {
    if (!state.SunHoursValid || state.SunHoursDeclination != state.SunDeclination)
        FillSunHours(state);
    const TSunAtHour& sun = state.SunHours[static_cast<std::size_t>(hour)];
    state.SunAltitude = sun.Altitude;
    state.SunAzimuth = sun.Azimuth;
}

void CalcIncidence(const Input& input, CalcState& state) {
    const double h = state.SunAltitude;
    const double a = state.SunAzimuth;
    const double slope = input.Facade.Slope;
    const double normal = input.Facade.Azimuth;
    state.CosIncidence =
        std::sin(h) * std::cos(DegToRad * slope) +
        (std::cos(h) * std::sin(DegToRad * slope)) * std::cos(a - DegToRad * normal);
}

} // namespace dvor
