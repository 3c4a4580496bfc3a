// The real program on the screen with projects: a room edited and the ways out, a hang-up
// whose save fails, a large project read and given up, and a print format it does not know.
#include "E2eTest.h"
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
#include <iterator>
#include <thread>

using namespace dvor;

namespace {

const std::string kProgram = std::string(DVOR_BINARY_DIR) + "/dvor35";

// The example project of the project file's documentation.
const std::string& kExample = DocsExampleProject();

// The example with its room twice, the second named 1.06.
std::string TwoRoomExample() {
    std::string two = kExample;
    const std::string room = two.substr(two.find("    {\n      \"JobName\""));
    two.insert(two.find("  ]\n}"), ",\n" + room.substr(0, room.find("  ]\n}")));
    two.replace(two.rfind("\"1.05\""), 6, "\"1.06\"");
    return two;
}

class ScreenProjectE2e : public E2eTest {};

// The repro of a lost edit: the facade of the project's room given one window instead of
// two, then Alt-X.
// The question about the project comes, and Ano saves the edit into the file.
TEST_F(ScreenProjectE2e, AnEditedRoomIsSavedIntoTheProjectAtAltX) {
    Write("doc.json", kExample);
    TmuxSession tmux(kProgram + " doc.json", dir_.Path().string());
    ASSERT_NO_FATAL_FAILURE(WaitForProjectRooms(tmux, "1.05"));
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Vysledky cele mistnosti")) << tmux.Screen();
    tmux.Keys("M-v");
    tmux.Keys("r");
    ASSERT_TRUE(tmux.WaitFor("Prvky mistnosti")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_NO_FATAL_FAILURE(
        ConfirmDialogs(tmux, {"Zadej hodnoty pro celou fasadu", "Zadej hodnoty pro stenu"}));
    ASSERT_TRUE(tmux.WaitFor("Zadej hodnoty pro okno")) << tmux.Screen();
    tmux.Keys("1", true);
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
    EXPECT_EQ(saved["rooms"][0]["Elements"][0]["WindowCount"], 1);
}

// The project's rooms as a designer works them: a copy under a name another room has is
// refused naming it; Del asks naming the room; F3 in a room opened from the project starts the
// next facade without the warning about the last one; "Udaje o zakazce..." gives the project
// its author, which the save writes.
TEST_F(ScreenProjectE2e, RoomNamesTheJobAndTheNextFacadeOfAProjectsRoom) {
    const std::string two = TwoRoomExample();
    Write("doc.json", two);
    TmuxSession tmux(kProgram + " doc.json", dir_.Path().string());
    ASSERT_NO_FATAL_FAILURE(WaitForProjectRooms(tmux, "1.06"));

    tmux.Keys("IC"); // Ins on 1.05
    ASSERT_TRUE(tmux.WaitFor("Kopirovat mistnost")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("1.05~2")) << tmux.Screen();
    tmux.Keys("C-y");
    tmux.Keys("1.06", true);
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("MISTNOST 1.06 UZ V PROJEKTU JE")) << tmux.Screen();
    tmux.Keys("Enter");

    tmux.Keys("DC");
    ASSERT_TRUE(tmux.WaitFor("z projektu ?")) << tmux.Screen();
    const std::string question = tmux.Screen();
    EXPECT_NE(question.find("Odstranit mistnost"), std::string::npos) << question;
    EXPECT_NE(question.find("\xE2\x95\x91                 1.05"), std::string::npos) << question;
    tmux.Keys("Escape");

    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Vysledky cele mistnosti")) << tmux.Screen();
    tmux.Keys("F3");
    ASSERT_TRUE(tmux.WaitFor("Zadej hodnoty pro celou fasadu")) << tmux.Screen();
    EXPECT_EQ(tmux.Screen().find("bude zapomenut"), std::string::npos) << tmux.Screen();
    tmux.Keys("Escape");

    tmux.Keys("M-j");
    ASSERT_TRUE(tmux.WaitFor("Udaje o zakazce...")) << tmux.Screen();
    tmux.Keys("z");
    ASSERT_TRUE(tmux.WaitFor("Vypracoval")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("Administrativni budova")) << tmux.Screen();
    tmux.Keys("Tab");
    tmux.Keys("Tab");
    tmux.Keys("'Ing. Novak'", true);
    tmux.Keys("Enter");
    tmux.Keys("M-j");
    ASSERT_TRUE(tmux.WaitFor("Ulozit projekt jako...")) << tmux.Screen();
    tmux.Keys("u");
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
    std::ifstream in(File("doc.json"));
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["parameters"]["Author"], "Ing. Novak");
    ASSERT_EQ(saved["rooms"].size(), 2u);
    EXPECT_EQ(saved["rooms"][0]["RoomName"], "1.05");
    EXPECT_EQ(saved["rooms"][1]["RoomName"], "1.06");
    EXPECT_EQ(saved["rooms"][1]["JobName"], "Administrativni budova");
}

// The summary of an import saved with F2 as text beside the export, and opened again from the
// Projekt menu after its window was closed.
TEST_F(ScreenProjectE2e, TheImportSummaryIsSavedWithF2AndOpenedAgain) {
    std::filesystem::copy_file(std::string(DVOR_SOURCE_DIR) +
                                   "/tests/files/data/gbxml/ThreeAndOneWindows.xml",
                               File("Office.xml"));
    TmuxSession tmux(kProgram, dir_.Path().string(), "xterm-256color", 100, 32);
    ASSERT_NO_FATAL_FAILURE(ImportGbxmlFromMenu(tmux, "Office.xml"));
    ASSERT_TRUE(tmux.WaitFor("F2 ulozit")) << tmux.Screen();
    tmux.Keys("F2");
    ASSERT_TRUE(tmux.WaitFor("Kam ulozit vysledek importu ?")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("Office.TXT")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("VYSLEDEK IMPORTU MAS ULOZENY")) << tmux.Screen();
    tmux.Keys("Enter");
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitFor("Mistnosti projektu")) << tmux.Screen();
    EXPECT_EQ(tmux.Screen().find("F2 ulozit"), std::string::npos) << tmux.Screen();
    tmux.Keys("M-j");
    ASSERT_TRUE(tmux.WaitFor("Vysledek importu")) << tmux.Screen();
    tmux.Keys("s");
    ASSERT_TRUE(tmux.WaitFor("F2 ulozit")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("Import gbXML: 1 mistnosti z 1 prostoru")) << tmux.Screen();
    tmux.Keys("Escape");
    ASSERT_NO_FATAL_FAILURE(QuitLeavingTheProjectUnsaved(tmux));
    std::ifstream in(File("Office.TXT"), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(text.rfind("Import gbXML: 1 mistnosti z 1 prostoru", 0), 0u) << text;
    EXPECT_NE(text.find("Kancelar 1.01"), std::string::npos) << text;
}

// A hang-up whose save fails: the reason on standard error and exit status 1.
TEST_F(ScreenProjectE2e, AFailedSaveAtAHangupEndsWithStatusOne) {
    const std::string two = TwoRoomExample();
    Write("B.JSON", two);
    TmuxSession tmux(Started("B.JSON"), dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("1.06")) << tmux.Screen();
    tmux.Keys("DC");
    ASSERT_TRUE(tmux.WaitFor("Odstranit mistnost")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("z projektu ?")) << tmux.Screen();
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

namespace {

// A save beyond the file-size limit (ulimit -f) is a failed write told in the box, the file
// not made and no temporary left, and the program goes on; SIGXFSZ does not end it.
TEST_F(ScreenProjectE2e, AFileSizeLimitIsAFailedSave) {
    std::string rooms;
    for (int i = 0; i < 30; ++i)
        rooms += std::string(i ? "," : "") + R"({"RoomName": "R)" + std::to_string(i) +
                 R"(", "Elements": [{"Kind": "facade", "FacadeName": "Jih", "Azimuth": 180}]})";
    Write("doc.json", R"({"format": "dvor35-project", "version": 1, "rooms": [)" + rooms + "]}");
    Write("limited.sh", "ulimit -f 8\nexec " + kProgram + " doc.json\n");
    TmuxSession tmux("sh ./limited.sh", dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("Mistnosti projektu")) << tmux.Screen();
    tmux.Keys("Escape");
    tmux.Keys("M-j");
    ASSERT_TRUE(tmux.WaitFor("Ulozit projekt jako")) << tmux.Screen();
    tmux.Keys("j");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    tmux.Keys("big.json", true);
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("File too large")) << tmux.Screen();
    EXPECT_NE(tmux.Screen().find("NEPOVEDLO SE ZAPSAT!"), std::string::npos) << tmux.Screen();
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
        EXPECT_EQ(entry.path().filename().string().find("big.json"), std::string::npos)
            << entry.path();
    tmux.Keys("Enter");
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
}

} // namespace
