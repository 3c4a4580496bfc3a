#pragma once

#include "term/TermEvent.h"
#include "tv/CommandSet.h"
#include "tv/Group.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace dvor {

class Screen;
class TDeskTop;
class TDialog;
class TMenuBar;
class TStatusLine;
class TWindow;

// The root of the view tree: the whole screen with the menu bar on the top line, the status
// line on the bottom line and the desktop between them. It owns the event queue and the set
// of enabled commands, turns terminal events into view events and repaints the screen.
//
// A subclass that replaces InitMenuBar, InitStatusLine or InitDeskTop calls InitViews() in its
// constructor (the base constructor can only build the base's own views).
class TProgram : public TGroup {
  public:
    TProgram(Screen& screen, TermInput& input);
    ~TProgram() override;

    // The event loop; it ends when cmQuit (or a shut-down) reaches the program.
    virtual void Run();

    // Paints every view into the screen buffer and flushes it. The loop does this itself
    // before it waits for input whenever something changed.
    void Redraw();
    void Invalidate() { dirty_ = true; }

    // The event fetch of every view: posted events first, then the terminal. Key presses
    // and clicks on the status line pass through the status line, which turns its keys into
    // commands.
    void GetEvent(TEvent& event) override;
    // Posts an event; it is fetched by the next turn of whichever loop runs.
    void PutEvent(const TEvent& event) override;
    void HandleEvent(TEvent& event) override;
    // Looks at the terminal without waiting, for a box that shows a wait: true when Esc was
    // pressed or the program is to shut down. Other keys and clicks are dropped; a resize
    // is carried out and the screen repainted.
    bool WaitInterrupted();
    // Called when the terminal had nothing to deliver within the idle timeout.
    virtual void Idle() {}
    TPaletteRef GetPalette() const override;

    TDeskTop* DeskTop() const { return deskTop_; }
    TMenuBar* MenuBar() const { return menuBar_; }
    TStatusLine* StatusLine() const { return statusLine_; }
    Screen& GetScreen() const { return screen_; }
    TScreenMode ScreenMode() const { return screenMode_; }
    void SetScreenMode(TScreenMode mode);

    // The enabled commands.
    bool CommandEnabled(TCommand command) const { return commands_.Has(command); }
    void EnableCommand(TCommand command);
    void DisableCommand(TCommand command);
    void EnableCommands(std::initializer_list<TCommand> commands);
    void DisableCommands(std::initializer_list<TCommand> commands);
    const TCommandSet& Commands() const { return commands_; }
    void SetCommands(const TCommandSet& commands);

    // Whether a new view may be used (its Valid(cmValid)).
    bool ValidView(TView& view) { return view.Valid(cmValid); }
    // Loads the record into the dialog, runs it modally on the desktop and, unless it ended
    // with cmCancel, stores the dialog's data back into the record. Answers the ending
    // command.
    TCommand ExecuteDialog(TDialog& dialog, const TDataRecord* data = nullptr);
    // Validates a window and inserts it into the desktop; nullptr when it was refused.
    TWindow* InsertWindow(std::unique_ptr<TWindow> window);

    // The terminal went away or the process was told to stop.
    bool ShutdownRequested() const { return shutdownRequested_; }
    TermEventKind ShutdownReason() const { return shutdownReason_; }
    // Whether a modal loop of the group must end now because of a shut-down.
    bool AbortsModal(const TGroup* group) const;

    // Keeps a view that was taken out of the tree until the loop that is running fetches its
    // next event, then destroys it.
    void Dispose(std::unique_ptr<TView> view);

  protected:
    virtual std::unique_ptr<TDeskTop> InitDeskTop(const TRect& bounds);
    virtual std::unique_ptr<TMenuBar> InitMenuBar(const TRect& bounds);
    virtual std::unique_ptr<TStatusLine> InitStatusLine(const TRect& bounds);
    // (Re)builds the desktop, the menu bar and the status line through the Init functions.
    void InitViews();

  private:
    friend class TGroup;
    void Translate(const TermEvent& in, TEvent& out, bool mainLoop);
    void Resized(int width, int height);
    // Places the bars and the desktop on the screen's current size.
    void Layout();
    void PlaceCursor();
    void CommandsChanged();

    Screen& screen_;
    TermInput& input_;
    TDeskTop* deskTop_ = nullptr;
    TMenuBar* menuBar_ = nullptr;
    TStatusLine* statusLine_ = nullptr;
    std::deque<TEvent> pending_;
    std::vector<std::pair<int, std::unique_ptr<TView>>> disposed_;
    TCommandSet commands_;
    TScreenMode screenMode_ = TScreenMode::Color;
    static constexpr int kIdleTimeoutMs = 250;
    int modalDepth_ = 0;
    bool dirty_ = true;
    bool mainFetch_ = false; // the next fetch is the program's own loop's
    bool shutdownRequested_ = false;
    bool shutdownDelivered_ = false;
    TermEventKind shutdownReason_ = TermEventKind::Nothing;
};

} // namespace dvor
