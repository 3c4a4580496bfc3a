/*
 * Runs the root of the view tree and feeds events to whichever loop is active. GetEvent is the
 * centre: it hands out posted events first, otherwise repaints if dirty_ is set, waits for the
 * terminal and lets Translate convert what arrives. Views change state and call Invalidate; the
 * painting itself is put off until the queue is empty. A shut-down is remembered in two flags, one
 * for the request and one for its delivery, so that nested loops end first and the program's own
 * loop then receives cmShutdown.
 */
#include "tv/Program.h"

#include "term/Keys.h"
#include "term/Screen.h"
#include "tv/DeskTop.h"
#include "tv/Dialog.h"
#include "tv/MenuBar.h"
#include "tv/StatusLine.h"
#include "tv/Window.h"

#include <algorithm>

namespace dvor {

namespace {

// The window number of Alt-1 to Alt-9, or 0.
int WindowNumberOfKey(std::uint16_t keyCode) {
    for (int n = 1; n <= 9; ++n)
        if (keyCode == Keys::Alt(static_cast<char>('0' + n))) return n;
    return 0;
}

} // namespace

TProgram::TProgram(Screen& screen, TermInput& input)
    : TGroup(TRect(0, 0, screen.Width(), screen.Height())), screen_(screen), input_(input) {
    SetState(sfSelected | sfFocused | sfActive, true);
    // Window commands are enabled by the window that is selected.
    commands_.Disable({cmZoom, cmClose, cmResize, cmNext, cmPrev});
    InitViews();
}

TProgram::~TProgram() {
    // Children go first, while the program's members still exist.
    while (!Children().empty())
        Remove(Children().back());
    // Views still held back are destroyed here because commands_ is declared after disposed_ and
    // would otherwise be gone before them.
    disposed_.clear();
}

std::unique_ptr<TDeskTop> TProgram::InitDeskTop(const TRect& bounds) {
    return std::make_unique<TDeskTop>(bounds);
}

std::unique_ptr<TMenuBar> TProgram::InitMenuBar(const TRect&) {
    return nullptr;
}

std::unique_ptr<TStatusLine> TProgram::InitStatusLine(const TRect& bounds) {
    // The keys of the framework, without texts.
    return std::make_unique<TStatusLine>(
        bounds, std::vector<TStatusDef>{TStatusDef(
                    0, 0xFFFF,
                    {TStatusItem("", Keys::kbAltX, cmQuit), TStatusItem("", Keys::kbF10, cmMenu),
                     TStatusItem("", Keys::kbAltF3, cmClose), TStatusItem("", Keys::F(5), cmNext),
                     TStatusItem("", Keys::kbCtrlF5, cmResize)})});
}

void TProgram::InitViews() {
    // InitViews may run again from a subclass constructor, so the earlier views are deleted and
    // the pointers reset before new ones are built.
    for (TView* v : std::initializer_list<TView*>{menuBar_, statusLine_, deskTop_})
        if (v) Delete(v);
    menuBar_ = nullptr;
    statusLine_ = nullptr;
    deskTop_ = nullptr;
    const int w = screen_.Width();
    const int h = screen_.Height();
    deskTop_ = Insert(InitDeskTop(TRect(0, 1, w, std::max(1, h - 1))));
    statusLine_ = Insert(InitStatusLine(TRect(0, h - 1, w, h)));
    menuBar_ = Insert(InitMenuBar(TRect(0, 0, w, 1)));
    // The bounds passed above assume both bars. An Init function may answer null, and Layout then
    // gives the free row to the desktop.
    Layout();
    SetCurrent(deskTop_);
}

// On an 80 by 25 screen with both bars the desktop gets rows 1 to 23 (bottom 24 is exclusive);
// without a menu bar it starts at row 0. On a screen of one row the max makes bottom equal to top,
// so the desktop is empty rather than of negative height.
void TProgram::Layout() {
    const int w = screen_.Width();
    const int h = screen_.Height();
    SetBounds(TRect(0, 0, w, h));
    if (menuBar_) menuBar_->ChangeBounds(TRect(0, 0, w, 1));
    if (statusLine_) statusLine_->ChangeBounds(TRect(0, h - 1, w, h));
    int top = menuBar_ ? 1 : 0;
    int bottom = std::max(top, statusLine_ ? h - 1 : h);
    if (deskTop_) deskTop_->ChangeBounds(TRect(0, top, w, bottom));
    Invalidate();
}

void TProgram::Run() {
    SetState(sfModal, true);
    Execute();
    SetState(sfModal, false);
}

// The program's own loop must go on until cmShutdown has been handed out, or HandleEvent would not
// see it. Other groups end as soon as the shut-down is requested.
bool TProgram::AbortsModal(const TGroup* group) const {
    return group == this ? shutdownDelivered_ : shutdownRequested_;
}

void TProgram::Redraw() {
    // Cleared before painting, so that an Invalidate made by a view while it paints still leads to
    // another repaint.
    dirty_ = false;
    screen_.Clear();
    TCanvas root;
    root.screen = &screen_;
    root.clip = TRect(0, 0, screen_.Width(), screen_.Height());
    Paint(root);
    PlaceCursor();
    screen_.Flush();
}

void TProgram::PlaceCursor() {
    TView* v = this;
    // Follows the current views down to the innermost one, which alone may show the cursor.
    while (auto* g = dynamic_cast<TGroup*>(v)) {
        if (!g->Current()) break;
        v = g->Current();
    }
    if (v == this || !v->GetState(sfCursorVis) || !v->GetState(sfFocused)) {
        screen_.SetCursor(0, 0, false);
        return;
    }
    TPoint at = v->MakeGlobal(v->Cursor());
    // The position must lie inside the view and each of its owners; a cursor in a part that an
    // owner cuts off is hidden.
    for (TView* w = v; w; w = w->Owner())
        if (!w->MouseInView(at)) {
            screen_.SetCursor(0, 0, false);
            return;
        }
    screen_.SetCursor(at.x, at.y, true);
}

// The view is stored with the modal depth at which it was given up, because code further up the
// call stack may still be using it. GetEvent destroys it once a loop at that depth or a shallower
// one fetches. A view given up at depth 1 thus survives the fetches of a loop at depth 2.
void TProgram::Dispose(std::unique_ptr<TView> view) {
    if (view) disposed_.emplace_back(modalDepth_, std::move(view));
}

void TProgram::GetEvent(TEvent& event) {
    event = TEvent{};
    // Only the program's own loop receives the shut-down command; menus, drags and modal
    // views that run meanwhile see nothing and end.
    const bool mainLoop = mainFetch_ && modalDepth_ == 0;
    // The mark holds for one fetch only: a fetch made while the event is being handled, as in a
    // drag, must not count as the main loop's.
    mainFetch_ = false;
    std::erase_if(disposed_, [this](const auto& entry) { return entry.first >= modalDepth_; });
    if (shutdownRequested_) {
        if (mainLoop && !shutdownDelivered_) {
            shutdownDelivered_ = true;
            event = TEvent::Command(cmShutdown);
        }
        // After a request nothing more is read from the queue or the terminal, and the fetch
        // returns evNothing without waiting.
        return;
    }
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.pop_front();
    } else {
        // Reached only with an empty queue, so a run of posted events costs one repaint.
        if (dirty_) Redraw();
        Translate(input_.Next(kIdleTimeoutMs), event, mainLoop);
        // A resize also comes out of Translate as evNothing, so Idle runs after it as well.
        if (event.what == evNothing && !shutdownRequested_) Idle();
    }
    // Handling an event may change what views show, so each delivered event leads to a repaint
    // before the next wait.
    if (event.what != evNothing) dirty_ = true;
    if (statusLine_ && (event.what == evKeyDown ||
                        (event.what == evMouseDown && statusLine_->MouseInView(event.mouse.where))))
        statusLine_->HandleEvent(event);
}

bool TProgram::WaitInterrupted() {
    for (;;) {
        if (shutdownRequested_) return true;
        // One millisecond: a wait of 0 returns before the terminal is read at all.
        const TermEvent in = input_.Next(1);
        switch (in.kind) {
        case TermEventKind::Nothing:
            if (dirty_) Redraw();
            return false;
        case TermEventKind::Key:
            if (in.keyCode == Keys::kbEsc) return true;
            break;
        case TermEventKind::Resize:
        case TermEventKind::Hangup:
        case TermEventKind::Terminate: {
            TEvent ignored;
            // With mainLoop false a shut-down is only recorded. The next turn of this loop then
            // answers true, and cmShutdown stays due to the program's own loop.
            Translate(in, ignored, false);
            dirty_ = true;
            break;
        }
        case TermEventKind::MouseDown:
        case TermEventKind::MouseMove:
        case TermEventKind::MouseUp:
            break;
        }
    }
}

void TProgram::Translate(const TermEvent& in, TEvent& out, bool mainLoop) {
    out = TEvent{};
    switch (in.kind) {
    case TermEventKind::Key: {
        char32_t ch = in.ch;
        // A key without a character takes it from its code if the high byte is 0 and the low byte
        // is printable: code 0x0041 gives 'A', while 0x4100 gives none. Control characters are
        // then set to 0, so such keys are known by their code alone.
        if (ch == 0 && (in.keyCode & 0xFF00) == 0 && (in.keyCode & 0xFF) >= 0x20 &&
            (in.keyCode & 0xFF) != 0x7F)
            ch = in.keyCode & 0xFF;
        if (ch < 0x20 || ch == 0x7F) ch = 0;
        out = TEvent::Key(in.keyCode, ch);
        break;
    }
    case TermEventKind::MouseDown:
        out.what = evMouseDown;
        out.mouse.where = {in.x, in.y};
        out.mouse.buttons = mbLeftButton;
        break;
    case TermEventKind::MouseMove:
        out.what = evMouseMove;
        out.mouse.where = {in.x, in.y};
        out.mouse.buttons = mbLeftButton;
        break;
    case TermEventKind::MouseUp:
        out.what = evMouseUp;
        out.mouse.where = {in.x, in.y};
        break;
    case TermEventKind::Resize:
        Resized(in.x, in.y);
        break;
    case TermEventKind::Hangup:
    case TermEventKind::Terminate:
        shutdownRequested_ = true;
        shutdownReason_ = in.kind;
        // If a nested loop is fetching, the command is held back and GetEvent delivers it at the
        // main loop's next fetch.
        if (mainLoop) {
            shutdownDelivered_ = true;
            out = TEvent::Command(cmShutdown);
        }
        break;
    case TermEventKind::Nothing:
        break;
    }
}

// An unusable or unchanged size leaves the screen buffer alone, but the views are still laid out
// and repainted.
void TProgram::Resized(int width, int height) {
    if (width > 0 && height > 0 && (width != screen_.Width() || height != screen_.Height()))
        screen_.Resize(width, height);
    Layout();
}

void TProgram::PutEvent(const TEvent& event) {
    pending_.push_back(event);
}

void TProgram::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        if (int n = WindowNumberOfKey(event.keyDown.keyCode); n != 0 && deskTop_) {
            TEvent select = TEvent::Broadcast(cmSelectWindowNum, nullptr, n);
            // A window that takes the number clears the broadcast, and only then is the key used
            // up. Otherwise it goes on to the views like other keys.
            deskTop_->HandleEvent(select);
            if (select.what == evNothing) ClearEvent(event);
        }
    }
    TGroup::HandleEvent(event);
    // Checked after the group has handled the event, so a view can take cmQuit first and keep the
    // program running. Both commands end the loop with cmQuit.
    if (event.what == evCommand &&
        (event.message.command == cmQuit || event.message.command == cmShutdown)) {
        EndModal(cmQuit);
        ClearEvent(event);
    }
}

TPaletteRef TProgram::GetPalette() const {
    return StandardPalette(screenMode_);
}

void TProgram::SetScreenMode(TScreenMode mode) {
    screenMode_ = mode;
    Invalidate();
}

void TProgram::EnableCommand(TCommand command) {
    commands_.Enable(command);
    CommandsChanged();
}

void TProgram::DisableCommand(TCommand command) {
    commands_.Disable(command);
    CommandsChanged();
}

void TProgram::EnableCommands(std::initializer_list<TCommand> commands) {
    commands_.Enable(commands);
    CommandsChanged();
}

void TProgram::DisableCommands(std::initializer_list<TCommand> commands) {
    commands_.Disable(commands);
    CommandsChanged();
}

void TProgram::SetCommands(const TCommandSet& commands) {
    commands_ = commands;
    CommandsChanged();
}

void TProgram::CommandsChanged() {
    // Menus, the status line and buttons read the set when they draw.
    Invalidate();
}

TCommand TProgram::ExecuteDialog(TDialog& dialog, const TDataRecord* data) {
    // A refused dialog answers cmCancel before the record is read or written.
    if (!ValidView(dialog)) return cmCancel;
    if (data) dialog.SetData(data->Slots());
    TGroup& host = deskTop_ ? static_cast<TGroup&>(*deskTop_) : *this;
    TCommand result = host.ExecView(dialog);
    if (result != cmCancel && data) dialog.GetData(data->Slots());
    return result;
}

// Ownership passes to the host and the returned pointer only refers to the window. A refused
// window is destroyed on return.
TWindow* TProgram::InsertWindow(std::unique_ptr<TWindow> window) {
    if (!window || !ValidView(*window)) return nullptr;
    TGroup& host = deskTop_ ? static_cast<TGroup&>(*deskTop_) : *this;
    return host.Insert(std::move(window));
}

} // namespace dvor
