/*
 * Turns a building's load into two charts, the peaks of its months and the hourly course of its
 * peak month. The overloads taking a project only fetch the job for the titles and pass on to
 * those taking a job.
 */
#include "study/ProjectCharts.h"

namespace dvor {

namespace {

// A project without rooms gives an empty job, since front() must not be called on an empty vector.
TJobData FirstJob(const Project& project) {
    return project.Rooms.empty() ? TJobData{} : project.Rooms.front().Job;
}

} // namespace

LoadChart BuildingPeakMonthChart(const Project& project, const BuildingLoad& load) {
    return BuildingPeakMonthChart(FirstJob(project), load);
}

LoadChart BuildingPeakMonthChart(const TJobData& job, const BuildingLoad& load) {
    Input titles;
    titles.Job = job;
    titles.Room.Month = load.peakMonth;
    std::vector<double> hours(24, 0.0);
    // m.load is read from 1 to 24, so m.load[24] goes to hours[23].
    for (const BuildingMonth& m : load.months)
        if (m.month == load.peakMonth)
            for (std::size_t h = 1; h <= 24; ++h)
                hours[h - 1] = m.load[h];
    return BuildingHourChart(titles, hours, 1);
}

ProjectCharts ChartsOfBuilding(const Project& project, const BuildingLoad& load) {
    return ChartsOfBuilding(FirstJob(project), load);
}

ProjectCharts ChartsOfBuilding(const TJobData& job, const BuildingLoad& load) {
    std::vector<ChartMonth> peaks;
    for (const BuildingMonth& m : load.months)
        peaks.push_back({m.month, m.peakHour, {}, m.peakLoad});
    Input titles;
    titles.Job = job;
    ProjectCharts charts;
    charts.months = BuildingMonthChart(titles, peaks);
    charts.building = BuildingPeakMonthChart(job, load);
    return charts;
}

} // namespace dvor
