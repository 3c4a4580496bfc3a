#pragma once

#include "calc/CalcState.h"
#include "calc/MonthTables.h"
#include "model/Input.h"
#include "model/Project.h"

#include <algorithm>
#include <cstdint>

namespace dvor {

// The driver of the calculation: the room's hour range and preparation, one element's tables
// over the calculation hours, and the maximum of a table.

// The room inputs' hours and their summer-time shift from the room's operating time and month.
void SetHourRange(const Input& input, CalcState& state);

// The room steps that precede every element: hour range, internal loads, the month's pollution
// coefficient and the sun's declination. The month's air and sky follow from them
// (MonthTablesOf).
void PrepareRoom(const Input& input, CalcState& state);

void ClearHourTable(THourTable& table);
void ClearFacadeTables(CalcState& state);
void ClearRoomTables(CalcState& state);

// The element in the records for a prepared room and its month: an outer facade (facade,
// window and outer wall) or the inner wall. Reads the room's inputs and the month only, so
// several rooms can be calculated at once. An outer wall takes its lagged day from laggedDay
// when it is given (LaggedDayOf for this wall and room), else from the room's inputs when they
// hold it, else works out its own.
ElementValues CalcElement(const Input& input, const RoomInputs& room, const MonthTables& month,
                          ElementKind kind, const TLaggedDay* laggedDay = nullptr);

// CalcElement into the room's current element, after the room keeps an outer wall's lagged day
// among its inputs for the walls after it.
void CalcFacade(const Input& input, CalcState& state, const MonthTables& month, ElementKind kind);
// The same with the outer wall's lagged day given, so the room keeps none of its own.
void CalcFacade(const Input& input, CalcState& state, const MonthTables& month, ElementKind kind,
                const TLaggedDay& laggedDay);
// The same with the month's tables worked out for this element alone.
void CalcFacade(const Input& input, CalcState& state, ElementKind kind);

// The maximum of a table over the calculation hours and its earliest hour (hour 1 when every
// entry is 0 or the range is empty).
TPeak MaxOfTable(const RoomInputs& room, const THourTable& table);
inline TPeak MaxOfTable(const CalcState& state, const THourTable& table) {
    return MaxOfTable(state.inputs, table);
}

// The calculation hours as the hourly loops run them: the low bytes of hourFrom and hourTo,
// counted upwards and limited to the 25 table entries (an empty range runs no hour).
inline int FirstHour(const RoomInputs& room) {
    return room.hourFrom & 0xFF;
}
inline int LastHour(const RoomInputs& room) {
    constexpr int kLastTableHour = 24;
    return std::min(room.hourTo & 0xFF, kLastTableHour);
}
inline int FirstHour(const CalcState& state) {
    return FirstHour(state.inputs);
}
inline int LastHour(const CalcState& state) {
    return LastHour(state.inputs);
}

// The clock hour of a calculation hour.
std::uint8_t ClockHour(const RoomInputs& room, CalcHour hour);
inline std::uint8_t ClockHour(const CalcState& state, CalcHour hour) {
    return ClockHour(state.inputs, hour);
}

} // namespace dvor
