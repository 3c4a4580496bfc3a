/*
 * Turns the commands of the project menu and of the project's windows into calls on the project's
 * commands, and shows the results in list windows on the desktop. HandleCommand is the way in: it
 * takes the row from the event, runs the command and, where needed, opens or refills windows. Each
 * Open method looks for a window of its kind, builds a new one from the session's project and
 * hands both to ReplaceWindow. The monthly results of the rooms and the building are shared
 * through Kept(), while the air window calculates its own. Refresh keeps up the rooms and building
 * windows, RefreshSystems the two windows of the systems.
 */
#include "screen/ProjectScreens.h"

#include "help/HelpContexts.h"
#include "results/ChartView.h"
#include "results/ListWindow.h"
#include "screen/AirWindows.h"
#include "screen/ProjectWindows.h"
#include "study/ProjectAir.h"
#include "study/ProjectCharts.h"
#include "study/ProjectMonths.h"
#include "term/Keys.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"

#include <algorithm>

namespace dvor {

namespace {

// The rows of the building's list above its chart: its header, twelve months and the key line.
constexpr int kBuildingListRows = 14;

} // namespace

// Follow runs before the results are handed out, so a caller reads months that match the present
// project and parameters. The result is a reference into the session, not a copy; fetch it again
// after the project changes rather than holding on to it.
const KeptProjectMonths& ProjectScreens::Kept() {
    s_.projectMonths.Follow(s_.project.project, s_.input.Parameters);
    return s_.projectMonths;
}

void ProjectScreens::OpenRooms() {
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::ProjectRooms);
    // The focused row is read before ReplaceWindow gets the old window, and set again on the new
    // one, so opening the list a second time keeps the user's place. Without an open window the
    // list starts at row 0.
    const int focused = open ? open->List()->Focused() : 0;
    auto window = std::make_unique<TListWindow>(
        TListWindow::Kind::ProjectRooms, CentredWindow(program_, 76, 20), "Mistnosti projektu",
        ProjectRoomsContent(s_.project.project, Kept().Rooms(), s_.memory.projectRoom),
        std::vector<TListKey>{{Keys::kbEnter, cmProjectRoomOpen},
                              {Keys::kbIns, cmProjectRoomCopy},
                              {Keys::kbDel, cmProjectRoomDelete},
                              {Keys::F(4), cmProjectRoomFloorArea},
                              {Keys::F(6), cmProjectRoomAir},
                              {Keys::F(7), cmProjectRoomSystem}},
        hcProjectRooms);
    if (auto* w = static_cast<TListWindow*>(ReplaceWindow(program_, open, std::move(window))))
        w->List()->FocusRow(focused);
}

void ProjectScreens::OpenBuilding() {
    // A building without rooms has no peak to draw, so the user gets a message and a window that
    // is already open stays as it is.
    if (s_.project.project.Rooms.empty()) {
        ui_.Error(WorkflowMessage::NoProjectRooms);
        return;
    }
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Building);
    const BuildingLoad& building = Kept().Building();
    auto window = std::make_unique<TListWindow>(TListWindow::Kind::Building, WideWindow(program_),
                                                "Prehled budovy", BuildingContent(building),
                                                std::vector<TListKey>{}, hcBuildingOverview);
    FollowTheDesktop(*window);
    window->AddBelow(std::make_unique<TChartView>(TRect(0, 0, 1, 1),
                                                  BuildingPeakMonthChart(s_.project.project, building)),
                     kBuildingListRows);
    // The months are the first rows of the list, so a 1-based month number less one is its row:
    // peak month 7 focuses row 6. A window already open keeps its own row instead, which may lie
    // in the hourly rows below the months.
    const int focused = open ? open->List()->Focused() : building.peakMonth - 1;
    if (auto* w = static_cast<TListWindow*>(ReplaceWindow(program_, open, std::move(window))))
        w->List()->FocusRow(focused);
}

// The list is built from the project alone, without the monthly results, so Kept() is not needed
// here.
void ProjectScreens::OpenSystems() {
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Systems);
    const int focused = open ? open->List()->Focused() : 0;
    auto window = std::make_unique<TListWindow>(
        TListWindow::Kind::Systems, WideWindow(program_), "Systemy", SystemsContent(s_.project.project),
        std::vector<TListKey>{{Keys::kbEnter, cmSystemRename},
                              {Keys::kbDel, cmSystemDelete},
                              {Keys::F(4), cmProjectAirParameters}},
        hcBuildingOverview);
    if (auto* w = static_cast<TListWindow*>(ReplaceWindow(program_, open, std::move(window))))
        w->List()->FocusRow(focused);
}

// Also serves Enter in its own window: the window is built anew with the chart of the chosen row.
// The check for rooms has to come first, because the job's data for the charts are read from the
// first room.
void ProjectScreens::OpenAirSystems(std::size_t chartRow) {
    if (s_.project.project.Rooms.empty()) {
        ui_.Error(WorkflowMessage::NoProjectRooms);
        return;
    }
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::AirSystems);
    const Project& project = s_.project.project;
    // Over the twelve months, as the building's overview.
    const ProjectAir air = AirOfProject(project, s_.input.Parameters, StudyMonths(std::nullopt), 0);
    const std::vector<LoadChart> charts = SystemCharts(project.Rooms.front().Job, air.systems);
    // A row past the last chart falls back to the last one: with three charts, row 5 shows chart
    // 2.
    const std::size_t shown = std::min(chartRow, charts.size() - 1);
    auto window = std::make_unique<TListWindow>(
        TListWindow::Kind::AirSystems, WideWindow(program_), "Vzduch a systemy",
        AirSystemsContent(air.systems), std::vector<TListKey>{{Keys::kbEnter, cmAirSystemChart}},
        hcBuildingOverview);
    FollowTheDesktop(*window);
    // The list's share of the window grows with the number of charts, but stops at eight so that
    // the chart below keeps its room: two charts give 5 rows, twelve give 11.
    const int listRows = static_cast<int>(std::min<std::size_t>(charts.size(), 8)) + 3;
    window->AddBelow(std::make_unique<TChartView>(TRect(0, 0, 1, 1), charts[shown]), listRows);
    // The focus goes to the row whose chart is drawn, not to the old window's row, so list and
    // chart agree.
    if (auto* w = static_cast<TListWindow*>(ReplaceWindow(program_, open, std::move(window))))
        w->List()->FocusRow(static_cast<int>(shown));
}

void ProjectScreens::OpenImportSummary(const GbxmlSummary& summary) {
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::ImportSummary);
    const TRect bounds = WideWindow(program_);
    // The text is wrapped once, while the content is built, so the bounds must be known before the
    // window exists. The wrap width is the window's width less 4: a window 80 wide gives rows of
    // 76.
    TListContent content = ImportSummaryContent(summary, bounds.b.x - bounds.a.x - 4);
    // Replaces the footer set by ImportSummaryContent with one that also offers F2 for saving.
    content.footer = "Sipky a PgUp/PgDn listovani  F2 ulozit  Esc zavrit";
    auto window =
        std::make_unique<TListWindow>(TListWindow::Kind::ImportSummary, bounds, "Vysledek importu",
                                      std::move(content), std::vector<TListKey>{}, hcImportSummary);
    ReplaceWindow(program_, open, std::move(window));
}

// The systems list is refilled in place. The air window is built again, because its chart and the
// split between list and chart depend on the systems too; called without a row, it returns to the
// first system.
void ProjectScreens::RefreshSystems() {
    if (TListWindow* w = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Systems))
        w->List()->SetContent(SystemsContent(s_.project.project));
    if (FindListWindow(*program_.DeskTop(), TListWindow::Kind::AirSystems)) OpenAirSystems();
}

bool ProjectScreens::SummaryInFront() const {
    const TView* front = program_.DeskTop()->Current();
    // With nothing on the desktop the pointer is null, the cast gives null as well, and the answer
    // is false.
    const auto* list = dynamic_cast<const TListWindow*>(front);
    return list && list->ListKind() == TListWindow::Kind::ImportSummary;
}

// Refills windows that are open and opens none. The windows of the systems are left out, so a
// command that changes systems or air has to call RefreshSystems itself.
void ProjectScreens::Refresh() {
    TDeskTop& desk = *program_.DeskTop();
    if (TListWindow* w = FindListWindow(desk, TListWindow::Kind::ProjectRooms))
        w->List()->SetContent(
            ProjectRoomsContent(s_.project.project, Kept().Rooms(), s_.memory.projectRoom));
    if (TListWindow* w = FindListWindow(desk, TListWindow::Kind::Building)) {
        if (s_.project.project.Rooms.empty()) {
            // Once the last room is gone there is no building to show, so the window is closed
            // instead of refilled.
            desk.Delete(w);
        } else {
            const BuildingLoad& building = Kept().Building();
            w->List()->SetContent(BuildingContent(building));
            if (auto* chart = dynamic_cast<TChartView*>(w->Below()))
                chart->SetChart(BuildingPeakMonthChart(s_.project.project, building));
        }
    }
}

void ProjectScreens::CloseFollowing() {
    TDeskTop& desk = *program_.DeskTop();
    for (const TListWindow::Kind kind :
         {TListWindow::Kind::ProjectRooms, TListWindow::Kind::Building})
        if (TListWindow* w = FindListWindow(desk, kind)) desk.Delete(w);
}

// True means that the command belongs here, even when the user cancelled it or it failed; false
// leaves the event to the caller.
bool ProjectScreens::HandleCommand(const TEvent& event) {
    if (event.what != evCommand) return false;
    // A negative value is raised to 0 before the cast, since -1 would otherwise become a huge
    // index. There is no upper limit here, so the row may lie past the end of the project's rooms
    // or systems.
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
        // A cancelled or refused import gives no summary and opens nothing. After a successful one
        // the rooms come first and the summary last, and only then is the command that reopens the
        // summary enabled.
        if (const auto summary = commands_.ImportGbxml()) {
            OpenRooms();
            OpenImportSummary(*summary);
            ui_.EnableCommands({cmImportSummary});
        }
        return true;
    case cmImportSummary:
        if (commands_.LastImport()) OpenImportSummary(*commands_.LastImport());
        return true;
    case cmSaveImportSummary:
        commands_.SaveImportSummary();
        return true;
    case cmProjectJob:
        commands_.EditJob();
        return true;
    case cmProjectRoomCopy:
        if (commands_.CopyProjectRoom(row))
            if (TListWindow* w =
                    FindListWindow(*program_.DeskTop(), TListWindow::Kind::ProjectRooms)) {
                // The list must have the new content before the focus moves, because the copy's
                // row is not in the old one. The copy stands right after its original: copying row
                // 2 focuses row 3.
                w->List()->SetContent(
                    ProjectRoomsContent(s_.project.project, Kept().Rooms(), s_.memory.projectRoom));
                w->List()->FocusRow(static_cast<int>(row) + 1);
            }
        return true;
    case cmProjectRoomFloorArea:
        commands_.EditFloorArea(row);
        return true;
    case cmProjectRoomAir:
        commands_.EditRoomAir(row);
        return true;
    case cmProjectRoomSystem:
        // The windows of the systems are refreshed only when the assignment really changed
        // something; a cancelled dialog leaves them, and the chart chosen there, alone.
        if (commands_.AssignSystem(row)) RefreshSystems();
        return true;
    case cmProjectSystems:
        OpenSystems();
        return true;
    case cmSystemRename:
        if (commands_.RenameSystem(row)) RefreshSystems();
        return true;
    case cmSystemDelete:
        if (commands_.DeleteSystem(row)) RefreshSystems();
        return true;
    case cmProjectAirParameters:
        if (commands_.EditAirParameters()) RefreshSystems();
        return true;
    case cmAirSystems:
        OpenAirSystems();
        return true;
    case cmAirSystemChart:
        OpenAirSystems(row);
        return true;
    case cmSaveProjectPdf:
        commands_.SaveProjectPdf();
        return true;
    default:
        return false;
    }
}

} // namespace dvor
