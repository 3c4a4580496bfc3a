/*
 * Checks the design conditions and the list of constructions gathered from a project of three
 * rooms. Each test takes a fresh project from ThreeRoomProject, and the first two change one value
 * of its third room to make the rooms differ. MonthsOf gives the months used by each room and
 * ConditionOf finds a condition by its label. The expected order of values and rooms is part of
 * what is checked.
 */
#include "reports/DesignConditions.h"
#include "reports/ConstructionList.h"

#include "support/ThreeRoomProject.h"

#include <gtest/gtest.h>

using namespace dvor;
using namespace dvor::test;

namespace {

// One inner list for each room, in the order of the project's rooms; {{7}, {1, 7}, {7}} gives the
// second room January and July. Just the month is set, the other fields keep their defaults.
std::vector<std::vector<RoomMonth>> MonthsOf(const std::vector<std::vector<int>>& months) {
    std::vector<std::vector<RoomMonth>> rooms;
    for (const std::vector<int>& list : months) {
        rooms.emplace_back();
        for (const int m : list)
            rooms.back().push_back(RoomMonth{.month = m});
    }
    return rooms;
}

// The result refers into d, so d must outlive it. An unknown label fails the test but still
// returns a valid reference, to a static empty condition.
const Condition& ConditionOf(const DesignConditions& d, const std::string& label) {
    for (const Condition& c : d.conditions)
        if (c.label == label) return c;
    ADD_FAILURE() << "no condition " << label;
    static const Condition none;
    return none;
}

} // namespace

// The outdoor air of the months used, at each altitude of the rooms: the method's table at
// 300 m, and 0.7 K warmer 100 m lower.
TEST(DesignConditions, TheClimateOfEachMonthUsedAtEachAltitude) {
    // The third room alone moves to 300 m, which leaves two altitudes, listed from the lower one.
    Project p = ThreeRoomProject();
    p.Rooms[2].Room.Altitude = 300;
    const DesignConditions d = MakeDesignConditions(p, TParameters{}, MonthsOf({{7}, {1, 7}, {7}}));
    EXPECT_EQ(d.sunLatitude, 50.0);
    EXPECT_NEAR(d.altitudeGradient, 0.7, 1e-9);
    ASSERT_EQ(d.climate.size(), 2u);
    EXPECT_EQ(d.climate[0].altitude, 200.0);
    EXPECT_EQ(d.climate[1].altitude, 300.0);
    struct Expected {
        std::size_t altitude;
        int month;
        double max, mean;
    };
    for (const Expected e : {Expected{1, 1, 13.98, 10.51}, Expected{1, 7, 30.02, 22.99},
                             Expected{0, 7, 30.72, 23.69}}) {
        const std::vector<ClimateMonth>& months = d.climate[e.altitude].months;
        // The months of all the rooms are joined: January is used by the second room alone, yet it
        // stands at both altitudes. At 200 m July is 30.02 + 0.7 = 30.72.
        ASSERT_EQ(months.size(), 2u);
        const ClimateMonth& m = months[e.month == 1 ? 0 : 1];
        EXPECT_EQ(m.month, e.month);
        EXPECT_NEAR(m.teMax, e.max, 0.005) << e.month;
        EXPECT_NEAR(m.teMean, e.mean, 0.005) << e.month;
    }
}

// A value the rooms share is stated once; values that differ name their rooms.
TEST(DesignConditions, ValuesThatDifferNameTheirRooms) {
    Project p = ThreeRoomProject();
    p.Rooms[2].Room.IndoorTemp = 24.0;
    const DesignConditions d = MakeDesignConditions(p, TParameters{}, MonthsOf({{7}, {8}, {6}}));
    const Condition& altitude = ConditionOf(d, "Nadmořská výška");
    ASSERT_EQ(altitude.values.size(), 1u);
    EXPECT_EQ(altitude.values[0].value, "200 m");
    EXPECT_TRUE(altitude.values[0].rooms.empty());
    // 62 W at 26 degrees, 74.4 W at 24: 6.2 W for each K below 36 degrees C
    const Condition& person = ConditionOf(d, "Citelné teplo osoby");
    ASSERT_EQ(person.values.size(), 2u);
    // the value of most rooms first, standing for the others
    EXPECT_NE(person.values[0].value.find("= 62.0 W"), std::string::npos) << person.values[0].value;
    EXPECT_TRUE(person.values[0].rooms.empty());
    EXPECT_NE(person.values[1].value.find("= 74.4 W"), std::string::npos) << person.values[1].value;
    EXPECT_EQ(person.values[1].rooms, std::vector<std::string>{"1.03 Sekretariát"});
    const Condition& hours = ConditionOf(d, "Provozní doba");
    ASSERT_EQ(hours.values.size(), 2u);
    // Two rooms share 8 to 18, so that value leads although the room with 7 to 17 is the first in
    // the project.
    EXPECT_EQ(hours.values[0].value, "8 – 18 h");
    EXPECT_EQ(hours.values[1].value, "7 – 17 h");
    EXPECT_EQ(hours.values[1].rooms, std::vector<std::string>{"1.01 Kancelář vedoucí"});
    EXPECT_EQ(ConditionOf(d, "Hmotnost obklopujících konstrukcí").values.size(), 2u);
    EXPECT_EQ(d.rules.size(), 2u);
}

// Each kind of construction once, with the rooms that use it; a facade without windows has no
// window kind.
TEST(ConstructionList, EachDistinctKindWithItsRooms) {
    const std::vector<Construction> list = ConstructionsOf(ThreeRoomProject());
    struct Expected {
        ConstructionKind kind;
        double u;
        std::vector<std::string> rooms;
    };
    // Compared by position: outer walls, roof, inner wall, windows, and within a kind by the first
    // room that uses it. The window of U 3.2 is in two rooms and gives one entry.
    const std::vector<Expected> expected = {
        {ConstructionKind::Wall, 0.28, {"1.01 Kancelář vedoucí"}},
        {ConstructionKind::Wall, 0.35, {"1.02 Zasedací sál"}},
        {ConstructionKind::Wall, 0.5, {"1.03 Sekretariát"}},
        {ConstructionKind::Roof, 0.22, {"1.02 Zasedací sál"}},
        {ConstructionKind::InnerWall, 1.45, {"1.01 Kancelář vedoucí"}},
        {ConstructionKind::Window, 1.15, {"1.01 Kancelář vedoucí"}},
        {ConstructionKind::Window, 3.2, {"1.02 Zasedací sál", "1.03 Sekretariát"}}};
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].kind, expected[i].kind) << i;
        EXPECT_NEAR(list[i].u, expected[i].u, 1e-9) << i;
        EXPECT_EQ(list[i].rooms, expected[i].rooms) << i;
        EXPECT_EQ(list[i].shading.has_value(), list[i].kind == ConstructionKind::Window) << i;
        // An inner wall has neither a shading coefficient nor a thickness.
        EXPECT_EQ(list[i].thickness.has_value(),
                  list[i].kind == ConstructionKind::Wall || list[i].kind == ConstructionKind::Roof)
            << i;
    }
    // Entry 3 is the roof and entry 6 the window shared by two rooms.
    EXPECT_NEAR(*list[3].absorptivity, 0.9, 1e-9);
    EXPECT_NEAR(*list[6].shading, 0.6, 1e-9);
}
