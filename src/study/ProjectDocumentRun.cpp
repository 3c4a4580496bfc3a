#include "study/ProjectDocumentRun.h"

#include "calc/RoomSchedule.h"
#include "render/ProjectDocument.h"
#include "reports/DesignConditions.h"
#include "reports/DocumentText.h"
#include "reports/RoomSheet.h"
#include "study/ProjectCharts.h"
#include "study/ProjectMonths.h"
#include "study/VariantStudy.h"

namespace dvor {

std::string ProjectReportDocument(const PreparedProject& prepared,
                                  const std::optional<std::vector<int>>& asked, unsigned threads,
                                  const std::string& author, const DocumentDate& date) {
    const Project& project = prepared.project;
    const std::vector<int> swept = StudyMonths(asked);
    const ProjectMonths months =
        CalculateProjectMonths(project, prepared.parameters, {swept, threads});
    const ProjectCharts charts = ChartsOfBuilding(project, months.building);
    const RoomSchedule schedule = MakeRoomSchedule(project.Rooms, months.rooms);
    const DesignConditions conditions =
        MakeDesignConditions(project, prepared.parameters, months.rooms);
    const auto sheet = [&](std::size_t r) -> std::optional<RoomSheet> {
        if (r >= months.rooms.size()) return std::nullopt;
        return GoverningRoomSheet(project.Rooms[r], prepared.parameters, months.rooms[r]);
    };
    ProjectDocumentInput input{
        project, schedule,      conditions,      SweptMonths(months.rooms),
        sheet,   charts.months, charts.building, DocumentAuthor(author, project),
        date};
    // The variants over the same months.
    std::optional<VariantComparison> variants;
    if (!project.Variants.empty()) {
        auto compared = CompareVariants(project, prepared.parameters, {}, swept, threads);
        if (auto* c = std::get_if<VariantComparison>(&compared)) {
            variants = std::move(*c);
            input.variants = &*variants;
        } else {
            input.variantFaults = std::get<std::vector<std::string>>(std::move(compared));
        }
    }
    const DocumentFonts fonts;
    return ProjectReportPdf(input, fonts);
}

} // namespace dvor
