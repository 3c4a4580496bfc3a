/*
 * Adds to a group what makes it a window: a frame, a title and number, moving, sizing, zooming and
 * closing. HandleEvent lets the group act first and then maps commands, Tab keys and the number
 * broadcast to the other methods. The two drag methods run their own event loops until the drag
 * ends, with sfDragging set meanwhile. The wf flags gate both the commands that SetState enables
 * and the actions themselves.
 */
#include "tv/Window.h"

#include "term/Keys.h"
#include "tv/Frame.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"

#include <array>

namespace dvor {

namespace {

constexpr std::array<std::uint8_t, 8> kBlue = {8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::array<std::uint8_t, 8> kCyan = {16, 17, 18, 19, 20, 21, 22, 23};
constexpr std::array<std::uint8_t, 8> kGray = {24, 25, 26, 27, 28, 29, 30, 31};

} // namespace

// The initial bounds also seed zoomRect_, so Zoom has something to restore in a window created at
// full size.
TWindow::TWindow(const TRect& bounds, std::string title_, int number_)
    : TGroup(bounds), title(std::move(title_)), number(number_), zoomRect_(bounds) {
    options |= ofSelectable | ofTopSelect | ofFirstClick;
    SetState(sfShadow, true);
    frame_ = Insert(std::make_unique<TFrame>(GetExtent()));
}

TPaletteRef TWindow::GetPalette() const {
    switch (palette) {
    case wpCyanWindow:
        return kCyan;
    case wpGrayWindow:
        return kGray;
    default:
        return kBlue;
    }
}

void TWindow::SetState(std::uint16_t aState, bool enable) {
    TGroup::SetState(aState, enable);
    if (aState & sfSelected) {
        // Calls the group's version directly, since only sfActive changes and this override has
        // nothing to add for it.
        TGroup::SetState(sfActive, enable);
        // The selected window decides which window commands are available.
        if (enable) {
            EnableCommand(cmNext);
            EnableCommand(cmPrev);
            if (flags & (wfMove | wfGrow)) EnableCommand(cmResize);
            if (flags & wfClose) EnableCommand(cmClose);
            if (flags & wfZoom) EnableCommand(cmZoom);
        } else {
            // Disables all five whatever the flags are, so nothing enabled by this window remains
            // after it loses the selection.
            for (TCommand c : {cmNext, cmPrev, cmResize, cmClose, cmZoom})
                DisableCommand(c);
        }
    }
}

void TWindow::Close() {
    // Valid can refuse the close. A caller must not use the window after this method, as Delete
    // may have removed it.
    if (!(flags & wfClose) || !Valid(cmClose) || !Owner()) return;
    Owner()->Delete(this);
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) const {
    min = {16, 6};
    max = Owner() ? Owner()->Size() : Size();
}

void TWindow::Zoom() {
    if (!(flags & wfZoom)) return;
    TPoint min, max;
    SizeLimits(min, max);
    // Zoomed is not a stored state but follows from the size. A 40 by 10 window at (5, 2) in an 80
    // by 23 owner is saved and fills the owner; the next call finds the sizes equal and puts it
    // back.
    if (Size() != max) {
        zoomRect_ = GetBounds();
        ChangeBounds(TRect({0, 0}, max));
    } else {
        ChangeBounds(zoomRect_);
    }
}

TScrollBar* TWindow::StandardScrollBar(std::uint16_t aOptions) {
    TRect r = GetExtent();
    // The bars lie on the window's border and leave the corners free. In a 40 by 10 window the
    // vertical one takes column 39, rows 1 to 8, and the horizontal one row 9, columns 2 to 37.
    if (aOptions & sbVertical)
        r = TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
    else
        r = TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
    // Ownership passes to the group; the returned pointer is only for use by the caller.
    TScrollBar* bar = Insert(std::make_unique<TScrollBar>(r));
    if (aOptions & sbHandleKeyboard) bar->options |= ofPostProcess;
    return bar;
}

TPoint TWindow::LimitOrigin(TPoint o) const {
    if (!Owner()) return o;
    TPoint room = Owner()->Size() - Size();
    // An owner 80 wide and a window 30 wide leave room 50, so x 60 becomes 50. A window larger
    // than its owner has negative room and ends at 0.
    o.x = std::max(0, std::min(o.x, room.x));
    o.y = std::max(0, std::min(o.y, room.y));
    return o;
}

void TWindow::DragByKeyboard() {
    if (!(flags & (wfMove | wfGrow)) || !Owner()) return;
    const TRect saved = GetBounds();
    SetState(sfDragging, true);
    for (bool done = false; !done;) {
        TEvent e;
        GetEvent(e);
        TProgram* program = Program();
        // Checked right after GetEvent, so a shutdown during the wait ends the loop before the
        // event is looked at.
        if (!program || program->ShutdownRequested()) break;
        // A click ends the drag and keeps the position reached; the click itself is used up.
        if (e.what == evMouseDown) break;
        if (e.what != evKeyDown) continue;
        TPoint o = Origin();
        const TPoint room = Owner()->Size() - Size();
        switch (e.keyDown.keyCode) {
        case Keys::kbLeft:
            --o.x;
            break;
        case Keys::kbRight:
            ++o.x;
            break;
        case Keys::kbUp:
            --o.y;
            break;
        case Keys::kbDown:
            ++o.y;
            break;
        case Keys::kbHome:
            o.x = 0;
            break;
        case Keys::kbEnd:
            o.x = room.x;
            break;
        case Keys::kbPgUp:
            o.y = 0;
            break;
        case Keys::kbPgDn:
            o.y = room.y;
            break;
        case Keys::kbEnter:
            done = true;
            break;
        case Keys::kbEsc:
            ChangeBounds(saved);
            done = true;
            break;
        default:
            break;
        }
        // After Esc, o still holds the origin from before the restore, so moving to it would undo
        // ChangeBounds(saved).
        if (!done && (flags & wfMove)) {
            o = LimitOrigin(o);
            if (o != Origin()) MoveTo(o.x, o.y);
        }
    }
    SetState(sfDragging, false);
}

void TWindow::DragByMouse(TPoint start, bool grow) {
    if (!Owner()) return;
    const TRect saved = GetBounds();
    TPoint min, max;
    SizeLimits(min, max);
    SetState(sfDragging, true);
    TEvent e;
    auto follow = [&](TPoint where) {
        // Measured from the start of the drag, not from the last move, so clamping at an edge
        // leaves no lasting error. With start (10, 5), the pointer at (15, 7) and saved origin (4,
        // 3), the window goes to (9, 5).
        TPoint d = where - start;
        if (grow) {
            // The upper bound keeps the right edge inside the owner, but the minimum wins: a left
            // edge at 70 of 80 leaves 10 columns, and the width is still 16.
            int w = std::max(min.x, std::min(saved.Width() + d.x, max.x - saved.a.x));
            int h = std::max(min.y, std::min(saved.Height() + d.y, max.y - saved.a.y));
            ChangeBounds(TRect(saved.a.x, saved.a.y, saved.a.x + w, saved.a.y + h));
        } else {
            TPoint o = LimitOrigin(saved.a + d);
            if (o != Origin()) MoveTo(o.x, o.y);
        }
    };
    while (MouseEvent(e, evMouseMove))
        follow(e.mouse.where);
    // The release may be at a place no move event reported. A key or command also ends the loop,
    // and the last bounds then stay.
    if (e.what == evMouseUp) follow(e.mouse.where);
    SetState(sfDragging, false);
}

void TWindow::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    switch (event.what) {
    case evCommand: {
        const TCommand c = event.message.command;
        // A command without infoPtr is meant for whichever window receives it; otherwise it must
        // name this one.
        const bool mine = !event.message.infoPtr || event.message.infoPtr == this;
        if (c == cmClose && mine && (flags & wfClose)) {
            // Clearing comes before the action because ClearEvent uses this, which may be gone
            // after Close.
            ClearEvent(event);
            // A modal window is not deleted here but queues cmCancel addressed to itself.
            if (GetState(sfModal))
                PutEvent(TEvent::Command(cmCancel, this));
            else
                Close(); // nothing of this window is touched after it
        } else if (c == cmZoom && mine && (flags & wfZoom)) {
            ClearEvent(event);
            Zoom();
        } else if (c == cmResize && mine && (flags & (wfMove | wfGrow))) {
            ClearEvent(event);
            DragByKeyboard();
        }
        break;
    }
    case evKeyDown:
        // Reached only if the group's handler has left the key in the event, so a child that uses
        // Tab itself takes precedence.
        if (event.keyDown.keyCode == Keys::kbTab || event.keyDown.keyCode == Keys::kbShiftTab) {
            bool back = event.keyDown.keyCode == Keys::kbShiftTab;
            ClearEvent(event);
            SelectNext(back);
        }
        break;
    case evBroadcast:
        // Number 0 means the window cannot be selected by number.
        if (event.message.command == cmSelectWindowNum && event.message.infoInt == number &&
            number != 0 && (options & ofSelectable)) {
            Select();
            ClearEvent(event);
        }
        break;
    default:
        break;
    }
}

} // namespace dvor
