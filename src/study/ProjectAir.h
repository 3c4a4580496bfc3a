#pragma once

#include "reports/AirReports.h"
#include "reports/LoadChart.h"
#include "study/ProjectMonths.h"

#include <optional>
#include <vector>

namespace dvor {

// A project's outdoor air and systems over the months, for the screen and the documents: each
// room's air kept, and the systems' figures with their charts.

struct ProjectAir {
    ProjectMonths months; // with each room's air of its months
    SystemsReport systems;
};

// The rooms for the months (nothing: each room its own month), threads 0: all cores.
ProjectAir AirOfProject(const Project& project, const TParameters& parameters,
                        const std::optional<std::vector<int>>& months, unsigned threads);

// A system's total at each clock hour of its peak month, titled with the job, the system and
// the month.
LoadChart SystemPeakMonthChart(const TJobData& job, const SystemLoad& system);

// The charts of each system of the report, in its order, then the building's.
std::vector<LoadChart> SystemCharts(const TJobData& job, const SystemsReport& report);

} // namespace dvor
