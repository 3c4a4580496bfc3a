#pragma once

#include "term/ColorMap.h"
#include "term/KeyDecoder.h"
#include "term/Screen.h"
#include "term/SignalRelay.h"
#include "term/StderrCapture.h"
#include "term/TermEvent.h"
#include "term/UndoStack.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <vector>

struct screen; // ncurses' SCREEN

namespace dvor {

// The terminal cannot be used (no terminal, or a terminal type without a description).
class TerminalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct TerminalOptions {
    int inFd = -1;             // -1: standard input, or /dev/tty when that is no terminal
    int outFd = -1;            // -1: standard output, or /dev/tty when that is no terminal
    std::string termName;      // empty: the TERM variable
    bool captureStderr = true; // hold back stderr while the screen is in use
    int escDelayMs = -1;       // how long a lone ESC waits; -1: ESCDELAY, else 25 ms
};

// The real terminal: output through ncursesw (terminfo, colours, wide characters), input read
// as raw bytes and decoded by the KeyDecoder, so keys decode alike in xterm, tmux, screen and
// on the Linux console.
//
// Constructing it takes the terminal over: raw mode (signals from Ctrl-\ and Ctrl-Z stay on;
// Ctrl-C comes as a key), no echo, the alternate screen, the mouse (left button and drag), stderr
// held back. Every step is undone on destruction, on exit(), and from a fatal signal. SIGTERM,
// SIGINT and SIGQUIT arrive as Terminate events, SIGHUP (or the end of the input) as Hangup, a size
// change as a Resize event after which the Screen already has the new size and is blank;
// Ctrl-Z gives the terminal back, stops, and on fg repaints what was shown.
class NcursesTerminal : public Screen, public TermInput {
  public:
    explicit NcursesTerminal(const TerminalOptions& options = {});
    ~NcursesTerminal() override;
    NcursesTerminal(const NcursesTerminal&) = delete;
    NcursesTerminal& operator=(const NcursesTerminal&) = delete;

    // Writes the cells changed since the last Flush, and the cursor.
    void Flush() override;
    void Beep() override;
    TermEvent Next(int timeoutMs) override;

    ColorDepth Depth() const { return depth_; }
    bool Utf8() const { return utf8_; }

    // Gives the terminal back as it was before the start (for a shell or another program),
    // and takes it again, repainting the screen. Resume reports a size change as a Resize
    // event of the next Next.
    void Suspend();
    void Resume();

    // How many cells the last Flush wrote.
    int CellsWritten() const { return cellsWritten_; }

  private:
    void Open(const TerminalOptions& options);
    void EnterScreenModes();
    void BuildLeaveSequence();
    void HandleNotes(unsigned notes);
    bool CheckSize();
    void PushResize();
    void Repaint();
    void DrawCell(int x, int y, Cell cell);
    short PairOf(int fg, int bg);
    void WriteRaw(const std::string& bytes) const;

    static void RestoreTermios(void* self);
    static void EndStderrCapture(void* self);
    static void LeaveScreenRaw(void* self);

    UndoStack undo_;
    SignalRelay relay_{undo_};
    StderrCapture stderr_;
    KeyDecoder decoder_;
    std::deque<TermEvent> events_;
    std::chrono::steady_clock::time_point lastByte_{};

    int inFd_ = -1;
    int outFd_ = -1;
    int ownFd_ = -1; // /dev/tty when we opened it
    std::FILE* inFile_ = nullptr;
    std::FILE* outFile_ = nullptr;
    ::screen* screen_ = nullptr;
    termios original_ = {};
    bool haveOriginal_ = false;
    bool captureStderr_ = true;
    int escDelayMs_ = 25;

    ColorDepth depth_ = ColorDepth::Mono;
    bool utf8_ = false;
    bool mouse_ = false;
    bool xtermMeta_ = false;
    std::array<short, 256> pairs_{}; // by terminal fg * 16 + bg; 0 while not made
    short nextPair_ = 1;

    std::atomic<bool> onScreen_{false};
    bool altScreen_ = false;
    std::string clear_;    // clears a terminal without an alternate screen at the end
    char leave_[256] = {}; // what leaves the screen, written from a signal handler too
    std::size_t leaveLength_ = 0;

    std::vector<Cell> shown_; // what the terminal shows, for writing only the changes
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    int cellsWritten_ = 0;
    bool hungUp_ = false;
};

} // namespace dvor
