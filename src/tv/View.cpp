/*
 * Implements the behaviour shared by all views: geometry relative to an owner, state flags,
 * painting, colours and events. Most operations walk the owner_ chain, either summing origins or
 * looking for the program or a modal view. Changes do not draw directly: DrawView invalidates the
 * program, and a later Paint sets a canvas for the time of Draw, through which the Write methods
 * reach the screen. Events are fetched through the owner, and a handler marks one as used with
 * ClearEvent.
 */
#include "tv/View.h"

#include "term/Screen.h"
#include "tv/Group.h"
#include "tv/Program.h"

namespace dvor {

TView::TView(const TRect& bounds) {
    SetBounds(bounds);
}

TView::~TView() {
    // Derived parts are already destroyed here, so virtual calls that Detach makes on this view
    // would resolve to TView.
    if (owner_) owner_->Detach(this);
}

void TView::SetBounds(const TRect& bounds) {
    origin_ = bounds.a;
    size_ = bounds.Size();
}

void TView::ChangeBounds(const TRect& bounds) {
    SetBounds(bounds);
    DrawView();
}

void TView::CalcBounds(TRect& bounds, TPoint delta) const {
    bounds = GetBounds();
    if (!owner_) return;
    TPoint s = owner_->Size();
    // Relative growth overrides the edge flags. The owner must already have its new size, as the
    // old one is found by subtracting delta: an owner growing from 80 to 100 columns moves an edge
    // at 40 to 50.
    if (growMode & gfGrowRel) {
        // Edges keep their relative place in the owner.
        TPoint old = s - delta;
        // An old size of 0 leaves the edge as it is instead of dividing by zero.
        auto scale = [](int v, int now, int before) { return before ? v * now / before : v; };
        bounds.a.x = scale(bounds.a.x, s.x, old.x);
        bounds.b.x = scale(bounds.b.x, s.x, old.x);
        bounds.a.y = scale(bounds.a.y, s.y, old.y);
        bounds.b.y = scale(bounds.b.y, s.y, old.y);
        return;
    }
    if (growMode & gfGrowLoX) bounds.a.x += delta.x;
    if (growMode & gfGrowHiX) bounds.b.x += delta.x;
    if (growMode & gfGrowLoY) bounds.a.y += delta.y;
    if (growMode & gfGrowHiY) bounds.b.y += delta.y;
}

void TView::MoveTo(int x, int y) {
    TRect r(x, y, x + size_.x, y + size_.y);
    ChangeBounds(r);
}

void TView::GrowTo(int width, int height) {
    ChangeBounds(TRect(origin_.x, origin_.y, origin_.x + width, origin_.y + height));
}

TPoint TView::MakeGlobal(TPoint local) const {
    // The root's own origin is included. A view at (2, 3) in a window at (10, 5) under a root at
    // (0, 0) maps local (1, 1) to (13, 9).
    for (const TView* v = this; v; v = v->owner_)
        local = local + v->origin_;
    return local;
}

TPoint TView::MakeLocal(TPoint global) const {
    for (const TView* v = this; v; v = v->owner_)
        global = global - v->origin_;
    return global;
}

bool TView::MouseInView(TPoint global) const {
    return GetExtent().Contains(MakeLocal(global));
}

TProgram* TView::Program() const {
    const TView* v = this;
    while (v->owner_)
        v = v->owner_;
    // Gives nullptr when the topmost owner is not a program, as for a view not yet inserted;
    // callers must check for it.
    return dynamic_cast<TProgram*>(const_cast<TView*>(v));
}

TView* TView::TopView() {
    for (TView* v = this; v; v = v->owner_)
        if (v->GetState(sfModal)) return v;
    return nullptr;
}

void TView::SetState(std::uint16_t flags, bool enable) {
    std::uint16_t before = state_;
    if (enable)
        state_ |= flags;
    else
        state_ &= static_cast<std::uint16_t>(~flags);
    // Setting flags that are already set asks for no repaint.
    if (before != state_) DrawView();
}

void TView::Select() {
    if (!(options & ofSelectable) || !owner_) return;
    if (options & ofTopSelect) MakeFirst();
    owner_->SetCurrent(this);
}

void TView::MakeFirst() {
    if (owner_) owner_->BringToFront(this);
}

void TView::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, U' ', GetColor(1), size_.x);
    WriteLine(0, 0, size_.x, size_.y, b);
}

void TView::DrawView() {
    if (TProgram* p = Program()) p->Invalidate();
}

std::uint8_t TView::GetColor(int index) const {
    int color = index;
    // Indexes count from 1, and each palette's result is the index into the next one up; views
    // without a palette are passed over. Index 1 of a static text gives 6, which a gray window
    // turns into 29, and the owners above continue from there. An index outside a palette ends the
    // walk with kErrorAttr.
    for (const TView* v = this; v; v = v->owner_) {
        TPaletteRef p = v->GetPalette();
        if (p.empty()) continue;
        if (color <= 0 || static_cast<std::size_t>(color) > p.size()) return kErrorAttr;
        color = p[static_cast<std::size_t>(color - 1)];
    }
    return static_cast<std::uint8_t>(color);
}

void TView::Paint(const TCanvas& parent) {
    if (!GetState(sfVisible)) return;
    TCanvas mine = parent;
    mine.origin = parent.origin + origin_;
    // The clip only shrinks on the way down, so a child cannot draw outside any of its owners.
    mine.clip = TRect(mine.origin, mine.origin + size_).Intersect(parent.clip);
    if (!mine.clip.Empty()) {
        canvas_ = &mine;
        Draw();
        // The canvas is a local of this call, so the pointer must not outlive Draw. While it is
        // null, WriteLine does nothing.
        canvas_ = nullptr;
    }
    // The shadow lies outside the view's own rectangle and therefore gets the parent's canvas.
    if (GetState(sfShadow)) PaintShadow(parent);
}

void TView::PaintShadow(const TCanvas& parent) const {
    TPoint o = parent.origin + origin_;
    // Two columns to the right and one row below, offset by one row and two columns.
    TRect right(o.x + size_.x, o.y + 1, o.x + size_.x + 2, o.y + size_.y + 1);
    // A 10 by 4 view at (0, 0) has its right strip in columns 10 and 11, rows 1 to 4, and its
    // bottom strip in columns 2 to 9, row 4.
    TRect bottom(o.x + 2, o.y + size_.y, o.x + size_.x, o.y + size_.y + 1);
    for (TRect r : {right, bottom}) {
        r.Intersect(parent.clip);
        for (int y = r.a.y; y < r.b.y; ++y)
            for (int x = r.a.x; x < r.b.x; ++x) {
                // Only the attribute changes and the character stays, so whatever lies beneath
                // must be painted before the shadow.
                Cell c = parent.screen->At(x, y);
                c.attr = parent.shadowAttr;
                parent.screen->Put(x, y, c);
            }
    }
}

// The one buffer row is repeated on each of the height rows.
void TView::WriteLine(int x, int y, int width, int height, const TDrawBuffer& buffer) {
    if (!canvas_) return;
    const TRect& clip = canvas_->clip;
    int gx0 = canvas_->origin.x + x;
    int gy0 = canvas_->origin.y + y;
    int x0 = std::max(gx0, clip.a.x);
    int x1 = std::min({gx0 + width, clip.b.x, gx0 + TDrawBuffer::kMax});
    int y0 = std::max(gy0, clip.a.y);
    int y1 = std::min(gy0 + height, clip.b.y);
    const Cell* cells = buffer.Data();
    // Clipping on the left skips cells rather than shifting them: with gx0 at -3 and a clip from
    // 0, the first cell used is number 3.
    for (int gy = y0; gy < y1; ++gy)
        for (int gx = x0; gx < x1; ++gx)
            canvas_->screen->Put(gx, gy, cells[gx - gx0]);
}

void TView::WriteChar(int x, int y, char32_t ch, std::uint8_t attr, int count) {
    TDrawBuffer b;
    b.MoveChar(0, ch, attr, count);
    WriteLine(x, y, count, 1, b);
}

void TView::WriteStr(int x, int y, std::string_view utf8, std::uint8_t attr) {
    TDrawBuffer b;
    int n = b.MoveStr(0, utf8, attr);
    WriteLine(x, y, n, 1, b);
}

void TView::HandleEvent(TEvent& event) {
    if (event.what == evMouseDown && (options & ofSelectable) && !GetState(sfSelected) &&
        MouseInView(event.mouse.where)) {
        Select();
        // Without ofFirstClick the click that selects a view does nothing else in it.
        if (!(options & ofFirstClick)) ClearEvent(event);
    }
}

void TView::GetEvent(TEvent& event) {
    if (owner_)
        owner_->GetEvent(event);
    else
        event.what = evNothing;
}

void TView::PutEvent(const TEvent& event) {
    if (owner_) owner_->PutEvent(event);
}

void TView::ClearEvent(TEvent& event) {
    event.what = evNothing;
    event.message.infoPtr = this;
}

bool TView::MouseEvent(TEvent& event, std::uint16_t mask) {
    TProgram* program = Program();
    for (;;) {
        if (!program || program->ShutdownRequested()) return false;
        GetEvent(event);
        // Tested before mask, and the event is left intact, so a caller can still read where the
        // button was released. Events outside the mask that do not end the loop are dropped.
        if (event.what == evMouseUp) return false;
        if (event.what & (evKeyDown | evCommand)) return false;
        if (event.what & mask) return true;
    }
}

THelpCtx TView::GetHelpCtx() const {
    if (GetState(sfDragging)) return hcDragging;
    return helpCtx;
}

bool TView::Valid(TCommand) {
    return true;
}

void TView::EndModal(TCommand command) {
    TView* top = TopView();
    // A modal view that reaches this version is its own top and stops here, which prevents endless
    // recursion.
    if (top && top != this) top->EndModal(command);
}

bool TView::CommandEnabled(TCommand command) const {
    TProgram* p = Program();
    return p ? p->CommandEnabled(command) : true;
}

void TView::EnableCommand(TCommand command) {
    if (TProgram* p = Program()) p->EnableCommand(command);
}

void TView::DisableCommand(TCommand command) {
    if (TProgram* p = Program()) p->DisableCommand(command);
}

} // namespace dvor
