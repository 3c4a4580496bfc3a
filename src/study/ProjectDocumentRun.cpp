/*
 * Calculates the project's rooms once over the chosen months and makes the sheets, charts,
 * schedule, conditions and systems' report from that one run, then sets them as a PDF. Variants,
 * when the project has some, are compared over the same months and given the rooms' months already
 * worked out.
 */
#include "study/ProjectDocumentRun.h"

#include "render/ProjectDocument.h"
#include "reports/DesignConditions.h"
#include "reports/DocumentText.h"
#include "reports/RoomSchedule.h"
#include "reports/RoomSheet.h"
#include "study/ProjectAir.h"
#include "study/ProjectCharts.h"
#include "study/ProjectMonths.h"
#include "study/VariantStudy.h"

#include <utility>

namespace dvor {

std::string ProjectReportDocument(const PreparedProject& prepared,
                                  const std::optional<std::vector<int>>& asked, unsigned threads,
                                  const std::string& author, const DocumentDate& date) {
    const Project& project = prepared.project;
    const std::vector<int> swept = StudyMonths(asked);
    ProjectMonthsRun monthsRun{swept, threads};
    monthsRun.air = AirWork::Kept;
    // Each room's sheet from its governing month as the run has it, made in the worker; the
    // document takes them one by one and lets each go once set.
    std::vector<std::optional<RoomSheet>> sheets(project.Rooms.size());
    RoomPieceHooks hooks;
    // Workers fill the sheets without a lock: the vector has its full size before the run starts,
    // and each room writes only the slot of its own index. Growing it during the run would break
    // this.
    hooks.governing = [&](std::string&, std::size_t r, const RoomResult& governing) {
        sheets[r] = MakeRoomSheet(project.Rooms[r], governing);
    };
    const ProjectMonths months =
        CalculateProjectMonths(project, prepared.parameters, monthsRun, hooks);
    const ProjectCharts charts = ChartsOfBuilding(project, months.building);
    const RoomSchedule schedule = MakeRoomSchedule(project.Rooms, months.rooms);
    const DesignConditions conditions =
        MakeDesignConditions(project, prepared.parameters, months.rooms);
    // The exchange leaves the slot empty, so a room's sheet can be taken once; a second request,
    // or an index past the end, gives nothing.
    const auto sheet = [&](std::size_t r) -> std::optional<RoomSheet> {
        if (r >= sheets.size()) return std::nullopt;
        return std::exchange(sheets[r], std::nullopt);
    };
    ProjectDocumentInput input{
        project, schedule,      conditions,      SweptMonths(months.rooms),
        sheet,   charts.months, charts.building, DocumentAuthor(author, project),
        date};
    const SystemsReport systems = MakeSystemsReport(months.systems, project);
    input.air = months.air;
    // The input holds only a pointer, so the report has to live until the PDF is made.
    input.systems = &systems;
    input.systemCharts =
        SystemCharts(project.Rooms.empty() ? TJobData{} : project.Rooms.front().Job, systems);
    // The variants over the same months.
    std::optional<VariantComparison> variants;
    if (!project.Variants.empty()) {
        auto compared =
            CompareVariants(project, prepared.parameters, {}, swept, threads, &months.rooms);
        if (auto* c = std::get_if<VariantComparison>(&compared)) {
            variants = std::move(*c);
            // This points into the optional declared outside the block, which therefore outlives
            // the block.
            input.variants = &*variants;
        } else {
            // A failed comparison does not stop the report; its faults go into the input instead.
            input.variantFaults = std::get<std::vector<std::string>>(std::move(compared));
        }
    }
    const DocumentFonts fonts;
    return ProjectReportPdf(input, fonts);
}

} // namespace dvor
