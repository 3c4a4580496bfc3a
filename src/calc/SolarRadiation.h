#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

// Solar radiation intensity, corrected for the site's altitude, the pollution of the month and
// the slope of the surface.

// The altitude below which the sun counts as down, radians.
double MinSunAltitude();

// x to the power y as exp(y ln x); 0 for x of 0 or less.
Real6 Power(Real6 x, Real6 y);

// DirectRad and DiffuseRad from SunAltitude (at least MinSunAltitude) and the facade's slope.
void CalcRadiation(const Input& input, CalcState& state);

// Total radiation on the current facade's surface at solar time t, W/m2, without shading.
Real6 SurfaceRadiationAt(const Input& input, CalcState& state, Real6 t);
