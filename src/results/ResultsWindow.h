#pragma once

#include "results/ResultLines.h"
#include "tv/Scroller.h"
#include "tv/Window.h"

#include <cstdint>
#include <memory>
#include <string>

namespace dvor {

class TDeskTop;
class TProgram;

// The view of a result window: the lines of its list, scrolled vertically.
class TResultsView : public TScroller {
  public:
    TResultsView(const TRect& bounds, TScrollBar* vScrollBar, TResultLines lines);
    void Draw() override;
    const TResultLines& Lines() const { return lines_; }
    // The line shown highlighted while the window is selected; -1 for none.
    int CursorLine() const { return cursor_; }
    // Moves the highlight to a line and scrolls it into view.
    void SetCursorLine(int line);

  private:
    TResultLines lines_;
    int cursor_ = -1;
};

// A result window: it can be moved, but not closed, zoomed or resized.
class TResultsWindow : public TWindow {
  public:
    enum class Kind { Facade, Room };
    // An empty title is the kind's own.
    TResultsWindow(Kind kind, TResultLines lines, const std::string& title = {});
    Kind ResultKind() const { return kind_; }
    // The command the key G posts (the chart of the results); 0 for none.
    TCommand chartCommand = 0;
    // The command Enter posts for the hour line under the highlight, with the hour's place in
    // the table (0 for the first hour line) in infoInt; 0 for none. Setting it puts the
    // highlight on the first hour line, and the arrows, PgUp/PgDn and Home/End move it.
    void SetHourCommand(TCommand command);
    void HandleEvent(TEvent& event) override;
    TResultsView* View() const { return view_; }

  private:
    void MoveCursor(int hourLine);
    // Moves the highlight or posts the hour command; false for any other key.
    bool HourKey(std::uint16_t keyCode);

    Kind kind_;
    TResultsView* view_ = nullptr;
    TCommand hourCommand_ = 0;
};

// The first hour line of a result window's list.
inline constexpr int kFirstHourLine = 9;

// Replaces the window of the kind on the desktop (the old one, when open, is disposed of).
// Answers whether the new window was accepted; current is the window of the kind, or nullptr.
bool ShowResults(TProgram& program, TResultsWindow::Kind kind, TResultLines lines,
                 TResultsWindow*& current, const std::string& title = {});

// The title of a facade's result window, which tells the facades apart: its calculation
// number and name, e.g. "Vysledky fasady 2 Zapad". The frame cuts it to the window's width.
std::string FacadeResultsTitle(std::int32_t calcNumber, const std::string& facadeName);

} // namespace dvor
