#include "reports/RoomSchedule.h"
#include "calc/DesignValue.h"

#include "support/ThreeRoomProject.h"

#include <gtest/gtest.h>

using namespace dvor;
using namespace dvor::test;

// Each line against its room calculated alone for its month: the maximum and the design load
// as the room's own results give them, the load per area by hand.
TEST(RoomSchedule, LinesAreTheRoomsOwnResults) {
    const Project p = ThreeRoomProject();
    const TParameters params;
    const RoomSchedule s = MakeRoomSchedule(p.Rooms, OwnMonths(p, params));
    ASSERT_EQ(s.rooms.size(), 3u);
    double maxima = 0.0, designs = 0.0;
    for (std::size_t r = 0; r < 3; ++r) {
        const ProjectRoom& room = p.Rooms[r];
        const CalcState c = CalculateRoom(room, params, room.Room.Month, KeepElements::No).calc;
        const ScheduleLine& l = s.rooms[r];
        EXPECT_EQ(l.room, room.Room.RoomName);
        EXPECT_EQ(l.governingMonth, room.Room.Month);
        EXPECT_EQ(l.maxLoad, c.room.maxLoad);
        EXPECT_EQ(l.maxHour, c.room.maxHour);
        EXPECT_EQ(l.accumulation, c.room.accumulationOn);
        EXPECT_EQ(l.designValue, RoomDesignValue(c).value);
        EXPECT_EQ(l.designHour, RoomDesignValue(c).hour);
        maxima += c.room.maxLoad;
        designs += l.designValue;
    }
    // The first room has accumulation: its design value does not exceed its maximum.
    EXPECT_TRUE(s.rooms[0].accumulation);
    EXPECT_LE(s.rooms[0].designValue, s.rooms[0].maxLoad);
    EXPECT_DOUBLE_EQ(*s.rooms[0].loadPerArea, s.rooms[0].designValue / 24.5);
    EXPECT_FALSE(s.rooms[1].floorArea);
    EXPECT_FALSE(s.rooms[1].loadPerArea);
    EXPECT_DOUBLE_EQ(*s.rooms[2].loadPerArea, s.rooms[2].designValue / 12.25);
    EXPECT_DOUBLE_EQ(s.sumOfMaxLoads, maxima);
    EXPECT_DOUBLE_EQ(s.sumOfDesignValues, designs);
    // One room without an area: the known areas add up, but no load per area of the whole.
    EXPECT_DOUBLE_EQ(s.floorArea, 24.5 + 12.25);
    EXPECT_FALSE(s.allAreasKnown);
    EXPECT_FALSE(s.loadPerArea);
    EXPECT_LE(s.building.diversity, 1.0);
}

TEST(RoomSchedule, EveryAreaKnownGivesTheLoadPerAreaOfTheWhole) {
    Project p = ThreeRoomProject();
    p.Rooms[1].FloorArea = 40.0;
    const RoomSchedule s = MakeRoomSchedule(p.Rooms, OwnMonths(p, TParameters{}));
    EXPECT_TRUE(s.allAreasKnown);
    EXPECT_DOUBLE_EQ(s.floorArea, 24.5 + 40.0 + 12.25);
    EXPECT_DOUBLE_EQ(*s.loadPerArea, s.sumOfDesignValues / (24.5 + 40.0 + 12.25));
    // A floor area of 0 is as good as none.
    p.Rooms[2].FloorArea = 0.0;
    const RoomSchedule zero = MakeRoomSchedule(p.Rooms, OwnMonths(p, TParameters{}));
    EXPECT_FALSE(zero.rooms[2].loadPerArea);
    EXPECT_FALSE(zero.loadPerArea);
}
