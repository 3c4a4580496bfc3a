#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

#include <cstdint>

namespace dvor {

// The opaque outer wall by the sol-air temperature method with a thickness-dependent time lag
// and damping.

// The time lag of the wall's heat wave, hours: 32 d - 0.5.
Real6 WallTimeLag(const TWallData& wall);

// The reciprocal damping of the daily swing: (7.6 d + 1) / 2500^d.
Real6 WallDamping(const TWallData& wall);

// WallNetArea: the wall less the window openings.
void CalcWallNetArea(const Input& input, CalcState& state);

// SolAirMean of the current facade over the 24 whole solar hours.
void CalcSolAirMean(const Input& input, CalcState& state);

// FacadeQsk of one calculation hour; needs SolAirMean, TeMax and TiTable of the hour.
void CalcWallHour(const Input& input, CalcState& state, std::uint8_t hour);

} // namespace dvor
