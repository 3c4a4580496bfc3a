#include "study/ProjectMonths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace dvor;

namespace {

// Rooms of different months, hours and orientations, so that no two give the same months.
Project ThreeRooms() {
    Project p;
    for (int r = 0; r < 3; ++r) {
        ProjectRoom room;
        room.Room.RoomName = "M" + std::to_string(r);
        room.Room.Month = 4 + 2 * r;
        room.Room.OperFrom = 7 + r;
        room.Room.OperTo = 16 + r;
        room.Room.SurroundMass = r == 1 ? 0.0 : 6000.0;
        room.Loads.Persons = 1 + r;
        room.Loads.PersonsFrom = room.Room.OperFrom;
        room.Loads.PersonsTo = room.Room.OperTo;
        TFacadeData facade;
        facade.Azimuth = 90.0 * r + 45.0;
        room.Elements.push_back(FacadeElement(facade, {}, {}));
        p.Rooms.push_back(room);
    }
    return p;
}

// Each room alone, one month after the other: the reference for the pool.
std::vector<std::vector<RoomMonth>> OneByOne(const Project& p, const std::vector<int>* months) {
    std::vector<std::vector<RoomMonth>> rooms;
    for (const ProjectRoom& room : p.Rooms) {
        rooms.emplace_back();
        for (const int m : months ? *months : std::vector<int>{room.Room.Month})
            rooms.back().push_back(
                SummariseRoomMonth(CalculateRoom(room, TParameters{}, m, KeepElements::No)));
    }
    return rooms;
}

void ExpectSameMonths(const std::vector<std::vector<RoomMonth>>& a,
                      const std::vector<std::vector<RoomMonth>>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t r = 0; r < a.size(); ++r) {
        ASSERT_EQ(a[r].size(), b[r].size()) << r;
        for (std::size_t m = 0; m < a[r].size(); ++m) {
            EXPECT_EQ(a[r][m].month, b[r][m].month) << r;
            EXPECT_EQ(a[r][m].designValue, b[r][m].designValue) << r;
            EXPECT_EQ(a[r][m].loadAtClock, b[r][m].loadAtClock) << r;
        }
    }
}

} // namespace

// Each room for its own month, or for every month of the list, whatever the number of threads.
TEST(ProjectMonths, EqualTheRoomsCalculatedOneByOne) {
    const Project p = ThreeRooms();
    const std::vector<int> list{1, 7, 12};
    for (const unsigned threads : {1u, 2u, 8u}) {
        ExpectSameMonths(CalculateProjectMonths(p, TParameters{}, {std::nullopt, threads}).rooms,
                         OneByOne(p, nullptr));
        const ProjectMonths swept = CalculateProjectMonths(p, TParameters{}, {list, threads});
        ExpectSameMonths(swept.rooms, OneByOne(p, &list));
        const BuildingLoad building = CoincidentLoad(OneByOne(p, &list));
        EXPECT_EQ(swept.building.peakMonth, building.peakMonth);
        EXPECT_EQ(swept.building.peakLoad, building.peakLoad);
        EXPECT_EQ(swept.building.sumOfRoomDesignLoads, building.sumOfRoomDesignLoads);
        EXPECT_EQ(swept.building.sumOfRoomMaxima, building.sumOfRoomMaxima);
    }
}

// The pieces are made month by month, then closed by the room hook, and written in the
// project's order on any number of threads; a write that answers false stops the run.
TEST(ProjectMonths, PiecesAreWrittenInTheProjectsOrder) {
    const Project p = ThreeRooms();
    RoomPieceHooks hooks;
    hooks.month = [](std::string& piece, std::size_t room, const RoomResult& r) {
        piece += std::to_string(room) + ":" + std::to_string(r.input.Room.Month) + " ";
    };
    hooks.room = [](std::string& piece, std::size_t, const std::vector<RoomMonth>& months) {
        piece += "(" + std::to_string(months.size()) + ")\n";
    };
    for (const unsigned threads : {1u, 8u}) {
        std::string out;
        hooks.write = [&](std::size_t, const std::string& piece) {
            out += piece;
            return true;
        };
        (void)CalculateProjectMonths(p, TParameters{}, {std::vector<int>{3, 9}, threads}, hooks);
        EXPECT_EQ(out, "0:3 0:9 (2)\n1:3 1:9 (2)\n2:3 2:9 (2)\n") << threads;

        std::vector<std::size_t> written;
        hooks.write = [&](std::size_t room, const std::string&) {
            written.push_back(room);
            return room < 1;
        };
        (void)CalculateProjectMonths(p, TParameters{}, {std::nullopt, threads}, hooks);
        EXPECT_EQ(written, (std::vector<std::size_t>{0, 1})) << threads;
    }
}

// Elements are kept for the month hook only when asked for.
TEST(ProjectMonths, KeepsTheElementsWhenAsked) {
    const Project p = ThreeRooms();
    for (const KeepElements keep : {KeepElements::No, KeepElements::Yes}) {
        std::vector<std::size_t> counts;
        RoomPieceHooks hooks;
        hooks.month = [&](std::string&, std::size_t, const RoomResult& r) {
            counts.push_back(r.elements.size());
        };
        (void)CalculateProjectMonths(p, TParameters{}, {std::nullopt, 1, keep}, hooks);
        EXPECT_EQ(counts, std::vector<std::size_t>(3, keep == KeepElements::Yes ? 1u : 0u));
    }
}

// Each room's governing month is handed on whole, as that month calculated alone gives it:
// the month of the largest design value (the earliest of a tie), over the months of the run,
// and with a month piece taking the elements too.
TEST(ProjectMonths, HandsOnEachRoomsGoverningMonth) {
    const Project p = ThreeRooms();
    const std::vector<int> list{1, 4, 7, 10, 12};
    const std::vector<std::vector<RoomMonth>> alone = OneByOne(p, &list);
    struct Counting : MonthPiece {
        void Element(const Input&, const RoomInputs&, const ElementResult&) override {}
        void Done(std::string&, const RoomResult&) override {}
    };
    for (const bool pieces : {false, true})
        for (const unsigned threads : {1u, 8u}) {
            std::vector<int> month(p.Rooms.size(), 0);
            std::vector<double> design(p.Rooms.size(), 0.0);
            RoomPieceHooks hooks;
            hooks.governing = [&](std::string&, std::size_t room, const RoomResult& r) {
                month[room] = r.input.Room.Month;
                design[room] = SummariseRoomMonth(r).designValue;
            };
            if (pieces) hooks.monthPiece = [](std::size_t) { return std::make_unique<Counting>(); };
            (void)CalculateProjectMonths(p, TParameters{}, {list, threads}, hooks);
            for (std::size_t r = 0; r < p.Rooms.size(); ++r) {
                // The reference: the largest design value of the room's months, by hand.
                std::size_t best = 0;
                for (std::size_t m = 1; m < alone[r].size(); ++m)
                    if (alone[r][m].designValue > alone[r][best].designValue) best = m;
                EXPECT_EQ(month[r], list[best]) << "room " << r << " threads " << threads;
                EXPECT_EQ(design[r], alone[r][best].designValue) << "room " << r;
            }
        }
}

// Rooms gathered by pointer, from the project in another order, give the months of the same
// rooms in the project; a range of them gives those of the range alone.
TEST(ProjectMonths, RoomsByPointerAreTheProjectsRooms) {
    const Project p = ThreeRooms();
    const std::vector<const ProjectRoom*> backwards{&p.Rooms[2], &p.Rooms[1], &p.Rooms[0]};
    const std::vector<std::vector<RoomMonth>> own = OneByOne(p, nullptr);
    ProjectMonthsRun run{std::nullopt, 2};
    run.rooms = std::make_pair(std::size_t{1}, std::size_t{3});
    const ProjectMonths part =
        CalculateProjectMonths(RoomsByPointer(backwards), TParameters{}, run);
    EXPECT_EQ(part.first, 1u);
    ExpectSameMonths(part.rooms, {own[1], own[0]});
}
