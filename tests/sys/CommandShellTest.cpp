/*
 * Covers the choice of interpreter and of the return hint directly, then starts small generated
 * shell scripts as the interpreter and judges each run by the returned ShellResult and by marker
 * files. A marker is written only if the script reaches that command, so its presence or absence
 * shows how far the script got. The two signal tests look at opposite sides: the calling program
 * must survive Ctrl-C while it waits, yet the interpreter must still die of it.
 */
#include "sys/CommandShell.h"

#include "SysTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace dvor;

namespace {

TEST(ShellInterpreter, ComspecThenShellThenBinSh) {
    struct Case {
        const char* comspec;
        const char* shell;
        const char* interpreter;
    };
    const Case cases[] = {
        {"/opt/cmd", "/bin/bash", "/opt/cmd"},
        {nullptr, "/bin/bash", "/bin/bash"},
        {"", "/bin/bash", "/bin/bash"},
        {nullptr, nullptr, "/bin/sh"},
        {"", "", "/bin/sh"},
        {"/opt/cmd", nullptr, "/opt/cmd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShellInterpreter(c.comspec, c.shell), c.interpreter)
            << (c.comspec ? c.comspec : "unset") << " / " << (c.shell ? c.shell : "unset");
}

TEST(ShellReturnHint, SaysExitInTheCaseTheStartedInterpreterKnows) {
    // The text depends only on whether the argument is non-empty: even /bin/sh gives the
    // upper-case form when it is passed here.
    EXPECT_EQ(ShellReturnHint("C:\\COMMAND.COM"), "Pro navrat napis 'EXIT'...");
    EXPECT_EQ(ShellReturnHint("/bin/sh"), "Pro navrat napis 'EXIT'...");
    EXPECT_EQ(ShellReturnHint(""), "Pro navrat napis 'exit'..."); // SHELL or /bin/sh runs
    EXPECT_EQ(ShellReturnHint(nullptr), "Pro navrat napis 'exit'...");
}

TEST(CommandShell, RunsComspecAndReturnsItsExitCode) {
    TempDir dir;
    dir.Script("cmd", "echo \"$#\" > \"" + dir.File("marker") + "\"\nexit 3\n");
    EnvGuard comspec("COMSPEC", dir.File("cmd"));
    // A SHELL that cannot start makes a wrong choice show up as a failed start.
    EnvGuard shell("SHELL", "/nonexistent/shell");
    const ShellResult result = CommandShell().Run();
    EXPECT_TRUE(result.started) << result.error;
    EXPECT_EQ(result.interpreter, dir.File("cmd"));
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(TempDir::Read(dir.File("marker")), "0\n"); // started with no arguments
}

TEST(CommandShell, RunsShellWhenComspecIsUnset) {
    TempDir dir;
    dir.Script("sh-of-user", "touch \"" + dir.File("marker") + "\"\n");
    EnvGuard comspec("COMSPEC", std::nullopt);
    EnvGuard shell("SHELL", dir.File("sh-of-user"));
    const ShellResult result = CommandShell().Run();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.File("marker")));
}

TEST(CommandShell, AnInterpreterThatCannotStartIsReportedAndNothingRuns) {
    TempDir dir;
    TempDir::Write(dir.File("not-executable"), "#!/bin/sh\nexit 0\n");
    // Three ways a start can fail: no such file, a file that Write leaves without execute
    // permission, and a directory.
    for (const std::string& bad :
         {dir.File("none"), dir.File("not-executable"), dir.Path().string()}) {
        const ShellResult result = RunInterpreter(bad);
        EXPECT_FALSE(result.started) << bad;
        EXPECT_FALSE(result.error.empty()) << bad;
    }
}

TEST(CommandShell, ThisProgramIgnoresCtrlCWhileTheInterpreterRuns) {
    TempDir dir;
    // The interpreter interrupts its parent, this test, which must live on.
    dir.Script("cmd", "kill -INT $PPID\nkill -QUIT $PPID\ntouch \"" + dir.File("marker") + "\"\n");
    // $PPID is this test only if the interpreter is its direct child, with no process in between.
    const ShellResult result = RunInterpreter(dir.File("cmd"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.File("marker")));
    // Afterwards the previous handling is back.
    struct sigaction now {};
    ::sigaction(SIGINT, nullptr, &now);
    EXPECT_NE(now.sa_handler, SIG_IGN);
}

TEST(CommandShell, TheInterpreterGetsTheDefaultSignalHandling) {
    TempDir dir;
    dir.Script("cmd", "kill -INT $$\ntouch \"" + dir.File("survived") + "\"\n");
    // Even when this program ignores SIGINT itself, the interpreter must not.
    struct sigaction ignore {
    }, old{};
    // An ignored signal stays ignored across exec, so the child has to reset it before the
    // interpreter starts.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGINT, &ignore, &old);
    const ShellResult result = RunInterpreter(dir.File("cmd"));
    ::sigaction(SIGINT, &old, nullptr);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.signal, SIGINT);
    // After death by a signal there is no exit code: exitCode is -1 and signal holds the number.
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("survived")));
}

} // namespace
