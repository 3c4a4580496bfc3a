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

// HourFrom, HourTo and SummerTime from the room's operating time and month.
void SetHourRange(const Input& input, CalcState& state);

// The room steps that precede every element: hour range, internal loads, the month's pollution
// coefficient and the sun's declination. The month's air and sky follow from them
// (MonthTablesOf).
void PrepareRoom(const Input& input, CalcState& state);

void ClearHourTable(THourTable& table);
void ClearFacadeTables(CalcState& state);
void ClearRoomTables(CalcState& state);

// One element's four tables, the values they were filled from, and the maximum of its total.
// Entries outside the calculation hours are 0.
struct TElementResult {
    THourTable Qor{};
    THourTable Qok{};
    THourTable Qsk{};
    THourTable Qcelk{};
    TElementBreakdown Breakdown;
    TPeak Max;
};

// The element in the records for a prepared room and its month: an outer facade (facade,
// window and outer wall) or the inner wall. Reads the room and the month only, so several
// rooms can be calculated at once.
TElementResult CalcElement(const Input& input, const CalcState& room, const MonthTables& month,
                           ElementKind kind);

// CalcElement into the room's current element: its tables over the calculation hours (the
// other entries, and a table of a part the element lacks, keep what they held), its
// breakdown, FacadeMaxLoad and FacadeMaxHour.
// An outer facade's wall adds its lagged day to the room's first, for the walls after it.
void CalcFacade(const Input& input, CalcState& state, const MonthTables& month, ElementKind kind);
// The same with the outer wall's lagged day given (LaggedDayOf for this wall and room), so the
// room keeps none of its own.
void CalcFacade(const Input& input, CalcState& state, const MonthTables& month, ElementKind kind,
                const TLaggedDay& laggedDay);
// The same with the month's tables worked out for this element alone.
void CalcFacade(const Input& input, CalcState& state, ElementKind kind);

// The maximum of a table over the calculation hours and its earliest hour (hour 1 when every
// entry is 0 or the range is empty).
TPeak MaxOfTable(const CalcState& state, const THourTable& table);

// The calculation hours as the hourly loops run them: the low bytes of HourFrom and HourTo,
// counted upwards and limited to the 25 table entries (an empty range runs no hour).
inline int FirstHour(const CalcState& state) {
    return state.HourFrom & 0xFF;
}
inline int LastHour(const CalcState& state) {
    constexpr int kLastTableHour = 24;
    return std::min(state.HourTo & 0xFF, kLastTableHour);
}

// The clock hour of a calculation hour.
std::uint8_t ClockHour(const CalcState& state, CalcHour hour);

} // namespace dvor
