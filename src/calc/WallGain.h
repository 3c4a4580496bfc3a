#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

#include <cstdint>

// The opaque outer wall by the sol-air temperature method with a thickness-dependent time lag
// and damping.

// WallNetArea: the wall less the window openings.
void CalcWallNetArea(const Input& input, CalcState& state);

// SolAirMean of the current facade over the 24 whole solar hours.
void CalcSolAirMean(const Input& input, CalcState& state);

// FacadeQsk of one calculation hour; needs SolAirMean, TeMax and TiTable of the hour.
void CalcWallHour(const Input& input, CalcState& state, std::uint8_t hour);
