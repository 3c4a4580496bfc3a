#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

#include <cstdint>

// The window components of an outer facade: convection and solar radiation through the glass
// with the shadows of an overhang and a fin.

// Area of all window openings including frames, m2.
Real6 WindowOpeningArea(const Input& input);

// FacadeQok of one calculation hour.
void CalcWindowConvHour(const Input& input, CalcState& state, std::uint8_t hour);

// FacadeQor of one calculation hour.
void CalcWindowRadHour(const Input& input, CalcState& state, std::uint8_t hour);
