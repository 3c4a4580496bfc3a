/*
 * Runs a project's rooms with their air kept, makes the systems' report from the sums of that run,
 * and draws from the report a chart for each system and one for the building.
 */
#include "study/ProjectAir.h"

#include "reports/ReportText.h"

namespace dvor {

ProjectAir AirOfProject(const Project& project, const TParameters& parameters,
                        const std::optional<std::vector<int>>& months, unsigned threads) {
    ProjectMonthsRun run{months, threads};
    run.air = AirWork::Kept;
    ProjectAir air;
    air.months = CalculateProjectMonths(project, parameters, run);
    air.systems = MakeSystemsReport(air.months.systems, project);
    return air;
}

LoadChart SystemPeakMonthChart(const TJobData& job, const SystemLoad& system) {
    std::vector<double> hours(24, 0.0);
    // The month's table counts hours from 1 and the chart's from 0, so the total of hour 14 lands
    // in hours[13]. Without a month equal to the peak month the chart keeps its 24 zeros.
    for (const SystemMonth& m : system.months)
        if (m.month == system.peakMonth)
            for (std::size_t h = 1; h <= 24; ++h)
                hours[h - 1] = m.hours[h].total;
    Input titles;
    titles.Job = job;
    titles.Room.Month = system.peakMonth;
    LoadChart chart = BuildingHourChart(titles, hours, 1);
    chart.title = job.JobName;
    // With an empty job name the separator is left out too.
    chart.title += (chart.title.empty() ? "" : " - ") + system.name + " - " +
                   MonthName(system.peakMonth);
    chart.legend = {{true, ChartComponent::Qor, "celkem (citelna, vazana, venkovni vzduch)"}};
    return chart;
}

std::vector<LoadChart> SystemCharts(const TJobData& job, const SystemsReport& report) {
    std::vector<LoadChart> charts;
    for (const SystemReport& s : report.systems)
        charts.push_back(SystemPeakMonthChart(job, s.load));
    charts.push_back(SystemPeakMonthChart(job, report.building));
    return charts;
}

} // namespace dvor
