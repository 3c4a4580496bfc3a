#include "calc/ProjectCalculation.h"

#include "calc/DesignValue.h"
#include "calc/FacadeCalculation.h"

#include <gtest/gtest.h>

#include <map>

using namespace dvor;

namespace {

// A room month given by its hourly totals at clock hours, as a table a reader can add up.
RoomMonth Month(int month, const std::map<int, double>& loads, double designValue) {
    RoomMonth m;
    m.month = month;
    m.designValue = designValue;
    for (const auto& [hour, load] : loads) {
        m.loadAtClock[static_cast<std::size_t>(hour)] = load;
        m.operating[static_cast<std::size_t>(hour)] = true;
    }
    return m;
}

// Three rooms with different hours and months:
//   A  July 8-10:   100 200 300                  design 300
//   B  July 9-12:    50  50 400  10              design 400
//   C  January 1-2: 1000 0, July 20: 5           design 1000 in January, 5 in July
// July:    8:100  9:250  10:350  11:400  12:10  20:5     peak 400 at 11, rooms 300+400+5
// January: 1:1000 2:0                                     peak 1000 at 1, rooms 1000
// December (D and E, all negative): D 5:-20 6:-10, E 3:-10  peak -10 at 3 (the earlier tie),
// not the 0 of the hours when no room operates.
std::vector<std::vector<RoomMonth>> ThreeRooms() {
    return {
        {Month(7, {{8, 100}, {9, 200}, {10, 300}}, 300)},
        {Month(7, {{9, 50}, {10, 50}, {11, 400}, {12, 10}}, 400)},
        {Month(1, {{1, 1000}, {2, 0}}, 1000), Month(7, {{20, 5}}, 5)},
        {Month(12, {{5, -20}, {6, -10}}, -10)},
        {Month(12, {{3, -10}}, -10)},
    };
}

TEST(ProjectCalculation, BuildingAddsTheRoomsAtTheSameClockHour) {
    const auto rooms = ThreeRooms();
    const BuildingLoad b = CoincidentLoad(rooms);
    ASSERT_EQ(b.months.size(), 3u);

    const BuildingMonth& jan = b.months[0];
    EXPECT_EQ(jan.month, 1);
    EXPECT_EQ(jan.load[1], 1000);
    EXPECT_EQ(jan.peakLoad, 1000);
    EXPECT_EQ(jan.peakHour, 1);
    EXPECT_EQ(jan.sumOfRoomDesignLoads, 1000);

    const BuildingMonth& jul = b.months[1];
    EXPECT_EQ(jul.month, 7);
    const std::map<int, double> july = {{8, 100},  {9, 250}, {10, 350},
                                        {11, 400}, {12, 10}, {20, 5}};
    for (int h = 1; h <= 24; ++h) {
        const auto at = static_cast<std::size_t>(h);
        EXPECT_EQ(jul.operating[at], july.count(h) == 1) << h;
        EXPECT_EQ(jul.load[at], july.count(h) ? july.at(h) : 0.0) << h;
    }
    EXPECT_EQ(jul.peakLoad, 400);
    EXPECT_EQ(jul.peakHour, 11);
    EXPECT_EQ(jul.sumOfRoomDesignLoads, 705);

    const BuildingMonth& dec = b.months[2];
    EXPECT_EQ(dec.peakLoad, -10);
    EXPECT_EQ(dec.peakHour, 3);
    EXPECT_EQ(dec.sumOfRoomDesignLoads, -20);

    EXPECT_EQ(b.peakMonth, 1);
    EXPECT_EQ(b.peakHour, 1);
    EXPECT_EQ(b.peakLoad, 1000);
    EXPECT_EQ(b.sumOfRoomDesignLoads, 300 + 400 + 1000 - 10 - 10);
    // Each room's largest hour over its months, counting 0 W at the building's hours it does
    // not operate: 300, 400, 1000; D and E are below 0 at their own hours and give 0 (December
    // runs at 3, 5 and 6).
    EXPECT_EQ(b.sumOfRoomMaxima, 300 + 400 + 1000);
    EXPECT_EQ(jul.sumOfRoomMaxima, 300 + 400 + 5);
    EXPECT_EQ(dec.sumOfRoomMaxima, 0);
    EXPECT_DOUBLE_EQ(b.diversity, 1000.0 / 1700.0);
}

// The design values after the reduction for accumulation lie below the hourly maxima; the
// diversity compares the peak with the maxima, so a room alone has 1 and two rooms peaking
// at different hours less.
TEST(ProjectCalculation, DiversityComparesThePeakWithTheRoomsMaxima) {
    //            hour  10   11   12   design
    //   A               500  600  550   480
    //   B               300  100  100   250
    //   building        800  700  650          peak 800 at 10; maxima 600 + 300
    const std::vector<std::vector<RoomMonth>> one = {
        {Month(7, {{10, 500}, {11, 600}, {12, 550}}, 480)}};
    const BuildingLoad alone = CoincidentLoad(one);
    EXPECT_EQ(alone.sumOfRoomMaxima, 600);
    EXPECT_EQ(alone.sumOfRoomDesignLoads, 480);
    EXPECT_EQ(alone.diversity, 1.0);

    std::vector<std::vector<RoomMonth>> two = one;
    two.push_back({Month(7, {{10, 300}, {11, 100}, {12, 100}}, 250)});
    const BuildingLoad b = CoincidentLoad(two);
    EXPECT_EQ(b.peakLoad, 800);
    EXPECT_EQ(b.sumOfRoomMaxima, 900);
    EXPECT_EQ(b.months[0].sumOfRoomMaxima, 900);
    EXPECT_EQ(b.sumOfRoomDesignLoads, 730);
    EXPECT_DOUBLE_EQ(b.diversity, 800.0 / 900.0);

    // A building of cooled-down rooms only has no diversity to give.
    const std::vector<std::vector<RoomMonth>> negative = {{Month(1, {{5, -20}}, -20)}};
    EXPECT_EQ(CoincidentLoad(negative).diversity, 0.0);
}

TEST(ProjectCalculation, BuildingPeakTiesGoToTheEarliestMonth) {
    const std::vector<std::vector<RoomMonth>> rooms = {
        {Month(3, {{10, 50}}, 50), Month(8, {{9, 50}}, 50)}};
    const BuildingLoad b = CoincidentLoad(rooms);
    EXPECT_EQ(b.peakMonth, 3);
    EXPECT_EQ(b.peakHour, 10);
    EXPECT_EQ(b.sumOfRoomDesignLoads, 50);
    EXPECT_EQ(b.diversity, 1.0);
}

TEST(ProjectCalculation, GoverningMonthIsTheLargestDesignValueEarliestOnATie) {
    const std::vector<RoomMonth> months = {Month(4, {}, 10), Month(6, {}, 30), Month(7, {}, 30),
                                           Month(8, {}, 20)};
    EXPECT_EQ(GoverningMonth(months), 1u);
}

TEST(ProjectCalculation, MonthLists) {
    const std::vector<std::pair<std::string, std::vector<int>>> good = {
        {"7", {7}},
        {"4-9", {4, 5, 6, 7, 8, 9}},
        {"1,7,9", {1, 7, 9}},
        {"9,1,7,7", {1, 7, 9}},
        {"1-2,11-12", {1, 2, 11, 12}},
        {"all", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const auto& [text, months] : good) {
        const auto parsed = ParseMonthList(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, months) << text;
    }
    for (const char* bad : {"", "0", "13", "9-4", "1,,2", "1-", "-3", "7 ", "a", "1;2", "ALL"})
        EXPECT_FALSE(ParseMonthList(bad)) << bad;
}

ProjectRoom SouthRoom() {
    ProjectRoom room;
    room.Room.Month = 1;
    room.Room.OperFrom = 8;
    room.Room.OperTo = 18;
    room.Loads.PersonsFrom = room.Loads.LightFrom = room.Loads.TechFrom = room.Loads.OtherFrom = 8;
    room.Loads.PersonsTo = room.Loads.LightTo = room.Loads.TechTo = room.Loads.OtherTo = 18;
    room.Elements.push_back(FacadeElement({}, {}, {}));
    TInnerWallData inner;
    inner.FacadeName = "Chodba";
    room.Elements.push_back(InnerElement(inner));
    return room;
}

// In summer time the calculation hour 7 is shown as clock hour 8: the building adds it there.
TEST(ProjectCalculation, SummaryPlacesTheRoomAtItsClockHours) {
    const RoomResult july = CalculateRoom(SouthRoom(), TParameters{}, 7, KeepElements::No);
    EXPECT_TRUE(july.calc.inputs.summerTime);
    const RoomMonth m = SummariseRoomMonth(july);
    EXPECT_EQ(m.month, 7);
    for (int h = 1; h <= 24; ++h)
        EXPECT_EQ(m.operating[static_cast<std::size_t>(h)], h >= 8 && h <= 18) << h;
    EXPECT_EQ(m.loadAtClock[8], july.calc.room.qcelk[7]);
    EXPECT_EQ(m.loadAtClock[18], july.calc.room.qcelk[17]);
    EXPECT_EQ(m.designValue, july.calc.room.maxLoad); // no accumulation
}

// Each element's copy holds the breakdown its own calculation left, and its tables are the ones
// that went into the room; the room keeps no second copy of the breakdowns.
TEST(ProjectCalculation, EveryElementKeepsItsBreakdownWithItsCopy) {
    const RoomResult r = CalculateRoom(SouthRoom(), TParameters{}, 7, KeepElements::Yes);
    ASSERT_EQ(r.facades.FacadeCount(), 2);
    ASSERT_EQ(r.elements.size(), 2u);
    EXPECT_TRUE(r.facades.Breakdowns.empty());
    for (std::size_t e = 0; e < 2; ++e) {
        const TFacadeListEntry& entry = r.facades.FacadeList[e];
        const ElementValues& own = r.elements[e].values;
        EXPECT_EQ(entry.Qsk, own.qsk) << e;
        EXPECT_EQ(own.breakdown.OuterFacade, e == 0);
        EXPECT_EQ(own.breakdown.Hours[12].Qcelk, own.qcelk[12]) << e;
    }
    EXPECT_NE(r.elements[0].values.breakdown, r.elements[1].values.breakdown);
    EXPECT_EQ(r.elements[1].values.breakdown.Hours[12].InnerWall.Qsk,
              r.facades.FacadeList[1].Qsk[12]);
}

// Handing each element over as it is done gives the same room, and the elements in order with
// the values the kept ones hold; the records handed over are the element's own.
TEST(ProjectCalculation, ElementsHandedOverMatchTheKeptCopies) {
    const RoomResult kept = CalculateRoom(SouthRoom(), TParameters{}, 7, KeepElements::Yes);
    std::vector<ElementResult> seen;
    std::vector<std::pair<std::int32_t, std::string>> records;
    const RoomResult streamed =
        CalculateRoom(SouthRoom(), TParameters{}, 7,
                      [&](const Input& input, const RoomInputs&, const ElementResult& element) {
                          seen.push_back(element);
                          records.emplace_back(input.Facade.CalcNumber, input.Facade.FacadeName);
                      });
    ASSERT_EQ(seen.size(), kept.elements.size());
    const std::vector<std::pair<std::int32_t, std::string>> expected = {{1, ""}, {2, "Chodba"}};
    EXPECT_EQ(records, expected);
    for (std::size_t e = 0; e < seen.size(); ++e) {
        EXPECT_EQ(seen[e].Kind(), kept.elements[e].Kind()) << e;
        EXPECT_EQ(seen[e].number, kept.elements[e].number) << e;
        EXPECT_EQ(seen[e].values.qcelk, kept.elements[e].values.qcelk) << e;
        EXPECT_EQ(seen[e].values.breakdown, kept.elements[e].values.breakdown) << e;
    }
    EXPECT_TRUE(streamed.elements.empty());
    EXPECT_EQ(streamed.calc.room.qcelk, kept.calc.room.qcelk);
    EXPECT_EQ(streamed.facades.FacadeList, kept.facades.FacadeList);
}

// Only the month changes: the same room with its Month set gives the same tables, and the
// elements are numbered in order with the inner wall's own name.
TEST(ProjectCalculation, SweepChangesOnlyTheMonth) {
    ProjectRoom room = SouthRoom();
    room.Room.SurroundMass = 5000.0;
    const RoomResult swept = CalculateRoom(room, TParameters{}, 8, KeepElements::Yes);
    room.Room.Month = 8;
    const RoomResult own = CalculateRoom(room, TParameters{}, 8, KeepElements::Yes);
    EXPECT_EQ(swept.calc.room.qcelk, own.calc.room.qcelk);
    EXPECT_EQ(swept.input.Room.Month, 8);
    ASSERT_EQ(swept.elements.size(), 2u);
    EXPECT_EQ(swept.elements[0].number, 1);
    EXPECT_EQ(swept.elements[1].number, 2);
    EXPECT_EQ(swept.elements[1].element.Inner.FacadeName, "Chodba");
    EXPECT_EQ(swept.elements[1].Kind(), ElementKind::Inner);
    EXPECT_TRUE(swept.calc.room.accumulationOn);
    EXPECT_GE(RoomDesignValue(swept.calc).value, swept.calc.room.designLoad);

    const RoomResult january = CalculateRoom(room, TParameters{}, 1, KeepElements::No);
    EXPECT_FALSE(january.calc.inputs.summerTime);
    EXPECT_TRUE(january.elements.empty());
    EXPECT_NE(january.calc.room.qcelk, own.calc.room.qcelk);
}

TEST(ProjectCalculation, InternalLoadsAreClearedWhenTheOptionIsOff) {
    ProjectRoom room = SouthRoom();
    room.Loads.Persons = 10.0;
    TParameters off;
    off.Options = 0;
    const RoomResult without = CalculateRoom(room, off, 1, KeepElements::No);
    const RoomResult with = CalculateRoom(room, TParameters{}, 1, KeepElements::No);
    EXPECT_EQ(without.input.Loads.Persons, 0.0);
    EXPECT_GT(with.calc.room.qvnitr[10], without.calc.room.qvnitr[10]);
}

} // namespace
