#pragma once

#include "reports/LoadChart.h"
#include "study/PreparedProject.h"

#include <optional>
#include <vector>

namespace dvor {

// The charts of a project: the building's coincident peak of each month, and the building's
// hourly load in its peak month. The months are those of the run's sweep, or all twelve
// when it has none, since a chart of one month shows no course over the year.
struct ProjectCharts {
    LoadChart months;
    LoadChart building;
};

// Both charts of the building's load, titled with the first room's job; or with the job
// given, for a building added up from shards.
ProjectCharts ChartsOfBuilding(const Project& project, const BuildingLoad& load);
ProjectCharts ChartsOfBuilding(const TJobData& job, const BuildingLoad& load);

// The building's hourly load in its peak month, titled with the first room's job and the
// month: the chart on the screen and in the files.
LoadChart BuildingPeakMonthChart(const Project& project, const BuildingLoad& load);
LoadChart BuildingPeakMonthChart(const TJobData& job, const BuildingLoad& load);

} // namespace dvor
