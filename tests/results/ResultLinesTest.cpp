/*
 * Compares the lines of the facade and room result windows with exact text. Hours sets the range
 * and the summer time flag, the tests fill in loads and maxima by hand, and the builders turn them
 * into lines. Nine lines of heading come first, then one line for each hour of the range, so the
 * first hour stands at index 9.
 */
#include "results/ResultLines.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

CalcState Hours(int from, int to, bool summer) {
    CalcState c;
    c.inputs.hourFrom = from;
    c.inputs.hourTo = to;
    c.inputs.summerTime = summer;
    return c;
}

TEST(ResultLines, FacadeWindowLines) {
    CalcState c = Hours(8, 18, false);
    c.element.maxLoad = 1234.6;
    c.element.maxHour = 14;
    c.element.qor[8] = 123456789.0;
    c.element.qok[8] = -250.0;
    c.element.qsk[8] = 0.4;
    c.element.qcelk[8] = 99.5;
    const TResultLines lines = BuildFacadeResultLines(c);
    // Hours 8 to 18 are 11 rows, and the heading adds 9.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], " Vysledne hodnoty:");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], " Maximalni celkova zatez teto fasady je    1235 W  v 14 hod");
    EXPECT_EQ(lines[6], " hodina      Qor [W]    Qok [W]    Qsk [W]    Qcelk [W]");
    EXPECT_EQ(lines[7], " " + std::string(54, '_'));
    EXPECT_EQ(lines[8], "");
    // Loads are rounded to whole watts: 99.5 gives 100 and 0.4 gives 0. 123456789 is too wide for
    // its eight characters and is cut to its first eight digits, which keeps the columns in line.
    EXPECT_EQ(lines[9], "   8       12345678       -250          0          100");
    EXPECT_EQ(lines[19].substr(0, 4), "  18");
}

TEST(ResultLines, SummerTimeShowsClockHoursOfTheShiftedTable) {
    CalcState c = Hours(7, 17, true);
    c.element.qor[7] = 42.0;
    const TResultLines lines = BuildFacadeResultLines(c);
    ASSERT_EQ(lines.size(), 20u);
    // Only the printed hour moves on by one: the row marked 8 still takes its 42 from index 7 of
    // the table.
    EXPECT_EQ(lines[9].substr(0, 4), "   8");
    EXPECT_EQ(lines[9].substr(11, 8), "      42");
    EXPECT_EQ(lines[19].substr(0, 4), "  18");
}

TEST(ResultLines, OneHourGivesTenLines) {
    EXPECT_EQ(BuildFacadeResultLines(Hours(12, 12, false)).size(), 10u);
    EXPECT_EQ(BuildRoomResultLines(Hours(1, 24, false)).size(), 33u);
}

TEST(ResultLines, RoomMaximaInTheirThreeCases) {
    CalcState c = Hours(8, 9, false);
    c.room.maxLoad = 2500.0;
    c.room.maxHour = 15;
    c.room.designLoad = 2100.0;
    c.room.designHour = 16;

    // Without accumulation the maximum itself is the design load, so 2500 at 15 is printed and the
    // 2100 set above is not used.
    c.room.accumulationOn = false;
    TResultLines lines = BuildRoomResultLines(c);
    EXPECT_EQ(lines[2], " Celkova max. zatez mistnosti pro dimenzovani je    2500 W  v 15 hod");
    EXPECT_EQ(lines[3], " S akumulaci neni pocitano");
    EXPECT_EQ(lines[4], "");

    // With accumulation on but nothing taken off, the maximum is given without its hour and the
    // line for the design load stays empty.
    c.room.accumulationOn = true;
    c.room.accumReduction = 0.0;
    lines = BuildRoomResultLines(c);
    EXPECT_EQ(lines[2], " Celkova max. zatez mistnosti je    2500 W");
    EXPECT_EQ(lines[3], " Snizeni vlivem akumulace je     0 W");
    EXPECT_EQ(lines[4], "");

    // A reduction above zero brings in the design line, with its own hour 16; its 2100 agrees with
    // 2500 less 400.
    c.room.accumReduction = 400.0;
    lines = BuildRoomResultLines(c);
    EXPECT_EQ(lines[3], " Snizeni vlivem akumulace je   400 W");
    EXPECT_EQ(lines[4], " Celkova max. zatez mistnosti pro dimenzovani je    2100 W  v 16 hod");
    EXPECT_EQ(lines[6], " hodina     Qor [W]    Qok [W]    Qsk [W]   Qvnitr [W]    Qcelk [W]");
    EXPECT_EQ(lines[7], " " + std::string(66, '_'));
}

TEST(ResultLines, RoomHourRow) {
    CalcState c = Hours(10, 10, false);
    c.room.qor[10] = 1.0;
    c.room.qok[10] = 2.0;
    c.room.qsk[10] = 3.0;
    c.room.qvnitr[10] = 4.0;
    c.room.qcelk[10] = 10.0;
    // The range holds only hour 10, so its row is at index 9. The last column is the total of the
    // four before it.
    EXPECT_EQ(BuildRoomResultLines(c)[9],
              "  10            1          2          3            4           10");
}

} // namespace
