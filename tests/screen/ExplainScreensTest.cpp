// The windows "Rozbor hodiny" in the whole program: Enter on an hour line of the room and of
// the facade result window, and on an element of the room's chain.
#include "screen/LoadApp.h"
#include "help/HelpContexts.h"
#include "files/InputFile.h"
#include "results/ExplainWindow.h"
#include "sys/CommandShell.h"
#include "sys/PosixFileSystem.h"
#include "sys/Printer.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"
#include "tv/DeskTop.h"

#include "support/ScreenApp.h"

#include "support/NullServices.h"
#include "support/ScreenSnapshot.h"
#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace dvor;

namespace {

using namespace Keys;

// The program over the south office room.
class ExplainScreensTest : public ::testing::Test, public ScreenApp {
  protected:
    explicit ExplainScreensTest(ScreenCase screenCase = {80, 25, TScreenMode::Color})
        : ScreenApp(screenCase) {}

    void SetUp() override {
        ASSERT_TRUE(WriteInputFile(SouthOfficeRoom(), "ROOM.DAT").result.Ok());
        // The data message, six dialogs and the add question.
        for (int i = 0; i < 8; ++i)
            keys.Key(kbEnter);
    }
    // Runs the program through the keys given, then Alt-X.
    void Run() {
        keys.Key(kbAltX).Key(kbEnter);
        RunProgram();
    }

    // The lines of the open explanation window of the kind, taken when the keys come to it.
    void TakeLines(TExplainWindow::Kind kind, TResultLines& into) {
        keys.Then([this, kind, &into] {
            auto* w = FindExplainWindow(*app_->DeskTop(), kind);
            ASSERT_NE(w, nullptr);
            into = w->View()->Lines();
        });
    }
    // Brings the result window not in front up and opens the chain of its hour 12 (11 h solar).
    void ChainOfTheOtherWindow(TResultLines& into) {
        keys.Key(F(5)).Key(kbHome);
        for (int i = 0; i < 4; ++i)
            keys.Key(kbDown);
        keys.Key(kbEnter);
        TakeLines(TExplainWindow::Kind::Element, into);
        keys.Key(kbEsc);
    }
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
        expected = ExplainWindowLines(
            ExplainElementHour(session.input, session.calc.inputs, session.calc.element, 11));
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
    ExpectScreenSnapshot("tests/screen/data/screens/explain_room_80x25.txt", room);
    ExpectScreenSnapshot("tests/screen/data/screens/explain_room_scrolled_80x25.txt", roomScrolled);
    ExpectScreenSnapshot("tests/screen/data/screens/explain_facade_80x25.txt", facade);
}

// The room's chain gives each element's chain from what the room kept of it: the lines are
// those the facade window showed right after the element was calculated.
TEST_F(ExplainScreensTest, AnElementOfTheRoomShowsTheChainItsCalculationShowed) {
    TResultLines facadeAfter, innerAfter, facadeFromRoom, innerFromRoom;
    ChainOfTheOtherWindow(facadeAfter); // the facade window comes up; the room window is behind
    // An inner wall, the unsaved-facade question, its dialog and the add question.
    keys.Key(kbAltF3).Key(kbEnter).Key(kbEnter).Key(kbEnter);
    ChainOfTheOtherWindow(innerAfter);
    // The room's chain at 12; Enter on its first element, then on its second.
    keys.Key(F(5)).Key(kbHome);
    for (int i = 0; i < 4; ++i)
        keys.Key(kbDown);
    keys.Key(kbEnter).Key(kbEnter);
    TakeLines(TExplainWindow::Kind::Element, facadeFromRoom);
    keys.Key(kbEsc).Key(kbDown).Key(kbEnter);
    TakeLines(TExplainWindow::Kind::Element, innerFromRoom);
    keys.Key(kbEsc).Key(kbEsc);
    Run();
    EXPECT_EQ(keys.DryReads(), 0);
    ASSERT_EQ(session.room.FacadeCount(), 2);
    EXPECT_FALSE(facadeAfter.empty());
    EXPECT_NE(facadeAfter, innerAfter);
    EXPECT_EQ(facadeFromRoom, facadeAfter);
    EXPECT_EQ(innerFromRoom, innerAfter);
}

// An element edited in "Prvky mistnosti": the room keeps the edited element's breakdown with
// its edited tables, so its chain from the room's chain shows the edited values, as the facade
// window does.
TEST_F(ExplainScreensTest, AnEditedElementShowsItsEditedChainFromTheRoom) {
    TResultLines before, edited, fromRoom;
    keys.Key(kbAltF3).Key(kbEnter).Key(kbEnter).Key(kbEnter);
    ChainOfTheOtherWindow(before);
    // The element list, the inner wall, its dialog with 12 degrees behind the wall; Esc closes
    // the list and leaves the room window in front.
    keys.Key(Alt('V')).Key('r', U'r').Key(kbDown).Key(kbEnter);
    keys.Tab(3).Type("12").Key(kbEnter);
    keys.Key(kbEsc);
    ChainOfTheOtherWindow(edited); // the facade window shows the element edited
    keys.Key(F(5)).Key(kbHome);
    for (int i = 0; i < 4; ++i)
        keys.Key(kbDown);
    keys.Key(kbEnter).Key(kbDown).Key(kbEnter);
    TakeLines(TExplainWindow::Kind::Element, fromRoom);
    keys.Key(kbEsc).Key(kbEsc);
    Run();
    EXPECT_EQ(keys.DryReads(), 0);
    ASSERT_EQ(session.memory.elements.size(), 2u);
    EXPECT_EQ(session.memory.elements[1].Inner.TempBehind, 12.0);
    const auto has = [](const TResultLines& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("Teplota za stenou TB") != std::string::npos &&
                   l.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(has(before, " 28.00 ")) << "the inner wall's chain";
    EXPECT_TRUE(has(edited, " 12.00 "));
    EXPECT_NE(edited, before);
    EXPECT_EQ(fromRoom, edited);
}

// The chains read the values of the calculation they were opened on: when the room is
// calculated again (here an element edited in "Prvky mistnosti"), the open ones close, so the
// room's chain never offers an element by a place that now holds another.
TEST_F(ExplainScreensTest, OpenChainsCloseWhenTheRoomIsCalculatedAgain) {
    bool bothOpen = false, roomOpen = true, elementOpen = true;
    keys.Key(kbAltF3).Key(kbEnter).Key(kbEnter).Key(kbEnter);
    keys.Key(kbHome).Key(kbDown).Key(kbEnter).Key(kbEnter);
    keys.Then([&] {
        bothOpen = FindExplainWindow(*app_->DeskTop(), TExplainWindow::Kind::Room) &&
                   FindExplainWindow(*app_->DeskTop(), TExplainWindow::Kind::Element);
    });
    keys.Key(Alt('V')).Key('r', U'r').Key(kbDown).Key(kbEnter);
    keys.Tab(3).Type("12").Key(kbEnter);
    keys.Then([&] {
        roomOpen = FindExplainWindow(*app_->DeskTop(), TExplainWindow::Kind::Room) != nullptr;
        elementOpen = FindExplainWindow(*app_->DeskTop(), TExplainWindow::Kind::Element) != nullptr;
    });
    keys.Key(kbEsc);
    Run();
    EXPECT_EQ(keys.DryReads(), 0);
    EXPECT_TRUE(bothOpen);
    EXPECT_FALSE(roomOpen);
    EXPECT_FALSE(elementOpen);
    EXPECT_EQ(session.memory.elements.at(1).Inner.TempBehind, 12.0);
}

// The same room on a monochrome screen and on a larger one.
class ExplainScreenSizes : public ExplainScreensTest,
                           public ::testing::WithParamInterface<ScreenCase> {
  protected:
    ExplainScreenSizes() : ExplainScreensTest(GetParam()) {}
};

TEST_P(ExplainScreenSizes, TheChainsAsTheyOpen) {
    std::string room, element, facade;
    // The room's chain at 12, its first element's chain, then the facade's chain at 18.
    keys.Key(kbDown).Key(kbDown).Key(kbDown).Key(kbDown).Key(kbEnter);
    Capture(room);
    keys.Key(kbEnter);
    Capture(element);
    keys.Key(kbEsc).Key(kbEsc).Key(F(5)).Key(kbEnd).Key(kbEnter);
    Capture(facade);
    keys.Key(kbEsc);
    Run();
    EXPECT_EQ(keys.DryReads(), 0);
    ExpectScreenSnapshot(GetParam().SnapshotFile("explain_room"), room);
    ExpectScreenSnapshot(GetParam().SnapshotFile("explain_element"), element);
    ExpectScreenSnapshot(GetParam().SnapshotFile("explain_facade"), facade);
}

INSTANTIATE_TEST_SUITE_P(Screens, ExplainScreenSizes,
                         ::testing::Values(ScreenCase{80, 25, TScreenMode::Monochrome},
                                           ScreenCase{132, 43, TScreenMode::Color},
                                           ScreenCase{132, 43, TScreenMode::Monochrome}),
                         [](const auto& info) { return info.param.Label(); });

} // namespace
