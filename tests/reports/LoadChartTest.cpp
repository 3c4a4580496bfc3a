/*
 * Checks the data of load charts, without drawing them, against numbers worked out by hand. The
 * axis rounding and the stacking of one column are tested alone first; the chart builders are then
 * run on a small room or on lists of months and hours, and their columns, axis, maximum and titles
 * are compared. Two counts must be kept apart throughout: a column's index starts at 0, while its
 * key is a clock hour or a month.
 */
#include "reports/LoadChart.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// The first line is the range given to RoundAxis, the second the axis expected from it; the cases
// are filled by position, so the order of the fields matters. For example 0 to 19000 would need 10
// steps of 2000 but only 8 of 2500, which gives a step of 2500 and an end at 20000.
struct AxisCase {
    double min, max;
    double step, axisMin, axisMax;
};

class RoundAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(RoundAxisTest, StepIsRoundAndCoversTheRange) {
    const AxisCase c = GetParam();
    const ChartAxis axis = RoundAxis(c.min, c.max);
    EXPECT_DOUBLE_EQ(axis.step, c.step);
    EXPECT_DOUBLE_EQ(axis.min, c.axisMin);
    EXPECT_DOUBLE_EQ(axis.max, c.axisMax);
    // Stops the test here if there are no ticks, since front() and back() of an empty vector are
    // undefined.
    ASSERT_FALSE(axis.ticks.empty());
    EXPECT_DOUBLE_EQ(axis.ticks.front(), c.axisMin);
    EXPECT_DOUBLE_EQ(axis.ticks.back(), c.axisMax);
    EXPECT_LE(axis.ticks.size(), 9u); // at most 8 steps
}

// Worked by hand: the smallest of 1, 2, 2.5, 5 x 10^k whose steps below and above zero
// number at most 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundAxisTest,
    ::testing::Values(AxisCase{0, 1234, 200, 0, 1400},        // 100 needs 13, 200 needs 7
                      AxisCase{-883, 2310, 500, -1000, 2500}, // 250: 4 + 10; 500: 2 + 5
                      AxisCase{0, 800, 100, 0, 800},          // exact multiple: 8 steps
                      AxisCase{0, 801, 200, 0, 1000},
                      AxisCase{0, 0, 20, 0, 100}, // nothing: 0 to 100 W
                      AxisCase{0, 7, 1, 0, 7},    // never below 1 W
                      AxisCase{-450, 0, 100, -500, 0}, AxisCase{0, 19000, 2500, 0, 20000},
                      // Loads of in-range but extreme rooms, more steps of 1 W than an int
                      // counts: a cold neighbour behind a huge inner wall, huge glazing.
                      AxisCase{-5532334258.586, 0, 1e9, -6e9, 0},   // 5e8: 12 steps
                      AxisCase{-3e9, 500, 5e8, -3e9, 5e8},          // 2.5e8: 12 + 1
                      AxisCase{-2.3e11, 1e11, 5e10, -2.5e11, 1e11}, // 2.5e10: 10 + 4
                      AxisCase{0, 3e9, 5e8, 0, 3e9}));

// Positive and negative values have separate running sums. Qsk starts at 300, where Qor ended, and
// not at 100, the sum after Qok; Qvnitr goes on down from -200 to -250. In each segment "from" is
// the lower end and "to" the upper, below zero as well.
TEST(StackColumn, PositiveUpwardNegativeDownwardInOrder) {
    ChartColumn column;
    column.values = {300.0, -200.0, 150.0, -50.0}; // Qor, Qok, Qsk, Qvnitr
    StackColumn(column);
    ASSERT_EQ(column.segments.size(), 4u);
    EXPECT_EQ(column.segments[0].component, ChartComponent::Qor);
    EXPECT_DOUBLE_EQ(column.segments[0].from, 0.0);
    EXPECT_DOUBLE_EQ(column.segments[0].to, 300.0);
    EXPECT_EQ(column.segments[1].component, ChartComponent::Qok);
    EXPECT_DOUBLE_EQ(column.segments[1].from, -200.0);
    EXPECT_DOUBLE_EQ(column.segments[1].to, 0.0);
    EXPECT_EQ(column.segments[2].component, ChartComponent::Qsk);
    EXPECT_DOUBLE_EQ(column.segments[2].from, 300.0);
    EXPECT_DOUBLE_EQ(column.segments[2].to, 450.0);
    EXPECT_EQ(column.segments[3].component, ChartComponent::Qvnitr);
    EXPECT_DOUBLE_EQ(column.segments[3].from, -250.0);
    EXPECT_DOUBLE_EQ(column.segments[3].to, -200.0);
}

TEST(StackColumn, ZeroComponentsLeaveNoSegment) {
    ChartColumn column;
    column.values = {0.0, 10.0, 0.0, 0.0};
    StackColumn(column);
    ASSERT_EQ(column.segments.size(), 1u);
    // Once zeros are left out, a segment's index no longer matches the index of its value: segment
    // 0 here is value 1. The component has to be read from the segment itself.
    EXPECT_EQ(column.segments[0].component, ChartComponent::Qok);
}

// A room in summer time from 8 to 18 clock hours (calculation hours 7 to 17).
struct SummerRoom {
    Input input;
    CalcState calc;
    SummerRoom() {
        input.Job.JobName = "Skola";
        input.Room.RoomName = "Ucebna 12";
        input.Room.Month = 7;
        calc.inputs.hourFrom = 7;
        calc.inputs.hourTo = 17;
        calc.inputs.summerTime = true;
        for (std::size_t h = 7; h <= 17; ++h) {
            // Qor rises by 100 each hour while the other loads stay constant, so each hour has its
            // own total and the highest falls in the last one: 1100 + 50 - 80 + 200 = 1270.
            calc.room.qor[h] = 100.0 * static_cast<double>(h - 6); // 100 .. 1100
            calc.room.qok[h] = 50.0;
            calc.room.qsk[h] = -80.0;
            calc.room.qvnitr[h] = 200.0;
            calc.room.qcelk[h] = calc.room.qor[h] + 50.0 - 80.0 + 200.0;
        }
        calc.room.maxLoad = calc.room.qcelk[17];
        // The maximum is kept as a clock hour, but the arrays are indexed by calculation hour, so
        // 18 belongs to index 17.
        calc.room.maxHour = 18;
    }
};

TEST(RoomHourChart, ColumnsAreClockHoursWithTheRoomTables) {
    SummerRoom room;
    const LoadChart chart = RoomHourChart(room.input, room.calc);
    // Both ends of the range count: hours 7 to 17 are 11 columns.
    ASSERT_EQ(chart.columns.size(), 11u);
    EXPECT_EQ(chart.columns.front().key, 8);
    EXPECT_EQ(chart.columns.front().label, "8");
    EXPECT_EQ(chart.columns.back().key, 18);
    // Clock 15 is calculation hour 14: Qor 800.
    const ChartColumn& at15 = chart.columns[7];
    EXPECT_EQ(at15.key, 15);
    EXPECT_DOUBLE_EQ(at15.values[0], 800.0);
    EXPECT_DOUBLE_EQ(at15.total, 970.0);
    // Qor 800, Qok 50 and Qvnitr 200 up to 1050; Qsk down to -80.
    ASSERT_EQ(at15.segments.size(), 4u);
    // No component is zero at this hour, so here the segment indexes do match the values: 3 is
    // Qvnitr, 2 is Qsk.
    EXPECT_DOUBLE_EQ(at15.segments[3].to, 1050.0);
    EXPECT_DOUBLE_EQ(at15.segments[2].from, -80.0);

    // An index and not an hour: clock hour 18 less the first column's 8.
    EXPECT_EQ(chart.maxColumn, 10);
    EXPECT_DOUBLE_EQ(chart.maxValue, 1270.0);
    EXPECT_EQ(chart.maxText, "max 1270 W v 18 hod");
    // Highest stack 1100 + 50 + 200 = 1350, total 1270, lowest -80: steps of 200 to 1400.
    EXPECT_DOUBLE_EQ(chart.y.step, 200.0);
    // One step below zero and seven above make exactly the 8 allowed; steps of 100 would need 1 +
    // 14.
    EXPECT_DOUBLE_EQ(chart.y.min, -200.0);
    EXPECT_DOUBLE_EQ(chart.y.max, 1400.0);
    EXPECT_EQ(chart.title, "Skola - Ucebna 12 - Cervenec");
    EXPECT_EQ(chart.xTitle, "hodina");
    ASSERT_EQ(chart.legend.size(), 5u);
    EXPECT_EQ(chart.legend[3].text, "Qvnitr");
    EXPECT_TRUE(chart.legend[4].line);
}

TEST(FacadeHourChart, HasNoInternalLoadsAndNamesTheFacade) {
    SummerRoom room;
    room.input.Facade.FacadeName = "Zapad";
    // Only Qor and the total are set for the facade. The room still has 200 of Qvnitr in each
    // hour, so the zeros expected below show that the room's internal loads do not get into this
    // chart.
    room.calc.element.qor = room.calc.room.qor;
    room.calc.element.qcelk = room.calc.room.qor;
    room.calc.element.maxLoad = 1100.0;
    room.calc.element.maxHour = 18;
    const LoadChart chart = FacadeHourChart(room.input, room.calc);
    EXPECT_EQ(chart.title, "Skola - Ucebna 12 - Zapad - Cervenec");
    EXPECT_EQ(chart.legend.size(), 4u);
    for (const ChartColumn& c : chart.columns)
        EXPECT_DOUBLE_EQ(c.values[3], 0.0);
    EXPECT_EQ(chart.maxColumn, 10);
}

TEST(MonthMaxChart, OneColumnPerMonthMaximumMarked) {
    SummerRoom room;
    std::vector<ChartMonth> months;
    for (int m = 1; m <= 12; ++m) {
        ChartMonth month;
        month.month = m;
        month.hour = 15;
        month.values = {100.0 * m, 0.0, 0.0, 0.0};
        // The July total is set apart from its components on purpose: the highest stack is
        // December's 1200, so marking July proves that the maximum is sought among the totals.
        month.total = m == 7 ? 5000.0 : 100.0 * m;
        months.push_back(month);
    }
    const LoadChart chart = MonthMaxChart(room.input, months);
    ASSERT_EQ(chart.columns.size(), 12u);
    EXPECT_EQ(chart.columns[6].key, 7);
    EXPECT_EQ(chart.maxColumn, 6);
    EXPECT_EQ(chart.xTitle, "mesic");
    // The axis must cover the totals as well as the stacks: 5000 takes 5 steps of 1000, where 500
    // would need 10.
    EXPECT_DOUBLE_EQ(chart.y.max, 5000.0);
}

TEST(ChartMonthOf, TakesTheComponentsAtTheMaximumClockHour) {
    SummerRoom room;
    // Moves the maximum away from the hour of the highest load. The stored maxLoad is still 1270,
    // so a total of 970 (800 + 50 - 80 + 200) shows that the values are read at the given hour,
    // one index below the clock hour.
    room.calc.room.maxHour = 15; // calculation hour 14
    const ChartMonth m = ChartMonthOf(7, room.calc);
    EXPECT_DOUBLE_EQ(m.values[0], 800.0);
    EXPECT_DOUBLE_EQ(m.values[2], -80.0);
    EXPECT_DOUBLE_EQ(m.total, 970.0);
}

TEST(BuildingMonthChart, TotalsAloneOnePerMonth) {
    SummerRoom room;
    std::vector<ChartMonth> months;
    for (int m = 5; m <= 9; ++m)
        months.push_back({m, 15, {100.0, 0, 0, 0}, 1000.0 * m});
    const LoadChart chart = BuildingMonthChart(room.input, months);
    EXPECT_FALSE(chart.stacked);
    ASSERT_EQ(chart.columns.size(), 5u);
    EXPECT_EQ(chart.columns[0].key, 5);
    EXPECT_TRUE(chart.columns[0].segments.empty()); // the rooms' components are not the building's
    // September, the last of the months 5 to 9, so index 4.
    EXPECT_EQ(chart.maxColumn, 4);
    EXPECT_EQ(chart.title, "Skola - budova - maxima mesicu");
    // Highest 9000 W: steps of 1000 would be 9, steps of 2000 are 5, up to 10000.
    EXPECT_DOUBLE_EQ(chart.y.max, 10000.0);
}

TEST(BuildingHourChart, TotalsAloneFromTheFirstHour) {
    SummerRoom room;
    std::vector<double> values(24, 0.0);
    values[14] = 4321.0;
    // The last argument is the key of the first column, so index 14 gets the key 15.
    const LoadChart chart = BuildingHourChart(room.input, values, 1);
    ASSERT_EQ(chart.columns.size(), 24u);
    EXPECT_FALSE(chart.stacked);
    EXPECT_EQ(chart.columns[14].key, 15);
    EXPECT_EQ(chart.maxColumn, 14);
    EXPECT_TRUE(chart.columns[14].segments.empty());
    // 4321 would need 9 steps of 500, one too many, so the step is 1000 and the axis ends at 5000.
    EXPECT_DOUBLE_EQ(chart.y.max, 5000.0);
}

} // namespace
