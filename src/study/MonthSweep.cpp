#include "study/MonthSweep.h"

#include "study/ProjectRooms.h"

#include <cstddef>

namespace dvor {

MonthSweep SweepMonths(const Input& input, const std::vector<RoomElement>& elements) {
    MonthSweep sweep;
    const ProjectRoom room = RoomOfInput(input, elements);
    std::vector<RoomMonth> months;
    for (int m = 1; m <= 12; ++m) {
        const RoomResult result =
            CalculateRoomForMonth(room, input.Parameters, m, KeepElements::No);
        const RoomMonth summary = SummariseRoomMonth(result);
        MonthResult& r = sweep.months[static_cast<std::size_t>(m - 1)];
        r.month = m;
        r.maxLoad = summary.maxLoad;
        r.maxHour = summary.maxHour;
        r.accumulation = summary.accumulation;
        r.designLoad = summary.designValue;
        r.designHour = summary.designHour;
        sweep.chart.push_back(ChartMonthOf(m, result.calc));
        months.push_back(summary);
    }
    sweep.governing = months[GoverningMonth(months)].month;
    return sweep;
}

} // namespace dvor
