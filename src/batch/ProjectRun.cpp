/*
 * Picks the months a run calculates: Room, Facades and All keep run.months as asked, other kinds
 * go through StudyMonths.
 */
#include "batch/ProjectRun.h"

#include "study/ProjectMonths.h"

namespace dvor {

std::optional<std::vector<int>> MonthsOfRun(const ProjectRun& run) {
    switch (run.report) {
    case ReportKind::Room:
    case ReportKind::Facades:
    case ReportKind::All:
        return run.months;
    default:
        return StudyMonths(run.months);
    }
}

} // namespace dvor
