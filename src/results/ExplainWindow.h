#pragma once

#include "reports/Explanation.h"
#include "results/ResultsWindow.h"
#include "tv/Window.h"

#include <vector>

namespace dvor {

// The chain of one hour on the screen: "Rozbor hodiny HH" with the clock hour, its lines
// scrolled with PgUp/PgDn and the arrows. It can be moved and closed (Esc closes it too).
// The room's chain highlights the title line of one element: the arrows move the highlight
// from element to element, and Enter posts elementCommand with the element's place in the
// room (0 for the first) in infoInt and the window in infoPtr.
class TExplainWindow : public TWindow {
  public:
    enum class Kind { Element, Room };

    TExplainWindow(Kind kind, const TRect& bounds, const TExplanation& explanation,
                   TCommand elementCommand = 0);
    Kind ExplainKind() const { return kind_; }
    CalcHour Hour() const { return hour_; }
    TResultsView* View() const { return view_; }
    // The element whose title is highlighted, or -1.
    int Element() const { return element_; }
    void HandleEvent(TEvent& event) override;

  private:
    void SelectElement(int element);

    Kind kind_;
    CalcHour hour_;
    TResultsView* view_ = nullptr;
    TCommand elementCommand_;
    std::vector<int> elementLines_; // the title line of each element
    int element_ = -1;
};

// The lines the window shows: the chain's lines with a blank margin. elementLines, when
// given, receives the line of each element's title.
TResultLines ExplainWindowLines(const TExplanation& explanation,
                                std::vector<int>* elementLines = nullptr);

// The open explanation window of the kind on the desktop, or nullptr.
TExplainWindow* FindExplainWindow(TGroup& desktop, TExplainWindow::Kind kind);

// Closes the open explanation window of the kind, when there is one: its values are no longer
// those the result windows show.
void CloseExplainWindow(TGroup& desktop, TExplainWindow::Kind kind);

} // namespace dvor
