#include "E2eTest.h"
#include "ScreenDialogs.h"
#include "TmuxSession.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>

using namespace dvor;

namespace {

const std::string kProgram = std::string(DVOR_BINARY_DIR) + "/dvor35";

// Two rooms; the second has two facades and an inner wall. `eastAzimuth` is the azimuth of
// the second room's first facade.
std::string TwoRooms(int eastAzimuth) {
    return R"({
  "format": "dvor35-project", "version": 1,
  "rooms": [
    { "JobName": "Skola", "RoomName": "1.01", "Month": 7, "SurroundMass": 9000,
      "Persons": 20,
      "Elements": [ { "Kind": "facade", "FacadeName": "Jih", "Azimuth": 180, "WindowCount": 3 } ] },
    { "JobName": "Skola", "RoomName": "1.02", "Month": 8, "OperFrom": 7, "OperTo": 16,
      "Persons": 2, "LightPower": 300,
      "Elements": [
        { "Kind": "facade", "FacadeName": "Vychod", "Azimuth": )" +
           std::to_string(eastAzimuth) + R"(, "WindowCount": 2, "Thickness": 0.3 },
        { "Kind": "facade", "FacadeName": "Strecha", "Slope": 0, "WindowCount": 0,
          "Thickness": 0.25, "WallWidth": 5 },
        { "Kind": "inner", "FacadeName": "Chodba", "WallU": 1.5, "TempBehind": 24 } ] }
  ]
}
)";
}

class ProjectE2e : public E2eTest {
  protected:
    nlohmann::json Batch(const std::string& project) const {
        return nlohmann::json::parse(BatchOutput("--project " + project + " --format json"),
                                     nullptr, false);
    }
};

// The project named on the command line opens on its rooms; the second room is opened, the
// azimuth of its first facade edited in the element list, the room put back and the project
// saved. The batch mode then computes from the saved file what it computes from the project
// written with that azimuth.
TEST_F(ProjectE2e, TheSecondRoomEditedOnTheScreenIsWhatTheBatchModeComputes) {
    Write("BUDOVA.JSON", TwoRooms(90));
    Write("EXPECTED.JSON", TwoRooms(120));
    Write("ORIGINAL.JSON", TwoRooms(90));

    TmuxSession tmux(kProgram + " BUDOVA.JSON", dir_.Path().string());
    ASSERT_NO_FATAL_FAILURE(WaitForProjectRooms(tmux, "1.02"));
    tmux.Keys("Down");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Vysledky cele mistnosti")) << tmux.Screen();

    tmux.Keys("M-v");
    tmux.Keys("r");
    ASSERT_TRUE(tmux.WaitFor("Prvky mistnosti")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("Chodba")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Zadej hodnoty pro celou fasadu")) << tmux.Screen();
    tmux.Keys("Tab");
    tmux.Keys("Tab");
    tmux.Keys("120", true);
    tmux.Keys("Enter");
    ASSERT_NO_FATAL_FAILURE(
        ConfirmDialogs(tmux, {"Zadej hodnoty pro stenu", "Zadej hodnoty pro okno"}));
    ASSERT_TRUE(tmux.WaitFor("  120\u00b0")) << tmux.Screen();

    tmux.Keys("M-j");
    tmux.Keys("p"); // the room back into the project
    ASSERT_TRUE(tmux.WaitFor("Mistnost 1.02 ulozena do projektu")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("(2 mistnosti)")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_NO_FATAL_FAILURE(SaveTheProjectAndQuit(tmux));

    const nlohmann::json saved = Batch("BUDOVA.JSON");
    const nlohmann::json expected = Batch("EXPECTED.JSON");
    ASSERT_TRUE(saved.is_object()) << saved;
    ASSERT_TRUE(expected.is_object());
    ASSERT_EQ(saved["rooms"].size(), 2u);
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(saved["rooms"][0], Batch("ORIGINAL.JSON")["rooms"][0]);
    EXPECT_NE(saved["rooms"][1], Batch("ORIGINAL.JSON")["rooms"][1]);
}

// A project that cannot be read names its first fault with its JSON pointer, and the program
// goes on with nothing changed.
TEST_F(ProjectE2e, ABadProjectShowsItsFirstFault) {
    std::string bad = TwoRooms(90);
    bad.replace(bad.find("\"Azimuth\": 90"), 13, "\"Azimuth\": 400");
    Write("BAD.JSON", bad);
    TmuxSession tmux(kProgram + " BAD.JSON", dir_.Path().string());
    ASSERT_TRUE(tmux.WaitFor("/rooms/1/Elements/0/Azimuth")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
    tmux.Keys("Enter");
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
}

// A hang-up with an unsaved project saves it into its file without asking.
TEST_F(ProjectE2e, AHangupSavesTheChangedProject) {
    Write("BUDOVA.JSON", TwoRooms(90));
    TmuxSession tmux(Started("BUDOVA.JSON"), dir_.Path().string());
    ASSERT_NO_FATAL_FAILURE(WaitForProjectRooms(tmux, "1.02"));
    tmux.Keys("DC"); // Del on the first room
    ASSERT_TRUE(tmux.WaitFor("Odstranit mistnost")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("z projektu ?")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor(" 1.02 ")) << tmux.Screen();
    ASSERT_GT(Pid(), 0);
    ::kill(Pid(), SIGHUP);
    ASSERT_TRUE(tmux.WaitFor("EXIT=")) << tmux.Screen();
    const nlohmann::json saved = Batch("BUDOVA.JSON");
    ASSERT_TRUE(saved.is_object()) << saved;
    ASSERT_EQ(saved["rooms"].size(), 1u);
    EXPECT_EQ(saved["rooms"][0]["name"], "1.02");
}

} // namespace
