#pragma once

#include "calc/CalcValues.h"
#include "calc/ElementBreakdown.h"
#include "model/Real6.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace dvor {

// The state of a room's calculation in three parts: what the room gives each of its elements
// (its hours, the month's sun and pollution), the values of one element, and the room's totals.
// The month's air and sky are values of their own (MonthTables), worked out once for a room and
// month. An element's calculation only reads the room's inputs, so several rooms may be computed
// at once, each with its own state.

// The room's inputs to each element: its calculation hours and their clock-hour shift, the
// month's pollution and the sun's declination, and the lagged days its walls share.
struct RoomInputs {
    std::int32_t hourFrom = 0;
    std::int32_t hourTo = 0;
    bool summerTime = false;
    Real6 pollution;      // the month's pollution coefficient of the atmosphere, 1 (clean) to 9
    Real6 sunDeclination; // degrees, the sun's declination in the room's month
    // The sun and outdoor air at the lagged times of the last few time lags of the room's walls,
    // which walls of one thickness share; an outer wall adds its own. An entry never changes
    // once made, so copies of the state share it.
    static constexpr std::size_t kLaggedDays = 16;
    std::array<std::shared_ptr<const TLaggedDay>, kLaggedDays> laggedDays{};
    std::size_t nextLaggedDay = 0; // the entry the next time lag replaces
};

// One element's values: its four hourly tables, the values they were filled from, and the
// maximum of its total. Entries outside the calculation hours are 0.
struct ElementValues {
    THourTable qor{};   // sun through the windows, W
    THourTable qok{};   // conduction through the windows, W
    THourTable qsk{};   // the outer or inner wall, W
    THourTable qcelk{}; // the element's total, W
    TElementBreakdown breakdown;
    Real6 maxLoad;
    std::uint8_t maxHour = 0; // clock hour
};

// The room's totals: the sums of the elements added, the internal loads, the total and the
// results with the accumulation.
struct RoomSums {
    THourTable qor{};     // sun through windows, W
    THourTable qok{};     // conduction through windows, W
    THourTable qsk{};     // walls, outer and inner, W
    THourTable qvnitr{};  // internal loads, W
    THourTable qcelk{};   // total, W
    THourTable persons{}; // W, the persons' sensible heat
    THourTable light{};   // W, the lighting
    THourTable tech{};    // W, the technology
    THourTable other{};   // W, the other load
    Real6 personHeat;     // W per person at the indoor temperature
    bool accumulationOn = false;
    Real6 qorSum; // W h, the sun through the windows summed over the calculation hours
    TAccumulation accumulation; // of the last room results with accumulationOn
    Real6 accumReduction;       // W, what the room's mass takes up of the peak
    Real6 designLoad; // W, the room total at the sun's peak hour, the sun less accumReduction
    std::uint8_t designHour = 0; // clock hour of designLoad
    Real6 maxLoad;
    std::uint8_t maxHour = 0; // clock hour
};

// A room's whole state: its inputs, its current element and its totals. The screen owns one
// for the room it shows; the result windows and reports read it.
struct CalcState {
    RoomInputs inputs;
    ElementValues element;
    RoomSums room;
};

} // namespace dvor
