#include "calc/SharedTables.h"

#include "calc/ProjectCalculation.h"
#include "calc/WriteOnceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

using namespace dvor;

namespace {

using Table = WriteOnceTable<std::uint64_t, 2>;

// Every thread asks for every key; all must be handed the one entry of each key, holding the
// value made from that key.
TEST(SharedTables, ThreadsShareOneEntryPerKey) {
    constexpr std::size_t kKeys = 500;
    constexpr std::size_t kThreads = 8;
    Table table(4096);
    std::vector<std::vector<const std::uint64_t*>> seen(kThreads,
                                                        std::vector<const std::uint64_t*>(kKeys));
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < kKeys; ++i) {
                const std::size_t k = (i * 7 + t * 131) % kKeys; // each thread in its own order
                seen[t][k] = table.Find({k, k ^ 0xFF}, [k] { return std::uint64_t{k * k}; });
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (std::size_t k = 0; k < kKeys; ++k) {
        ASSERT_NE(seen[0][k], nullptr) << k;
        EXPECT_EQ(*seen[0][k], k * k) << k;
        for (std::size_t t = 1; t < kThreads; ++t)
            EXPECT_EQ(seen[t][k], seen[0][k]) << k << " " << t;
    }
}

// A table too small for its keys gives some of them no entry, and never another key's value;
// keys that differ in one word, or in the sign of a zero, are apart.
TEST(SharedTables, AFullTableGivesNothingRatherThanAnotherValue) {
    Table table(4);
    int given = 0;
    for (std::uint64_t k = 0; k < 40; ++k) {
        const std::uint64_t* v = table.Find({k, 1}, [k] { return k + 1000; });
        if (v == nullptr) continue;
        ++given;
        EXPECT_EQ(*v, k + 1000);
    }
    EXPECT_EQ(given, 4);

    Table signs(16);
    EXPECT_EQ(*signs.Find({KeyBits(0.0), 0}, [] { return std::uint64_t{1}; }), 1u);
    EXPECT_EQ(*signs.Find({KeyBits(-0.0), 0}, [] { return std::uint64_t{2}; }), 2u);
    EXPECT_EQ(*signs.Find({KeyBits(0.0), 0}, [] { return std::uint64_t{3}; }), 1u);
}

ProjectRoom WalledRoom() {
    ProjectRoom room;
    room.Room.Month = 7;
    room.Room.OperFrom = 8;
    room.Room.OperTo = 18;
    room.Room.SurroundMass = 9000.0;
    room.Loads.PersonsFrom = room.Loads.LightFrom = room.Loads.TechFrom = room.Loads.OtherFrom = 8;
    room.Loads.PersonsTo = room.Loads.LightTo = room.Loads.TechTo = room.Loads.OtherTo = 18;
    for (const double thickness : {0.3, 0.45, 0.3}) {
        TFacadeData facade;
        facade.Azimuth = 180.0 + 100.0 * thickness;
        TWallData wall;
        wall.Thickness = thickness;
        room.Elements.push_back(FacadeElement(facade, {}, wall));
    }
    TInnerWallData inner;
    inner.FacadeName = "Chodba";
    room.Elements.push_back(InnerElement(inner));
    return room;
}

// Rooms that share all but one of what a month table or a lagged day is worked out from.
std::vector<std::pair<const char*, std::function<void(ProjectRoom&)>>> Changes() {
    return {
        {"as it is", [](ProjectRoom&) {}},
        {"altitude", [](ProjectRoom& r) { r.Room.Altitude = 800.0; }},
        {"indoor temperature", [](ProjectRoom& r) { r.Room.IndoorTemp = 22.0; }},
        {"indoor rise", [](ProjectRoom& r) { r.Room.IndoorRise = 2.0; }},
        {"hours", [](ProjectRoom& r) { r.Room.OperFrom = 5; }},
        {"late hours", [](ProjectRoom& r) { r.Room.OperTo = 23; }},
        {"thick wall, days back", [](ProjectRoom& r) { r.Elements[0].Wall.Thickness = 1.6; }},
        {"no wall", [](ProjectRoom& r) { r.Elements[1].Wall.Thickness = 0.0; }},
        {"wall of negative thickness", [](ProjectRoom& r) { r.Elements[1].Wall.Thickness = -0.2; }},
        {"other wall data", [](ProjectRoom& r) { r.Elements[0].Wall.Absorptivity = 0.9; }},
    };
}

void ExpectSameRoom(const RoomResult& shared, const RoomResult& own, const std::string& what) {
    EXPECT_EQ(shared.calc.room.qcelk, own.calc.room.qcelk) << what;
    EXPECT_EQ(shared.calc.room.qsk, own.calc.room.qsk) << what;
    EXPECT_EQ(shared.calc.room.qor, own.calc.room.qor) << what;
    EXPECT_EQ(shared.calc.room.qok, own.calc.room.qok) << what;
    EXPECT_EQ(shared.calc.room.designLoad.Value(), own.calc.room.designLoad.Value()) << what;
    EXPECT_EQ(shared.calc.room.maxLoad.Value(), own.calc.room.maxLoad.Value()) << what;
    ASSERT_EQ(shared.elements.size(), own.elements.size()) << what;
    for (std::size_t e = 0; e < own.elements.size(); ++e) {
        EXPECT_EQ(shared.elements[e].values.qcelk, own.elements[e].values.qcelk)
            << what << " element " << e;
        EXPECT_EQ(shared.elements[e].values.breakdown, own.elements[e].values.breakdown)
            << what << " element " << e;
    }
}

// The rooms of one run, with every month, share the tables; each comes out as it does alone,
// worked out afresh, whichever room filled the tables first.
TEST(SharedTables, EachRoomComesOutAsAlone) {
    TParameters parameters;
    parameters.Pollution[6] = 6.0; // July's sky of its own pollution
    for (const bool reversed : {false, true}) {
        SharedTables shared(64);
        std::vector<std::pair<const char*, std::function<void(ProjectRoom&)>>> changes = Changes();
        if (reversed) std::reverse(changes.begin(), changes.end());
        for (const auto& [what, change] : changes)
            for (const int month : {1, 7, 8}) {
                ProjectRoom room = WalledRoom();
                change(room);
                const RoomResult own = CalculateRoom(room, parameters, month, KeepElements::Yes);
                const RoomResult withShared =
                    CalculateRoom(room, parameters, month, KeepElements::Yes, &shared);
                ExpectSameRoom(withShared, own,
                               std::string(what) + ", month " + std::to_string(month) +
                                   (reversed ? ", reversed" : ""));
            }
    }
}

} // namespace
