/*
 * Checks the hourly outdoor and indoor air temperatures that preparing a room leaves in its state,
 * and the function that gives the outdoor temperature at an arbitrary time. The tests vary one
 * part of the worked example, prepare a room for it and compare its tables with the rule they
 * should follow or with another room's tables. The last test prepares one state twice, because a
 * room's tables are kept between elements and have to notice a changed input.
 */
#include "CalcTestInput.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace dvor;

namespace {

TEST(AirTemperature, WithoutRiseTheIndoorAirIsTheIndoorTemperature) {
    Input input = ExampleInput();
    input.Room.IndoorTemp = 24.5;
    const CalcState state = PreparedRoom(input);
    for (std::size_t h = 0; h <= 23; ++h)
        EXPECT_EQ(state.TiTable[h].Value(), Real6(24.5).Value()) << h;
}

TEST(AirTemperature, WithARiseTheIndoorAirFollowsTheOutdoorAir) {
    // With a rise other than 0 the fixed indoor temperature no longer counts: for a rise of 3,
    // indoor settings of 0, 26 and 60 must give the same table, the outdoor one plus 3.
    for (double rise : {3.0, -20.0, 20.0}) {
        for (double indoor : {0.0, 26.0, 60.0}) {
            Input input = ExampleInput();
            input.Room.IndoorRise = rise;
            input.Room.IndoorTemp = indoor;
            const CalcState state = PreparedRoom(input);
            for (std::size_t h = 0; h <= 23; ++h)
                EXPECT_NEAR(state.TiTable[h], state.TeTable[h] + rise, 1e-9)
                    << "rise " << rise << ", indoor " << indoor << ", hour " << h;
        }
    }
}

TEST(AirTemperature, TheCurveHasItsMaximumAtFifteenAndItsMinimumAtThree) {
    const Input input = ExampleInput();
    const CalcState state = PreparedRoom(input);
    EXPECT_NEAR(state.TeTable[15], state.TeMax, 1e-9);
    // The daily curve swings by the amplitude to both sides of its mean, so the lowest value lies
    // two amplitudes below the maximum.
    EXPECT_NEAR(state.TeTable[3], state.TeMax - 2.0 * TeAmplitude(input), 1e-9);
    for (std::size_t h = 0; h <= 23; ++h) {
        EXPECT_LE(state.TeTable[h], state.TeMax + 1e-9) << h;
        EXPECT_GE(state.TeTable[h], state.TeTable[3] - 1e-9) << h;
    }
}

TEST(AirTemperature, AnyTimeFollowsTheTableAndRepeatsDaily) {
    const Input input = ExampleInput();
    const CalcState state = PreparedRoom(input);
    for (int h = 0; h <= 23; ++h) {
        EXPECT_NEAR(OutdoorTempAt(input, state, h), state.TeTable[static_cast<std::size_t>(h)],
                    1e-9)
            << h;
        // Twelve whole days earlier makes the time negative, -288 for hour 0, and the curve still
        // has to give the same value.
        EXPECT_NEAR(OutdoorTempAt(input, state, h - 24.0 * 12), OutdoorTempAt(input, state, h),
                    1e-9)
            << h;
    }
}

} // namespace

// The temperature tables of one room are kept from element to element; any value they come
// from that changes in between gives the tables a fresh room would have, over its hours.
TEST(AirTemperature, AChangeBetweenElementsRefillsTheTables) {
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
        const CalcState fresh = PreparedRoom(after);

        // The second preparation works on the state the first one filled, with no clearing
        // between, so a table wrongly kept from the old input shows up against the fresh room.
        CalcState state = PreparedRoom(before);
        PrepareRoom(after, state);
        EXPECT_EQ(state.TeMax.Value(), fresh.TeMax.Value()) << c.name;
        // The comparison stays within the new range because the temperature tables are not cleared
        // and may hold older values outside it.
        for (int h = FirstHour(fresh); h <= LastHour(fresh); ++h) {
            const auto i = static_cast<std::size_t>(h);
            EXPECT_EQ(state.TeTable[i].Value(), fresh.TeTable[i].Value()) << c.name << ", " << h;
            EXPECT_EQ(state.TiTable[i].Value(), fresh.TiTable[i].Value()) << c.name << ", " << h;
        }
    }
}
