#pragma once

#include "calc/CalcValues.h"

#include <array>

namespace dvor {

// The working values of one element (outer facade or inner wall) at each calculation hour, as
// its tables were filled from them. The tables hold the last value of each chain; the results
// windows, the reports and the explanation of a load read the rest here.

// The sun through the windows of one hour (Qor).
struct TWindowSunHour {
    bool SunUp = false; // the sun at least MinSunAltitude high; else Qor is 0 and nothing is set
    TSun Sun;
    Real6 AzimuthDifference; // rad, |sun - facade normal|, not reduced to 0..180 degrees
    Real6 CosIncidence;      // negative when the sun is behind the glass
    Real6 IncidenceDegrees;  // the angle of incidence
    bool SunInFront = false; // incidence at most 90 degrees: Shadow is set, SunlitArea counts
    TWindowShadow Shadow;    // of one window
    Real6 SunlitArea;        // m2, of all windows
    Real6 GlassArea;         // m2, of all windows
    Real6 Transmission;      // of the direct radiation through the glass
    TRadiation Radiation;
    Real6 SunlitIntensity; // W/m2 on the sunlit glass before the cleanliness correction
    Real6 Qor;             // W

    bool operator==(const TWindowSunHour&) const = default;
};

// Conduction through the windows of one hour (Qok), through TElementBreakdown's OpeningArea.
struct TWindowConductionHour {
    Real6 Te;  // outdoor air, degrees C
    Real6 Ti;  // indoor air, degrees C
    Real6 Qok; // W

    bool operator==(const TWindowConductionHour&) const = default;
};

// The outer wall's values that hold for the whole day.
struct TWallDay {
    Real6 NetArea;    // m2, the wall less the window openings, not clamped
    Real6 SolAirMean; // degrees C, the daily mean of the sol-air temperature
    Real6 TimeLag;    // hours
    Real6 Damping;    // reciprocal damping of the daily swing

    bool operator==(const TWallDay&) const = default;
};

// The outer wall of one hour (Qsk), with TWallDay's values.
struct TWallHour {
    Real6 LaggedTime;  // solar time the heat wave left the outside surface, hours; can be < 0
    Real6 Radiation;   // W/m2 on the surface at the lagged time, unshaded
    Real6 OutdoorTemp; // degrees C at the lagged time
    Real6 SolAirTemp;  // degrees C at the lagged time
    Real6 Ti;          // indoor air of the hour itself, degrees C
    Real6 Qsk;         // W

    bool operator==(const TWallHour&) const = default;
};

// The inner wall of one hour (Qsk).
struct TInnerWallHour {
    Real6 Ti;  // indoor air, degrees C
    Real6 Qsk; // W, negative when the space behind is cooler

    bool operator==(const TInnerWallHour&) const = default;
};

// Everything of one calculation hour; the parts the element lacks are 0, and so are the hours
// outside the calculation hours.
struct TElementHour {
    TWindowSunHour WindowSun;
    TWindowConductionHour WindowConduction;
    TWallHour Wall;
    TInnerWallHour InnerWall;
    Real6 Qcelk; // W, the element's total of the hour

    bool operator==(const TElementHour&) const = default;
};

struct TElementBreakdown {
    bool OuterFacade = false;
    bool HasWall = false; // an outer wall of some thickness
    bool HasWindows = false;
    Real6 OpeningArea; // m2, of all window openings with their frames
    TWallDay WallDay;  // SolAirMean set when the wall has a thickness, the rest with HasWall
    std::array<TElementHour, 25> Hours{};

    bool operator==(const TElementBreakdown&) const = default;
};

} // namespace dvor
