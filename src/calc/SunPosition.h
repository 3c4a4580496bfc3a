#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

namespace dvor {

// Sun position at 50 degrees northern latitude and the incidence on the current facade.

// pi/180 as its nearest Real6; degrees times DegToRad give radians.
inline constexpr double DegToRad = 0.017453292519945762;

// SunDeclination of the room's month.
void CalcDeclination(const Input& input, CalcState& state);

// SunAltitude at solar time t; also returned.
Real6 SunAltitudeAt(CalcState& state, Real6 t);

// SunAzimuth at solar time t; needs SunAltitude of the same t. A time below 0 counts as the
// same time of the previous day for the morning-noon-evening choice.
void SunAzimuthAt(CalcState& state, Real6 t);

// SunAltitude and SunAzimuth at a whole solar hour 0 to 24: the same values SunAltitudeAt and
// SunAzimuthAt give, taken from the room's table of whole hours.
void SunAtWholeHour(CalcState& state, int hour);

// CosIncidence on the current facade from SunAltitude and SunAzimuth.
void CalcIncidence(const Input& input, CalcState& state);

} // namespace dvor
