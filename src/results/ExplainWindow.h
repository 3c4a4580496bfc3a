#pragma once

#include "reports/Explanation.h"
#include "results/ResultsWindow.h"
#include "tv/Window.h"

namespace dvor {

// The chain of one hour on the screen: "Rozbor hodiny HH" with the clock hour, its lines
// scrolled with the arrows and PgUp/PgDn. It can be moved and closed (Esc closes it too).
class TExplainWindow : public TWindow {
  public:
    enum class Kind { Element, Room };

    TExplainWindow(Kind kind, const TRect& bounds, const TExplanation& explanation);
    Kind ExplainKind() const { return kind_; }
    TResultsView* View() const { return view_; }
    void HandleEvent(TEvent& event) override;

  private:
    Kind kind_;
    TResultsView* view_ = nullptr;
};

// The lines the window shows: the chain's lines with a blank margin.
TResultLines ExplainWindowLines(const TExplanation& explanation);

// The open explanation window of the kind on the desktop, or nullptr.
TExplainWindow* FindExplainWindow(TGroup& desktop, TExplainWindow::Kind kind);

} // namespace dvor
