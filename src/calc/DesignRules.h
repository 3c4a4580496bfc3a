#pragma once

#include "model/Real6.h"

namespace dvor {

// The method's fixed rules that the documents state beside the results.

// Degrees north: the latitude of the sun's path the method assumes.
inline constexpr double kSunLatitude = 50.0;

// W per person and K below kPersonHeatTop: a person's sensible heat falls as the room warms.
inline const double kPersonHeatSlope = R6(6.2);
inline constexpr double kPersonHeatTop = 36.0; // degrees C, where a person gives no sensible heat

// W per kg of the surrounding constructions and K of allowed overshoot: what the mass stores.
inline const double kMassStorage = R6(0.05);

// W, one person's sensible heat at the indoor temperature (degrees C).
inline Real6 PersonHeatAt(Real6 indoorTemp) {
    return (kPersonHeatTop - indoorTemp) * kPersonHeatSlope;
}

} // namespace dvor
