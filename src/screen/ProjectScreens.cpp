#include "screen/ProjectScreens.h"

#include "study/ProjectCharts.h"
#include "study/ProjectRooms.h"
#include "screen/ProjectWindows.h"
#include "help/HelpContexts.h"
#include "results/ChartView.h"
#include "results/ListWindow.h"
#include "term/Keys.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"

#include <algorithm>

namespace dvor {

namespace {

// The rows of the building's list above its chart: its header, twelve months and the key line.
constexpr int kBuildingListRows = 14;

} // namespace

void ProjectScreens::OpenRooms() {
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::ProjectRooms);
    const int focused = open ? open->List()->Focused() : 0;
    auto window = std::make_unique<TListWindow>(
        TListWindow::Kind::ProjectRooms, CentredWindow(program_, 76, 20), "Mistnosti projektu",
        ProjectRoomsContent(s_.project.project, s_.input.Parameters, s_.memory.projectRoom),
        std::vector<TListKey>{{Keys::kbEnter, cmProjectRoomOpen},
                              {Keys::kbIns, cmProjectRoomCopy},
                              {Keys::kbDel, cmProjectRoomDelete},
                              {Keys::F(4), cmProjectRoomFloorArea}},
        hcProjectRooms);
    if (auto* w = static_cast<TListWindow*>(ReplaceWindow(program_, open, std::move(window))))
        w->List()->FocusRow(focused);
}

void ProjectScreens::OpenBuilding() {
    if (s_.project.project.Rooms.empty()) {
        ui_.Error(WorkflowMessage::NoProjectRooms);
        return;
    }
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Building);
    const BuildingLoad building = BuildingMonths(s_.project.project, s_.input.Parameters);
    auto window = std::make_unique<TListWindow>(TListWindow::Kind::Building, WideWindow(program_),
                                                "Prehled budovy", BuildingContent(building),
                                                std::vector<TListKey>{}, hcBuildingOverview);
    FollowTheDesktop(*window);
    window->AddBelow(std::make_unique<TChartView>(TRect(0, 0, 1, 1),
                                                  BuildingPeakMonthChart(s_.project.project, building)),
                     kBuildingListRows);
    const int focused = open ? open->List()->Focused() : building.peakMonth - 1;
    if (auto* w = static_cast<TListWindow*>(ReplaceWindow(program_, open, std::move(window))))
        w->List()->FocusRow(focused);
}

void ProjectScreens::OpenImportSummary(const GbxmlSummary& summary) {
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::ImportSummary);
    const TRect bounds = WideWindow(program_);
    auto window =
        std::make_unique<TListWindow>(TListWindow::Kind::ImportSummary, bounds, "Vysledek importu",
                                      ImportSummaryContent(summary, bounds.b.x - bounds.a.x - 4),
                                      std::vector<TListKey>{}, hcImportSummary);
    ReplaceWindow(program_, open, std::move(window));
}

void ProjectScreens::Refresh() {
    TDeskTop& desk = *program_.DeskTop();
    if (TListWindow* w = FindListWindow(desk, TListWindow::Kind::ProjectRooms))
        w->List()->SetContent(
            ProjectRoomsContent(s_.project.project, s_.input.Parameters, s_.memory.projectRoom));
    if (TListWindow* w = FindListWindow(desk, TListWindow::Kind::Building)) {
        if (s_.project.project.Rooms.empty()) {
            desk.Delete(w);
        } else {
            const BuildingLoad building = BuildingMonths(s_.project.project, s_.input.Parameters);
            w->List()->SetContent(BuildingContent(building));
            if (auto* chart = dynamic_cast<TChartView*>(w->Below()))
                chart->SetChart(BuildingPeakMonthChart(s_.project.project, building));
        }
    }
}

bool ProjectScreens::HandleCommand(const TEvent& event) {
    if (event.what != evCommand) return false;
    const auto row = static_cast<std::size_t>(std::max(0, event.message.infoInt));
    switch (event.message.command) {
    case cmNewProject:
        commands_.NewProject();
        return true;
    case cmOpenProject:
        commands_.OpenProject();
        return true;
    case cmSaveProject:
        commands_.SaveProject();
        return true;
    case cmSaveProjectAs:
        commands_.SaveProjectAs();
        return true;
    case cmAddRoomToProject:
        commands_.AddRoom();
        return true;
    case cmProjectRooms:
        OpenRooms();
        return true;
    case cmBuildingOverview:
        OpenBuilding();
        return true;
    case cmProjectRoomOpen:
        commands_.OpenProjectRoom(row);
        return true;
    case cmProjectRoomDelete:
        commands_.DeleteProjectRoom(row);
        return true;
    case cmImportGbxml:
        if (const auto summary = commands_.ImportGbxml()) {
            OpenRooms();
            OpenImportSummary(*summary);
        }
        return true;
    case cmProjectRoomCopy:
        if (commands_.CopyProjectRoom(row))
            if (TListWindow* w =
                    FindListWindow(*program_.DeskTop(), TListWindow::Kind::ProjectRooms)) {
                w->List()->SetContent(ProjectRoomsContent(s_.project.project, s_.input.Parameters,
                                                          s_.memory.projectRoom));
                w->List()->FocusRow(static_cast<int>(row) + 1);
            }
        return true;
    case cmProjectRoomFloorArea:
        commands_.EditFloorArea(row);
        return true;
    case cmSaveProjectPdf:
        commands_.SaveProjectPdf();
        return true;
    default:
        return false;
    }
}

} // namespace dvor
