#include "study/MonthSweep.h"

#include "study/ProjectMonths.h"
#include "model/RoomRecords.h"

#include <cstddef>

namespace dvor {

MonthSweep SweepMonths(const Input& input, const std::vector<RoomElement>& elements) {
    MonthSweep sweep;
    const ProjectRoom room = RoomOfInput(input, elements);
    const std::vector<int> months = StudyMonths(std::nullopt);
    // One room on the calling thread: its months come in order, each charted as it is done.
    ProjectMonthsRun run{months, 1};
    run.buildingSums = false;
    RoomPieceHooks hooks;
    hooks.month = [&](std::string&, std::size_t, const RoomResult& result) {
        sweep.chart.push_back(ChartMonthOf(months[sweep.chart.size()], result.calc));
    };
    const ProjectMonths swept = CalculateProjectMonths(OneRoom(room), input.Parameters, run, hooks);
    for (std::size_t m = 0; m < sweep.months.size(); ++m)
        sweep.months[m] = swept.rooms.front()[m];
    sweep.governing = sweep.months[GoverningMonth(sweep.months)].month;
    return sweep;
}

} // namespace dvor
