#include "results/ExplainWindow.h"

#include "files/HelpContexts.h"
#include "term/Keys.h"
#include "tv/ScrollBar.h"

#include <memory>

namespace dvor {

TResultLines ExplainWindowLines(const TExplanation& explanation) {
    TResultLines lines;
    for (const std::string& line : ExplanationLines(explanation))
        lines.push_back(" " + line);
    return lines;
}

TExplainWindow::TExplainWindow(Kind kind, const TRect& bounds, const TExplanation& explanation)
    : TWindow(bounds, ExplanationTitle(explanation), 0), kind_(kind) {
    flags = wfMove | wfClose;
    TScrollBar* bar = StandardScrollBar(sbVertical | sbHandleKeyboard);
    TRect inner = GetExtent();
    inner.Grow(-1, -1);
    auto view = std::make_unique<TResultsView>(inner, bar, ExplainWindowLines(explanation));
    view_ = view.get();
    Insert(std::move(view));
    helpCtx = kind == Kind::Element ? hcExplainHour : hcExplainRoomHour;
}

void TExplainWindow::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown && event.keyDown.keyCode == Keys::kbEsc) {
        ClearEvent(event);
        Close();
        return;
    }
    TWindow::HandleEvent(event);
}

TExplainWindow* FindExplainWindow(TGroup& desktop, TExplainWindow::Kind kind) {
    for (TView* v : desktop.Children())
        if (auto* w = dynamic_cast<TExplainWindow*>(v); w && w->ExplainKind() == kind) return w;
    return nullptr;
}

} // namespace dvor
