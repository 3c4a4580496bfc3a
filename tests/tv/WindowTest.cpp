#include "TestApp.h"

#include "tv/Frame.h"
#include "tv/Window.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

class WindowTest : public ::testing::Test {
  protected:
    MemoryScreen screen{80, 25};
    TestInput input;
    TestApp app{screen, input};
    TWindow* first = nullptr;
    TWindow* second = nullptr;

    void SetUp() override {
        first = app.InsertWindow(std::make_unique<TWindow>(TRect(2, 1, 30, 8), "Prvni", 1));
        second = app.InsertWindow(std::make_unique<TWindow>(TRect(10, 4, 40, 10), "Druhe", 2));
    }
    void Run() {
        input.Terminate();
        app.Run();
    }
    // The front window of the desktop.
    TView* Front() const { return app.DeskTop()->Current(); }
};

TEST_F(WindowTest, ActiveWindowHasDoubleFrameIconsAndNumberThePassiveOneASingleLine) {
    app.Redraw();
    EXPECT_SCREEN(Area(screen, 0, 2, 44, 12), {
                                                  "░░┌───────── Prvni ────────1─┐░░░░░░░░░░░░░░",
                                                  "░░│                          │░░░░░░░░░░░░░░",
                                                  "░░│                          │░░░░░░░░░░░░░░",
                                                  "░░│       ╔═[■]══════ Druhe ════2══[↑]═╗░░░░",
                                                  "░░│       ║                            ║░░░░",
                                                  "░░│       ║                            ║░░░░",
                                                  "░░└───────║                            ║░░░░",
                                                  "░░░░░░░░░░║                            ║░░░░",
                                                  "░░░░░░░░░░╚═══════════════════════════─┘░░░░",
                                                  "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
                                                  "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
                                              });
    EXPECT_EQ(screen.At(3, 2).attr, 0x17);  // passive frame
    EXPECT_EQ(screen.At(11, 5).attr, 0x1F); // active frame
    EXPECT_EQ(screen.At(13, 5).attr, 0x1A); // close icon
    EXPECT_EQ(screen.At(40, 6).attr, 0x08); // shadow of the front window
    EXPECT_EQ(screen.At(31, 3).attr, 0x08); // shadow of the back window
}

TEST_F(WindowTest, CtrlF5MovesTheWindowWithArrowsUntilEnter) {
    std::string moving;
    input.Key(Keys::kbCtrlF5).Key(Keys::kbRight).Key(Keys::kbRight).Key(Keys::kbDown);
    // Rows 5 and 6 from column 10: the first window's inside, then the moved title line.
    input.Then([&] { moving = Area(screen, 10, 5, 44, 6); });
    input.Key(Keys::kbEnter);
    Run();
    EXPECT_EQ(second->Origin(), (TPoint{12, 5}));
    // While it moves, the frame is a single line.
    EXPECT_SCREEN(moving, {
                              "                   │░░░░░░░░░░░░░░",
                              "  ┌─[■]────── Druhe ────2──[↑]─┐░░",
                          });
}

TEST_F(WindowTest, EscLeavesTheMoveModeWhereItStarted) {
    input.Key(Keys::kbCtrlF5).Key(Keys::kbLeft).Key(Keys::kbUp).Key(Keys::kbEsc);
    Run();
    EXPECT_EQ(second->Origin(), (TPoint{10, 4}));
}

TEST_F(WindowTest, MovesStayInsideTheDesktop) {
    input.Key(Keys::kbCtrlF5).Key(Keys::kbEnd).Key(Keys::kbPgDn).Key(Keys::kbRight);
    input.Key(Keys::kbDown).Key(Keys::kbEnter);
    Run();
    // The desktop is 80 by 23; the window 30 by 6.
    EXPECT_EQ(second->Origin(), (TPoint{50, 17}));
}

TEST_F(WindowTest, DraggingTheTitleMovesTheWindow) {
    // The title line is row 5 of the screen (desktop row 4).
    input.Down(20, 5).Move(25, 7).Move(26, 9).Up(26, 9);
    Run();
    EXPECT_EQ(second->Origin(), (TPoint{16, 8}));
}

TEST_F(WindowTest, DraggingTheCornerGrowsAWindowThatMayGrow) {
    input.Down(39, 10).Move(45, 13).Up(45, 13);
    Run();
    EXPECT_EQ(second->Size(), (TPoint{36, 9}));
}

TEST_F(WindowTest, F5BringsTheNextWindowForwardAndAltDigitSelectsByNumber) {
    std::vector<TView*> fronts;
    auto note = [&] { fronts.push_back(Front()); };
    input.Then(note).Key(Keys::F(5)).Then(note).Key(Keys::F(5)).Then(note);
    input.Key(Keys::Alt('1')).Then(note).Key(Keys::Alt('2')).Then(note);
    Run();
    EXPECT_EQ(fronts, (std::vector<TView*>{second, first, second, first, second}));
}

TEST_F(WindowTest, ClickingAWindowBringsItForward) {
    input.Click(4, 3);
    Run();
    EXPECT_EQ(Front(), first);
}

TEST_F(WindowTest, CloseAndZoomFollowTheFlags) {
    // A window that may only be moved, like the result windows, in place of the second.
    app.DeskTop()->Delete(second);
    auto fixed = std::make_unique<TWindow>(TRect(10, 4, 40, 10), "Druhe", 2);
    fixed->flags = wfMove;
    second = app.InsertWindow(std::move(fixed));
    app.Redraw();
    EXPECT_SCREEN(Area(screen, 10, 5, 40, 5), {"╔══════════ Druhe ═════════2═╗"});
    EXPECT_FALSE(app.CommandEnabled(cmClose));
    EXPECT_FALSE(app.CommandEnabled(cmZoom));
    EXPECT_TRUE(app.CommandEnabled(cmResize));

    // Alt-F5 (close), a click where the icons would be and a drag of the corner do nothing.
    input.Key(Keys::kbAltF5).Click(13, 5).Click(36, 5).Down(39, 10).Move(45, 13).Up(45, 13);
    input.Then([&] {
        EXPECT_EQ(app.DeskTop()->Children().size(), 3u);
        EXPECT_EQ(second->Size(), (TPoint{30, 6}));
    });
    // The first window may be closed: Alt-1 selects it, Alt-F5 closes it.
    input.Key(Keys::Alt('1')).Key(Keys::kbAltF5);
    Run();
    EXPECT_EQ(app.DeskTop()->Children().size(), 2u); // the background and the second window
    EXPECT_EQ(Front(), second);
}

TEST_F(WindowTest, TheZoomIconFillsTheDesktopAndRestores) {
    // The zoom icon is at columns 35 to 37 of the title line.
    input.Click(36, 5).Then([&] { EXPECT_EQ(second->GetBounds(), TRect(0, 0, 80, 23)); });
    input.Click(77, 1);
    Run();
    EXPECT_EQ(second->GetBounds(), TRect(10, 4, 40, 10));
}

TEST_F(WindowTest, TheCloseIconClosesTheWindow) {
    input.Click(13, 5);
    Run();
    EXPECT_EQ(Front(), first);
    EXPECT_EQ(app.DeskTop()->Children().size(), 2u);
}

} // namespace
