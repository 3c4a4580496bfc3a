#include "TestApp.h"
#include "support/ProgramLoop.h"

#include "tv/ScrollBar.h"
#include "tv/Scroller.h"
#include "tv/Window.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// A scroller over numbered lines, drawn as the result windows draw theirs.
class LinesView : public TScroller {
  public:
    LinesView(const TRect& bounds, TScrollBar* v, int count) : TScroller(bounds, nullptr, v) {
        SetLimit(128, count);
    }
    void Draw() override {
        for (int y = 0; y < Size().y; ++y) {
            TDrawBuffer b;
            b.MoveChar(0, U' ', GetColor(1), Size().x);
            int line = Delta().y + y;
            if (line < Limit().y) b.MoveStr(0, " Radek " + std::to_string(line), GetColor(1));
            WriteLine(0, y, Size().x, 1, b);
        }
    }
};

class ScrollerTest : public ProgramLoop<TestApp> {
  protected:
    TWindow* window = nullptr;
    TScrollBar* bar = nullptr;
    LinesView* view = nullptr;

    void SetUp() override {
        // The window covers columns 0 to 29 and screen rows 1 to 8; its inside rows 2 to 7.
        auto w = std::make_unique<TWindow>(TRect(0, 0, 30, 8), "Vysledky", 0);
        w->flags = wfMove;
        bar = w->StandardScrollBar(sbVertical | sbHandleKeyboard);
        TRect inside = w->GetExtent();
        inside.Grow(-1, -1);
        view = w->Insert(std::make_unique<LinesView>(inside, bar, 20));
        window = app.InsertWindow(std::move(w));
    }
};

TEST_F(ScrollerTest, KeysScrollThroughTheScrollBar) {
    std::string shot;
    input.Key(Keys::kbDown).Key(Keys::kbDown).Key(Keys::kbDown).Then([&] {
        shot = Area(screen, 0, 1, 30, 8);
    });
    std::vector<int> deltas;
    auto note = [&] { deltas.push_back(view->Delta().y); };
    input.Key(Keys::kbPgDn).Then(note).Key(Keys::kbCtrlPgDn).Then(note);
    input.Key(Keys::kbDown).Then(note).Key(Keys::kbUp).Then(note);
    input.Key(Keys::kbPgUp).Then(note).Key(Keys::kbCtrlPgUp).Then(note).Key(Keys::kbUp).Then(note);
    Run();
    // The indicator stands at 3 of 0 to 14 on the three cells between the arrows.
    EXPECT_SCREEN(shot, {
                            "╔═════════ Vysledky ═════════╗",
                            "║ Radek 3                    ▲",
                            "║ Radek 4                    ░",
                            "║ Radek 5                    ■",
                            "║ Radek 6                    ░",
                            "║ Radek 7                    ░",
                            "║ Radek 8                    ▼",
                            "╚════════════════════════════╝",
                        });
    // A page is the height less one line; the last top line is 20 - 6.
    EXPECT_EQ(deltas, (std::vector<int>{8, 14, 14, 13, 8, 0, 0}));
}

TEST_F(ScrollerTest, ClicksOnTheArrowsAndThePageAreaAndDraggingTheIndicator) {
    std::vector<int> deltas;
    auto note = [&] { deltas.push_back(view->Delta().y); };
    input.Click(29, 7).Then(note);                                  // down arrow
    input.Click(29, 6).Then(note);                                  // below the indicator: a page
    input.Click(29, 2).Then(note);                                  // up arrow
    input.Down(29, 4).Move(29, 5).Move(29, 6).Up(29, 6).Then(note); // indicator to the end
    Run();
    EXPECT_EQ(deltas, (std::vector<int>{1, 6, 5, 14}));
}

TEST(ScrollBar, KeepsItsValueInItsRange) {
    TScrollBar bar(TRect(0, 0, 1, 10));
    bar.SetParams(5, 0, 3, 2, 1);
    EXPECT_EQ(bar.Value(), 3);
    bar.SetValue(-4);
    EXPECT_EQ(bar.Value(), 0);
    bar.SetRange(4, 2); // an empty range collapses to its minimum
    EXPECT_EQ(bar.Max(), 4);
    EXPECT_EQ(bar.Value(), 4);
    EXPECT_TRUE(bar.Vertical());
}

} // namespace
