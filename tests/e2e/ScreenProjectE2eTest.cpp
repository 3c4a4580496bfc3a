// The real program on the screen with projects: a room edited and the ways out, a hang-up
// whose save fails, a large project read and given up, and a print format it does not know.
#include "ScreenDialogs.h"
#include "TmuxSession.h"
#include "support/DocsExample.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace dvor;

namespace {

const std::string kProgram = std::string(DVOR_BINARY_DIR) + "/dvor35";

// The example project of the project file's documentation.
const std::string& kExample = DocsExampleProject();

class ScreenProjectE2e : public ::testing::Test {
  protected:
    std::string File(const std::string& name) const { return dir_.File(name); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }
    // The program started through a shell that notes its process id.
    std::string Started(const std::string& arguments) const {
        Write("run.sh", "sh -c 'echo $$ > pid; exec " + kProgram + " " + arguments + "'\n");
        return "sh ./run.sh";
    }
    int Pid() const {
        std::ifstream in(File("pid"));
        int pid = 0;
        in >> pid;
        return pid;
    }
    TempDir dir_{"dvor35-e2e-"};
};

// The repro of a lost edit: the facade of the project's room given three windows, then Alt-X.
// The question about the project comes, and Ano saves the edit into the file.
TEST_F(ScreenProjectE2e, AnEditedRoomIsSavedIntoTheProjectAtAltX) {
    Write("doc.json", kExample);
    TmuxSession tmux(kProgram + " doc.json", dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("Mistnosti projektu")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("1.05")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Vysledky cele mistnosti")) << tmux.Screen();
    tmux.Keys("M-v");
    tmux.Keys("r");
    ASSERT_TRUE(tmux.WaitFor("Prvky mistnosti")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_NO_FATAL_FAILURE(
        ConfirmDialogs(tmux, {"Zadej hodnoty pro celou fasadu", "Zadej hodnoty pro stenu"}));
    ASSERT_TRUE(tmux.WaitFor("Zadej hodnoty pro okno")) << tmux.Screen();
    tmux.Keys("3", true);
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Enter oprava")) << tmux.Screen();
    tmux.Keys("Escape");
    tmux.Keys("F5"); // the facade window keeps the element's number
    ASSERT_TRUE(tmux.WaitFor("Vysledky fasady 1 Jih")) << tmux.Screen();
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("PROJEKT NENI ULOZEN. ULOZIT ?")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
    std::ifstream in(File("doc.json"));
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["rooms"][0]["Elements"][0]["WindowCount"], 3);
}

// A hang-up whose save fails: the reason on standard error and exit status 1.
TEST_F(ScreenProjectE2e, AFailedSaveAtAHangupEndsWithStatusOne) {
    std::string two = kExample;
    const std::string room = two.substr(two.find("    {\n      \"JobName\""));
    two.insert(two.find("  ]\n}"), ",\n" + room.substr(0, room.find("  ]\n}")));
    two.replace(two.rfind("\"1.05\""), 6, "\"1.06\"");
    Write("B.JSON", two);
    TmuxSession tmux(Started("B.JSON"), dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("1.06")) << tmux.Screen();
    tmux.Keys("DC");
    ASSERT_TRUE(tmux.WaitFor("Odstranit mistnost z projektu")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor(" 1.06 ")) << tmux.Screen();
    std::filesystem::remove(File("B.JSON"));
    std::filesystem::create_directory(File("B.JSON"));
    ASSERT_GT(Pid(), 0);
    ::kill(Pid(), SIGHUP);
    ASSERT_TRUE(tmux.WaitFor("EXIT=1")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("zmeny jsou ztraceny")) << tmux.Screen();
}

// A project of some megabytes shows its progress while it is read; SIGTERM ends the program
// long before the reading could have ended, and Esc gives it up with the program going on.
TEST_F(ScreenProjectE2e, ALargeProjectIsReadWithItsProgressAndASignalEndsItAtOnce) {
    std::string big = R"({"format": "dvor35-project", "version": 1, "rooms": [)";
    const std::string room = R"({ "RoomName": "R", "Month": 7, "Elements": [ { "Kind": "facade",
      "FacadeName": "Jih", "Azimuth": 180, "WindowCount": 2 } ] })";
    while (big.size() < (24u << 20))
        big += room + ",";
    big.back() = ']';
    big += "}\n";
    Write("BIG.JSON", big);
    {
        TmuxSession tmux(Started("BIG.JSON"), dir_.Path().string());
        ASSERT_TRUE(tmux.WaitFor("Nacitam projekt BIG.JSON ...")) << tmux.Screen();
        ASSERT_GT(Pid(), 0);
        const auto sent = std::chrono::steady_clock::now();
        ::kill(Pid(), SIGTERM);
        ASSERT_TRUE(tmux.WaitFor("EXIT=", 30)) << tmux.Screen();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        EXPECT_LT(seconds, 2.0);
    }
    TmuxSession tmux(kProgram + " BIG.JSON", dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("Nacitam projekt BIG.JSON ...")) << tmux.Screen();
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitFor("Verze")) << tmux.Screen();
    EXPECT_EQ(tmux.Screen().find("Mistnosti projektu"), std::string::npos) << tmux.Screen();
    tmux.Keys("Enter");
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
}

// An unknown print format is told once at the start; the reports then go raw.
TEST_F(ScreenProjectE2e, AnUnknownPrintFormatIsToldAtTheStart) {
    TmuxSession tmux("env DVOR35_PRINT=bogus " + kProgram, dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("DVOR35_PRINT=bogus:")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("NEZNAMY ZPUSOB TISKU")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Verze")) << tmux.Screen();
    tmux.Keys("Enter");
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
}

} // namespace
