// The windows "Rozbor hodiny" in the whole program: Enter on an hour line of the room and of
// the facade result window, and on an element of the room's chain.
#include "app/LoadApp.h"
#include "files/HelpContexts.h"
#include "files/InputFile.h"
#include "results/ExplainWindow.h"
#include "sys/CommandShell.h"
#include "sys/PosixFileSystem.h"
#include "sys/Printer.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"
#include "tv/DeskTop.h"

#include "support/ScreenSnapshot.h"
#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

using namespace Keys;

class NoPrinter : public Printer {
  public:
    std::uint8_t Status() override { return 0x90; }
    SpoolResult Spool(std::string_view) override { return {true, ""}; }
};

class NoShell : public Shell {
  public:
    ShellResult Run() override { return {}; }
};

// A room of a south facade in July with accumulation, 8 to 18.
class ExplainScreensTest : public ::testing::Test {
  protected:
    TempDir dir_;
    WorkingDir here_{dir_.Path()};

    void SetUp() override {
        Input room;
        room.Job.JobName = "Administrativni budova";
        room.Room.RoomName = "1.05";
        room.Room.Month = 7;
        room.Room.SurroundMass = 20000.0;
        room.Facade.FacadeName = "Jih";
        room.Window.WindowCount = 2;
        room.Loads.Persons = 3.0;
        ASSERT_TRUE(WriteInputFile(room, "ROOM.DAT").result.Ok());
        // The data message, six dialogs and the add question.
        for (int i = 0; i < 8; ++i)
            keys.Key(kbEnter);
    }
    void Capture(std::string& into) {
        keys.Then([this, &into] { into = ScreenSnapshot(screen); });
    }
    // Runs the program through the keys given, then Alt-X.
    void Run() {
        keys.Key(kbAltX).Key(kbEnter);
        AppServices services{printer, fs, shell, {}, {}};
        TLoadApp app(screen, keys, session, services, {"ROOM.DAT"});
        app_ = &app;
        app.Run();
        app.Done();
        app_ = nullptr;
    }

    MemoryScreen screen{80, 25};
    ScriptedInput keys;
    NoPrinter printer;
    PosixFileSystem fs;
    NoShell shell;
    Session session;
    TLoadApp* app_ = nullptr;
};

TEST_F(ExplainScreensTest, EnterOnAnHourLineOpensItsChain) {
    std::string room, roomScrolled, facade;
    THelpCtx roomHelp = 0, facadeHelp = 0;
    std::string roomTitle, facadeTitle;
    // The room window is in front; the highlight starts on the first hour (8) and moves down
    // to 12.
    keys.Key(kbDown).Key(kbDown).Key(kbDown).Key(kbDown).Key(kbEnter);
    Capture(room);
    keys.Then([&] {
        auto* w = FindExplainWindow(*app_->DeskTop(), TExplainWindow::Kind::Room);
        ASSERT_NE(w, nullptr);
        roomHelp = w->helpCtx;
        roomTitle = w->title;
    });
    keys.Key(kbPgDn);
    Capture(roomScrolled);
    // Enter on the highlighted element opens its chain at the same hour: the element is the
    // facade the session shows, so the lines are those of the session's own breakdown.
    TResultLines fromRoom, expected;
    keys.Key(kbEnter);
    keys.Then([&] {
        auto* w = FindExplainWindow(*app_->DeskTop(), TExplainWindow::Kind::Element);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->title, "Rozbor hodiny 12");
        fromRoom = w->View()->Lines();
        expected = ExplainWindowLines(ExplainElementHour(session.input, session.calc, 11));
    });
    // Esc closes both; F5 brings the facade window up, whose highlight is on its first hour.
    keys.Key(kbEsc).Key(kbEsc).Key(F(5)).Key(kbEnd).Key(kbEnter);
    Capture(facade);
    keys.Then([&] {
        auto* w = FindExplainWindow(*app_->DeskTop(), TExplainWindow::Kind::Element);
        ASSERT_NE(w, nullptr);
        facadeHelp = w->helpCtx;
        facadeTitle = w->title;
        EXPECT_EQ(FindExplainWindow(*app_->DeskTop(), TExplainWindow::Kind::Room), nullptr);
    });
    keys.Key(kbEsc);
    Run();
    EXPECT_EQ(keys.DryReads(), 0);
    EXPECT_EQ(roomTitle, "Rozbor hodiny 12");
    EXPECT_EQ(roomHelp, hcExplainRoomHour);
    EXPECT_EQ(facadeTitle, "Rozbor hodiny 18");
    EXPECT_EQ(facadeHelp, hcExplainHour);
    EXPECT_FALSE(fromRoom.empty());
    EXPECT_EQ(fromRoom, expected);
    ExpectScreenSnapshot("tests/app/data/screens/explain_room_80x25.txt", room);
    ExpectScreenSnapshot("tests/app/data/screens/explain_room_scrolled_80x25.txt", roomScrolled);
    ExpectScreenSnapshot("tests/app/data/screens/explain_facade_80x25.txt", facade);
}

} // namespace
