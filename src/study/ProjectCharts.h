#pragma once

#include "study/PreparedProject.h"
#include "reports/LoadChart.h"

namespace dvor {

// The charts of a project: the building's coincident peak of each month, and the building's
// hourly load in its peak month. The months are those of the run's sweep, or all twelve
// when it has none, since a chart of one month shows no course over the year.
struct ProjectCharts {
    LoadChart months;
    LoadChart building;
};

ProjectCharts MakeProjectCharts(const PreparedProject& prepared, const ProjectRun& run);

// The same charts of a building already added up, with the job of its first room.
ProjectCharts BuildingCharts(const BuildingLoad& load, const TJobData& job);

} // namespace dvor
