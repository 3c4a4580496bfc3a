/*
 * Opens, replaces and refreshes the desktop windows that show one room, and turns list and menu
 * commands into edits of it. HandleCommand is the way in: an edit goes to editing_, and when that
 * answers true, Recalculated refills the open windows from the session and selects the element
 * list. No window pointer is stored here; a window is looked up on the desktop by its kind when it
 * is needed. Opening one that is already there puts a new window in its place.
 */
#include "screen/RoomScreens.h"

#include "screen/RoomWindows.h"
#include "screen/Workflow.h"
#include "help/HelpContexts.h"
#include "results/ChartView.h"
#include "results/ListWindow.h"
#include "results/ResultsWindow.h"
#include "term/Keys.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"

#include <algorithm>

namespace dvor {

namespace {

// The rows of the months' list above the chart: its header, twelve months and the key line.
constexpr int kMonthListRows = 14;

TRect DeskArea(TProgram& program) {
    return program.DeskTop()->GetExtent();
}

} // namespace

// The extent starts at 0,0, so b.x is the desktop's width. At 80 columns the window covers 1 to
// 79; at 40 columns or fewer it takes the full width.
TRect WideWindow(TProgram& program) {
    TRect r = DeskArea(program);
    if (r.b.x > 40) r.Grow(-1, 0);
    return r;
}

// The right and lower edges move with the desktop, while the upper left corner stays where it is.
void FollowTheDesktop(TWindow& window) {
    window.growMode = gfGrowHiX | gfGrowHiY;
}

// A size larger than the desktop is cut to it first, which keeps the offsets from going negative.
// With 76 by 20 on a desktop of 80 by 23, x is 2 and y is 1, giving the rectangle 2,1 to 78,21.
TRect CentredWindow(TProgram& program, int width, int height) {
    const TRect desk = DeskArea(program);
    const int w = std::min(width, desk.b.x), h = std::min(height, desk.b.y);
    const int x = std::max(0, (desk.b.x - w) / 2), y = std::max(0, (desk.b.y - h) / 2);
    return TRect(x, y, x + w, y + h);
}

namespace {

TChartWindow* FindChart(TGroup& desk, TChartWindow::Kind kind) {
    for (TView* v : desk.Children())
        if (auto* w = dynamic_cast<TChartWindow*>(v); w && w->ChartKind() == kind) return w;
    return nullptr;
}

bool HasFacadeResults(TGroup& desk) {
    for (TView* v : desk.Children())
        if (auto* w = dynamic_cast<TResultsWindow*>(v);
            w && w->ResultKind() == TResultsWindow::Kind::Facade)
            return true;
    return false;
}

LoadChart MonthChart(const Input& input, const MonthSweep& sweep) {
    return MonthMaxChart(input, sweep.chart);
}

} // namespace

// The old bounds are copied before Delete, while the old window is still on the desktop. Without
// an open window the new one keeps the bounds it was built with. Callers must take what they need
// from `open`, such as its focused row, before the call.
TWindow* ReplaceWindow(TProgram& program, TWindow* open, std::unique_ptr<TWindow> window) {
    if (open != nullptr) {
        window->ChangeBounds(open->GetBounds());
        program.DeskTop()->Delete(open);
    }
    return program.InsertWindow(std::move(window));
}

void RoomScreens::OpenElements() {
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Elements);
    const int focused = open ? open->List()->Focused() : 0;
    auto window = std::make_unique<TListWindow>(
        TListWindow::Kind::Elements, CentredWindow(program_, 76, 20), "Prvky mistnosti",
        ElementsContent(s_.input, s_.memory.elements),
        std::vector<TListKey>{{Keys::kbEnter, cmElementEdit},
                              {Keys::kbDel, cmElementDelete},
                              {Keys::F(4), cmElementRoomData},
                              {'G', cmRoomChart}},
        hcElementsWindow);
    // The cast holds because the window inserted is the list built just above. A null result means
    // the desktop refused it, and then there is no list to focus.
    if (auto* w = static_cast<TListWindow*>(ReplaceWindow(program_, open, std::move(window))))
        w->List()->FocusRow(focused);
}

void RoomScreens::OpenMonths() {
    if (!HasRoom()) {
        ui_.Error(WorkflowMessage::NothingToCalculate);
        return;
    }
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Months);
    // One sweep feeds both the table and the chart below it, so the two agree and the months are
    // calculated once.
    const MonthSweep sweep = SweepMonths(s_.input, s_.memory.elements);
    auto window = std::make_unique<TListWindow>(
        TListWindow::Kind::Months, WideWindow(program_), "Prehled mesicu",
        MonthsContent(sweep, s_.input.Room.Month, OpenedRoomFloorArea(s_)),
        std::vector<TListKey>{{Keys::kbEnter, cmMonthShow}, {'M', cmMonthChoose}}, hcMonthsWindow);
    FollowTheDesktop(*window);
    window->AddBelow(std::make_unique<TChartView>(TRect(0, 0, 1, 1), MonthChart(s_.input, sweep)),
                     kMonthListRows);
    // Months count from 1 and rows from 0: a governing month 7 focuses row 6. That is the choice
    // for a first opening; later the user's own row is kept.
    const int focused = open ? open->List()->Focused() : sweep.governing - 1;
    if (auto* w = static_cast<TListWindow*>(ReplaceWindow(program_, open, std::move(window))))
        w->List()->FocusRow(focused);
}

void RoomScreens::OpenRoomChart() {
    if (!HasRoom()) {
        ui_.Error(WorkflowMessage::NothingToCalculate);
        return;
    }
    TChartWindow* open = FindChart(*program_.DeskTop(), TChartWindow::Kind::Room);
    // This chart follows the month shown in the room's result window, while the facade chart below
    // draws from the session's own input and calculation.
    auto window = std::make_unique<TChartWindow>(TChartWindow::Kind::Room, WideWindow(program_),
                                                 RoomHourChart(ShownInput(s_), ShownCalc(s_)));
    FollowTheDesktop(*window);
    ReplaceWindow(program_, open, std::move(window));
}

void RoomScreens::OpenFacadeChart() {
    // The condition here is the facade result window, not the presence of elements, since the
    // chart belongs to that window.
    if (!s_.flow.FacadeWindowOpen) {
        ui_.Error(WorkflowMessage::NothingToCalculate);
        return;
    }
    TChartWindow* open = FindChart(*program_.DeskTop(), TChartWindow::Kind::Facade);
    auto window = std::make_unique<TChartWindow>(TChartWindow::Kind::Facade, WideWindow(program_),
                                                 FacadeHourChart(s_.input, s_.calc));
    FollowTheDesktop(*window);
    ReplaceWindow(program_, open, std::move(window));
}

// New content is set into the windows already open, so their places stay and no window is opened.
// The month sweep and the room chart need at least one element, hence the HasRoom checks.
void RoomScreens::Refresh() {
    TDeskTop& desk = *program_.DeskTop();
    if (TListWindow* w = FindListWindow(desk, TListWindow::Kind::Elements))
        w->List()->SetContent(ElementsContent(s_.input, s_.memory.elements));
    if (TListWindow* w = FindListWindow(desk, TListWindow::Kind::Months); w && HasRoom()) {
        const MonthSweep sweep = SweepMonths(s_.input, s_.memory.elements);
        w->List()->SetContent(MonthsContent(sweep, s_.input.Room.Month, OpenedRoomFloorArea(s_)));
        if (auto* chart = dynamic_cast<TChartView*>(w->Below()))
            chart->SetChart(MonthChart(s_.input, sweep));
    }
    if (TChartWindow* w = FindChart(desk, TChartWindow::Kind::Room); w && HasRoom())
        w->View()->SetChart(RoomHourChart(ShownInput(s_), ShownCalc(s_)));
    // The facade chart draws the facade of the result window: it goes with that window, and
    // follows the tables only while they and the facade record belong together.
    if (TChartWindow* w = FindChart(desk, TChartWindow::Kind::Facade)) {
        if (!HasFacadeResults(desk))
            desk.Delete(w);
        else if (s_.flow.FacadeReady)
            w->View()->SetChart(FacadeHourChart(s_.input, s_.calc));
    }
    program_.Invalidate();
}

void RoomScreens::ShowMonth(int month) {
    if (month == s_.input.Room.Month) {
        ui_.ShowRoomResults();
    } else {
        // The other month is calculated into monthShown, leaving the month in s_.input as it was.
        // It must be set before Refresh, because the room chart reads it through ShownInput and
        // ShownCalc.
        s_.monthShown = ViewOfMonth(s_.input, s_.room, s_.memory.elements, month);
        ui_.ShowMonthResults();
    }
    // The overview stays in front, for the next month.
    Refresh();
    if (TListWindow* w = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Months))
        w->Select();
}

void RoomScreens::Recalculated() {
    // The list the user works in stays in front of the refreshed result windows.
    Refresh();
    if (TListWindow* w = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Elements))
        w->Select();
}

// True means the command belongs to these windows, even when its dialog was cancelled or there is
// no room to work on. The event itself is not cleared here.
bool RoomScreens::HandleCommand(const TEvent& event) {
    if (event.what != evCommand) return false;
    // The command carries the row of the list. A negative value becomes 0 before the cast; -1
    // would otherwise turn into a huge index.
    const auto row = static_cast<std::size_t>(std::max(0, event.message.infoInt));
    switch (event.message.command) {
    case cmRoomElements:
        OpenElements();
        return true;
    case cmElementEdit:
        if (editing_.EditElement(row)) Recalculated();
        return true;
    case cmElementDelete:
        if (editing_.DeleteElement(row)) Recalculated();
        return true;
    case cmElementRoomData:
        if (HasRoom() && editing_.EditRoomData()) Recalculated();
        return true;
    case cmMonthOverview:
        OpenMonths();
        return true;
    case cmMonthShow:
        if (HasRoom()) ShowMonth(static_cast<int>(row) + 1);
        return true;
    case cmMonthChoose:
        if (HasRoom()) {
            // Row 0 is January, so the month is row + 1. Refresh is called instead of
            // Recalculated, which would bring the element list to the front.
            editing_.ChooseMonth(static_cast<int>(row) + 1);
            Refresh();
        }
        return true;
    case cmRoomChart:
        OpenRoomChart();
        return true;
    case cmFacadeChart:
        OpenFacadeChart();
        return true;
    default:
        return false;
    }
}

} // namespace dvor
