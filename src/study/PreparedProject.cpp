#include "study/PreparedProject.h"

#include "files/Configuration.h"
#include "files/ProjectFile.h"
#include "study/ProjectMonths.h"
#include "text/QuotedName.h"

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

std::variant<PreparedProject, std::vector<std::string>> PrepareProject(const ProjectRun& run) {
    ProjectReadResult read = ReadProjectFile(run.projectFile);
    if (!read.project) {
        // The reader names the file as given; standard error gets it quoted.
        const std::string prefix = run.projectFile + ": ";
        for (std::string& fault : read.faults)
            if (fault.starts_with(prefix))
                fault = QuotedName(run.projectFile) + ": " + fault.substr(prefix.size());
        return std::move(read.faults);
    }
    PreparedProject prepared{std::move(*read.project), {}};
    if (prepared.project.Parameters) {
        prepared.parameters = *prepared.project.Parameters;
    } else if (!ReadConfiguration(prepared.parameters, run.config,
                                  run.configNamed ? ConfigName::Named : ConfigName::Usual)
                    .result.Ok()) {
        return std::vector<std::string>{"CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"};
    }
    return prepared;
}

} // namespace dvor
