#pragma once

#include "calc/CalcState.h"
#include "calc/CalcValues.h"

namespace dvor {

// The value a room is sized for, from the room's own hourly tables after CalcRoomResults.
//
// Without accumulation it is the room maximum. With accumulation the surrounding mass takes up
// the top of the radiation peak only: the radiation is cut at the peak less the reduction at
// every operating hour, while the other hours' walls, windows and internal loads stay as they
// are. The design value is then the largest of these hourly totals, so it is never below the
// room's design load (its total at the radiation peak's hour) and, with no reduction, it is the
// room maximum.

// The design value and its clock hour, the earliest hour that reaches it.
struct DesignPoint {
    double value = 0.0; // W
    int hour = 0;       // clock hour
};

DesignPoint RoomDesignValue(const CalcState& calc);

// The radiation through the windows at a calculation hour as the design value counts it, W:
// RoomQor cut at the peak less the reduction when the accumulation applies, else RoomQor.
double CutRadiation(const CalcState& calc, CalcHour hour);

// The room's total at a calculation hour with the radiation cut, W:
// Qok + cut Qor + Qsk + Qvnitr, added in this order; RoomQcelk without accumulation.
double CutTotal(const CalcState& calc, CalcHour hour);

// Whether the cut takes something off the radiation at the hour.
bool RadiationCutAt(const CalcState& calc, CalcHour hour);

} // namespace dvor
