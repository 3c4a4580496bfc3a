/*
 * Runs the real program in tmux under several terminal types and checks how it comes up and how it
 * ends: by Alt-X, by SIGTERM or SIGHUP, or by refusing the terminal. The tests wait for text on
 * the screen before they send a key or a signal, and for EXIT= before they look at what the
 * program left behind. The process id, the terminal settings and, for the hang-up, the exit status
 * pass through small files in the test's own directory.
 */
#include "TmuxSession.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

using namespace dvor;

namespace {

const std::string kProgram = std::string(DVOR_BINARY_DIR) + "/dvor35";

class StartupE2e : public ::testing::TestWithParam<const char*> {
  protected:
    std::string File(const std::string& name) const { return dir_.File(name); }
    // A missing file reads as an empty string, not as an error.
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    TempDir dir_{"dvor35-e2e-"};
};

TEST_P(StartupE2e, AboutBoxFirstThenAltXSavesTheInputAndEndsWithStatusZero) {
    TmuxSession tmux(kProgram, dir_.Path().string(), GetParam());
    ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("VYPOCET TEPELNYCH ZATEZI"), std::string::npos);
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Poc. mistnost")) << tmux.Screen();
    EXPECT_EQ(tmux.Screen().find("Verze 3.5c"), std::string::npos) << tmux.Screen();
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
    // The session prints EXIT= only after the program has ended, so the file has its final size by
    // now.
    EXPECT_EQ(std::filesystem::file_size(File("VORKAN.DAT")), 395u);
}

TEST_P(StartupE2e, SigtermWithAMessageBoxOpenRestoresTheTerminal) {
    // The inner shell writes its pid and becomes the program, so the test signals the program
    // itself; the outer script compares the terminal settings before and after.
    std::ofstream(File("run.sh")) << "stty -g > before\n"
                                  << "sh -c 'echo $$ > pid; exec " << kProgram << "'\n"
                                  << "stty -g > after\n";
    const std::string command = "sh ./run.sh";
    TmuxSession tmux(command, dir_.Path().string(), GetParam());
    ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
    // The shell writes pid before the exec, so the file is there once the about box shows.
    const int pid = std::atoi(Slurp(File("pid")).c_str());
    // An empty or missing file gives 0 through atoi, and kill with 0 would signal the test's own
    // process group.
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGTERM);
    // Waits for no particular number: the script ends with stty, so EXIT= carries stty's status
    // and not the program's.
    ASSERT_TRUE(tmux.WaitFor("EXIT=")) << tmux.Screen();
    const std::string before = Slurp(File("before"));
    // Two empty files would compare equal, so the first has to hold something.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(Slurp(File("after")), before);
}

TEST_P(StartupE2e, HangupRunsTheNormalShutDownWithTheAutomaticSave) {
    // The status is stored right after the program ends, because the stty that follows would
    // replace $?.
    std::ofstream(File("run.sh")) << "stty -g > before\n"
                                  << "sh -c 'echo $$ > pid; exec " << kProgram << "'\n"
                                  << "echo $? > status\n"
                                  << "stty -g > after\n";
    TmuxSession tmux("sh ./run.sh", dir_.Path().string(), GetParam());
    ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
    const int pid = std::atoi(Slurp(File("pid")).c_str());
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGHUP);
    ASSERT_TRUE(tmux.WaitFor("EXIT=")) << tmux.Screen();
    EXPECT_EQ(Slurp(File("status")), "0\n");
    EXPECT_EQ(std::filesystem::file_size(File("VORKAN.DAT")), 395u);
    EXPECT_EQ(Slurp(File("after")), Slurp(File("before")));
}

// A terminal type that cannot show the screen ends the program at once with one line and
// status 1, as an unknown type does.
TEST(TerminalTypesE2e, DumbTerminalsAreRefusedWithOneLine) {
    for (const char* term : {"dumb", "vt52"}) {
        TmuxSession tmux(kProgram, "/tmp", term);
        ASSERT_TRUE(tmux.WaitFor("EXIT=1")) << term << "\n" << tmux.Screen();
        EXPECT_NE(tmux.Screen().find(std::string("dvor35: Neznamy typ terminalu: ") + term),
                  std::string::npos)
            << tmux.Screen();
    }
}

// Where the terminal has no alternate screen (vt100), the end clears it: the status line
// does not stay under the shell's prompt.
TEST(TerminalTypesE2e, WithoutAnAlternateScreenTheEndClearsTheScreen) {
    // Declared outside the block, so the session is killed before its directory is removed.
    const TempDir dir("dvor35-e2e-");
    {
        TmuxSession tmux(kProgram, dir.Path().string(), "vt100");
        ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
        tmux.Keys("Enter");
        ASSERT_TRUE(tmux.WaitFor("Poc. mistnost")) << tmux.Screen();
        tmux.Keys("M-x");
        ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
        // The session's shell keeps the pane open after EXIT=, so this capture shows what the
        // program left on the screen.
        EXPECT_EQ(tmux.Screen().find("Poc. mistnost"), std::string::npos) << tmux.Screen();
        EXPECT_EQ(tmux.Screen().find("Vypocet"), std::string::npos) << tmux.Screen();
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, StartupE2e,
                         ::testing::Values("xterm-256color", "tmux-256color"));

} // namespace
