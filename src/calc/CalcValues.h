#pragma once

#include "model/Real6.h"

#include <array>
#include <cstdint>

namespace dvor {

// The small values the pure calculation functions return, and the two kinds of hour.

// The hourly table of the calculation: index 0 to 24 is the calculation hour (solar time).
using THourTable = std::array<Real6, 25>;

// A calculation hour: solar time, the index into the hour tables. The user reads clock hours,
// which are one later in summer time (ClockHour turns one into the other); every field that
// holds a clock hour says so in its name or comment.
using CalcHour = std::uint8_t;

// The sun's position at one time of the room's month.
struct TSun {
    Real6 Altitude; // radians, negative below the horizon
    Real6 Azimuth;  // radians, from north, clockwise

    bool operator==(const TSun&) const = default;
};

// What the sun at a whole solar hour gives every facade of the room alike.
struct TSunSky {
    double SinAltitude = 0.0;
    double CosAltitude = 0.0;
    Real6 Direct; // W/m2 on a surface facing the sun; 0 while the sun counts as down
};

// The sun at any one time. Azimuth and Sky are set while the sun stands at least at
// MinSunAltitude.
struct TSunAtTime {
    bool SunUp = false;
    TSun Sun;
    TSunSky Sky;
};

// The radiation intensities at one sun altitude on a surface of the facade's slope, W/m2.
struct TRadiation {
    Real6 Direct;  // on a surface facing the sun
    Real6 Diffuse; // on the facade's slope

    bool operator==(const TRadiation&) const = default;
};

// The sun and the outdoor air at the lagged times of the calculation hours of a wall: every wall
// of the same time lag in a room takes them alike.
struct TLaggedDayKey {
    Real6 TimeLag;
    Real6 Declination;
    Real6 SiteAltitude;
    Real6 Pollution;
    Real6 TeMax;
    std::int32_t Month = 0; // of the outdoor temperature's daily swing
    int FirstHour = 0;
    int LastHour = -1;

    bool operator==(const TLaggedDayKey&) const = default;
};
struct TLaggedHour {
    TSunAtTime Sun;
    Real6 OutdoorTemp;
};
struct TLaggedDay {
    TLaggedDayKey Key;
    std::array<TLaggedHour, 25> Hours{}; // set over the calculation hours
};

// The maximum of an hour table and its earliest calculation hour.
struct TPeak {
    Real6 Value;
    CalcHour Hour = 1;
};

// The shadows of the overhang and the fin on one window and the sunlit part of its glass, for
// the sun in front of the glass.
struct TWindowShadow {
    Real6 FinShadow;      // ev: width of the fin's shadow, measured across the window, m
    Real6 OverhangShadow; // eh: height of the overhang's shadow, measured down the window, m
    Real6 SunlitWidth;    // of the glass, m
    Real6 SunlitHeight;

    bool operator==(const TWindowShadow&) const = default;
};

// The reduction of the room's radiation peak by the heat the surrounding mass stores.
struct TAccumulation {
    Real6 QorSum;            // W, RoomQor over the calculation hours
    Real6 QorMean;           // W, per operating hour
    Real6 QorPeak;           // W, the maximum of RoomQor
    Real6 PeakRise;          // W, the peak above the mean
    Real6 MassStorage;       // W, what the mass stores within the allowed overshoot
    Real6 Reduction;         // W, the smaller of the two
    Real6 DesignLoad;        // W, the room's total at DesignHour with the peak reduced
    CalcHour DesignHour = 1; // the earliest hour of the radiation peak
};

} // namespace dvor
