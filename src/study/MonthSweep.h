#pragma once

#include "study/RoomMemory.h"
#include "reports/LoadChart.h"

#include <array>
#include <string>

namespace dvor {

// The room over the twelve months: only the month changes, the summer-time shift, pollution,
// outdoor temperature and declination follow it.
struct MonthResult {
    int month = 0;
    double maxLoad = 0.0;
    int maxHour = 0; // clock hour
    bool accumulation = false;
    double designLoad = 0.0;
    int designHour = 0; // clock hour
    // The design load when the accumulation applies, else the maximum.
    double DesignValue() const { return accumulation ? designLoad : maxLoad; }
};

struct MonthSweep {
    std::array<MonthResult, 12> months{};
    int governing = 1; // the month of the largest design value, the earliest of a tie
    // Each month's components at its maximum hour, for the month chart.
    std::vector<ChartMonth> chart;
};

MonthSweep SweepMonths(const Input& input, const std::vector<RoomElement>& elements);

} // namespace dvor
