#include "study/MonthSweep.h"

#include "study/ProjectRooms.h"

#include <cstddef>

namespace dvor {

MonthSweep SweepMonths(const Input& input, const std::vector<RoomElement>& elements) {
    MonthSweep sweep;
    const ProjectRoom room = RoomOfInput(input, elements);
    for (int m = 1; m <= 12; ++m) {
        const RoomResult result = CalculateRoom(room, input.Parameters, m, KeepElements::No);
        sweep.months[static_cast<std::size_t>(m - 1)] = SummariseRoomMonth(result);
        sweep.chart.push_back(ChartMonthOf(m, result.calc));
    }
    sweep.governing = sweep.months[GoverningMonth(sweep.months)].month;
    return sweep;
}

} // namespace dvor
