#include "study/ProjectDocumentRun.h"

#include "render/ProjectDocument.h"
#include "study/ProjectCharts.h"
#include "study/ProjectMonths.h"

namespace dvor {

std::string ProjectReportDocument(const PreparedProject& prepared, const ProjectRun& run,
                                  const std::string& author, const DocumentDate& date) {
    const Project& project = prepared.project;
    const ProjectMonths months =
        CalculateProjectMonths(project, prepared.parameters, {run.months, run.threads});
    const ProjectCharts charts = ChartsOfBuilding(project, months.building);
    const DocumentFonts fonts;
    return ProjectReportPdf({project, prepared.parameters, months.rooms, charts.months,
                             charts.building, DocumentAuthor(author, project), date},
                            fonts);
}

} // namespace dvor
