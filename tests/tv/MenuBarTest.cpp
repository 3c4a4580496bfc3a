#include "TestApp.h"
#include "support/ProgramLoop.h"

#include "tv/MenuBox.h"
#include "tv/Window.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

class MenuBarTest : public ProgramLoop<TestApp> {
  protected:
    // The left part of the top rows, where the menus open.
    auto Snap(std::string& into, int last) {
        return [this, &into, last] { into = Area(screen, 0, 0, 40, last); };
    }
};

TEST_F(MenuBarTest, F10HighlightsTheFirstTitleAndDownOpensItsMenu) {
    std::string bar, open;
    std::uint8_t titleAttr = 0;
    input.Key(Keys::kbF10).Then(Snap(bar, 1)).Then([&] { titleAttr = screen.At(2, 0).attr; });
    input.Key(Keys::kbDown).Then(Snap(open, 5));
    input.Key(Keys::kbEsc).Key(Keys::kbEsc);
    EXPECT_TRUE(Run().empty());
    EXPECT_SCREEN(bar, {
                           "  ≡  Vypocet  Okno                      ",
                           "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
                       });
    EXPECT_EQ(titleAttr, 0x24); // selected title, its hot letter
    EXPECT_SCREEN(open, {
                            "  ≡  Vypocet  Okno                      ",
                            "░┌──────────────┐░░░░░░░░░░░░░░░░░░░░░░░",
                            "░│ Informace    │░░░░░░░░░░░░░░░░░░░░░░░",
                            "░├──────────────┤░░░░░░░░░░░░░░░░░░░░░░░",
                            "░│ Konec  Alt-X │░░░░░░░░░░░░░░░░░░░░░░░",
                            "░└──────────────┘░░░░░░░░░░░░░░░░░░░░░░░",
                        });
}

TEST_F(MenuBarTest, AltLetterOpensItsMenuAndEnterChoosesTheHighlightedItem) {
    std::string open;
    input.Key(Keys::Alt('V')).Then(Snap(open, 6)).Key(Keys::kbEnter);
    EXPECT_EQ(Run(), std::vector<TCommand>{cmRoom});
    EXPECT_SCREEN(open, {
                            "  ≡  Vypocet  Okno                      ",
                            "░░░░┌─────────────────────────────┐░░░░░",
                            "░░░░│ Vypocet mistnosti  Shift-F3 │░░░░░",
                            "░░░░│ Dalsi fasada             F3 │░░░░░",
                            "░░░░│ Pripocti fasadu     Ctrl-F3 │░░░░░",
                            "░░░░└─────────────────────────────┘░░░░░",
                            "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
                        });
}

TEST_F(MenuBarTest, ArrowsAndHotLettersMoveThroughTheMenus) {
    // Right from the first menu to "Vypocet", Down twice, Up once: "Dalsi fasada".
    input.Key(Keys::Alt('V')).Key(Keys::kbLeft).Key(Keys::kbRight).Key(Keys::kbDown);
    input.Key(Keys::kbDown).Key(Keys::kbUp).Key(Keys::kbDown).Key(Keys::kbEnter);
    // Left wraps from the first menu to the last; its hot letter Z chooses "~Z~avrit".
    input.Key(Keys::kbF10).Key(Keys::kbLeft).Key(Keys::kbDown).Type("z");
    // Esc closes the drop-down, a second Esc the bar.
    input.Key(Keys::Alt('O')).Key(Keys::kbEsc).Key(Keys::kbEsc);
    app.EnableCommand(cmClose);
    EXPECT_EQ(Run(), (std::vector<TCommand>{cmAdd, cmClose}));
}

TEST_F(MenuBarTest, DimmedItemsAreShownDimmedAndDoNothing) {
    app.DisableCommand(cmAdd);
    std::uint8_t dimmed = 0, normal = 0, dimmedSelected = 0;
    input.Key(Keys::Alt('V'))
        .Then([&] {
            dimmed = screen.At(8, 4).attr;
            normal = screen.At(8, 3).attr;
        })
        .Key(Keys::kbUp)
        .Then([&] { dimmedSelected = screen.At(8, 4).attr; })
        .Key(Keys::kbEnter)  // nothing: the menu stays open
        .Type("p")           // its hot letter: nothing either
        .Key(Keys::kbUp)     // "Dalsi fasada"
        .Key(Keys::kbEnter); // chosen
    input.Key(Keys::kbCtrlF3).Key(Keys::kbShiftF3);
    EXPECT_EQ(Run(), (std::vector<TCommand>{cmFacade, cmRoom}));
    EXPECT_EQ(normal, 0x70);
    EXPECT_EQ(dimmed, 0x78);
    EXPECT_EQ(dimmedSelected, 0x28);
}

TEST_F(MenuBarTest, ItemKeyCodesChooseFromAnywhere) {
    auto* w = app.InsertWindow(std::make_unique<TWindow>(TRect(5, 2, 40, 12), "Okno", 1));
    ASSERT_NE(w, nullptr);
    input.Key(Keys::kbShiftF3).Key(Keys::kbCtrlF3);
    EXPECT_EQ(Run(), (std::vector<TCommand>{cmRoom, cmAdd}));
}

// The keys of the items act while the bar is active, with its menu open or closed again by
// Esc; a disabled one does nothing and the bar stays.
TEST_F(MenuBarTest, ItemKeyCodesActWhileTheMenuBarIsActive) {
    app.EnableCommand(cmClose);
    app.DisableCommand(cmAdd);
    std::uint8_t titleAttr = 0;
    input.Key(Keys::kbF10).Key(Keys::kbDown).Key(Keys::kbEsc).Key(Keys::kbAltF5);
    input.Key(Keys::Alt('V')).Key(Keys::kbShiftF3);
    input.Key(Keys::kbF10).Key(Keys::kbCtrlF3).Then([&] { titleAttr = screen.At(2, 0).attr; });
    input.Key(Keys::kbEsc);
    EXPECT_EQ(Run(), (std::vector<TCommand>{cmClose, cmRoom}));
    EXPECT_EQ(titleAttr, 0x24); // still on the bar after the disabled key
}

TEST_F(MenuBarTest, MouseOpensAMenuAndChoosesAnItem) {
    // "Vypocet" spans columns 4 to 12 of the bar; its second item is on row 3.
    input.Click(6, 0).Click(10, 3);
    // A click outside the menus closes them without a command.
    input.Click(15, 0).Click(60, 15);
    EXPECT_EQ(Run(), std::vector<TCommand>{cmFacade});
}

TEST_F(MenuBarTest, HelpInTheMenusShowsTheHighlightedEntry) {
    input.Key(Keys::kbF10).Key(Keys::kbF1);                    // the title "≡"
    input.Key(Keys::kbDown).Key(Keys::kbDown).Key(Keys::kbF1); // "Konec"
    input.Key(Keys::kbEsc).Key(Keys::kbEsc).Key(Keys::kbF1);   // the desktop
    Run();
    EXPECT_EQ(app.helpRequests, (std::vector<THelpCtx>{11, 16, hcNoContext}));
}

} // namespace
