/*
 * Draws a small load chart in a window on an in-memory screen and reads the cells back to check
 * fills, stacking and layout. ThreeHours supplies the data, the fixture holds the screen, the
 * input and the application, and Open places the chart window in that application. The checks look
 * at drawn cells, so each test sets the mode, glyphs or bounds first, calls Redraw and only then
 * reads. Positions are counted inside the view, whose origin MakeGlobal turns into screen
 * coordinates.
 */
#include "results/ChartView.h"

#include "term/Screen.h"
#include "term/ScriptedInput.h"
#include "tv/Application.h"
#include "tv/DeskTop.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dvor;

namespace {

// Three hours: hour 1 rises to 800 W of Qor and 200 W of Qvnitr, hour 2 has 500 W of Qok,
// hour 3 falls to -300 W of Qsk. Axis 0 is at a row border whatever the size.
LoadChart ThreeHours() {
    LoadChart chart;
    chart.title = "Zkouska";
    for (int h = 1; h <= 3; ++h) {
        ChartColumn c;
        c.key = h;
        c.label = std::to_string(h);
        chart.columns.push_back(c);
    }
    // The values stand in the order Qor, Qok, Qsk, Qvnitr, and the total is their sum: 800 + 200 =
    // 1000.
    chart.columns[0].values = {800.0, 0.0, 0.0, 200.0};
    chart.columns[0].total = 1000.0;
    chart.columns[1].values = {0.0, 500.0, 0.0, 0.0};
    chart.columns[1].total = 500.0;
    chart.columns[2].values = {0.0, 0.0, -300.0, 0.0};
    chart.columns[2].total = -300.0;
    // Runs after the values are filled in, because stacking works from them.
    for (ChartColumn& c : chart.columns)
        StackColumn(c);
    chart.legend = {{false, ChartComponent::Qor, "Qor"},
                    {false, ChartComponent::Qok, "Qok"},
                    {false, ChartComponent::Qsk, "Qsk"},
                    {false, ChartComponent::Qvnitr, "Qvnitr"},
                    {true, ChartComponent::Qor, "Qcelk"}};
    // The range runs from the lowest total to the highest. Rounding takes the lower end to -500,
    // and the width of that label decides where the bars begin.
    chart.y = RoundAxis(-300.0, 1000.0);
    // An index into columns, not an hour: 0 is hour 1.
    chart.maxColumn = 0;
    chart.maxText = "max 1000 W v 1 hod";
    return chart;
}

// The application is built from the screen and the keys, so it must be declared after them:
// members are constructed in this order and destroyed in reverse.
struct ChartFixture : ::testing::Test {
    MemoryScreen screen{60, 30};
    ScriptedInput keys;
    TApplication app{screen, keys};

    // The window is handed over as a unique_ptr, so the returned pointer does not own it and must
    // not be deleted by a test.
    TChartWindow* Open(TRect bounds) {
        return static_cast<TChartWindow*>(app.InsertWindow(
            std::make_unique<TChartWindow>(TChartWindow::Kind::Room, bounds, ThreeHours())));
    }
    // The glyphs of the view's inside, column by column of one screen column.
    std::string Column(const TChartWindow& w, int x) {
        std::string out;
        const TPoint o = w.View()->MakeGlobal({0, 0});
        for (int y = 0; y < w.View()->Size().y; ++y) {
            const char32_t ch = screen.At(o.x + x, o.y + y).ch;
            // One byte for each cell keeps a position in the string equal to a row of the view,
            // which the searches below rely on. A full block becomes B, any other glyph outside
            // ASCII a tilde.
            out += ch < 128 ? static_cast<char>(ch) : (ch == U'\u2588' ? 'B' : '~');
        }
        return out;
    }
    int Count(const std::string& text, char c) {
        return static_cast<int>(std::count(text.begin(), text.end(), c));
    }
};

TEST_F(ChartFixture, MonochromeGivesEachComponentItsOwnFillCharacter) {
    app.SetScreenMode(TScreenMode::Monochrome);
    TChartWindow* w = Open(TRect(0, 0, 40, 28));
    app.Redraw();
    const std::string text = screen.Text();
    for (ChartComponent c :
         {ChartComponent::Qor, ChartComponent::Qok, ChartComponent::Qsk, ChartComponent::Qvnitr})
        EXPECT_NE(text.find(static_cast<char>(ChartFill(c))), std::string::npos) << int(c);
    EXPECT_EQ(text.find("\u2588"), std::string::npos);
    EXPECT_EQ(text.find("\u2581"), std::string::npos);
    // Hour 1 holds four times as much Qor as Qvnitr, stacked above it in that order.
    const std::string hour1 = Column(*w, 6); // right of the axis, which follows "-500"
    // 800 to 200 is four to one, but bars fill whole rows, so the bound leaves room for rounding:
    // two rows of ':' need at least five of '#', not the exact eight.
    EXPECT_GT(Count(hour1, '#'), 3 * Count(hour1, ':') - 2) << hour1;
    EXPECT_LT(hour1.rfind(':'), hour1.find('#')) << hour1; // Qvnitr is on top
}

TEST_F(ChartFixture, ColourUsesBlocksWithEighthsAtTheTopAndFallsBelowZero) {
    TChartWindow* w = Open(TRect(0, 0, 40, 28));
    app.Redraw();
    const std::string text = screen.Text();
    EXPECT_NE(text.find("\u2588"), std::string::npos);
    EXPECT_EQ(text.find('#'), std::string::npos);
    // The zero line, and the third hour's bar below it only.
    const TPoint o = w->View()->MakeGlobal({0, 0});
    // The cross in column 5, where the axis meets the zero line, gives the row of zero.
    int zeroRow = -1;
    for (int y = 0; y < w->View()->Size().y; ++y)
        if (screen.At(o.x + 5, o.y + y).ch == U'\u253C') zeroRow = y;
    // Stops when no cross was found, as -1 cast to size_t would no longer be a row. Above 0 there
    // is also at least one row to check over the line.
    ASSERT_GT(zeroRow, 0);
    // The three bars share the width right of the axis. In a view 38 wide the third begins at 6 +
    // 2 * 32 / 3 = 27.
    const std::string hour3 = Column(*w, 6 + 2 * (w->View()->Size().x - 6) / 3);
    EXPECT_EQ(hour3.substr(0, static_cast<std::size_t>(zeroRow)).find('B'), std::string::npos)
        << hour3;
    EXPECT_NE(hour3.find('B', static_cast<std::size_t>(zeroRow)), std::string::npos) << hour3;
}

TEST_F(ChartFixture, NoBlockGlyphsOnTheTerminalMeansFillCharactersInColour) {
    screen.SetBlockGlyphs(false);
    Open(TRect(0, 0, 40, 28));
    app.Redraw();
    const std::string text = screen.Text();
    EXPECT_EQ(text.find("\u2588"), std::string::npos);
    EXPECT_NE(text.find('='), std::string::npos);
}

TEST_F(ChartFixture, TheChartIsLaidOutAgainForANewSize) {
    TChartWindow* w = Open(TRect(0, 0, 40, 12));
    app.Redraw();
    // Searches upwards from the bottom, so the hour labels under the bars are met before any other
    // 1 higher up. The row is relative to the view, so moving the window does not change it; -1
    // means no label was found.
    auto labelRow = [&] {
        const TPoint o = w->View()->MakeGlobal({0, 0});
        for (int y = w->View()->Size().y - 1; y >= 0; --y)
            if (screen.RowText(o.y + y).find(" 1 ") != std::string::npos) return y;
        return -1;
    };
    const int small = labelRow();
    w->ChangeBounds(TRect(5, 1, 55, 27));
    app.Redraw();
    const int large = labelRow();
    EXPECT_GT(small, 0);
    EXPECT_GT(large, small + 6);
    // The window is now 50 columns wide, and its frame takes one on each side.
    EXPECT_EQ(w->View()->Size().x, 48);
}

} // namespace
