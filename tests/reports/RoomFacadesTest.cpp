/*
 * Checks how a room collects its facades and inner walls: their numbers, list entries and texts,
 * the limit on entries, and the adding of hourly tables into the room's sums. The full path is
 * StartRoom, then SetHourRange, then IncludeFacadeInRoom, which reads the element tables held in
 * CalcState. No element is calculated here: the tests write those tables by hand, so the expected
 * sums can be worked out on paper. Input, CalcState and RoomFacades are created anew in each test
 * that needs them.
 */
#include "calc/RoomFacades.h"
#include "support/ElementKinds.h"

#include "calc/FacadeCalculation.h"
#include "reports/FacadeListText.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

TEST(RoomFacades, ListEntryTexts) {
    TFacadeData facade;
    facade.CalcNumber = 3;
    facade.FacadeName = "Jizni fasada";
    facade.Azimuth = 180.0;
    facade.Slope = 90.0;
    // Number and angles are right-aligned to five characters; the angles then get a degree sign,
    // which takes two bytes in UTF-8.
    EXPECT_EQ(FacadeListTexts(MakeFacadeListEntry(facade, ElementKind::Facade)),
              (TFacadeListTexts{"    3", "Jizni fasada", "  180\xC2\xB0", "   90\xC2\xB0"}));

    facade.Azimuth = 22.5; // an exact half rounds away from zero
    facade.Slope = 0.0;
    facade.CalcNumber = 999;
    facade.FacadeName = "Fasada se jmenem delsim nez tricet znaku";
    const TFacadeListTexts e = FacadeListTexts(MakeFacadeListEntry(facade, ElementKind::Facade));
    EXPECT_EQ(e.Azimuth, "   23\xC2\xB0");
    EXPECT_EQ(e.Slope, "    0\xC2\xB0");
    EXPECT_EQ(e.Number, "  999");
    // The name keeps its first 30 characters and loses its end, unlike FitText, which keeps the
    // end.
    EXPECT_EQ(e.Name, "Fasada se jmenem delsim nez tr");

    // The data still hold 22.5 and 0 degrees; the kind alone turns both angles into a dash, in a
    // text as wide as an angle with its degree sign.
    const TFacadeListTexts inner = FacadeListTexts(MakeFacadeListEntry(facade, ElementKind::Inner));
    EXPECT_EQ(inner.Azimuth, "    - ");
    EXPECT_EQ(inner.Slope, "    - ");
}

TEST(RoomFacades, NumberingOfFacadesAndInnerWalls) {
    Input input;
    input.Facade.CalcNumber = 0;
    input.Facade.FacadeName = "Sever";
    // For a facade the number is raised first and then returned, so a start at 0 gives 1 and then
    // 2.
    EXPECT_EQ(NumberFacade(input, ElementKind::Facade), 1);
    EXPECT_EQ(NumberFacade(input, ElementKind::Facade), 2);

    // An inner wall takes its own number and name; the next facade is numbered on from it.
    input.InnerWall.CalcNumber = 7;
    input.InnerWall.FacadeName = "Chodba";
    EXPECT_EQ(NumberFacade(input, ElementKind::Inner), 7);
    // The name was copied into the facade's data, and the number 7 went with it: the next facade
    // gets 8, not 3.
    EXPECT_EQ(input.Facade.FacadeName, "Chodba");
    EXPECT_EQ(NumberFacade(input, ElementKind::Facade), 8);
}

TEST(RoomFacades, TheListHoldsAtMostFiftyEntries) {
    RoomFacades room;
    Input input;
    for (int n = 1; n <= MaxFacades; ++n) {
        input.Facade.CalcNumber = n;
        ASSERT_TRUE(AddFacadeEntry(room, input, KindOf(n % 2 == 0)));
    }
    EXPECT_EQ(room.FacadeCount(), 50);
    EXPECT_EQ(room.FacadeList[49].CalcNumber, 50);
    // The fifty-first entry is refused by the return value, and the list stays as it was.
    EXPECT_FALSE(AddFacadeEntry(room, input, ElementKind::Facade));
    EXPECT_EQ(room.FacadeCount(), 50);

    CalcState calc;
    EXPECT_FALSE(IncludeFacadeInRoom(room, input, calc, ElementKind::Facade)); // nothing is summed either
    EXPECT_EQ(calc.room.qcelk, THourTable{});

    // Entries and breakdowns are emptied together, so nothing of this room is left for the next
    // one.
    ClearFacadeList(room);
    EXPECT_EQ(room.FacadeCount(), 0);
    EXPECT_TRUE(room.FacadeList.empty());
    EXPECT_TRUE(room.Breakdowns.empty());
}

// A room that is never explained keeps its list and its sums but no breakdowns.
TEST(RoomFacades, ARoomWithoutBreakdownsKeepsTheListAndTheSums) {
    Input input;
    input.Room.OperFrom = 8;
    input.Room.OperTo = 10;
    CalcState calc;
    RoomFacades room;
    // Set before StartRoom, which must leave the flag alone, or a breakdown would be stored below.
    room.KeepBreakdowns = false;
    StartRoom(input, calc, room);
    SetHourRange(input, calc);
    // Hour 9 lies within the hours 8 to 10 set above, so its 5.0 has to show both in the entry and
    // in the room's sum.
    calc.element.qor[9] = 5.0;
    calc.element.qcelk[9] = 5.0;
    input.Facade.CalcNumber = 1;
    ASSERT_TRUE(IncludeFacadeInRoom(room, input, calc, ElementKind::Facade));
    EXPECT_EQ(room.FacadeCount(), 1);
    EXPECT_EQ(room.FacadeList[0].Qor[9], 5.0);
    EXPECT_TRUE(room.Breakdowns.empty());
    EXPECT_EQ(calc.room.qor[9], 5.0);
    ClearFacadeList(room);
    EXPECT_FALSE(room.KeepBreakdowns); // stays for the next room
}

TEST(RoomFacades, StartRoomClearsTheRoomAndSetsAccumulation) {
    Input input;
    CalcState calc;
    RoomFacades room;
    // An entry and tables full of 5.0 are put in first: in an empty room the checks would pass
    // even if StartRoom cleared nothing.
    AddFacadeEntry(room, input, ElementKind::Facade);
    calc.room.qor.fill(5.0);
    calc.room.qcelk.fill(5.0);
    calc.room.persons.fill(5.0);

    input.Room.SurroundMass = 5000.0;
    StartRoom(input, calc, room);
    EXPECT_TRUE(calc.room.accumulationOn);
    EXPECT_EQ(room.FacadeCount(), 0);
    EXPECT_EQ(calc.room.qor, THourTable{});
    EXPECT_EQ(calc.room.qcelk, THourTable{});
    EXPECT_EQ(calc.room.persons, THourTable{});

    input.Room.SurroundMass = 0.0; // a room of mass 0 after a heavy one: no accumulation
    StartRoom(input, calc, room);
    EXPECT_FALSE(calc.room.accumulationOn);
}

TEST(RoomFacades, IncludingAFacadeAddsItsEntryAndItsTables) {
    Input input;
    input.Room.Month = 3;
    input.Room.OperFrom = 8;
    input.Room.OperTo = 10;
    input.Parameters.Options = 0; // no internal loads
    CalcState calc;
    RoomFacades room;
    StartRoom(input, calc, room);
    SetHourRange(input, calc);
    for (int h = 8; h <= 10; ++h) {
        // The total is the sum of the three parts: 90 + 1 + 2 = 93 at hour 9 and 103 at hour 10.
        calc.element.qor[h] = 10.0 * h;
        calc.element.qok[h] = 1.0;
        calc.element.qsk[h] = 2.0;
        calc.element.qcelk[h] = 10.0 * h + 3.0;
    }
    input.Facade.CalcNumber = 4;
    // Makes the breakdown differ from a default one, so that the comparison below shows it was
    // really copied. The 90.0 agrees with qor at hour 9.
    calc.element.breakdown.HasWindows = true;
    calc.element.breakdown.Hours[9].WindowSun.Qor = 90.0;
    ASSERT_TRUE(IncludeFacadeInRoom(room, input, calc, ElementKind::Facade));
    EXPECT_EQ(room.FacadeList[0].Qor, calc.element.qor);
    ASSERT_EQ(room.Breakdowns.size(), 1u);
    EXPECT_EQ(room.Breakdowns[0], calc.element.breakdown); // what the tables came from
    ASSERT_TRUE(IncludeFacadeInRoom(room, input, calc, ElementKind::Facade)); // added twice, summed twice
    EXPECT_EQ(room.FacadeCount(), 2);
    EXPECT_EQ(room.Breakdowns.size(), 2u);
    // Including an element does not renumber it, so both entries carry 4; counting on is left to
    // NumberFacade.
    EXPECT_EQ(room.FacadeList[1].CalcNumber, 4);
    // Both inclusions count: 2 x 90 = 180 at hour 9 and 2 x 103 = 206 at hour 10. The total grows
    // with the hour, so the maximum falls on the last one.
    EXPECT_EQ(calc.room.qor[9], 180.0);
    EXPECT_EQ(calc.room.qcelk[10], 206.0);
    EXPECT_EQ(calc.room.qcelk[11], 0.0); // outside the calculation hours
    EXPECT_EQ(calc.room.maxLoad, 206.0);
    EXPECT_EQ(calc.room.maxHour, 10);
}

} // namespace
