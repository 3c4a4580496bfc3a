/*
 * Opens the facade and room result windows over an 80 by 25 in-memory screen and compares the
 * drawn rows with literal pictures. SummerDay supplies the figures, the Build functions turn them
 * into lines, and ShowResults puts a window of the given kind on the desktop and hands it back
 * through the pointer passed in. A test must call Redraw before it reads the screen, since the
 * checks look at the drawn text and not at the window's own data.
 */
#include "results/ResultsWindow.h"

#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"
#include "tv/Application.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// Thirteen calculation hours in summer time: one more line than the windows show.
CalcState SummerDay() {
    // Hours are stored in solar time and shown one later in summer time: slot 8 appears as hour 9
    // with Qor 80, slot 20 as hour 21 with Qor 200. The total is a value of its own and not the
    // sum of the columns: at slot 8 they add to 80 - 8 + 2 = 74, while the window prints the
    // stored 88.
    CalcState c;
    c.inputs.hourFrom = 8;
    c.inputs.hourTo = 20;
    c.inputs.summerTime = true;
    for (int h = 8; h <= 20; ++h) {
        c.element.qor[h] = 10.0 * h;
        c.element.qok[h] = -1.0 * h;
        c.element.qsk[h] = 2.0;
        c.element.qcelk[h] = 11.0 * h;
        // The room gets two of its columns here, so the room window shows 0 in the others.
        c.room.qor[h] = 10.0 * h;
        c.room.qcelk[h] = 11.0 * h;
    }
    c.element.maxLoad = 220.0;
    // maxHour already holds the clock hour, unlike the table slots: the peak 11 * 20 = 220 sits in
    // slot 20, yet 21 is stored and the window prints it unshifted as "v 21 hod".
    c.element.maxHour = 21;
    c.room.maxLoad = 220.0;
    c.room.maxHour = 21;
    return c;
}

// Both ends are included, so 0 to 22 gives 23 rows. The last row ends in a newline too, and so
// must the expected text.
std::string Rows(const Screen& s, int from, int to) {
    std::string out;
    for (int y = from; y <= to; ++y)
        out += s.RowText(y) + "\n";
    return out;
}

class ResultsWindowTest : public ::testing::Test {
  protected:
    MemoryScreen screen{80, 25};
    ScriptedInput keys;
    // Built from screen and keys, so it has to stay declared below them: members are built in this
    // order and destroyed in reverse.
    TApplication app{screen, keys};
    TResultsWindow* facade = nullptr;
    TResultsWindow* room = nullptr;
};

TEST_F(ResultsWindowTest, FacadeWindowAsItOpens) {
    // ASSERT and not EXPECT: when no window opens the pointer is still null, and the checks below
    // go through it.
    ASSERT_TRUE(ShowResults(app, TResultsWindow::Kind::Facade, BuildFacadeResultLines(SummerDay()),
                            facade));
    app.Redraw();
    // The frame leaves 21 text rows, 1 to 21. Nine heading lines and thirteen hours make 22 lines,
    // so the window opens with hour 21 just below its edge.
    EXPECT_EQ(Rows(screen, 0, 22),
              "░░░░░░░░░░░░░╔═════════════════ Vysledky posledni fasady ═════════════════╗░░░░░\n"
              "░░░░░░░░░░░░░║ Vysledne hodnoty:                                          ▲░░░░░\n"
              "░░░░░░░░░░░░░║                                                            ■░░░░░\n"
              "░░░░░░░░░░░░░║ Maximalni celkova zatez teto fasady je     220 W  v 21 hod ░░░░░░\n"
              "░░░░░░░░░░░░░║                                                            ░░░░░░\n"
              "░░░░░░░░░░░░░║                                                            ░░░░░░\n"
              "░░░░░░░░░░░░░║                                                            ░░░░░░\n"
              "░░░░░░░░░░░░░║ hodina      Qor [W]    Qok [W]    Qsk [W]    Qcelk [W]     ░░░░░░\n"
              "░░░░░░░░░░░░░║ ______________________________________________________     ░░░░░░\n"
              "░░░░░░░░░░░░░║                                                            ░░░░░░\n"
              "░░░░░░░░░░░░░║   9             80         -8          2           88      ░░░░░░\n"
              "░░░░░░░░░░░░░║  10             90         -9          2           99      ░░░░░░\n"
              "░░░░░░░░░░░░░║  11            100        -10          2          110      ░░░░░░\n"
              "░░░░░░░░░░░░░║  12            110        -11          2          121      ░░░░░░\n"
              "░░░░░░░░░░░░░║  13            120        -12          2          132      ░░░░░░\n"
              "░░░░░░░░░░░░░║  14            130        -13          2          143      ░░░░░░\n"
              "░░░░░░░░░░░░░║  15            140        -14          2          154      ░░░░░░\n"
              "░░░░░░░░░░░░░║  16            150        -15          2          165      ░░░░░░\n"
              "░░░░░░░░░░░░░║  17            160        -16          2          176      ░░░░░░\n"
              "░░░░░░░░░░░░░║  18            170        -17          2          187      ░░░░░░\n"
              "░░░░░░░░░░░░░║  19            180        -18          2          198      ░░░░░░\n"
              "░░░░░░░░░░░░░║  20            190        -19          2          209      ▼░░░░░\n"
              "░░░░░░░░░░░░░╚════════════════════════════════════════════════════════════╝░░░░░\n");
    // Compares the whole flag set, so giving the window any further flag fails here as well.
    EXPECT_EQ(facade->flags, wfMove);
    EXPECT_EQ(facade->helpCtx, 29);
}

// The facade window says which facade it shows; a long title is cut to the frame.
TEST_F(ResultsWindowTest, FacadeWindowTitleHasTheNumberAndTheName) {
    // The name follows the number after one space. An empty name leaves no space behind, and
    // blanks at the end of a name are dropped.
    EXPECT_EQ(FacadeResultsTitle(2, "Zapad"), "Vysledky fasady 2 Zapad");
    EXPECT_EQ(FacadeResultsTitle(7, ""), "Vysledky fasady 7");
    EXPECT_EQ(FacadeResultsTitle(3, "Jih   "), "Vysledky fasady 3 Jih");
    struct Case {
        std::string title;
        const char* row;
    };
    // The frame has 60 columns between its corners and the title takes a space on both sides, so
    // 58 characters fit. The last title has 60 and loses its final " C". An odd filler column goes
    // to the right: 23 characters leave 35 columns, 17 before and 18 after.
    const Case cases[] = {
        {FacadeResultsTitle(2, "Zapad"),
         "░░░░░░░░░░░░░╔═════════════════ Vysledky fasady 2 Zapad ══════════════════╗░░░░░"},
        // The longest: ten digits and a name of 30 characters.
        {FacadeResultsTitle(2147483647, "Severozapadni stena nad vstupe"),
         "░░░░░░░░░░░░░╔ Vysledky fasady 2147483647 Severozapadni stena nad vstupe ═╗░░░░░"},
        {"Vysledky fasady 12 Severozapadni stena nad vstupem do haly C",
         "░░░░░░░░░░░░░╔ Vysledky fasady 12 Severozapadni stena nad vstupem do haly ╗░░░░░"},
    };
    for (const Case& c : cases) {
        // The same pointer goes in on every pass, so a new window takes the place of the one from
        // the case before.
        ASSERT_TRUE(ShowResults(app, TResultsWindow::Kind::Facade,
                                BuildFacadeResultLines(SummerDay()), facade, c.title));
        app.Redraw();
        EXPECT_EQ(screen.RowText(0), c.row);
    }
}

TEST_F(ResultsWindowTest, RoomWindowOpensInFrontOfTheFacadeWindow) {
    ASSERT_TRUE(ShowResults(app, TResultsWindow::Kind::Facade, BuildFacadeResultLines(SummerDay()),
                            facade));
    // Opened second, so it lies in front with the double frame. Of the facade window two columns
    // stay visible at the right, its scroll bar and its edge, now drawn with a single line.
    ASSERT_TRUE(
        ShowResults(app, TResultsWindow::Kind::Room, BuildRoomResultLines(SummerDay()), room));
    app.Redraw();
    EXPECT_EQ(Rows(screen, 0, 22),
              "░░╔══════════════════════ Vysledky cele mistnosti ══════════════════════╗─┐░░░░░\n"
              "░░║ Vysledne hodnoty:                                                   ▲ ▲░░░░░\n"
              "░░║                                                                     ■ ■░░░░░\n"
              "░░║ Celkova max. zatez mistnosti pro dimenzovani je     220 W  v 21 hod ░ ░░░░░░\n"
              "░░║ S akumulaci neni pocitano                                           ░ ░░░░░░\n"
              "░░║                                                                     ░ ░░░░░░\n"
              "░░║                                                                     ░ ░░░░░░\n"
              "░░║ hodina     Qor [W]    Qok [W]    Qsk [W]   Qvnitr [W]    Qcelk [W]  ░ ░░░░░░\n"
              "░░║ __________________________________________________________________  ░ ░░░░░░\n"
              "░░║                                                                     ░ ░░░░░░\n"
              "░░║   9           80          0          0            0           88    ░ ░░░░░░\n"
              "░░║  10           90          0          0            0           99    ░ ░░░░░░\n"
              "░░║  11          100          0          0            0          110    ░ ░░░░░░\n"
              "░░║  12          110          0          0            0          121    ░ ░░░░░░\n"
              "░░║  13          120          0          0            0          132    ░ ░░░░░░\n"
              "░░║  14          130          0          0            0          143    ░ ░░░░░░\n"
              "░░║  15          140          0          0            0          154    ░ ░░░░░░\n"
              "░░║  16          150          0          0            0          165    ░ ░░░░░░\n"
              "░░║  17          160          0          0            0          176    ░ ░░░░░░\n"
              "░░║  18          170          0          0            0          187    ░ ░░░░░░\n"
              "░░║  19          180          0          0            0          198    ░ ░░░░░░\n"
              "░░║  20          190          0          0            0          209    ▼ ▼░░░░░\n"
              "░░╚═════════════════════════════════════════════════════════════════════╝─┘░░░░░\n");
}

TEST_F(ResultsWindowTest, DownScrollsToTheLastHourAndNoFurther) {
    ASSERT_TRUE(ShowResults(app, TResultsWindow::Kind::Facade, BuildFacadeResultLines(SummerDay()),
                            facade));
    // Three presses ask for more than there is: 22 lines in 21 rows leave one line to scroll, so
    // the offset must stop at 1. The keys go straight to the window and not through the scripted
    // input.
    for (int i = 0; i < 3; ++i) {
        TEvent down = TEvent::Key(Keys::kbDown);
        facade->HandleEvent(down);
    }
    app.Redraw();
    EXPECT_EQ(facade->View()->Delta().y, 1);
    // Row 21 is the last text row above the frame. Slot 20 stands there as hour 21 with Qor 200.
    EXPECT_NE(screen.RowText(21).find("  21            200"), std::string::npos);
}

TEST_F(ResultsWindowTest, ANewResultReplacesTheWindowOfItsKindInPlace) {
    ASSERT_TRUE(ShowResults(app, TResultsWindow::Kind::Facade, BuildFacadeResultLines(SummerDay()),
                            facade));
    TResultsWindow* first = facade;
    CalcState other = SummerDay();
    // Changes the peak line alone; the hourly table stays the same, so this number is what tells
    // the two windows apart on the screen.
    other.element.maxLoad = 999.0;
    ASSERT_TRUE(
        ShowResults(app, TResultsWindow::Kind::Facade, BuildFacadeResultLines(other), facade));
    // The old address is not compared with the new one: the old window is gone and its memory may
    // be used again for the new one, so equal addresses would prove nothing. For the same reason
    // first must not be dereferenced after the second call.
    EXPECT_NE(facade, nullptr);
    (void)first; // disposed of: only the new window is on the desktop
    app.Redraw();
    EXPECT_NE(screen.Text().find("je     999 W"), std::string::npos);
    EXPECT_EQ(screen.Text().find("je     220 W"), std::string::npos);
}

} // namespace
