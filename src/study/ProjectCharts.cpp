#include "study/ProjectCharts.h"

#include "calc/OrderedParallel.h"

namespace dvor {

ProjectCharts MakeProjectCharts(const PreparedProject& prepared, const ProjectRun& run) {
    std::vector<int> monthList;
    if (run.months)
        monthList = *run.months;
    else
        for (int m = 1; m <= 12; ++m)
            monthList.push_back(m);

    const std::vector<ProjectRoom>& rooms = prepared.project.Rooms;
    std::vector<std::vector<RoomMonth>> months(rooms.size());
    OrderedParallel(
        rooms.size(), run.threads == 0 ? AllCores() : run.threads,
        [&](std::size_t i) {
            std::vector<RoomMonth> room;
            for (const int m : monthList)
                room.push_back(SummariseRoomMonth(
                    CalculateRoomForMonth(rooms[i], prepared.parameters, m, KeepElements::No)));
            return room;
        },
        [&](std::size_t i, std::vector<RoomMonth>&& room) {
            months[i] = std::move(room);
            return true;
        });
    return BuildingCharts(CoincidentLoad(months), rooms.empty() ? TJobData{} : rooms.front().Job);
}

ProjectCharts BuildingCharts(const BuildingLoad& load, const TJobData& job) {
    Input titles;
    titles.Job = job;
    std::vector<ChartMonth> peaks;
    for (const BuildingMonth& m : load.months)
        peaks.push_back({m.month, m.peakHour, {}, m.peakLoad});
    ProjectCharts charts;
    charts.months = BuildingMonthChart(titles, peaks);

    titles.Room.Month = load.peakMonth;
    std::vector<double> hours(24, 0.0);
    for (const BuildingMonth& m : load.months)
        if (m.month == load.peakMonth)
            for (std::size_t h = 1; h <= 24; ++h)
                hours[h - 1] = m.load[h];
    charts.building = BuildingHourChart(titles, hours, 1);
    return charts;
}

} // namespace dvor
