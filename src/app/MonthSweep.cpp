/*
 * Calculates the room for each of the twelve months, each time on a fresh copy of the input and a
 * new state, so no month affects another or the caller's input. It keeps the results and chart
 * data and picks the governing month.
 */
#include "app/MonthSweep.h"

#include <cstddef>

namespace dvor {

MonthSweep SweepMonths(const Input& input, const std::vector<KeptElement>& elements) {
    MonthSweep sweep;
    for (int m = 1; m <= 12; ++m) {
        Input scratch = input;
        scratch.Room.Month = m;
        if (!scratch.Parameters.ComputeInternalLoads()) ClearInternalLoads(scratch);
        CalcState calc;
        calc.AccumulationOn = HasAccumulation(scratch.Room);
        RoomFacades room;
        RebuildRoom(scratch, calc, room, elements);
        MonthResult& r = sweep.months[static_cast<std::size_t>(m - 1)];
        r.month = m;
        r.maxLoad = calc.RoomMaxLoad;
        r.maxHour = calc.RoomMaxHour;
        r.accumulation = calc.AccumulationOn;
        r.designLoad = calc.DesignLoad;
        r.designHour = calc.DesignHour;
        sweep.chart.push_back(ChartMonthOf(m, calc));
        const MonthResult& best = sweep.months[static_cast<std::size_t>(sweep.governing - 1)];
        // January is taken without comparison, and later months must be strictly higher, so a tie
        // keeps the earlier month: 500, 700, 700 gives month 2.
        if (m == 1 || r.DesignValue() > best.DesignValue()) sweep.governing = m;
    }
    return sweep;
}

} // namespace dvor
