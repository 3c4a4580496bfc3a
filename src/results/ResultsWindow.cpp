/*
 * Shows a calculation's result lines in a movable, scrolling window, with a highlight on one hour
 * line once an hour command is set. ShowResults swaps the old window for a new one and hands it
 * back through current; the caller then sets the chart and hour commands on it. Keys reach
 * HandleEvent, which moves the highlight by way of MoveCursor or posts one of those commands, and
 * passes the rest to TWindow.
 */
#include "results/ResultsWindow.h"

#include "help/HelpContexts.h"
#include "term/Keys.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"

#include <algorithm>

namespace dvor {

namespace {

struct KindSettings {
    const char* title;
    TRect bounds;
};

KindSettings SettingsOf(TResultsWindow::Kind kind) {
    if (kind == TResultsWindow::Kind::Facade)
        return {"Vysledky posledni fasady", TRect(13, 0, 75, 23)};
    return {"Vysledky cele mistnosti", TRect(2, 0, 73, 23)};
}

} // namespace

TResultsView::TResultsView(const TRect& bounds, TScrollBar* vScrollBar, TResultLines lines)
    : TScroller(bounds, nullptr, vScrollBar), lines_(std::move(lines)) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofFramed;
    SetLimit(128, static_cast<int>(lines_.size()));
}

void TResultsView::SetCursorLine(int line) {
    cursor_ = line;
    if (line < 0) return;
    const int rows = Size().y;
    int top = Delta().y;
    if (line < top) top = line;
    if (rows > 0 && line >= top + rows) top = line - rows + 1;
    if (top != Delta().y) ScrollTo(Delta().x, top);
    DrawView();
}

void TResultsView::Draw() {
    const bool selected = Owner() != nullptr && Owner()->GetState(sfSelected);
    const int width = Size().x;
    for (int y = 0; y < Size().y; ++y) {
        const int line = Delta().y + y;
        const std::uint8_t color = GetColor(selected && line == cursor_ ? 2 : 1);
        TDrawBuffer row;
        // The whole row is filled first, so the highlight spans the full width and short, empty or
        // absent lines show as blanks.
        row.MoveChar(0, U' ', color, width);
        const std::size_t index = static_cast<std::size_t>(line);
        if (index < lines_.size() && !lines_[index].empty()) {
            const std::string& line = lines_[index];
            const std::size_t from = static_cast<std::size_t>(Delta().x);
            if (from < line.size())
                row.MoveStr(0, std::string_view(line).substr(from), color, width);
        }
        WriteLine(0, y, width, 1, row);
    }
}

TResultsWindow::TResultsWindow(Kind kind, TResultLines lines, const std::string& title)
    : TWindow(SettingsOf(kind).bounds, title.empty() ? SettingsOf(kind).title : title, 0),
      kind_(kind) {
    flags = wfMove;
    TScrollBar* bar = StandardScrollBar(sbVertical | sbHandleKeyboard);
    TRect inner = GetExtent();
    inner.Grow(-1, -1);
    auto view = std::make_unique<TResultsView>(inner, bar, std::move(lines));
    // The pointer is taken before the move into Insert, which leaves view empty; the window owns
    // the view from then on.
    view_ = view.get();
    Insert(std::move(view));
    helpCtx = hcResults;
}

void TResultsWindow::SetHourCommand(TCommand command) {
    hourCommand_ = command;
    MoveCursor(0);
}

// The highlight on the hour line of the place given, kept within the hour lines.
void TResultsWindow::MoveCursor(int hourLine) {
    const int hours = static_cast<int>(view_->Lines().size()) - kFirstHourLine;
    if (hours <= 0) {
        view_->SetCursorLine(-1);
        return;
    }
    view_->SetCursorLine(kFirstHourLine + std::clamp(hourLine, 0, hours - 1));
}

bool TResultsWindow::HourKey(std::uint16_t keyCode) {
    const int at = view_->CursorLine() - kFirstHourLine;
    // A page is one row less than the view, 20 for 21 rows, and at least 1 so that the keys still
    // move the highlight in a tiny view.
    const int page = std::max(1, view_->Size().y - 1);
    switch (keyCode) {
    case Keys::kbUp:
        MoveCursor(at - 1);
        return true;
    case Keys::kbDown:
        MoveCursor(at + 1);
        return true;
    case Keys::kbPgUp:
        MoveCursor(at - page);
        return true;
    case Keys::kbPgDn:
        MoveCursor(at + page);
        return true;
    case Keys::kbHome:
        view_->ScrollTo(0, 0); // the header lines back in view
        MoveCursor(0);
        return true;
    case Keys::kbEnd:
        MoveCursor(static_cast<int>(view_->Lines().size()));
        return true;
    case Keys::kbEnter: {
        TEvent command = TEvent::Command(hourCommand_, this);
        command.message.infoInt = at;
        PutEvent(command);
        return true;
    }
    default:
        return false;
    }
}

void TResultsWindow::HandleEvent(TEvent& event) {
    // The highlight gets the keys first; when there is none, the arrows go on to TWindow.
    if (event.what == evKeyDown && hourCommand_ != 0 && view_->CursorLine() >= 0 &&
        HourKey(event.keyDown.keyCode)) {
        ClearEvent(event);
        return;
    }
    if (event.what == evKeyDown && chartCommand != 0 &&
        (event.keyDown.ch == U'g' || event.keyDown.ch == U'G')) {
        PutEvent(TEvent::Command(chartCommand, this));
        ClearEvent(event);
        return;
    }
    TWindow::HandleEvent(event);
}

bool ShowResults(TProgram& program, TResultsWindow::Kind kind, TResultLines lines,
                 TResultsWindow*& current, const std::string& title) {
    if (current != nullptr) {
        program.DeskTop()->Remove(current);
        current = nullptr;
    }
    auto window = std::make_unique<TResultsWindow>(kind, std::move(lines), title);
    window->helpCtx = hcResults;
    current = static_cast<TResultsWindow*>(program.InsertWindow(std::move(window)));
    return current != nullptr;
}

std::string FacadeResultsTitle(std::int32_t calcNumber, const std::string& facadeName) {
    std::string title = "Vysledky fasady " + std::to_string(calcNumber);
    // Trailing blanks are cut; a name of blanks alone leaves just the number, as in "Vysledky
    // fasady 2".
    const std::size_t end = facadeName.find_last_not_of(' ');
    if (end != std::string::npos) title += " " + facadeName.substr(0, end + 1);
    return title;
}

} // namespace dvor
