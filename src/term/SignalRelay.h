#pragma once

#include "term/UndoStack.h"

#include <atomic>
#include <csignal>

namespace dvor {

// The signals of a full-screen program. The handlers only note the signal and write a byte to
// a self-pipe, which the input wait polls beside the terminal; everything else happens in the
// event loop. A fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL) first runs the undo
// stack, so the terminal is restored, and then takes its previous course (the default action:
// the process ends). The undo stack is also run from atexit.
//
// One relay can be active in a process, because a signal handler can only find it through
// one process-wide pointer.
class SignalRelay {
  public:
    // What the event loop is told.
    enum Note : unsigned {
        Terminate = 1, // SIGTERM, SIGINT, SIGQUIT
        Hangup = 2,    // SIGHUP
        Resize = 4,    // SIGWINCH
        Suspend = 8,   // SIGTSTP
        Continue = 16, // SIGCONT
    };

    // Installs the handlers; throws std::logic_error when another relay is active.
    explicit SignalRelay(UndoStack& undo);
    // Puts the previous handlers back.
    ~SignalRelay();
    SignalRelay(const SignalRelay&) = delete;
    SignalRelay& operator=(const SignalRelay&) = delete;

    // The read end of the self-pipe: readable when a note came.
    int Fd() const { return pipe_[0]; }
    // The notes that came since the last call (a combination of Note bits).
    unsigned Take();
    // Stops the process as SIGTSTP would have, and returns once it is continued.
    void StopProcess();

  private:
    static constexpr int kNoted[] = {SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};
    static constexpr int kFatal[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
    static constexpr int kCount = 12;

    static void OnNote(int sig);
    static void OnFatal(int sig, siginfo_t* info, void* context);
    static void AtExit();
    static int Slot(int sig);

    UndoStack& undo_;
    int pipe_[2] = {-1, -1};
    std::atomic<unsigned> notes_{0};
    struct sigaction previous_[kCount] = {};
    stack_t previousStack_ = {};
    void* stack_ = nullptr;

    static std::atomic<SignalRelay*> active_;
};

} // namespace dvor
