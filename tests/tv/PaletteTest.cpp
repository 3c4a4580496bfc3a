/*
 * Checks the application palettes entry by entry, then follows colour indexes from a view through
 * its owners to the attribute on the screen. Palette indexes count from 1, while the containers
 * count from 0.
 */
#include "TestApp.h"

#include "tv/Button.h"
#include "tv/Dialog.h"
#include "tv/Frame.h"
#include "tv/Palette.h"
#include "tv/Window.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

TEST(Palette, StandardPalettesHave63EntriesAndTheHelpOnes71) {
    for (TScreenMode mode :
         {TScreenMode::Color, TScreenMode::BlackWhite, TScreenMode::Monochrome}) {
        TPaletteRef standard = StandardPalette(mode);
        TPaletteRef help = HelpAppPalette(mode);
        // The sizes are asserted first because the loop below indexes both palettes up to 62.
        ASSERT_EQ(standard.size(), 63u);
        ASSERT_EQ(help.size(), 71u);
        for (std::size_t i = 0; i < 63; ++i)
            EXPECT_EQ(help[i], standard[i]) << "entry " << i + 1;
    }
    const std::vector<std::uint8_t> colour = {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E};
    const std::vector<std::uint8_t> plain = {0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x0F, 0x70};
    // Element 63 is entry 64, the first of the eight that the help palettes add.
    auto tail = [](TPaletteRef p) { return std::vector<std::uint8_t>(p.begin() + 63, p.end()); };
    EXPECT_EQ(tail(HelpAppPalette(TScreenMode::Color)), colour);
    EXPECT_EQ(tail(HelpAppPalette(TScreenMode::BlackWhite)), plain);
    EXPECT_EQ(tail(HelpAppPalette(TScreenMode::Monochrome)), plain);
}

// An application whose palette has the help window's entries, and a window that uses them.
class HelpPaletteApp : public TestApp {
  public:
    using TestApp::TestApp;
    // The palette is picked by the current mode on every call, so SetScreenMode recolours views
    // that already exist.
    TPaletteRef GetPalette() const override { return HelpAppPalette(ScreenMode()); }
};
// Maps its own indexes 1 to 8 to the application's 64 to 71, which only a help palette has.
class HelpLikeWindow : public TWindow {
  public:
    using TWindow::TWindow;
    TPaletteRef GetPalette() const override { return kPalette; }
    static constexpr std::array<std::uint8_t, 8> kPalette = {64, 65, 66, 67, 68, 69, 70, 71};
};

TEST(Palette, ColoursResolveThroughTheOwnerChain) {
    MemoryScreen screen{80, 25};
    TestInput input;
    HelpPaletteApp app{screen, input};
    TDialog dialog(TRect(0, 0, 30, 8), "D");
    TButton* button =
        dialog.Insert(std::make_unique<TButton>(TRect(2, 2, 12, 4), "O~K~", cmOK, bfNormal));
    app.DeskTop()->InsertView(dialog);
    // Button normal (1) -> dialog 10 -> application 41.
    EXPECT_EQ(button->GetColor(1), 0x20);
    EXPECT_EQ(button->GetColor(8), 0x70); // shadow: dialog 15 -> application 46
    EXPECT_EQ(button->GetColor(9), kErrorAttr);
    auto* help = app.InsertWindow(std::make_unique<HelpLikeWindow>(TRect(0, 0, 20, 6), "H", 0));
    EXPECT_EQ(help->GetColor(6), 0x30);
    EXPECT_EQ(help->Frame()->GetColor(3), 0x3F); // active frame -> window 2 -> 65
    app.SetScreenMode(TScreenMode::Monochrome);
    // Window 6 -> application 69, the sixth of the added entries: 0x30 in colour, 0x07 here.
    EXPECT_EQ(help->GetColor(6), 0x07);
    EXPECT_EQ(button->GetColor(1), 0x07);
    // The dialog is a local that the desktop does not own, and it is destroyed before the
    // application, so it has to leave the desktop first.
    app.DeskTop()->Remove(&dialog);
}

} // namespace
