#include "study/KeptProjectMonths.h"

#include "study/ProjectMonths.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace dvor;

namespace {

// Rooms of different months, hours, orientations and mass, so that no two give the same
// months and a room in the wrong place shows.
Project FiveRooms() {
    Project p;
    for (int r = 0; r < 5; ++r) {
        ProjectRoom room;
        room.Room.RoomName = "M" + std::to_string(r);
        room.Room.Month = 3 + r;
        room.Room.OperFrom = 6 + r;
        room.Room.OperTo = 15 + r;
        room.Room.SurroundMass = r % 2 == 0 ? 0.0 : 5000.0 + 1000.0 * r;
        room.Loads.Persons = 1 + r;
        room.Loads.PersonsFrom = room.Room.OperFrom;
        room.Loads.PersonsTo = room.Room.OperTo;
        TFacadeData facade;
        facade.Azimuth = 70.0 * r + 20.0;
        TWindowData window;
        window.WindowCount = 1 + r % 3;
        room.Elements.push_back(FacadeElement(facade, window, {}));
        p.Rooms.push_back(room);
    }
    return p;
}

// The reference: each room alone over the twelve months, one month after the other.
std::vector<std::vector<RoomMonth>> EachRoomAlone(const Project& p, const TParameters& params) {
    std::vector<std::vector<RoomMonth>> rooms;
    for (const ProjectRoom& room : p.Rooms) {
        rooms.emplace_back();
        for (int m = 1; m <= 12; ++m)
            rooms.back().push_back(
                SummariseRoomMonth(CalculateRoom(room, params, m, KeepElements::No)));
    }
    return rooms;
}

struct Edit {
    const char* what;
    std::function<void(Project&, TParameters&)> apply;
};

} // namespace

// After each edit the kept results are those of every room calculated afresh, room by room and
// month by month, and the building is the one added from those: a room changed, added, taken
// away or moved, and the parameters changed, one edit after the other on the same results.
TEST(KeptProjectMonths, FollowsEveryEditAsAFreshCalculationWould) {
    Project p = FiveRooms();
    TParameters params;
    KeptProjectMonths kept;
    const std::vector<Edit> edits = {
        {"none: the project as it opens", [](Project&, TParameters&) {}},
        {"a wall of the middle room thicker",
         [](Project& q, TParameters&) { q.Rooms[2].Elements[0].Wall.Thickness = 0.45; }},
        {"the first room in another month",
         [](Project& q, TParameters&) { q.Rooms[0].Room.Month = 8; }},
        {"a copy of room 1 after it",
         [](Project& q, TParameters&) {
             ProjectRoom copy = q.Rooms[1];
             copy.Room.RoomName = "M1 kopie";
             copy.Elements[0].Facade.Azimuth = 300.0;
             q.Rooms.insert(q.Rooms.begin() + 2, copy);
         }},
        {"the first room taken away",
         [](Project& q, TParameters&) { q.Rooms.erase(q.Rooms.begin()); }},
        {"the last room taken away", [](Project& q, TParameters&) { q.Rooms.pop_back(); }},
        {"the first and the last room swapped",
         [](Project& q, TParameters&) { std::swap(q.Rooms.front(), q.Rooms.back()); }},
        {"an inner wall added to room 1",
         [](Project& q, TParameters&) {
             TInnerWallData inner;
             inner.TempBehind = 32.0;
             q.Rooms[1].Elements.push_back(InnerElement(inner));
         }},
        {"more persons in room 2",
         [](Project& q, TParameters&) { q.Rooms[2].Loads.Persons = 9.0; }},
        {"the July pollution", [](Project&, TParameters& t) { t.Pollution[6] = 6.0; }},
        {"the internal loads off",
         [](Project&, TParameters& t) { t.Options &= ~optComputeInternalLoads; }},
        {"every room taken away", [](Project& q, TParameters&) { q.Rooms.clear(); }},
        {"a room again", [](Project& q, TParameters&) { q.Rooms.push_back(FiveRooms().Rooms[4]); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.apply(p, params);
        kept.Follow(p, params);
        const std::vector<std::vector<RoomMonth>> fresh = EachRoomAlone(p, params);
        ASSERT_EQ(kept.Rooms().size(), fresh.size());
        for (std::size_t r = 0; r < fresh.size(); ++r) {
            ASSERT_EQ(kept.Rooms()[r].size(), 12u) << "room " << r;
            for (std::size_t m = 0; m < 12; ++m) {
                EXPECT_EQ(kept.Rooms()[r][m].month, fresh[r][m].month) << "room " << r;
                EXPECT_EQ(kept.Rooms()[r][m].designValue, fresh[r][m].designValue)
                    << "room " << r << " month " << m + 1;
                EXPECT_EQ(kept.Rooms()[r][m].loadAtClock, fresh[r][m].loadAtClock)
                    << "room " << r << " month " << m + 1;
            }
        }
        const BuildingLoad building = CoincidentLoad(fresh);
        EXPECT_EQ(kept.Building().peakLoad, building.peakLoad);
        EXPECT_EQ(kept.Building().peakMonth, building.peakMonth);
        EXPECT_EQ(kept.Building().peakHour, building.peakHour);
        EXPECT_EQ(kept.Building().sumOfRoomMaxima, building.sumOfRoomMaxima);
        EXPECT_EQ(kept.Building().sumOfRoomDesignLoads, building.sumOfRoomDesignLoads);
        EXPECT_EQ(kept.Building().months.size(), building.months.size());
    }
}

// A reader of the results sees by the generation whether they changed: not when the project
// is followed again as it was, nor for what the months do not depend on (the floor area, the
// job's name); yes for an edit of a room's records.
TEST(KeptProjectMonths, TheGenerationChangesWithTheResultsAlone) {
    Project p = FiveRooms();
    const TParameters params;
    KeptProjectMonths kept;
    kept.Follow(p, params);
    const std::uint64_t opened = kept.Generation();
    kept.Follow(p, params);
    EXPECT_EQ(kept.Generation(), opened);
    p.Rooms[3].FloorArea = 24.0;
    p.Rooms[3].Job.JobName = "Jina zakazka";
    kept.Follow(p, params);
    EXPECT_EQ(kept.Generation(), opened);
    p.Rooms[3].Room.IndoorTemp = 24.0;
    kept.Follow(p, params);
    EXPECT_NE(kept.Generation(), opened);
}

// A project of many rooms, its building's sums kept in blocks of rooms: after each edit, in one
// block or across several, and as the rooms grow and shrink past a block's and the tree's
// size, the kept results are those of one run over the whole project.
TEST(KeptProjectMonths, ManyRoomsFollowEditsInAnyBlock) {
    Project p;
    for (int r = 0; r < 70; ++r) {
        ProjectRoom room = FiveRooms().Rooms[static_cast<std::size_t>(r % 5)];
        room.Room.RoomName = "R" + std::to_string(r);
        room.Room.OperTo = 14 + r % 9;
        room.Elements[0].Facade.Azimuth = (r * 37) % 360;
        p.Rooms.push_back(room);
    }
    const TParameters params;
    KeptProjectMonths kept;
    const std::vector<Edit> edits = {
        {"70 rooms as they open", [](Project&, TParameters&) {}},
        {"room 5", [](Project& q, TParameters&) { q.Rooms[5].Room.IndoorTemp = 24.0; }},
        {"room 69, the last", [](Project& q, TParameters&) { q.Rooms[69].Loads.Persons = 12.0; }},
        {"rooms 20 and 50",
         [](Project& q, TParameters&) {
             q.Rooms[20].Room.OperFrom = 5;
             q.Rooms[50].Room.OperFrom = 5;
         }},
        {"a room added at 40",
         [](Project& q, TParameters&) { q.Rooms.insert(q.Rooms.begin() + 40, q.Rooms[3]); }},
        {"down to 64 rooms, two blocks",
         [](Project& q, TParameters&) { q.Rooms.erase(q.Rooms.begin(), q.Rooms.begin() + 7); }},
        {"up to 97 rooms, four blocks",
         [](Project& q, TParameters&) {
             for (int r = 0; r < 33; ++r)
                 q.Rooms.push_back(q.Rooms[static_cast<std::size_t>(r)]);
         }},
        {"rooms 3 and 90 swapped",
         [](Project& q, TParameters&) { std::swap(q.Rooms[3], q.Rooms[90]); }},
        {"the last 30 taken away",
         [](Project& q, TParameters&) { q.Rooms.resize(q.Rooms.size() - 30); }},
    };
    TParameters unused;
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.apply(p, unused);
        kept.Follow(p, params);
        const ProjectMonths whole =
            CalculateProjectMonths(p, params, {StudyMonths(std::nullopt), 1});
        ASSERT_EQ(kept.Rooms().size(), whole.rooms.size());
        for (std::size_t r = 0; r < whole.rooms.size(); ++r)
            for (std::size_t m = 0; m < 12; ++m)
                ASSERT_EQ(kept.Rooms()[r][m].loadAtClock, whole.rooms[r][m].loadAtClock)
                    << "room " << r << " month " << m + 1;
        EXPECT_EQ(kept.Building().peakLoad, whole.building.peakLoad);
        EXPECT_EQ(kept.Building().peakMonth, whole.building.peakMonth);
        EXPECT_EQ(kept.Building().peakHour, whole.building.peakHour);
        EXPECT_EQ(kept.Building().sumOfRoomMaxima, whole.building.sumOfRoomMaxima);
        EXPECT_EQ(kept.Building().sumOfRoomDesignLoads, whole.building.sumOfRoomDesignLoads);
        EXPECT_EQ(kept.Building().diversity, whole.building.diversity);
        ASSERT_EQ(kept.Building().months.size(), whole.building.months.size());
        for (std::size_t m = 0; m < whole.building.months.size(); ++m) {
            EXPECT_EQ(kept.Building().months[m].load, whole.building.months[m].load) << m;
            EXPECT_EQ(kept.Building().months[m].sumOfRoomMaxima,
                      whole.building.months[m].sumOfRoomMaxima)
                << m;
        }
    }
}
