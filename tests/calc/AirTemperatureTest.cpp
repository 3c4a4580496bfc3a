/*
 * Checks the hourly air temperatures of a prepared month: outdoor air te, indoor air ti and the
 * maximum teMax. Most tests prepare the example room with PreparedMonth and read its tables, while
 * the last one prepares a used CalcState a second time and compares it with a fresh one. Tables
 * are indexed by hour, and OutdoorTempAt gives the same curve for any time.
 */
#include "CalcTestInput.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace dvor;

namespace {

TEST(AirTemperature, WithoutRiseTheIndoorAirIsTheIndoorTemperature) {
    Input input = ExampleInput();
    input.Room.IndoorTemp = 24.5;
    const AirTables air = PreparedMonth(input).air;
    // The expected value passes through Real6 too, so the exact comparison sees the same rounding
    // on both sides.
    for (std::size_t h = 0; h <= 23; ++h)
        EXPECT_EQ(air.ti[h].Value(), Real6(24.5).Value()) << h;
}

TEST(AirTemperature, WithARiseTheIndoorAirFollowsTheOutdoorAir) {
    for (double rise : {3.0, -20.0, 20.0}) {
        for (double indoor : {0.0, 26.0, 60.0}) {
            Input input = ExampleInput();
            input.Room.IndoorRise = rise;
            input.Room.IndoorTemp = indoor;
            const AirTables air = PreparedMonth(input).air;
            // With a rise other than 0 the indoor temperature has no influence: for a rise of 3,
            // ti is te + 3 whether 0, 26 or 60 degrees are set.
            for (std::size_t h = 0; h <= 23; ++h)
                EXPECT_NEAR(air.ti[h], air.te[h] + rise, 1e-9)
                    << "rise " << rise << ", indoor " << indoor << ", hour " << h;
        }
    }
}

TEST(AirTemperature, TheCurveHasItsMaximumAtFifteenAndItsMinimumAtThree) {
    const Input input = ExampleInput();
    const AirTables air = PreparedMonth(input).air;
    EXPECT_NEAR(air.te[15], air.teMax, 1e-9);
    // The curve swings by the amplitude to either side of its mean, so the minimum lies two
    // amplitudes below the maximum.
    EXPECT_NEAR(air.te[3], air.teMax - 2.0 * TeAmplitude(input), 1e-9);
    for (std::size_t h = 0; h <= 23; ++h) {
        EXPECT_LE(air.te[h], air.teMax + 1e-9) << h;
        EXPECT_GE(air.te[h], air.te[3] - 1e-9) << h;
    }
}

TEST(AirTemperature, AnyTimeFollowsTheTableAndRepeatsDaily) {
    const Input input = ExampleInput();
    const AirTables air = PreparedMonth(input).air;
    for (int h = 0; h <= 23; ++h) {
        EXPECT_NEAR(OutdoorTempAt(input, air, h), air.te[static_cast<std::size_t>(h)],
                    1e-9)
            << h;
        // Goes back 288 hours, which is twelve whole days, so negative times are covered as well:
        // hour 5 is compared with -283.
        EXPECT_NEAR(OutdoorTempAt(input, air, h - 24.0 * 12), OutdoorTempAt(input, air, h),
                    1e-9)
            << h;
    }
}

} // namespace

// A room calculated before leaves nothing behind: a room prepared again for other values has the
// month's air of a fresh room, over its hours.
TEST(AirTemperature, ARoomPreparedAgainHasTheAirOfAFreshRoom) {
    // Each case changes one input; the lambdas capture nothing and so convert to plain function
    // pointers.
    struct Case {
        const char* name;
        void (*change)(Input&);
    };
    const Case cases[] = {
        {"month", [](Input& in) { in.Room.Month = 8; }},
        {"month of the same summer shift", [](Input& in) { in.Room.Month = 6; }},
        {"site altitude", [](Input& in) { in.Room.Altitude = 900.0; }},
        {"indoor temperature", [](Input& in) { in.Room.IndoorTemp = 22.0; }},
        {"indoor rise", [](Input& in) { in.Room.IndoorRise = 2.5; }},
        {"earlier operating start", [](Input& in) { in.Room.OperFrom = 0; }},
        {"later operating start", [](Input& in) { in.Room.OperFrom = 9; }},
        {"earlier operating end", [](Input& in) { in.Room.OperTo = 12; }},
        {"winter month, no summer shift", [](Input& in) { in.Room.Month = 1; }},
    };
    for (const Case& c : cases) {
        const Input before = ExampleInput();
        Input after = before;
        c.change(after);
        const CalcState freshRoom = PreparedRoom(after);
        const AirTables fresh = MonthTablesOf(after, freshRoom.inputs).air;

        CalcState state = PreparedRoom(before);
        // The state is deliberately not cleared first: PrepareRoom alone has to replace what the
        // earlier input left.
        PrepareRoom(after, state);
        const AirTables air = MonthTablesOf(after, state.inputs).air;
        EXPECT_EQ(air.teMax.Value(), fresh.teMax.Value()) << c.name;
        // Only the fresh room's hours are compared, as the operating time differs between some
        // cases.
        for (int h = FirstHour(freshRoom); h <= LastHour(freshRoom); ++h) {
            const auto i = static_cast<std::size_t>(h);
            EXPECT_EQ(air.te[i].Value(), fresh.te[i].Value()) << c.name << ", " << h;
            EXPECT_EQ(air.ti[i].Value(), fresh.ti[i].Value()) << c.name << ", " << h;
        }
    }
}
