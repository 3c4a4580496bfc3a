// The undo stack, the signal relay and the stderr capture that keep the terminal safe.
#include "term/SignalRelay.h"
#include "term/StderrCapture.h"
#include "term/UndoStack.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace dvor;

namespace {

struct Log {
    std::string text;
};

template <char C> void Append(void* log) {
    static_cast<Log*>(log)->text += C;
}

TEST(UndoStack, RunsInReverseAndOnlyOnce) {
    UndoStack undo;
    Log log;
    undo.Push(&Append<'a'>, &log);
    undo.Push(&Append<'b'>, &log);
    undo.Push(&Append<'c'>, &log);
    EXPECT_EQ(undo.Size(), 3);
    undo.RunAll();
    EXPECT_EQ(log.text, "cba");
    undo.RunAll();
    EXPECT_EQ(log.text, "cba");
    EXPECT_EQ(undo.Size(), 0);
}

TEST(UndoStack, RefusesBeyondItsCapacity) {
    UndoStack undo;
    Log log;
    for (int i = 0; i < UndoStack::kCapacity; ++i)
        EXPECT_TRUE(undo.Push(&Append<'x'>, &log));
    EXPECT_FALSE(undo.Push(&Append<'y'>, &log));
    undo.RunAll();
    EXPECT_EQ(log.text, std::string(UndoStack::kCapacity, 'x'));
}

TEST(SignalRelay, SignalsBecomeNotesAndWakeThePipe) {
    UndoStack undo;
    SignalRelay relay(undo);
    EXPECT_EQ(relay.Take(), 0u);
    struct Case {
        int sig;
        unsigned note;
    };
    const Case cases[] = {
        {SIGTERM, SignalRelay::Terminate}, {SIGINT, SignalRelay::Terminate},
        {SIGQUIT, SignalRelay::Terminate}, {SIGHUP, SignalRelay::Hangup},
        {SIGWINCH, SignalRelay::Resize},   {SIGTSTP, SignalRelay::Suspend},
        {SIGCONT, SignalRelay::Continue},
    };
    for (const Case& c : cases) {
        raise(c.sig);
        pollfd p = {relay.Fd(), POLLIN, 0};
        EXPECT_EQ(poll(&p, 1, 0), 1) << c.sig;
        EXPECT_EQ(relay.Take(), c.note) << c.sig;
        EXPECT_EQ(poll(&p, 1, 0), 0) << c.sig; // drained
    }
    raise(SIGTERM);
    raise(SIGWINCH);
    EXPECT_EQ(relay.Take(), SignalRelay::Terminate | SignalRelay::Resize);
    EXPECT_THROW(SignalRelay second(undo), std::logic_error);
}

TEST(SignalRelay, PutsThePreviousHandlersBack) {
    struct sigaction before = {};
    sigaction(SIGTERM, nullptr, &before);
    {
        UndoStack undo;
        SignalRelay relay(undo);
        struct sigaction during = {};
        sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
    }
    struct sigaction after = {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// In a child process: set up a relay whose undo action writes "restored" to a pipe, then die
// of the signal. The parent reads what the child restored and how it ended.
struct Death {
    std::string restored;
    int status = 0;
};

void WriteRestored(void* fd) {
    const char text[] = "restored";
    (void)!write(*static_cast<int*>(fd), text, sizeof text - 1);
}

template <typename Die> Death RunChild(Die die) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The sanitizers' report of the signal is expected; keep it out of the test output.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        UndoStack undo;
        SignalRelay relay(undo);
        undo.Push(&WriteRestored, &fds[1]);
        die();
        _exit(0); // not reached
    }
    close(fds[1]);
    Death d;
    char buffer[64];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        d.restored.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    waitpid(pid, &d.status, 0);
    return d;
}

TEST(SignalRelay, FatalSignalRestoresThenEndsTheProcess) {
    const Death aborted = RunChild([] { std::abort(); });
    EXPECT_EQ(aborted.restored, "restored");
    ASSERT_TRUE(WIFSIGNALED(aborted.status));
    EXPECT_EQ(WTERMSIG(aborted.status), SIGABRT);

    const Death killed = RunChild([] { raise(SIGBUS); });
    EXPECT_EQ(killed.restored, "restored");
    // The sanitizers may report a fatal signal themselves and exit; it must not end well.
    EXPECT_FALSE(WIFEXITED(killed.status) && WEXITSTATUS(killed.status) == 0);
}

TEST(SignalRelay, ExitRunsTheUndoStack) {
    const Death exited = RunChild([] { std::exit(3); });
    EXPECT_EQ(exited.restored, "restored");
    ASSERT_TRUE(WIFEXITED(exited.status));
    EXPECT_EQ(WEXITSTATUS(exited.status), 3);
}

std::string ReadAvailable(int fd) {
    std::string out;
    char buffer[256];
    pollfd p = {fd, POLLIN, 0};
    while (poll(&p, 1, 0) == 1 && (p.revents & POLLIN)) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

TEST(StderrCapture, HoldsTheTextBackUntilTheEnd) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    {
        StderrCapture capture(fds[1]);
        // A pipe is no terminal: by default nothing is captured.
        EXPECT_FALSE(capture.Begin());
        ASSERT_TRUE(capture.Begin(false));
        EXPECT_TRUE(capture.Active());
        const char text[] = "Chyba zapisu\n";
        ASSERT_EQ(write(fds[1], text, sizeof text - 1), ssize_t(sizeof text - 1));
        EXPECT_EQ(ReadAvailable(fds[0]), "");
        capture.End();
        EXPECT_FALSE(capture.Active());
        EXPECT_EQ(ReadAvailable(fds[0]), "Chyba zapisu\n");
        // After the end the descriptor writes straight through again.
        ASSERT_EQ(write(fds[1], "x", 1), 1);
        EXPECT_EQ(ReadAvailable(fds[0]), "x");
    }
    close(fds[0]);
    close(fds[1]);
}

} // namespace
