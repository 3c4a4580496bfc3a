#include "batch/ProjectRun.h"

#include "study/ProjectMonths.h"

namespace dvor {

std::optional<std::vector<int>> MonthsOfRun(const ProjectRun& run) {
    switch (run.report) {
    case ReportKind::Room:
    case ReportKind::Facades:
    case ReportKind::All:
    // The rooms' air is a report of each room; the systems add their rooms' own months, as
    // their report and its PDF always have.
    case ReportKind::Air:
    case ReportKind::Systems:
        return run.months;
    default:
        return StudyMonths(run.months);
    }
}

} // namespace dvor
