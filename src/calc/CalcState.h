#pragma once

#include "calc/CalcValues.h"
#include "calc/ElementBreakdown.h"
#include "model/Real6.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace dvor {

// The room's side of the calculation: its hour range, its month's pollution and declination,
// the tables of the current element and of the room, and the results. The month's air and
// sky are values of their own (MonthTables), worked out once for a room and month. The element
// calculation only reads it (several rooms may be computed at once, each with its own CalcState); the room
// steps PrepareRoom, CalcFacade and AddFacadeToRoom write it. One instance is owned by the
// application and passed by reference; the result windows and reports read it.
struct CalcState {
    // The room's calculation hours and their clock-hour shift.
    std::int32_t HourFrom = 0;
    std::int32_t HourTo = 0;
    bool SummerTime = false;
    Real6 PollutionZ; // the month's pollution coefficient of the atmosphere, 1 (clean) to 9

    Real6 SunDeclination; // degrees, the sun's declination in the room's month
    // The sun and outdoor air at the lagged times of the last few time lags of the room's walls,
    // which walls of one thickness share; CalcFacade adds the current wall's. An entry never
    // changes once made, so copies of the state share it.
    static constexpr std::size_t kLaggedDays = 16;
    std::array<std::shared_ptr<const TLaggedDay>, kLaggedDays> LaggedDays{};
    std::size_t NextLaggedDay = 0; // the entry the next time lag replaces

    // The tables of the current element, the values they were filled from, and the maximum.
    THourTable FacadeQor{};   // sun through the windows, W
    THourTable FacadeQok{};   // conduction through the windows, W
    THourTable FacadeQsk{};   // the outer or inner wall, W
    THourTable FacadeQcelk{}; // the element's total, W
    TElementBreakdown FacadeBreakdown;
    Real6 FacadeMaxLoad;
    std::uint8_t FacadeMaxHour = 0; // clock hour

    // The room: sums of the elements added, internal loads and the total.
    THourTable RoomQor{};    // sun through windows, W
    THourTable RoomQok{};    // conduction through windows, W
    THourTable RoomQsk{};    // walls, outer and inner, W
    THourTable RoomQvnitr{}; // internal loads, W
    THourTable RoomQcelk{};  // total, W
    THourTable PersonsQ{}; // W, the persons' sensible heat
    THourTable LightQ{};   // W, the lighting
    THourTable TechQ{};    // W, the technology
    THourTable OtherQ{};   // W, the other load
    // Room results and the accumulation.
    Real6 PersonHeat; // W per person at the indoor temperature
    bool AccumulationOn = false;
    Real6 QorSum; // W h, the sun through the windows summed over the calculation hours
    TAccumulation Accumulation; // of the last CalcRoomResults with AccumulationOn
    Real6 AccumReduction; // W, what the room's mass takes up of the peak
    Real6 DesignLoad;     // W, the room total at the sun's peak hour, the sun less AccumReduction
    std::uint8_t DesignHour = 0; // clock hour of DesignLoad
    Real6 RoomMaxLoad;
    std::uint8_t RoomMaxHour = 0; // clock hour
};

} // namespace dvor
