#pragma once

#include "model/Real6.h"

#include <array>
#include <cstdint>

namespace dvor {

// The hourly table of the calculation: index 0 to 24 is the calculation hour (solar time).
using THourTable = std::array<Real6, 25>;

// The sun's position at one whole solar hour of the room's month.
struct TSunAtHour {
    Real6 Altitude; // radians
    Real6 Azimuth;  // radians, from north, clockwise
};

// Everything the hourly calculation keeps between its operations: the room's hour range and
// temperatures, the working values of sun and radiation, the facade and room tables and the
// results. One instance is owned by the application and passed by reference; the result
// windows and reports read it.
struct CalcState {
    // The room's calculation hours and their clock-hour shift.
    std::int32_t HourFrom = 0;
    std::int32_t HourTo = 0;
    bool SummerTime = false;
    std::uint8_t PeakHour = 1; // calculation hour found by the last MaxOfTable
    Real6 PollutionZ;          // atmosphere pollution coefficient of the room's month

    // Outdoor and indoor air temperature. Entries outside the calculation hours are stale.
    Real6 TeMax; // degrees C, daily maximum at solar time 15
    THourTable TeTable{};
    THourTable TiTable{};

    // Sun position and incidence, overwritten by each component for its own time.
    Real6 SunDeclination; // degrees
    Real6 SunAltitude;    // radians, negative below the horizon
    Real6 SunAzimuth;     // radians, from north, clockwise
    Real6 CosIncidence;   // on the current facade; negative when the sun is behind it

    // Radiation intensities of the last CalcRadiation, W/m2.
    Real6 DirectRad;
    Real6 DiffuseRad;

    // The outer wall of the current facade.
    Real6 WallNetArea; // m2, not clamped
    Real6 SolAirMean;  // degrees C

    // The tables of the current facade and its maximum.
    THourTable FacadeQor{};
    THourTable FacadeQok{};
    THourTable FacadeQsk{};
    THourTable FacadeQcelk{};
    Real6 FacadeMaxLoad;
    std::uint8_t FacadeMaxHour = 0; // clock hour

    // The room: sums of the facades added, internal loads and the total.
    THourTable RoomQor{};
    THourTable RoomQok{};
    THourTable RoomQsk{};
    THourTable RoomQvnitr{};
    THourTable RoomQcelk{};
    THourTable PersonsQ{};
    THourTable LightQ{};
    THourTable TechQ{};
    THourTable OtherQ{};

    // Room results and the accumulation.
    Real6 PersonHeat; // W per person at the indoor temperature
    bool AccumulationOn = false;
    Real6 QorSum;
    Real6 AccumReduction;
    Real6 DesignLoad;
    std::uint8_t DesignHour = 0; // clock hour after CalcRoomResults
    Real6 RoomMaxLoad;
    std::uint8_t RoomMaxHour = 0; // clock hour

    // The sun at the whole solar hours 0 to 24 for SunHoursDeclination. Both the windows and
    // the wall's daily mean ask for these times; they depend on the month alone, so they are
    // computed once and reused. A change of declination refills them.
    std::array<TSunAtHour, 25> SunHours{};
    Real6 SunHoursDeclination;
    bool SunHoursValid = false;
};

} // namespace dvor
