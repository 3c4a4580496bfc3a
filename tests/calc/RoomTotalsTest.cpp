/*
 * Checks how a room's internal loads are filled hour by hour, how elements are summed into the
 * room, and how the accumulation turns the hourly totals into a design load and hour. One
 * CalcState carries everything: PrepareRoom fills its internal loads, CalcFacade its element
 * tables, and AddFacadeToRoom adds those to the room and works out the results. ClearFacadeTables
 * comes before each new element, while the room tables live on across elements. Tables are indexed
 * by calculation hour, which in summer time is one less than the clock hour; the resulting hours
 * are clock hours.
 */
#include "CalcTestInput.h"
#include "calc/RoomFacades.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace dvor;

namespace {

// A room of the given month with the operating time 8 to 18 and every internal load off.
Input RoomInput(int month) {
    // The operating time must be set before CopyOperatingHours, which gives the same hours to the
    // loads. A test that then sets only an amount, such as Persons, gets it from 8 to 18. The
    // lighting factors left here multiply to 1, so LightPower alone counts in full.
    Input input = ExampleInput();
    input.Room.Month = month;
    input.Room.OperFrom = 8;
    input.Room.OperTo = 18;
    input.Parameters.Options = optComputeInternalLoads;
    CopyOperatingHours(input);
    ClearInternalLoads(input);
    return input;
}

// Both ends belong to the range, as with the operating hours: 8 to 18 is 11 hours.
bool Between(std::size_t h, std::size_t from, std::size_t to) {
    return h >= from && h <= to;
}

// Two persons at 62 W give 124 W. The clock hours 8 to 18 fill the entries 7 to 17 in July, but 8
// to 18 in March, which has no summer time.
TEST(InternalLoads, PersonsFollowTheClockHoursInSummerAndWinter) {
    struct Case {
        int month;
        std::size_t from;
        std::size_t to;
    };
    for (const Case c : {Case{7, 7, 17}, Case{3, 8, 18}}) {
        Input input = RoomInput(c.month);
        input.Loads.Persons = 2.0;
        const CalcState state = PreparedRoom(input);
        SCOPED_TRACE(c.month);
        EXPECT_NEAR(state.room.personHeat, 62.0, 1e-9);
        // Entry 0 is checked too: no load may land there, even when the hours move one earlier.
        for (std::size_t h = 0; h <= 24; ++h) {
            EXPECT_NEAR(state.room.persons[h], Between(h, c.from, c.to) ? 124.0 : 0.0, 1e-9) << h;
            EXPECT_EQ(state.room.qvnitr[h].Value(), state.room.persons[h].Value()) << h;
        }
    }
}

// 1000 W x 0.8 x 0.5 = 400 W at hours 10, 11 and 12, and nothing at the others.
TEST(InternalLoads, LightingIsPowerTimesSimultaneityTimesResidual) {
    Input input = RoomInput(3);
    input.Loads.LightPower = 1000.0;
    input.Loads.LightSimult = 0.8;
    input.Loads.LightResidual = 0.5;
    input.Loads.LightFrom = 10;
    input.Loads.LightTo = 12;
    const CalcState state = PreparedRoom(input);
    for (std::size_t h = 0; h <= 24; ++h)
        EXPECT_NEAR(state.room.light[h], Between(h, 10, 12) ? 400.0 : 0.0, 1e-9) << h;
}

// The hours overlap only in part, so each checked hour has its own sum: 442 W at 12 with all four
// loads, 412 W at 14 after the other load has ended at 13, and 250 W at 2 from the technology
// alone.
TEST(InternalLoads, AllFourLoadsAddUpAtEveryHour) {
    Input input = RoomInput(3);
    input.Loads.Persons = 1.0;
    input.Loads.LightPower = 100.0;
    input.Loads.TechLoad = 250.0;
    input.Loads.TechFrom = 1;
    input.Loads.TechTo = 24;
    input.Loads.OtherLoad = 30.0;
    input.Loads.OtherFrom = 12;
    input.Loads.OtherTo = 13;
    const CalcState state = PreparedRoom(input);
    EXPECT_NEAR(state.room.qvnitr[12], 62.0 + 100.0 + 250.0 + 30.0, 1e-9);
    EXPECT_NEAR(state.room.qvnitr[14], 62.0 + 100.0 + 250.0, 1e-9);
    EXPECT_NEAR(state.room.qvnitr[2], 250.0, 1e-9);
    EXPECT_EQ(state.room.qvnitr[0], 0.0);
}

// With the option off, PrepareRoom zeroes only the sum qvnitr. The room totals take the internal
// loads from that sum, so values remaining in the item tables do no harm.
TEST(InternalLoads, SwitchedOffTheRoomHasNoInternalLoad) {
    Input input = RoomInput(3);
    input.Loads.Persons = 5.0;
    input.Loads.TechLoad = 1000.0;
    input.Parameters.Options = 0;
    CalcState state;
    ClearRoomTables(state);
    state.room.persons[9] = 77.0; // left from an earlier preparation
    // A nonzero sum beforehand shows that PrepareRoom itself clears it, rather than finding it
    // already empty.
    state.room.qvnitr.fill(55.0);
    PrepareRoom(input, state);
    EXPECT_EQ(state.room.qvnitr, THourTable{});
    EXPECT_EQ(state.room.persons[9], 77.0); // the item tables are left as they are

    // With a single element and no internal load, the room total must equal the element's own, bit
    // for bit.
    ClearFacadeTables(state);
    CalcFacade(input, state, ElementKind::Facade);
    AddFacadeToRoom(input, state);
    for (std::size_t h = 8; h <= 18; ++h)
        EXPECT_EQ(state.room.qcelk[h].Value(), state.element.qcelk[h].Value()) << h;
}

// The internal load tables hold a load at its own hours even outside the operating time, but the
// room total stays 0 there. A 5000 W load from 20 to 24 therefore cannot become the room's
// maximum.
TEST(InternalLoads, ALoadOutsideTheOperatingTimeReachesNoTotal) {
    Input input = RoomInput(3);
    input.Loads.TechLoad = 5000.0;
    input.Loads.TechFrom = 20;
    input.Loads.TechTo = 24;
    CalcState state = PreparedRoom(input);
    ClearFacadeTables(state);
    CalcFacade(input, state, ElementKind::Facade);
    AddFacadeToRoom(input, state);
    for (std::size_t h = 20; h <= 24; ++h) {
        EXPECT_EQ(state.room.tech[h], 5000.0) << h;
        EXPECT_EQ(state.room.qvnitr[h], 5000.0) << h;
        EXPECT_EQ(state.room.qcelk[h], 0.0) << h;
    }
    EXPECT_LT(state.room.maxLoad, 5000.0);
    // No internal load falls between 8 and 18, so the room's maximum is that of its only element.
    EXPECT_EQ(state.room.maxLoad.Value(), MaxOfTable(state, state.element.qcelk).Value.Value());
}

// Every internal load on, at hours of its own, in a March room.
Input AllLoadsInput() {
    // The staggered hours make a moved start or end show up in the sum. At hour 12 all four loads
    // run: 124 + 200 + 300 + 40 = 664 W.
    Input input = RoomInput(3);
    input.Loads.Persons = 2.0;
    input.Loads.PersonsFrom = 8;
    input.Loads.PersonsTo = 16;
    input.Loads.LightPower = 500.0;
    input.Loads.LightSimult = 0.8;
    input.Loads.LightResidual = 0.5;
    input.Loads.LightFrom = 9;
    input.Loads.LightTo = 17;
    input.Loads.TechLoad = 300.0;
    input.Loads.TechFrom = 10;
    input.Loads.TechTo = 18;
    input.Loads.OtherLoad = 40.0;
    input.Loads.OtherFrom = 11;
    input.Loads.OtherTo = 13;
    return input;
}

// Compares the item tables as well as their sum, since two wrong items could cancel out in the
// sum. Equality is exact because both sides must come from the same arithmetic.
void ExpectSameLoads(const CalcState& state, const CalcState& reference) {
    EXPECT_EQ(state.room.personHeat.Value(), reference.room.personHeat.Value());
    EXPECT_EQ(state.room.persons, reference.room.persons);
    EXPECT_EQ(state.room.light, reference.room.light);
    EXPECT_EQ(state.room.tech, reference.room.tech);
    EXPECT_EQ(state.room.other, reference.room.other);
    EXPECT_EQ(state.room.qvnitr, reference.room.qvnitr);
}

// The elements of a room share its internal loads; when something they come from changes
// between two elements, the second gets the tables a room gets that fills them anew over what
// the first left (a load writes only its own hours, so each change here reaches further).
TEST(InternalLoads, AChangeBetweenElementsRefillsTheTables) {
    struct Case {
        const char* name;
        void (*change)(Input&);
    };
    // Each case alters one field of a fresh copy, so a change that PrepareRoom overlooks is
    // reported under its own name.
    const Case cases[] = {
        {"persons", [](Input& in) { in.Loads.Persons = 3.0; }},
        {"persons from", [](Input& in) { in.Loads.PersonsFrom = 6; }},
        {"persons to", [](Input& in) { in.Loads.PersonsTo = 20; }},
        {"light power", [](Input& in) { in.Loads.LightPower = 600.0; }},
        {"light simultaneity", [](Input& in) { in.Loads.LightSimult = 0.6; }},
        {"light residual", [](Input& in) { in.Loads.LightResidual = 0.7; }},
        {"light from", [](Input& in) { in.Loads.LightFrom = 7; }},
        {"light to", [](Input& in) { in.Loads.LightTo = 22; }},
        {"technology", [](Input& in) { in.Loads.TechLoad = 350.0; }},
        {"technology from", [](Input& in) { in.Loads.TechFrom = 2; }},
        {"technology to", [](Input& in) { in.Loads.TechTo = 24; }},
        {"other load", [](Input& in) { in.Loads.OtherLoad = 45.0; }},
        {"other from", [](Input& in) { in.Loads.OtherFrom = 5; }},
        {"other to", [](Input& in) { in.Loads.OtherTo = 15; }},
        {"indoor temperature", [](Input& in) { in.Room.IndoorTemp = 24.0; }},
        {"summer month, hours one earlier", [](Input& in) { in.Room.Month = 7; }},
    };
    const Input before = AllLoadsInput();
    const CalcState first = PreparedRoom(before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input after = before;
        c.change(after);
        // The reference starts from the first element's tables, without its mark.
        CalcState reference;
        // Only the four item tables are carried over. Values the first element left at hours the
        // new loads don't write are then the same on both sides, while the reference still has to
        // be filled anew.
        reference.room.persons = first.room.persons;
        reference.room.light = first.room.light;
        reference.room.tech = first.room.tech;
        reference.room.other = first.room.other;
        PrepareRoom(after, reference);
        ASSERT_NE(reference.room.qvnitr, first.room.qvnitr); // the change does change the loads

        // The whole state is copied here, mark included, so PrepareRoom has to notice by itself
        // that the tables no longer fit the input.
        CalcState state = first;
        PrepareRoom(after, state);
        ExpectSameLoads(state, reference);
    }
}

// Cleared room tables and loads switched off and on again are filled anew for the same loads.
TEST(InternalLoads, ClearedOrSwitchedOffTablesAreFilledAgain) {
    const Input input = AllLoadsInput();
    const CalcState fresh = PreparedRoom(input);
    ASSERT_NE(fresh.room.qvnitr, THourTable{});

    // The input is unchanged, so clearing must also make PrepareRoom forget that it filled the
    // tables for these loads; otherwise they would stay at zero.
    CalcState cleared = fresh;
    ClearRoomTables(cleared);
    PrepareRoom(input, cleared);
    ExpectSameLoads(cleared, fresh);

    // Switching off zeroes the sum but not the items. Switching on again with the very same loads
    // must still rebuild the sum.
    Input off = input;
    off.Parameters.Options = 0;
    CalcState switched = fresh;
    PrepareRoom(off, switched);
    ASSERT_EQ(switched.room.qvnitr, THourTable{});
    PrepareRoom(input, switched);
    ExpectSameLoads(switched, fresh);
}

// A room whose tables are filled by hand: radiation 100 W at every operating hour with a peak
// at hour 12, convection and wall loads that differ by hour, internal loads of 50 W.
CalcState AccumulationRoom(int month, double peakRadiation, double surroundMass) {
    // Preparing first sets hourFrom and hourTo, which the loop needs; they already include the
    // summer shift, so July fills 7 to 17.
    Input input = RoomInput(month);
    CalcState state = PreparedRoom(input);
    for (int h = state.inputs.hourFrom; h <= state.inputs.hourTo; ++h) {
        const auto i = static_cast<std::size_t>(h);
        state.room.qor[i] = 100.0;
        state.room.qok[i] = 10.0 + h;
        state.room.qsk[i] = 2.0 * h;
        state.room.qvnitr[i] = 50.0;
    }
    state.room.qor[12] = peakRadiation;
    for (std::size_t h = 0; h <= 24; ++h)
        state.room.qcelk[h] =
            ((state.room.qor[h] + state.room.qok[h]) + state.room.qsk[h]) + state.room.qvnitr[h];
    // CalcRoomResults reads the mass and the overshoot from the input, so they must be in place
    // before the call. The switch is set by hand to match, on only for a mass above 0.
    input.Room.SurroundMass = surroundMass;
    input.Room.Overshoot = 1;
    state.room.accumulationOn = surroundMass > 0.0;
    CalcRoomResults(input, state);
    return state;
}

TEST(Accumulation, TheReductionIsTheSmallerOfPeakOverMeanAndStorage) {
    struct Case {
        const char* what;
        double peak;      // radiation at hour 12; 11 operating hours of 100 W otherwise
        double reduction; // 10000 kg at 1 K store 500 W
    };
    // First case: the mean is 1430 / 11 = 130 W, the peak lies 430 - 130 = 300 W above it, and
    // this is below the 500 W of storage. Second case: the mean is 1980 / 11 = 180 W, the excess
    // 800 W, so the storage limits the reduction to 500 W.
    const Case cases[] = {
        {"peak 300 W above the mean", 100.0 + 330.0, 300.0},
        {"peak 800 W above the mean", 100.0 + 880.0, 500.0},
    };
    for (const Case& c : cases) {
        const CalcState state = AccumulationRoom(3, c.peak, 10000.0);
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(state.room.accumReduction, c.reduction, 1e-6);
        EXPECT_NEAR(state.room.qorSum, 11 * 100.0 + (c.peak - 100.0), 1e-9);
        EXPECT_EQ(state.room.designHour, 12);
        // Only the radiation is reduced; convection, wall and internal loads at hour 12 count in
        // full. The first case gives 22 + 130 + 24 + 50 = 226 W, the second 22 + 480 + 24 + 50 =
        // 576 W.
        EXPECT_NEAR(state.room.designLoad, (22.0 + (c.peak - c.reduction)) + 24.0 + 50.0, 1e-6);
    }
}

TEST(Accumulation, TheDesignHourIsAClockHourAndDoesNotShiftTwice) {
    // AccumulationRoom returns only the state, so the repeated calls need an input of their own.
    Input input = RoomInput(7);
    input.Room.SurroundMass = 10000.0;
    CalcState state = AccumulationRoom(7, 430.0, 10000.0);
    EXPECT_EQ(state.room.designHour, 13); // calculation hour 12 in summer time
    // Shown again after the user declines to add a facade a second time.
    CalcRoomResults(input, state);
    CalcRoomResults(input, state);
    EXPECT_EQ(state.room.designHour, 13);
    EXPECT_EQ(state.room.maxHour, 13);
}

// The design hour follows the radiation and not the total: with 100 W everywhere the earliest
// hour, 8, wins with 100 + 18 + 16 + 50 = 184 W, though the total is larger at 18.
TEST(Accumulation, EqualRadiationGivesNoReductionAtTheEarliestHour) {
    const CalcState state = AccumulationRoom(3, 100.0, 10000.0);
    EXPECT_NEAR(state.room.accumReduction, 0.0, 1e-9);
    EXPECT_EQ(state.room.designHour, 8);
    EXPECT_NEAR(state.room.designLoad, state.room.qcelk[8], 1e-9);
}

// With the accumulation off, CalcRoomResults doesn't touch the reduction, the design load or the
// design hour. The three odd values stand for earlier results, and the radiation peak at 12 would
// replace them if the accumulation ran.
TEST(Accumulation, NoMassLeavesTheDesignLoadFromBefore) {
    Input input = RoomInput(3);
    CalcState state = PreparedRoom(input);
    state.room.qor[12] = 400.0;
    state.room.accumulationOn = false;
    state.room.accumReduction = 11.0;
    state.room.designLoad = 1234.0;
    state.room.designHour = 9;
    CalcRoomResults(input, state);
    EXPECT_EQ(state.room.accumReduction, 11.0);
    EXPECT_EQ(state.room.designLoad, 1234.0);
    EXPECT_EQ(state.room.designHour, 9);
}

// Inner walls only: no radiation, so the peak hour stays 1 and the design load is taken at
// calculation hour 1, outside the operating time.
TEST(Accumulation, NoRadiationTakesTheDesignLoadAtHourOne) {
    Input input = RoomInput(3);
    input.Room.SurroundMass = 10000.0;
    input.Loads.TechLoad = 300.0;
    input.Loads.TechFrom = 1;
    input.Loads.TechTo = 24;
    input.InnerWall.TempBehind = 30.0;
    CalcState state = PreparedRoom(input);
    state.room.accumulationOn = true;
    ClearFacadeTables(state);
    CalcFacade(input, state, ElementKind::Inner);
    AddFacadeToRoom(input, state);
    EXPECT_EQ(state.room.accumReduction, 0.0);
    EXPECT_EQ(state.room.maxHour, 8); // the room maximum lies elsewhere
    EXPECT_EQ(state.room.designHour, 1);
    EXPECT_EQ(state.room.designLoad, 300.0); // the internal load alone at hour 1
    // The wall adds 43.2 W to the 300 W, giving 343.2 W, but only within the operating time; that
    // is why the maximum is at 8 and exceeds the design load.
    EXPECT_NEAR(state.room.maxLoad, 300.0 + 1.8 * 6.0 * 4.0, 1e-9);
}

TEST(RoomTotals, TwoFacadesAreSummedAndTheInternalLoadsCountOnce) {
    Input south = RoomInput(7);
    south.Loads.Persons = 3.0;
    south.Window.ShadeDepthH = 0.3;
    Input east = south;
    east.Facade.Azimuth = 90.0;
    east.Window.WindowCount = 2;
    east.Wall.Thickness = 0.3;

    // Each facade is also calculated alone, to give independent values for checking the sums.
    const CalcState a = CalculatedFacade(south);
    const CalcState b = CalculatedFacade(east);

    CalcState room;
    room.room.accumulationOn = true;
    ClearRoomTables(room);
    for (const Input* facade : {&south, &east}) {
        // PrepareRoom runs for every element, yet the three persons must stay at 186 W and not
        // grow to 372 W with the second facade.
        PrepareRoom(*facade, room);
        ClearFacadeTables(room);
        CalcFacade(*facade, room, ElementKind::Facade);
        AddFacadeToRoom(*facade, room);
    }
    for (std::size_t h = 0; h <= 24; ++h) {
        SCOPED_TRACE(h);
        if (!Between(h, 7, 17)) {
            EXPECT_EQ(room.room.qcelk[h], 0.0);
            continue;
        }
        EXPECT_EQ(room.room.qor[h].Value(), Real6(a.element.qor[h] + b.element.qor[h]).Value());
        EXPECT_EQ(room.room.qok[h].Value(), Real6(a.element.qok[h] + b.element.qok[h]).Value());
        EXPECT_EQ(room.room.qsk[h].Value(), Real6(a.element.qsk[h] + b.element.qsk[h]).Value());
        EXPECT_NEAR(room.room.qvnitr[h], 3.0 * 62.0, 1e-9);
        // The terms are added in the room's own order and rounded to Real6 at the end, since exact
        // equality could fail with another order.
        EXPECT_EQ(
            room.room.qcelk[h].Value(),
            Real6(((room.room.qor[h] + room.room.qok[h]) + room.room.qsk[h]) + room.room.qvnitr[h])
                .Value());
    }
    const TPeak peak = MaxOfTable(room, room.room.qcelk);
    EXPECT_EQ(room.room.maxLoad.Value(), peak.Value.Value());
    // MaxOfTable returns a calculation hour, and the room stores the July clock hour, one later.
    EXPECT_EQ(room.room.maxHour, peak.Hour + 1);
}

} // namespace

// A room built from its elements at once adds their sums and works out its results after the
// last: the same room, maximum and accumulation as with the results after every element.
TEST(RoomTotals, ResultsOnceAfterTheLastElementAreThoseAfterEach) {
    Input input = ExampleInput();
    input.Room.SurroundMass = 8000.0; // with the accumulation
    input.Room.OperFrom = 7;
    input.Room.OperTo = 19;
    input.Loads.Persons = 3.0;
    input.Loads.PersonsFrom = 7;
    input.Loads.PersonsTo = 19;
    CalcState each;
    CalcState once;
    RoomFacades eachList;
    RoomFacades onceList;
    StartRoom(input, each, eachList);
    StartRoom(input, once, onceList);
    for (const double azimuth : {90.0, 180.0, 270.0}) {
        input.Facade.Azimuth = azimuth;
        ++input.Facade.CalcNumber;
        // Both states calculate the same element, so they can differ only in how it is added to
        // the room.
        for (CalcState* state : {&each, &once}) {
            PrepareRoom(input, *state);
            ClearFacadeTables(*state);
            CalcFacade(input, *state, ElementKind::Facade);
        }
        // IncludeFacadeInRoom also works out the results each time, while IncludeFacadeInRoomSums
        // only adds the tables and lists the element, leaving CalcRoomResults to the caller.
        ASSERT_TRUE(IncludeFacadeInRoom(eachList, input, each, ElementKind::Facade));
        ASSERT_TRUE(IncludeFacadeInRoomSums(onceList, input, once, ElementKind::Facade));
    }
    ASSERT_TRUE(each.room.accumulationOn);
    // Shows that the two ways really differ up to this point; without it the comparisons below
    // could pass even if both worked out the results every time.
    EXPECT_NE(each.room.maxLoad, once.room.maxLoad); // not worked out yet
    CalcRoomResults(input, once);
    EXPECT_EQ(once.room.qcelk, each.room.qcelk);
    EXPECT_EQ(once.room.maxLoad, each.room.maxLoad);
    EXPECT_EQ(once.room.maxHour, each.room.maxHour);
    EXPECT_EQ(once.room.accumReduction, each.room.accumReduction);
    EXPECT_EQ(once.room.designLoad, each.room.designLoad);
    EXPECT_EQ(once.room.designHour, each.room.designHour);
    EXPECT_EQ(onceList.FacadeList, eachList.FacadeList);
}
