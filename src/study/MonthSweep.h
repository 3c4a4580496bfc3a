#pragma once

#include "study/RoomMemory.h"
#include "calc/ProjectCalculation.h"
#include "reports/LoadChart.h"

#include <array>
#include <string>

namespace dvor {

// The room over the twelve months: only the month changes, the summer-time shift, pollution,
// outdoor temperature and declination follow it. Each month as the project's rooms keep it.
struct MonthSweep {
    std::array<RoomMonth, 12> months{};
    int governing = 1; // the month of the largest design value, the earliest of a tie
    // Each month's components at its maximum hour, for the month chart.
    std::vector<ChartMonth> chart;
};

MonthSweep SweepMonths(const Input& input, const std::vector<RoomElement>& elements);

} // namespace dvor
