/*
 * Holds child views in one list that runs from bottom to top, and routes drawing, events, focus,
 * validation and record data through it. Painting follows the list, while the mouse search goes
 * backwards to find the topmost view. children_ lists the attached views, and owned_ holds those
 * the group must also destroy. At most one child is current; it receives keys and commands and
 * passes on the group's focus. ExecView runs a child modally through Execute, whose loop ends once
 * EndModal has set a command and Valid accepts it.
 */
#include "tv/Group.h"

#include "tv/Program.h"

#include <algorithm>
#include <stdexcept>

namespace dvor {

TGroup::TGroup(const TRect& bounds) : TView(bounds) {}

TGroup::~TGroup() {
    // Remove hands back ownership of an owned view and the dropped result destroys it here, after
    // it has left the list. Views inserted by reference are just detached.
    while (!children_.empty())
        Remove(children_.back());
}

void TGroup::Adopt(std::unique_ptr<TView> view) {
    if (!view) return;
    TView* p = view.get();
    owned_.push_back(std::move(view));
    Attach(p);
}

void TGroup::InsertView(TView& view) {
    Attach(&view);
}

void TGroup::Attach(TView* view) {
    if (view->owner_) throw std::logic_error("view inserted into a second group");
    view->owner_ = this;
    children_.push_back(view);
    TPoint s = Size();
    // Centering happens once, at insertion: a view 30 wide in a group 80 wide starts at column 25.
    if (view->options & ofCenterX) view->origin_.x = (s.x - view->size_.x) / 2;
    if (view->options & ofCenterY) view->origin_.y = (s.y - view->size_.y) / 2;
    if ((view->options & ofSelectable) && view->GetState(sfVisible)) {
        // An ofTopSelect view becomes current at once; other selectable views do so just when
        // nothing is current.
        if (view->options & ofTopSelect)
            SetCurrent(view);
        else if (!current_)
            SetCurrent(view);
    }
    DrawView();
}

std::unique_ptr<TView> TGroup::Remove(TView* view) {
    auto it = std::find(children_.begin(), children_.end(), view);
    if (it == children_.end()) return nullptr;
    if (view == current_) {
        // The state changes run while the view still knows its owner.
        view->SetState(sfFocused, false);
        view->SetState(sfSelected, false);
        current_ = nullptr;
    }
    DrawView();
    // Searched again, since the state changes and drawing above run other code and a changed list
    // would invalidate the first iterator.
    children_.erase(std::find(children_.begin(), children_.end(), view));
    view->owner_ = nullptr;
    std::unique_ptr<TView> out;
    // A view inserted by reference has no entry here, so the caller gets null although the view
    // was removed.
    auto own = std::find_if(owned_.begin(), owned_.end(),
                            [view](const std::unique_ptr<TView>& p) { return p.get() == view; });
    if (own != owned_.end()) {
        out = std::move(*own);
        owned_.erase(own);
    }
    if (!current_) ResetCurrent();
    return out;
}

void TGroup::Delete(TView* view) {
    // An owned view passes to the program's Dispose, or is destroyed on return if there is no
    // program.
    std::unique_ptr<TView> gone = Remove(view);
    if (!gone) return;
    if (TProgram* program = Program()) program->Dispose(std::move(gone));
}

// Unlike Remove, this picks no new current view.
void TGroup::Detach(TView* view) {
    // The view is being destroyed: forget it without destroying it again.
    if (view == current_) current_ = nullptr;
    children_.erase(std::remove(children_.begin(), children_.end(), view), children_.end());
    for (auto& p : owned_)
        if (p.get() == view) p.release();
    // Sweeps out the entry that release() has just left null.
    owned_.erase(std::remove(owned_.begin(), owned_.end(), nullptr), owned_.end());
    view->owner_ = nullptr;
    DrawView();
}

void TGroup::ResetCurrent() {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        TView* v = *it;
        if ((v->options & ofSelectable) && v->GetState(sfVisible)) {
            SetCurrent(v);
            return;
        }
    }
}

void TGroup::SetCurrent(TView* view) {
    if (view == current_) return;
    TView* old = current_;
    if (old) {
        old->SetState(sfFocused, false);
        old->SetState(sfSelected, false);
    }
    current_ = view;
    if (view) {
        view->SetState(sfSelected, true);
        // Focus reaches the child just when the group has it; otherwise SetState passes it down
        // later, when the group gains it.
        if (GetState(sfFocused)) view->SetState(sfFocused, true);
    }
    DrawView();
}

void TGroup::SelectNext(bool backwards) {
    const int n = static_cast<int>(children_.size());
    if (n == 0) return;
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (children_[static_cast<std::size_t>(i)] == current_) start = i;
    // With no current view, the start is chosen so that the first step lands on the first child,
    // or on the last when going backwards.
    if (start < 0) start = backwards ? 0 : n - 1;
    for (int step = 1; step <= n; ++step) {
        // The extra + n keeps the index from going negative: with n = 4 and start 0, one step back
        // gives (-1 + 4) % 4 = 3. Step n returns to the start itself.
        int i = ((start + (backwards ? -step : step)) % n + n) % n;
        TView* v = children_[static_cast<std::size_t>(i)];
        if ((v->options & ofSelectable) && v->GetState(sfVisible)) {
            v->Select();
            return;
        }
    }
}

void TGroup::SelectFirst() {
    for (TView* v : children_)
        if ((v->options & ofSelectable) && v->GetState(sfVisible)) {
            v->Select();
            return;
        }
}

void TGroup::BringToFront(TView* view) {
    PlaceAt(view, children_.size() - 1);
}

void TGroup::PlaceAt(TView* view, std::size_t index) {
    auto it = std::find(children_.begin(), children_.end(), view);
    if (it == children_.end()) return;
    children_.erase(it);
    // The index refers to the list without the view, so BringToFront's old size minus one means
    // the end.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), view);
    DrawView();
}

TCommand TGroup::ExecView(TView& view) {
    TProgram* program = Program();
    if (!program) return cmCancel;
    TGroup* saveOwner = view.owner_;
    if (saveOwner && saveOwner != this) throw std::logic_error("modal view of another group");
    TView* saveCurrent = current_;
    TCommandSet saveCommands = program->Commands();
    // A view without an owner is attached for the run alone and never enters owned_, so the caller
    // still owns it.
    if (!saveOwner) Attach(&view);
    view.SetState(sfModal, true);
    SetCurrent(&view);
    ++program->modalDepth_;
    TCommand result = view.Execute();
    --program->modalDepth_;
    view.SetState(sfModal, false);
    if (!saveOwner) Remove(&view);
    // The former current view may have been removed during the run, so its pointer is looked up
    // before use.
    if (saveCurrent &&
        std::find(children_.begin(), children_.end(), saveCurrent) != children_.end())
        SetCurrent(saveCurrent);
    program->SetCommands(saveCommands);
    DrawView();
    return result;
}

TCommand TGroup::Execute() {
    TProgram* program = Program();
    if (!program) return cmCancel;
    // Modal views inside the program end as soon as the program shuts down.
    auto aborted = [&] { return program->AbortsModal(this); };
    for (;;) {
        // A command that Valid refuses lands here again, and the loop goes on as if it had not
        // been given.
        endState_ = 0;
        while (endState_ == 0) {
            if (aborted()) return cmCancel;
            TEvent event;
            if (program == this) program->mainFetch_ = true;
            GetEvent(event);
            HandleEvent(event);
        }
        // Checked before Valid, so a control can't hold up a shutdown by refusing.
        if (aborted()) return cmCancel;
        if (Valid(endState_)) return endState_;
    }
}

void TGroup::EndModal(TCommand command) {
    if (GetState(sfModal))
        endState_ = command;
    else
        TView::EndModal(command);
}

void TGroup::Deliver(TView* view, TEvent& event) {
    // The loops work on copies of the list, so a view removed by an earlier handler is skipped by
    // its owner. A cleared event stops here too.
    if (!view || event.what == evNothing || view->owner_ != this) return;
    if (!view->GetState(sfVisible)) return;
    if (!(view->eventMask & event.what)) return;
    view->HandleEvent(event);
}

void TGroup::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evNothing) return;
    if (event.what & evFocused) {
        // Copies guard the loops against views that change the child list.
        std::vector<TView*> views = children_;
        // The current view is left out of the first and last passes, so it gets the event once, in
        // the middle one.
        phase_ = TPhase::PreProcess;
        for (TView* v : views)
            if ((v->options & ofPreProcess) && v != current_) Deliver(v, event);
        phase_ = TPhase::Focused;
        Deliver(current_, event);
        phase_ = TPhase::PostProcess;
        for (TView* v : views)
            if ((v->options & ofPostProcess) && v != current_) Deliver(v, event);
        phase_ = TPhase::Focused;
    } else if (event.what & evMouse) {
        // The topmost visible view under the mouse takes the event, even if its mask rejects it;
        // nothing below gets it. The loop ends after the delivery, so a changed list does no harm.
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            TView* v = *it;
            if (v->GetState(sfVisible) && v->MouseInView(event.mouse.where)) {
                Deliver(v, event);
                break;
            }
        }
    } else if (event.what & evBroadcast) {
        std::vector<TView*> views = children_;
        for (TView* v : views)
            Deliver(v, event);
    }
}

void TGroup::Draw() {
    const TCanvas* canvas = Canvas();
    if (!canvas) return;
    for (TView* v : children_)
        v->Paint(*canvas);
}

void TGroup::ChangeBounds(const TRect& bounds) {
    // Must be taken before SetBounds replaces the old size.
    TPoint delta = bounds.Size() - Size();
    SetBounds(bounds);
    if (delta.x != 0 || delta.y != 0) {
        for (TView* v : children_) {
            TRect r;
            v->CalcBounds(r, delta);
            v->ChangeBounds(r);
        }
    }
    DrawView();
}

void TGroup::SetState(std::uint16_t flags, bool enable) {
    TView::SetState(flags, enable);
    if ((flags & sfFocused) && current_) current_->SetState(sfFocused, enable);
}

THelpCtx TGroup::GetHelpCtx() const {
    THelpCtx h = current_ ? current_->GetHelpCtx() : hcNoContext;
    return h != hcNoContext ? h : TView::GetHelpCtx();
}

bool TGroup::Valid(TCommand command) {
    std::vector<TView*> views = children_;
    // Stops at the first refusal, so later children are not asked.
    for (TView* v : views)
        if (!v->Valid(command)) return false;
    return true;
}

std::size_t TGroup::DataSize() const {
    std::size_t n = 0;
    for (TView* v : children_)
        n += v->DataSize();
    return n;
}

namespace {

// The slices of a record for the children of a group, in insertion order.
template <class F> void ForEachSlice(const std::vector<TView*>& children, TDataSlice data, F f) {
    // Children with data sizes 1, 0 and 2 get slot 0, nothing, and slots 1 to 2. Slots left over
    // at the end are ignored. The order is that of children_, so PlaceAt also moves a child's
    // slots.
    std::size_t offset = 0;
    for (TView* v : children) {
        std::size_t n = v->DataSize();
        if (n == 0) continue;
        if (offset + n > data.size())
            throw std::logic_error("data record has fewer slots than the dialog's controls");
        f(v, data.subspan(offset, n));
        offset += n;
    }
}

} // namespace

void TGroup::GetData(TDataSlice data) {
    ForEachSlice(children_, data, [](TView* v, TDataSlice s) { v->GetData(s); });
}

void TGroup::SetData(TDataSlice data) {
    ForEachSlice(children_, data, [](TView* v, TDataSlice s) { v->SetData(s); });
}

} // namespace dvor
