#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

#include <cstdint>

namespace dvor {

// The window components of an outer facade: convection and solar radiation through the glass
// with the shadows of an overhang and a fin.

// Area of all window openings including frames, m2.
Real6 WindowOpeningArea(const Input& input);

// The shadows of the overhang and the fin on one window and the sunlit part of its glass, for
// the sun in front of the glass; dA is the difference of the sun's and the facade's azimuths.
struct TWindowShadow {
    Real6 FinShadow;      // ev: width of the fin's shadow, measured across the window, m
    Real6 OverhangShadow; // eh: height of the overhang's shadow, measured down the window, m
    Real6 SunlitWidth;    // of the glass, m
    Real6 SunlitHeight;
};
TWindowShadow CalcWindowShadow(const Input& input, const CalcState& state, Real6 dA);

// FacadeQok of one calculation hour.
void CalcWindowConvHour(const Input& input, CalcState& state, std::uint8_t hour);

// FacadeQor of one calculation hour.
void CalcWindowRadHour(const Input& input, CalcState& state, std::uint8_t hour);

} // namespace dvor
