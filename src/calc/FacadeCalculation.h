#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

#include <cstdint>

namespace dvor {

// The driver of the calculation: the room's hour range and preparation, the four facade
// tables over the calculation hours, and the maximum of a table.

// HourFrom, HourTo and SummerTime from the room's operating time and month.
void SetHourRange(const Input& input, CalcState& state);

// The room steps that precede every facade: hour range, internal loads, pollution
// coefficient, outdoor and indoor temperature tables, sun declination.
void PrepareRoom(const Input& input, CalcState& state);

void ClearHourTable(THourTable& table);
void ClearFacadeTables(CalcState& state);
void ClearRoomTables(CalcState& state);

// The four facade tables over the calculation hours, an outer facade (facade, window and
// outer wall) when outerFacade is set, else the inner wall; then FacadeMaxLoad and its hour.
void CalcFacade(const Input& input, CalcState& state, bool outerFacade);

// One calculation hour of an outer facade: wall, window convection, window radiation, sum.
void CalcFacadeHour(const Input& input, CalcState& state, std::uint8_t hour);

// FacadeQcelk of one calculation hour.
void SumFacadeHour(CalcState& state, std::uint8_t hour);

// All calculation hours of the inner wall.
void CalcInnerWall(const Input& input, CalcState& state);

// The maximum of a table over the calculation hours; sets PeakHour to its earliest hour (1
// when every entry is 0 or the range is empty).
Real6 MaxOfTable(CalcState& state, const THourTable& table);

// The calculation hours as the hourly loops run them: the low bytes of HourFrom and HourTo,
// counted upwards and limited to the 25 table entries (an empty range runs no hour).
int FirstHour(const CalcState& state);
int LastHour(const CalcState& state);

// The clock hour of a calculation hour.
std::uint8_t ClockHour(const CalcState& state, std::uint8_t hour);

} // namespace dvor
