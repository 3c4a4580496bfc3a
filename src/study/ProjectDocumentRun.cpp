#include "study/ProjectDocumentRun.h"

#include "calc/OrderedParallel.h"
#include "render/ProjectDocument.h"
#include "study/ProjectCharts.h"

namespace dvor {

std::vector<std::vector<RoomMonth>> RunRoomMonths(const PreparedProject& prepared,
                                                  const ProjectRun& run) {
    const std::vector<ProjectRoom>& rooms = prepared.project.Rooms;
    std::vector<std::vector<RoomMonth>> months(rooms.size());
    OrderedParallel(
        rooms.size(), run.threads == 0 ? AllCores() : run.threads,
        [&](std::size_t i) {
            std::vector<RoomMonth> room;
            for (const int m : run.months ? *run.months : std::vector<int>{rooms[i].Room.Month})
                room.push_back(SummariseRoomMonth(
                    CalculateRoomForMonth(rooms[i], prepared.parameters, m, KeepElements::No)));
            return room;
        },
        [&](std::size_t i, std::vector<RoomMonth>&& room) {
            months[i] = std::move(room);
            return true;
        });
    return months;
}

std::string ProjectReportDocument(const PreparedProject& prepared, const ProjectRun& run,
                                  const std::string& author, const DocumentDate& date) {
    const Project& project = prepared.project;
    const std::vector<std::vector<RoomMonth>> months = RunRoomMonths(prepared, run);
    const ProjectCharts charts = BuildingCharts(
        CoincidentLoad(months), project.Rooms.empty() ? TJobData{} : project.Rooms.front().Job);
    const DocumentFonts fonts;
    return ProjectReportPdf({project, prepared.parameters, months, charts.months, charts.building,
                             DocumentAuthor(author, project), date},
                            fonts);
}

} // namespace dvor
