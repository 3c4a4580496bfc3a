#include "calc/DesignValue.h"

#include "calc/FacadeCalculation.h"

#include <algorithm>
#include <cstddef>

namespace dvor {

namespace {

// The level the radiation is cut at, W: the peak less what the mass takes up of it.
double CutLevel(const CalcState& calc) {
    return calc.room.accumulation.QorPeak - calc.room.accumulation.Reduction;
}

} // namespace

double CutRadiation(const CalcState& calc, CalcHour hour) {
    const double qor = calc.room.qor[hour];
    if (!calc.room.accumulationOn) return qor;
    return std::min(qor, CutLevel(calc));
}

bool RadiationCutAt(const CalcState& calc, CalcHour hour) {
    return calc.room.accumulationOn && calc.room.qor[hour] > CutLevel(calc);
}

double CutTotal(const CalcState& calc, CalcHour hour) {
    if (!calc.room.accumulationOn) return calc.room.qcelk[hour];
    // Added as the design load at the radiation peak is, and held as a table entry is, so that
    // at the peak's hour the two agree to the bit.
    return Real6(((calc.room.qok[hour] + CutRadiation(calc, hour)) + calc.room.qsk[hour]) +
                 calc.room.qvnitr[hour]);
}

DesignPoint RoomDesignValue(const CalcState& calc) {
    if (!calc.room.accumulationOn) return {calc.room.maxLoad, calc.room.maxHour};
    DesignPoint best;
    bool found = false;
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h) {
        const auto hour = static_cast<CalcHour>(h);
        const double total = CutTotal(calc, hour);
        if (found && !(total > best.value)) continue; // the earliest hour keeps a tie
        best = {total, ClockHour(calc, hour)};
        found = true;
    }
    return found ? best : DesignPoint{calc.room.maxLoad, calc.room.maxHour};
}

} // namespace dvor
