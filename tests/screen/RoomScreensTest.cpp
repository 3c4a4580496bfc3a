#include "screen/LoadApp.h"
#include "files/InputFile.h"
#include "sys/CommandShell.h"
#include "sys/PosixFileSystem.h"
#include "sys/Printer.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"

#include "support/ScreenApp.h"

#include "support/NullServices.h"
#include "support/ScreenSnapshot.h"
#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace dvor;

namespace {

using namespace Keys;

// The whole program with a room of a facade and an inner wall, in a fresh directory.
class RoomScreensTest : public ::testing::TestWithParam<ScreenCase>, public ScreenApp {
  protected:
    RoomScreensTest() : ScreenApp(GetParam()) {}

    void SetUp() override {
        ASSERT_TRUE(WriteInputFile(SouthOfficeRoom(), "ROOM.DAT").result.Ok());
        // The data message, six dialogs and the add question; then an inner wall: the
        // unsaved-facade question, its dialog and the add question.
        for (int i = 0; i < 8; ++i)
            keys.Key(kbEnter);
        keys.Key(kbAltF3);
        for (int i = 0; i < 3; ++i)
            keys.Key(kbEnter);
    }
    // Runs the program through the keys given, then Alt-X.
    void Run() {
        keys.Key(kbAltX).Key(kbEnter);
        RunProgram();
    }
};

TEST_P(RoomScreensTest, EveryNewWindowAsItOpens) {
    std::string elements, months, roomChart, facadeChart;
    keys.Key(Alt('V')).Key('r', U'r');
    Capture(elements);
    keys.Key(kbEsc).Key(Alt('V')).Key('e', U'e');
    Capture(months);
    keys.Key(kbEsc).Key(Alt('P')).Key('g', U'g');
    Capture(roomChart);
    // The facade window is under the room window: F5 brings it up, G opens its chart.
    keys.Key(kbEsc).Key(F(5)).Key('g', U'g');
    Capture(facadeChart);
    keys.Key(kbEsc);
    Run();
    EXPECT_EQ(keys.DryReads(), 0);
    ExpectScreenSnapshot(GetParam().SnapshotFile("elements"), elements);
    ExpectScreenSnapshot(GetParam().SnapshotFile("months"), months);
    ExpectScreenSnapshot(GetParam().SnapshotFile("room_chart"), roomChart);
    ExpectScreenSnapshot(GetParam().SnapshotFile("facade_chart"), facadeChart);
}

TEST_P(RoomScreensTest, TheProjectWindowsAsTheyOpen) {
    std::string stored, rooms, building, question;
    keys.Key(Alt('J')).Key('p', U'p'); // the room into a new project
    Capture(stored);
    keys.Key(kbEnter).Key(Alt('J')).Key('m', U'm');
    Capture(rooms);
    keys.Key(kbEsc).Key(Alt('J')).Key('b', U'b');
    Capture(building);
    keys.Key(kbEsc);
    // The end asks about the unsaved project; Zrus stays, and Ne at the second asking ends.
    keys.Key(kbAltX);
    Capture(question);
    keys.Key(kbEsc);
    keys.Key(kbAltX).Key('n', U'n');
    RunProgram();
    EXPECT_EQ(keys.DryReads(), 0);
    EXPECT_TRUE(session.project.changed);
    EXPECT_FALSE(std::filesystem::exists("VORKAN.JSON"));
    ExpectScreenSnapshot(GetParam().SnapshotFile("room_stored"), stored);
    ExpectScreenSnapshot(GetParam().SnapshotFile("project_rooms"), rooms);
    ExpectScreenSnapshot(GetParam().SnapshotFile("building"), building);
    ExpectScreenSnapshot(GetParam().SnapshotFile("project_question"), question);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoomScreensTest,
                         ::testing::Values(ScreenCase{80, 25, TScreenMode::Color},
                                           ScreenCase{80, 25, TScreenMode::Monochrome},
                                           ScreenCase{110, 36, TScreenMode::Color},
                                           ScreenCase{110, 36, TScreenMode::Monochrome}),
                         [](const auto& info) { return "screen_" + info.param.Label(); });

} // namespace
