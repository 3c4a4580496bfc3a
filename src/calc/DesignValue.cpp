#include "calc/DesignValue.h"

#include "calc/FacadeCalculation.h"

#include <algorithm>
#include <cstddef>

namespace dvor {

namespace {

// The level the radiation is cut at, W: the peak less what the mass takes up of it.
double CutLevel(const CalcState& calc) {
    return calc.Accumulation.QorPeak - calc.Accumulation.Reduction;
}

} // namespace

double CutRadiation(const CalcState& calc, CalcHour hour) {
    const double qor = calc.RoomQor[hour];
    if (!calc.AccumulationOn) return qor;
    return std::min(qor, CutLevel(calc));
}

bool RadiationCutAt(const CalcState& calc, CalcHour hour) {
    return calc.AccumulationOn && calc.RoomQor[hour] > CutLevel(calc);
}

double CutTotal(const CalcState& calc, CalcHour hour) {
    if (!calc.AccumulationOn) return calc.RoomQcelk[hour];
    // Added as the design load at the radiation peak is, and held as a table entry is, so that
    // at the peak's hour the two agree to the bit.
    return Real6(((calc.RoomQok[hour] + CutRadiation(calc, hour)) + calc.RoomQsk[hour]) +
                 calc.RoomQvnitr[hour]);
}

DesignPoint RoomDesignValue(const CalcState& calc) {
    if (!calc.AccumulationOn) return {calc.RoomMaxLoad, calc.RoomMaxHour};
    DesignPoint best;
    bool found = false;
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h) {
        const auto hour = static_cast<CalcHour>(h);
        const double total = CutTotal(calc, hour);
        if (found && !(total > best.value)) continue; // the earliest hour keeps a tie
        best = {total, ClockHour(calc, hour)};
        found = true;
    }
    return found ? best : DesignPoint{calc.RoomMaxLoad, calc.RoomMaxHour};
}

} // namespace dvor
