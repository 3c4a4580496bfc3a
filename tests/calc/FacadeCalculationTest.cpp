/*
 * Checks the load calculation of one facade or inner wall: the shift from operating time to
 * calculation hours, the hourly tables, the peak search and the reuse of a state. Tables are
 * indexed by calculation hour, 0 to 24, which in the summer months is one less than the clock hour
 * shown to the user. Most tests take a finished state from CalculatedFacade and read its tables.
 * Those that reuse a state run the steps themselves: ClearRoomTables once, then PrepareRoom,
 * ClearFacadeTables and CalcFacade for each facade, and compare the result with a fresh state bit
 * for bit.
 */
#include "CalcTestInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

using namespace dvor;

namespace {

// The operating hours are clock hours as entered; hourFrom and hourTo are the calculation hours
// expected from them, both inclusive.
struct HourRangeCase {
    int month;
    int operFrom;
    int operTo;
    int hourFrom;
    int hourTo;
    bool summer;
};

TEST(HourRange, SummerMonthsShiftTheClockHoursBackByOne) {
    // Months 5 and 9 are the first and last summer months, with 4 and 10 just outside. Operating
    // hours 1 to 24 in June become 0 to 23, so table entry 0 comes into use and entry 24 falls
    // out. From 24 to 24 checks a range of a single hour, which becomes 23 to 23.
    const HourRangeCase cases[] = {
        {7, 8, 18, 7, 17, true},  {5, 8, 18, 7, 17, true},   {9, 8, 18, 7, 17, true},
        {4, 8, 18, 8, 18, false}, {10, 8, 18, 8, 18, false}, {1, 8, 18, 8, 18, false},
        {6, 1, 24, 0, 23, true},  {12, 1, 24, 1, 24, false}, {8, 24, 24, 23, 23, true},
    };
    for (const auto& c : cases) {
        Input input;
        input.Room.Month = c.month;
        input.Room.OperFrom = c.operFrom;
        input.Room.OperTo = c.operTo;
        CalcState state;
        SetHourRange(input, state);
        SCOPED_TRACE(testing::Message()
                     << "month " << c.month << ", " << c.operFrom << " to " << c.operTo);
        EXPECT_EQ(state.inputs.hourFrom, c.hourFrom);
        EXPECT_EQ(state.inputs.hourTo, c.hourTo);
        EXPECT_EQ(state.inputs.summerTime, c.summer);
    }
}

// ClockHour undoes the shift of SetHourRange: calculation hour 0, reached only by that shift in
// the cases above, is shown as 1.
TEST(HourRange, ClockHourAddsTheSummerHour) {
    CalcState state;
    state.inputs.summerTime = true;
    EXPECT_EQ(ClockHour(state, 14), 15);
    EXPECT_EQ(ClockHour(state, 0), 1);
    state.inputs.summerTime = false;
    EXPECT_EQ(ClockHour(state, 14), 14);
}

// In July with the operating time 8 to 18 a facade peak at calculation hour 14 is shown as 15.
TEST(FacadeCalculation, TheFacadeMaximumIsShownAsAClockHour) {
    Input input = ExampleInput();
    input.Room.OperFrom = 8;
    input.Room.OperTo = 18;
    const CalcState state = CalculatedFacade(input);
    ASSERT_EQ(state.inputs.hourFrom, 7);
    ASSERT_EQ(state.inputs.hourTo, 17);
    const auto begin = state.element.qcelk.begin();
    // The end is exclusive, so begin + 18 takes in hour 17. On equal loads max_element returns the
    // first, the same rule that MaxOfTable follows.
    const auto peak = std::max_element(begin + 7, begin + 18);
    EXPECT_EQ(state.element.maxLoad.Value(), peak->Value());
    EXPECT_EQ(state.element.maxHour, (peak - begin) + 1);
}

// In July the operating time 8 to 18 gives entries 7 to 17. The entries outside must stay zero, as
// cleared. Inside the range qok and the total must be non-zero at every hour, while nothing is
// asked there of qsk and qor.
TEST(FacadeCalculation, OnlyTheCalculationHoursAreWritten) {
    Input input = ExampleInput();
    input.Room.OperFrom = 8;
    input.Room.OperTo = 18;
    const CalcState state = CalculatedFacade(input);
    for (std::size_t h = 0; h <= 24; ++h) {
        const bool inRange = h >= 7 && h <= 17;
        SCOPED_TRACE(h);
        EXPECT_EQ(state.element.qok[h] != 0.0, inRange);
        EXPECT_EQ(state.element.qcelk[h] != 0.0, inRange);
        if (!inRange) {
            EXPECT_EQ(state.element.qsk[h], 0.0);
            EXPECT_EQ(state.element.qor[h], 0.0);
        }
    }
}

TEST(FacadeCalculation, AllDaySummerRoomUsesEntryZero) {
    Input input = ExampleInput();
    input.Room.Month = 6;
    const CalcState state = CalculatedFacade(input);
    ASSERT_EQ(state.inputs.hourFrom, 0);
    ASSERT_EQ(state.inputs.hourTo, 23);
    EXPECT_NE(state.element.qok[0], 0.0);
    EXPECT_NE(state.element.qsk[0], 0.0);
    // Floating-point addition is not associative, so an exact comparison needs the order of the
    // calculation: qok plus qsk first, then qor, and the sum converted to Real6.
    EXPECT_EQ(state.element.qcelk[0].Value(),
              Real6((state.element.qok[0] + state.element.qsk[0]) + state.element.qor[0]).Value());
    EXPECT_EQ(state.element.qcelk[24], 0.0);
}

TEST(FacadeCalculation, WithoutWindowsTheTotalIsTheWall) {
    Input input = ExampleInput();
    input.Window.WindowCount = 0;
    const CalcState state = CalculatedFacade(input);
    for (std::size_t h = 0; h <= 23; ++h) { // July: calculation hours 0 to 23
        SCOPED_TRACE(h);
        EXPECT_EQ(state.element.qor[h], 0.0);
        EXPECT_EQ(state.element.qok[h], 0.0);
        // The wall load has to be non-zero, or the equality below would also hold for a facade
        // that was not calculated at all.
        EXPECT_NE(state.element.qsk[h], 0.0);
        EXPECT_EQ(state.element.qcelk[h].Value(), state.element.qsk[h].Value());
    }
}

TEST(FacadeCalculation, WithoutWallThereIsNoWallLoad) {
    Input input = ExampleInput();
    // A thickness of 0 stands for no wall, not for a very thin one.
    input.Wall.Thickness = 0.0;
    const CalcState state = CalculatedFacade(input);
    for (std::size_t h = 0; h <= 24; ++h)
        EXPECT_EQ(state.element.qsk[h], 0.0) << h;
    // The sun through the windows is still there, so leaving out the wall does not leave out the
    // rest of the facade.
    EXPECT_GT(state.element.qor[12], 0.0);
    EXPECT_EQ(state.element.breakdown.WallDay.SolAirMean,
              0.0); // the daily mean is not calculated either
}

// maxHour is the clock hour expected when the load is zero throughout.
struct InnerWallCase {
    int month;
    int operFrom;
    int operTo;
    int maxHour;
};

TEST(InnerWall, AtTheIndoorTemperatureEverythingIsZero) {
    // With no load at all the peak stays at calculation hour 1, even where the range does not
    // contain it, as with 14 to 14. ClockHour then makes it 2 in July and leaves it 1 in March and
    // December.
    const InnerWallCase cases[] = {{7, 8, 18, 2}, {7, 1, 24, 2}, {3, 8, 18, 1}, {12, 14, 14, 1}};
    for (const auto& c : cases) {
        Input input = ExampleInput();
        input.Room.Month = c.month;
        input.Room.OperFrom = c.operFrom;
        input.Room.OperTo = c.operTo;
        input.InnerWall.TempBehind = input.Room.IndoorTemp;
        const CalcState state = CalculatedFacade(input, ElementKind::Inner);
        SCOPED_TRACE(testing::Message()
                     << "month " << c.month << ", " << c.operFrom << " to " << c.operTo);
        for (std::size_t h = 0; h <= 24; ++h) {
            EXPECT_EQ(state.element.qor[h], 0.0);
            EXPECT_EQ(state.element.qok[h], 0.0);
            EXPECT_EQ(state.element.qsk[h], 0.0);
            EXPECT_EQ(state.element.qcelk[h], 0.0);
        }
        EXPECT_EQ(state.element.maxLoad, 0.0);
        EXPECT_EQ(state.element.maxHour, c.maxHour);
    }
}

// A space cooler than the room takes heat out of it, so the loads are negative and the maximum is
// the one nearest to zero. March has no summer hour, so the reported hour equals the table index.
TEST(InnerWall, ACoolerSpaceGivesTheLeastNegativeLoadAtItsEarliestHour) {
    Input input = ExampleInput();
    input.Room.Month = 3;
    input.Room.OperFrom = 8;
    input.Room.OperTo = 18;
    input.InnerWall.TempBehind = 18.0;
    input.InnerWall.WallU = 1.8;
    input.InnerWall.WallWidth = 2.0;
    input.InnerWall.WallHeight = 3.0;

    // Constant indoor air: the same load at every hour, so the first hour is reported.
    CalcState state = CalculatedFacade(input, ElementKind::Inner);
    // U-value times area times temperature difference: 1.8 * (2.0 * 3.0) * (18 - 26) = -86.4 at
    // each hour from 8 to 18.
    for (std::size_t h = 8; h <= 18; ++h)
        EXPECT_NEAR(state.element.qsk[h], 1.8 * 6.0 * (18.0 - 26.0), 1e-9) << h;
    EXPECT_NEAR(state.element.maxLoad, -86.4, 1e-9);
    EXPECT_EQ(state.element.maxHour, 8);

    // Indoor air following the outdoor air: the least negative load is at the coolest hour.
    input.Room.IndoorRise = 2.0;
    // The space is made cooler still, so that it stays below the moving indoor air; the loop below
    // requires a negative load at each hour.
    input.InnerWall.TempBehind = 12.0;
    state = CalculatedFacade(input, ElementKind::Inner);
    double best = state.element.qsk[8];
    int bestHour = 8;
    for (int h = 8; h <= 18; ++h) {
        EXPECT_LT(state.element.qsk[static_cast<std::size_t>(h)], 0.0) << h;
        // The strict comparison keeps the earliest hour when two loads are equal.
        if (state.element.qsk[static_cast<std::size_t>(h)] > best) {
            best = state.element.qsk[static_cast<std::size_t>(h)];
            bestHour = h;
        }
    }
    EXPECT_EQ(state.element.maxLoad.Value(), best);
    EXPECT_EQ(state.element.maxHour, bestHour);
    EXPECT_EQ(bestHour, 8); // te rises from its minimum at 3 to its maximum at 15
}

// Builds a table from a few hour and value pairs; the hours not named stay zero. An hour given
// twice keeps its last value.
THourTable TableOf(std::initializer_list<std::pair<int, double>> entries) {
    THourTable table{};
    for (const auto& [hour, value] : entries)
        table[static_cast<std::size_t>(hour)] = value;
    return table;
}

// The range from and to is inclusive, and to below from means an empty range. peakHour is the
// table index, without the summer hour.
struct MaxCase {
    const char* what;
    int from;
    int to;
    THourTable table;
    double max;
    int peakHour;
};

TEST(MaxOfTable, FindsTheEarliestMaximumOfTheCalculationHours) {
    // A range that is empty or zero throughout gives 0.0 at hour 1. A maximum below zero is
    // reported as it is: -5, -2, -2 gives -2.0 at hour 9, so the search must not start from a
    // maximum of zero. In "negative and zero" the unset hour 9 holds 0.0, which beats both -5.0
    // and -1.0.
    const MaxCase cases[] = {
        {"tie goes to the earlier hour", 8, 18, TableOf({{9, 5.0}, {12, 7.5}, {15, 7.5}}), 7.5, 12},
        {"all zero", 8, 18, THourTable{}, 0.0, 1},
        {"empty range", 9, 8, TableOf({{8, 3.0}, {9, 4.0}}), 0.0, 1},
        {"all negative", 8, 10, TableOf({{8, -5.0}, {9, -2.0}, {10, -2.0}, {11, 100.0}}), -2.0, 9},
        {"negative and zero", 8, 10, TableOf({{8, -5.0}, {10, -1.0}}), 0.0, 9},
        {"outside the range ignored", 8, 10, TableOf({{7, 50.0}, {9, 1.0}, {11, 60.0}}), 1.0, 9},
        {"hour 0 and hour 24", 0, 24, TableOf({{0, 2.0}, {24, 3.0}}), 3.0, 24},
    };
    for (const auto& c : cases) {
        CalcState state;
        state.inputs.hourFrom = c.from;
        state.inputs.hourTo = c.to;
        SCOPED_TRACE(c.what);
        const TPeak peak = MaxOfTable(state, c.table);
        EXPECT_EQ(peak.Value, c.max);
        EXPECT_EQ(peak.Hour, c.peakHour);
    }
}

TEST(ClearTables, ClearingTouchesItsOwnTablesOnly) {
    CalcState state;
    THourTable ones;
    // Filled with ones, a table that a clearing function forgets shows up as not zero.
    ones.fill(1.0);
    state.element.qor = state.element.qok = state.element.qsk = state.element.qcelk = ones;
    state.room.qor = state.room.qok = state.room.qsk = state.room.qvnitr = state.room.qcelk = ones;
    state.room.persons = state.room.light = state.room.tech = state.room.other = ones;

    ClearFacadeTables(state);
    for (const THourTable* t :
         {&state.element.qor, &state.element.qok, &state.element.qsk, &state.element.qcelk})
        EXPECT_EQ(*t, THourTable{});
    // The room tables collect the sums over several facades, so clearing for the next facade must
    // leave them alone.
    EXPECT_EQ(state.room.qcelk, ones);

    ClearRoomTables(state);
    for (const THourTable* t :
         {&state.room.qor, &state.room.qok, &state.room.qsk, &state.room.qvnitr, &state.room.qcelk,
          &state.room.persons, &state.room.light, &state.room.tech, &state.room.other})
        EXPECT_EQ(*t, THourTable{});
}

// The same facade gives the same tables, bit for bit, whatever was calculated before it.
TEST(FacadeCalculation, ResultsDoNotDependOnEarlierCalculations) {
    // Shades and a thick wall bring the shading and the time lag of the wall into the comparison.
    Input input = ExampleInput();
    input.Window.ShadeDepthH = 0.4;
    input.Window.ShadeDepthV = 0.3;
    input.Wall.Thickness = 0.45;
    const CalcState fresh = CalculatedFacade(input);

    CalcState state;
    ClearRoomTables(state);
    Input other = ExampleInput();
    // The month also sets the other values, so each round differs in sun, direction and wall:
    // month 1 gives azimuth 30 and thickness 0.05, month 12 gives 360 and 0.6, month 6 gives 180
    // and 0.3.
    for (int month : {1, 12, 6}) {
        other.Room.Month = month;
        other.Facade.Azimuth = 30.0 * month;
        other.Wall.Thickness = 0.05 * month;
        PrepareRoom(other, state);
        ClearFacadeTables(state);
        CalcFacade(other, state, ElementKind::Facade);
    }
    // The state still holds what was prepared for month 6, so the room has to be prepared again
    // before its facade is calculated.
    PrepareRoom(input, state);
    ClearFacadeTables(state);
    CalcFacade(input, state, ElementKind::Facade);

    EXPECT_EQ(state.element.qor, fresh.element.qor);
    EXPECT_EQ(state.element.qok, fresh.element.qok);
    EXPECT_EQ(state.element.qsk, fresh.element.qsk);
    EXPECT_EQ(state.element.qcelk, fresh.element.qcelk);
    EXPECT_EQ(state.element.maxLoad.Value(), fresh.element.maxLoad.Value());
    EXPECT_EQ(state.element.maxHour, fresh.element.maxHour);
}

// The sky a room's facades share follows the site's altitude and the month's pollution, also
// when the month and so the sun stay the same.
TEST(FacadeCalculation, TheSharedSkyFollowsTheSiteAndThePollution) {
    const Input input = ExampleInput();
    const CalcState fresh = CalculatedFacade(input);
    Input higher = input;
    higher.Room.Altitude = 900.0;
    Input dirtier = input;
    // Pollution is indexed from 0, so entry 6 belongs to July, the month of the example.
    dirtier.Parameters.Pollution[6] = 5.0;

    for (const Input& before : {higher, dirtier}) {
        CalcState state;
        ClearRoomTables(state);
        PrepareRoom(before, state);
        ClearFacadeTables(state);
        CalcFacade(before, state, ElementKind::Facade);
        ASSERT_NE(state.element.qor, fresh.element.qor); // the other sky does change the sun's part
        PrepareRoom(input, state);
        ClearFacadeTables(state);
        CalcFacade(input, state, ElementKind::Facade);
        EXPECT_EQ(state.element.qor, fresh.element.qor);
        EXPECT_EQ(state.element.qsk, fresh.element.qsk);
        EXPECT_EQ(state.element.qcelk, fresh.element.qcelk);
    }
}

// The walls of a room that share a time lag share the sun and outdoor air at their lagged
// times; a wall after any change of what those depend on gives, bit for bit, the breakdown of
// the same wall in a fresh room.
TEST(FacadeCalculation, WallsOfOneThicknessGiveWhatAFreshRoomGives) {
    // A plain function pointer is enough, as the lambdas below capture nothing.
    struct Case {
        const char* name;
        void (*change)(Input&);
    };
    // "nothing" covers plain reuse. The operating hours matter because the first wall is
    // calculated for 6 to 18, calculation hours 5 to 17: a start at 2 or an end at 24 needs hours
    // that the first wall did not.
    const Case cases[] = {
        {"nothing", [](Input&) {}},
        {"facade azimuth", [](Input& in) { in.Facade.Azimuth = 250.0; }},
        {"facade slope", [](Input& in) { in.Facade.Slope = 30.0; }},
        {"absorptivity", [](Input& in) { in.Wall.Absorptivity = 0.9; }},
        {"thickness", [](Input& in) { in.Wall.Thickness = 0.3; }},
        {"month", [](Input& in) { in.Room.Month = 8; }},
        {"site altitude", [](Input& in) { in.Room.Altitude = 900.0; }},
        {"pollution", [](Input& in) { in.Parameters.Pollution[6] = 5.0; }},
        {"later operating start", [](Input& in) { in.Room.OperFrom = 9; }},
        {"earlier operating start", [](Input& in) { in.Room.OperFrom = 2; }},
        {"later operating end", [](Input& in) { in.Room.OperTo = 24; }},
        {"earlier operating end", [](Input& in) { in.Room.OperTo = 12; }},
    };
    for (const Case& c : cases) {
        Input first = ExampleInput();
        first.Room.OperFrom = 6;
        first.Room.OperTo = 18;
        first.Wall.Thickness = 0.45;
        Input second = first;
        c.change(second);
        const CalcState fresh = CalculatedFacade(second);

        CalcState room = CalculatedFacade(first);
        // The same state goes on to the second wall without being reset, so whatever was kept from
        // the first is there to be reused or replaced.
        PrepareRoom(second, room);
        ClearFacadeTables(room);
        CalcFacade(second, room, ElementKind::Facade);
        EXPECT_EQ(room.element.breakdown, fresh.element.breakdown) << c.name;
        EXPECT_EQ(room.element.qcelk, fresh.element.qcelk) << c.name;
    }
}

// More time lags than the room keeps: the oldest give way, and a wall of any of them still
// gives what a fresh room gives, also when its room was prepared for another wall.
TEST(FacadeCalculation, ManyWallThicknessesGiveWhatAFreshRoomGives) {
    CalcState room;
    ClearRoomTables(room);
    Input input = ExampleInput();
    // For k = kLaggedDays, count is 2k + 3 and the index below runs modulo k + 2. A pass thus goes
    // through k + 2 thicknesses, two more than k, and then repeats k + 1 of them, after others
    // have taken their place. The second pass starts with the store already filled.
    const std::size_t count = 2 * RoomInputs::kLaggedDays + 3;
    for (std::size_t pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < count; ++i) {
            // The thicknesses run 0.05, 0.08, 0.11 and so on.
            input.Wall.Thickness = 0.05 + 0.03 * static_cast<double>(i % (count / 2 + 1));
            PrepareRoom(input, room);
            ClearFacadeTables(room);
            CalcFacade(input, room, ElementKind::Facade);
            const CalcState fresh = CalculatedFacade(input);
            EXPECT_EQ(room.element.breakdown, fresh.element.breakdown) << pass << ", " << i;
        }
    }
    Input other = input;
    other.Wall.Thickness = 0.5;
    // PrepareRoom is left out on purpose here: CalcFacade has to take the wall from the input it
    // is given. Only the wall differs from the prepared input, so the rest of the preparation
    // still fits.
    ClearFacadeTables(room);
    CalcFacade(other, room, ElementKind::Facade); // the room was last prepared for the wall before
    EXPECT_EQ(room.element.breakdown, CalculatedFacade(other).element.breakdown);
}

} // namespace
