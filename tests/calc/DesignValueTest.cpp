#include "calc/DesignValue.h"
#include "CalcTestInput.h"
#include "calc/RoomFacades.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>

using namespace dvor;

namespace {

// A room whose tables are filled by hand over the operating time 8 to 18: 100 W of radiation,
// 10 W through the glass, 20 W of walls and 50 W inside at every hour, with the changes given.
struct HandRoom {
    int month = 3;
    double surroundMass = 10000.0; // kg; stores 500 W at 1 K
    std::map<int, double> qor;     // calculation hour: W
    std::map<int, double> qsk;
    std::map<int, double> qvnitr;
};

CalcState Calculated(const HandRoom& hand) {
    Input input = ExampleInput();
    input.Room.Month = hand.month;
    input.Room.OperFrom = 8;
    input.Room.OperTo = 18;
    input.Parameters.Options = optComputeInternalLoads;
    CopyOperatingHours(input);
    ClearInternalLoads(input);
    input.Room.SurroundMass = hand.surroundMass;
    input.Room.Overshoot = 1;
    CalcState state = PreparedRoom(input);
    const auto at = [](const std::map<int, double>& m, int h, double usual) {
        const auto found = m.find(h);
        return found == m.end() ? usual : found->second;
    };
    for (int h = state.inputs.hourFrom; h <= state.inputs.hourTo; ++h) {
        const auto i = static_cast<std::size_t>(h);
        state.room.qor[i] = at(hand.qor, h, 100.0);
        state.room.qok[i] = 10.0;
        state.room.qsk[i] = at(hand.qsk, h, 20.0);
        state.room.qvnitr[i] = at(hand.qvnitr, h, 50.0);
        state.room.qcelk[i] =
            ((state.room.qor[i] + state.room.qok[i]) + state.room.qsk[i]) + state.room.qvnitr[i];
    }
    state.room.accumulationOn = hand.surroundMass > 0.0;
    CalcRoomResults(input, state);
    return state;
}

TEST(DesignValue, IsTheLargestTotalWithTheRadiationCut) {
    struct Case {
        const char* what;
        HandRoom room;
        double designLoad; // at the radiation peak's hour, as the room report gives it
        int designHour;
        double value; // the largest of the cut totals, worked by hand
        int hour;
    };
    const Case cases[] = {
        // Peak 430 W at 12 h, mean 130 W: the mass takes 300 W, the radiation is cut at 130 W.
        // The meeting at 15 and 16 h carries 10 + 100 + 20 + 500 = 630 W.
        {"a later internal load governs",
         {3, 10000.0, {{12, 430.0}}, {}, {{15, 500.0}, {16, 500.0}}},
         10.0 + 130.0 + 20.0 + 50.0,
         12,
         630.0,
         15},
        {"the same in summer time, one clock hour later",
         {7, 10000.0, {{12, 430.0}}, {}, {{15, 500.0}, {16, 500.0}}},
         210.0,
         13,
         630.0,
         16},
        // Nothing else rises: the radiation peak's hour wins and both values agree.
        {"the radiation peak's hour wins",
         {3, 10000.0, {{12, 430.0}}, {}, {}},
         210.0,
         12,
         210.0,
         12},
        // Peaks of 430 and 400 W, mean 830/11 + 900/11; 2000 kg store 100 W, cut at 330 W.
        // At 13 h the walls carry 40 W: 10 + 330 + 40 + 50 = 430 W against 410 W at 12 h.
        {"the cut radiation of a second hour with more walls",
         {3, 2000.0, {{12, 430.0}, {13, 400.0}}, {{13, 40.0}}, {}},
         410.0,
         12,
         430.0,
         13},
        // Two equal cut totals: the earlier hour.
        {"a tie goes to the earliest hour",
         {3, 2000.0, {{12, 430.0}, {13, 400.0}}, {}, {}},
         410.0,
         12,
         410.0,
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CalcState state = Calculated(c.room);
        ASSERT_TRUE(state.room.accumulationOn);
        EXPECT_NEAR(state.room.designLoad, c.designLoad, 1e-6);
        EXPECT_EQ(state.room.designHour, c.designHour);
        const DesignPoint design = RoomDesignValue(state);
        EXPECT_NEAR(design.value, c.value, 1e-6);
        EXPECT_EQ(design.hour, c.hour);
        EXPECT_GE(design.value, state.room.designLoad);
    }
}

TEST(DesignValue, AtTheRadiationPeakItIsTheDesignLoadToTheBit) {
    // Values that do not add up evenly, so that another order of the sums would show.
    HandRoom hand{3, 7300.0, {{11, 377.7}, {12, 401.3}}, {{12, 23.9}}, {{12, 61.7}}};
    const CalcState state = Calculated(hand);
    ASSERT_GT(state.room.accumReduction, 0.0);
    EXPECT_EQ(CutTotal(state, 12), state.room.designLoad.Value());
    const DesignPoint design = RoomDesignValue(state);
    EXPECT_EQ(design.value, state.room.designLoad.Value());
    EXPECT_EQ(design.hour, state.room.designHour);
}

TEST(DesignValue, WithoutAReductionItIsTheRoomMaximum) {
    struct Case {
        const char* what;
        HandRoom room;
    };
    const Case cases[] = {
        // No windows: no radiation, no reduction, the peak "hour" 1 outside the operating time.
        {"a windowless room with mass",
         {3,
          10000.0,
          {{8, 0.0},
           {9, 0.0},
           {10, 0.0},
           {11, 0.0},
           {12, 0.0},
           {13, 0.0},
           {14, 0.0},
           {15, 0.0},
           {16, 0.0},
           {17, 0.0},
           {18, 0.0}},
          {{14, 73.0}},
          {}}},
        {"the same sun at every operating hour", {3, 10000.0, {}, {{16, 90.0}}, {}}},
        {"no mass", {3, 0.0, {{12, 430.0}}, {}, {{15, 500.0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CalcState state = Calculated(c.room);
        const DesignPoint design = RoomDesignValue(state);
        EXPECT_EQ(design.value, state.room.maxLoad.Value());
        EXPECT_EQ(design.hour, state.room.maxHour);
        EXPECT_GT(design.value, 100.0); // not the 0 W of an hour outside the operating time
    }
}

TEST(DesignValue, CutRadiationIsLimitedAtThePeakLessTheReduction) {
    const CalcState state = Calculated({3, 10000.0, {{12, 430.0}}, {}, {}});
    EXPECT_NEAR(CutRadiation(state, 12), 130.0, 1e-6);
    EXPECT_TRUE(RadiationCutAt(state, 12));
    EXPECT_NEAR(CutRadiation(state, 11), 100.0, 1e-9);
    EXPECT_FALSE(RadiationCutAt(state, 11));
    const CalcState noMass = Calculated({3, 0.0, {{12, 430.0}}, {}, {}});
    EXPECT_NEAR(CutRadiation(noMass, 12), 430.0, 1e-9);
    EXPECT_FALSE(RadiationCutAt(noMass, 12));
}

} // namespace
