#include "study/ProjectCharts.h"

#include "study/ProjectMonths.h"

namespace dvor {

namespace {

Input Titles(const Project& project) {
    Input titles;
    if (!project.Rooms.empty()) titles.Job = project.Rooms.front().Job;
    return titles;
}

} // namespace

LoadChart BuildingPeakMonthChart(const Project& project, const BuildingLoad& load) {
    Input titles = Titles(project);
    titles.Room.Month = load.peakMonth;
    std::vector<double> hours(24, 0.0);
    for (const BuildingMonth& m : load.months)
        if (m.month == load.peakMonth)
            for (std::size_t h = 1; h <= 24; ++h)
                hours[h - 1] = m.load[h];
    return BuildingHourChart(titles, hours, 1);
}

ProjectCharts ChartsOfBuilding(const Project& project, const BuildingLoad& load) {
    std::vector<ChartMonth> peaks;
    for (const BuildingMonth& m : load.months)
        peaks.push_back({m.month, m.peakHour, {}, m.peakLoad});
    ProjectCharts charts;
    charts.months = BuildingMonthChart(Titles(project), peaks);
    charts.building = BuildingPeakMonthChart(project, load);
    return charts;
}

ProjectCharts MakeProjectCharts(const PreparedProject& prepared, const ProjectRun& run) {
    const ProjectMonths months = CalculateProjectMonths(
        prepared.project, prepared.parameters, {run.months ? *run.months : AllMonths(), run.threads});
    return ChartsOfBuilding(prepared.project, months.building);
}

} // namespace dvor
