/*
 * Turns an explanation into text lines and shows them in a scrolled view. The line builder can
 * note where the element groups start; the window keeps those positions and moves the view's
 * cursor line among them. Esc, and while an element is highlighted the arrows and Enter, are
 * handled before the base window sees them.
 */
#include "results/ExplainWindow.h"

#include "help/HelpContexts.h"
#include "term/Keys.h"
#include "tv/ScrollBar.h"

#include <algorithm>
#include <memory>

namespace dvor {

TResultLines ExplainWindowLines(const TExplanation& explanation, std::vector<int>* elementLines) {
    TResultLines lines;
    for (const TExplainGroup& group : explanation.Groups) {
        TExplanation one;
        one.Hour = explanation.Hour;
        one.ClockHour = explanation.ClockHour;
        one.Groups.push_back(group);
        // Taken before the group's lines are appended, so the size so far is the index of its
        // first line: after 5 lines it is 5.
        if (elementLines != nullptr && group.Key == "elements")
            elementLines->push_back(static_cast<int>(lines.size()));
        for (const std::string& line : ExplanationLines(one))
            lines.push_back(" " + line);
    }
    return lines;
}

TExplainWindow::TExplainWindow(Kind kind, const TRect& bounds, const TExplanation& explanation,
                               TCommand elementCommand)
    : TWindow(bounds, ExplanationTitle(explanation), 0), kind_(kind), hour_(explanation.Hour),
      elementCommand_(elementCommand) {
    flags = wfMove | wfClose;
    TScrollBar* bar = StandardScrollBar(sbVertical | sbHandleKeyboard);
    TRect inner = GetExtent();
    inner.Grow(-1, -1);
    // Without an elementCommand no positions are collected, so element_ stays -1 and the arrows
    // and Enter go on to the base class.
    auto view = std::make_unique<TResultsView>(
        inner, bar,
        ExplainWindowLines(explanation, elementCommand != 0 ? &elementLines_ : nullptr));
    view_ = view.get();
    Insert(std::move(view));
    helpCtx = kind == Kind::Element ? hcExplainHour : hcExplainRoomHour;
    if (!elementLines_.empty()) SelectElement(0);
}

// Needs a non-empty elementLines_, as the clamp's upper bound would otherwise be -1. Both callers
// ensure it.
void TExplainWindow::SelectElement(int element) {
    element_ = std::clamp(element, 0, static_cast<int>(elementLines_.size()) - 1);
    view_->SetCursorLine(elementLines_[static_cast<std::size_t>(element_)]);
}

void TExplainWindow::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        const std::uint16_t key = event.keyDown.keyCode;
        if (key == Keys::kbEsc) {
            ClearEvent(event);
            Close();
            return;
        }
        // At the first or last element the clamp keeps the highlight in place, and the key is
        // still consumed.
        if (element_ >= 0 && (key == Keys::kbUp || key == Keys::kbDown)) {
            SelectElement(element_ + (key == Keys::kbUp ? -1 : 1));
            ClearEvent(event);
            return;
        }
        if (element_ >= 0 && key == Keys::kbEnter) {
            TEvent command = TEvent::Command(elementCommand_, this);
            command.message.infoInt = element_;
            PutEvent(command);
            ClearEvent(event);
            return;
        }
    }
    TWindow::HandleEvent(event);
}

TExplainWindow* FindExplainWindow(TGroup& desktop, TExplainWindow::Kind kind) {
    for (TView* v : desktop.Children())
        if (auto* w = dynamic_cast<TExplainWindow*>(v); w && w->ExplainKind() == kind) return w;
    return nullptr;
}

void CloseExplainWindow(TGroup& desktop, TExplainWindow::Kind kind) {
    if (TExplainWindow* w = FindExplainWindow(desktop, kind)) desktop.Delete(w);
}

} // namespace dvor
