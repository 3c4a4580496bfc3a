#include "TestApp.h"
#include "support/ProgramLoop.h"

#include "tv/Window.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

using StatusLineTest = ProgramLoop<TestApp>;

TEST_F(StatusLineTest, ShowsItsItemsWithHotPartsAndDimsDisabledOnes) {
    app.DisableCommand(cmFacade);
    app.Redraw();
    EXPECT_SCREEN(Area(screen, 0, 24, 50, 24),
                  {" F1Help  Alt-XExit  F3Poc. fasadu  F10Menu        "});
    EXPECT_EQ(screen.At(1, 24).attr, 0x74);  // "F1", the hot part
    EXPECT_EQ(screen.At(3, 24).attr, 0x70);  // "Help"
    EXPECT_EQ(screen.At(21, 24).attr, 0x78); // "F3" of the disabled item
    EXPECT_EQ(screen.At(25, 24).attr, 0x78);
}

TEST_F(StatusLineTest, KeysAndClicksGiveTheirCommandsUnlessDisabled) {
    input.Key(Keys::kbAltX).Click(12, 24); // Alt-X, then a click on "Alt-XExit"
    input.Then([&] { app.DisableCommand(cmLeave); });
    input.Key(Keys::kbAltX).Click(12, 24).Key(Keys::F(3));
    EXPECT_EQ(Run(), (std::vector<TCommand>{cmLeave, cmLeave, cmFacade}));
}

TEST_F(StatusLineTest, KeysBecomeCommandsBeforeTheFocusedViewSeesThem) {
    // The key-only item Ctrl-F5 gives cmResize, which the front window takes as its move
    // mode: the arrow then moves the window rather than reaching the desktop.
    auto* w = app.InsertWindow(std::make_unique<TWindow>(TRect(10, 5, 40, 12), "Okno", 1));
    input.Key(Keys::kbCtrlF5).Key(Keys::kbLeft).Key(Keys::kbEnter);
    Run();
    EXPECT_EQ(w->Origin(), (TPoint{9, 5}));
}

} // namespace
