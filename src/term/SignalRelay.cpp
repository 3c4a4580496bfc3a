#include "term/SignalRelay.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace dvor {

// The one process-wide pointer: a signal handler has no other way to reach its relay.
std::atomic<SignalRelay*> SignalRelay::active_{nullptr};

namespace {

constexpr std::size_t kAltStackSize = 64 * 1024;

} // namespace

int SignalRelay::Slot(int sig) {
    int slot = 0;
    for (int s : kNoted) {
        if (s == sig) return slot;
        ++slot;
    }
    for (int s : kFatal) {
        if (s == sig) return slot;
        ++slot;
    }
    return -1;
}

SignalRelay::SignalRelay(UndoStack& undo) : undo_(undo) {
    SignalRelay* expected = nullptr;
    if (!active_.compare_exchange_strong(expected, this))
        throw std::logic_error("a signal relay is already active");
    if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) {
        active_.store(nullptr);
        throw std::runtime_error("no pipe for the signals");
    }
    static const bool atExitRegistered = (std::atexit(&SignalRelay::AtExit), true);
    (void)atExitRegistered;

    // A stack overflow still reaches the fatal handler on a stack of its own, unless the
    // process has one already (the sanitizers bring theirs).
    sigaltstack(nullptr, &previousStack_);
    if (previousStack_.ss_flags & SS_DISABLE) {
        stack_ = std::malloc(kAltStackSize);
        if (stack_) {
            stack_t ours = {};
            ours.ss_sp = stack_;
            ours.ss_size = kAltStackSize;
            sigaltstack(&ours, nullptr);
        }
    }

    struct sigaction noted = {};
    noted.sa_handler = &SignalRelay::OnNote;
    sigemptyset(&noted.sa_mask);
    noted.sa_flags = SA_RESTART;
    for (int sig : kNoted)
        sigaction(sig, &noted, &previous_[Slot(sig)]);

    struct sigaction fatal = {};
    fatal.sa_sigaction = &SignalRelay::OnFatal;
    sigemptyset(&fatal.sa_mask);
    fatal.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (int sig : kFatal)
        sigaction(sig, &fatal, &previous_[Slot(sig)]);
}

SignalRelay::~SignalRelay() {
    for (int sig : kNoted)
        sigaction(sig, &previous_[Slot(sig)], nullptr);
    for (int sig : kFatal)
        sigaction(sig, &previous_[Slot(sig)], nullptr);
    if (stack_) {
        stack_t disabled = {};
        disabled.ss_flags = SS_DISABLE;
        sigaltstack(&disabled, nullptr);
        std::free(stack_);
    }
    active_.store(nullptr);
    close(pipe_[0]);
    close(pipe_[1]);
}

unsigned SignalRelay::Take() {
    // Empty the pipe first: a signal that comes after that leaves its byte for the next wait.
    char buffer[64];
    while (read(pipe_[0], buffer, sizeof buffer) > 0) {
    }
    return notes_.exchange(0);
}

void SignalRelay::StopProcess() {
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    struct sigaction ours = {};
    sigaction(SIGTSTP, &byDefault, &ours);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    raise(SIGTSTP); // the process stops here until SIGCONT
    sigaction(SIGTSTP, &ours, nullptr);
}

void SignalRelay::OnNote(int sig) {
    const int savedErrno = errno;
    SignalRelay* relay = active_.load();
    if (relay) {
        unsigned note = Terminate;
        if (sig == SIGHUP) note = Hangup;
        if (sig == SIGWINCH) note = Resize;
        if (sig == SIGTSTP) note = Suspend;
        if (sig == SIGCONT) note = Continue;
        relay->notes_.fetch_or(note);
        const char byte = static_cast<char>(sig);
        (void)!write(relay->pipe_[1], &byte, 1);
    }
    errno = savedErrno;
}

void SignalRelay::OnFatal(int sig, siginfo_t* info, void*) {
    SignalRelay* relay = active_.load();
    if (relay) {
        relay->undo_.RunAll();
        struct sigaction previous = relay->previous_[Slot(sig)];
        if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN)
            previous.sa_handler = SIG_DFL;
        sigaction(sig, &previous, nullptr);
    } else {
        signal(sig, SIG_DFL);
    }
    // A fault of the processor comes back when the instruction runs again, now to the previous
    // handler; a signal that was sent (kill, raise, abort) has to be sent again.
    if (info == nullptr || info->si_code <= 0) raise(sig);
}

void SignalRelay::AtExit() {
    if (SignalRelay* relay = active_.load()) relay->undo_.RunAll();
}

} // namespace dvor
