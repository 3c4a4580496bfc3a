#include "study/MonthsAsRead.h"

#include "files/ProjectFile.h"
#include "study/ProjectMonths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dvor;

namespace {

// Rooms of different hours, masses and orientations, with their own months.
Project Rooms(int count) {
    Project p;
    for (int r = 0; r < count; ++r) {
        ProjectRoom room;
        room.Room.RoomName = "R" + std::to_string(r);
        room.Room.Month = 1 + r % 12;
        room.Room.OperFrom = 6 + r % 4;
        room.Room.OperTo = 15 + r % 5;
        room.Room.SurroundMass = r % 3 == 0 ? 0.0 : 5000.0 + 100.0 * r;
        room.Loads.Persons = 1 + r % 4;
        room.Loads.PersonsFrom = room.Room.OperFrom;
        room.Loads.PersonsTo = room.Room.OperTo;
        for (int f = 0; f < 2; ++f) {
            TFacadeData facade;
            facade.Azimuth = (37 * r + 90 * f) % 360;
            room.Elements.push_back(FacadeElement(facade, {}, {}));
        }
        p.Rooms.push_back(room);
    }
    return p;
}

// The reference: each room alone, one month after the other, with the given parameters.
std::vector<std::vector<RoomMonth>> OneByOne(const Project& p, const std::vector<int>& months,
                                             const TParameters& parameters) {
    std::vector<std::vector<RoomMonth>> rooms;
    for (const ProjectRoom& room : p.Rooms) {
        rooms.emplace_back();
        for (const int m : months)
            rooms.back().push_back(
                SummariseRoomMonth(CalculateRoom(room, parameters, m, KeepElements::No)));
    }
    return rooms;
}

void ExpectSameMonths(const std::vector<std::vector<RoomMonth>>& a,
                      const std::vector<std::vector<RoomMonth>>& b, const std::string& what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t r = 0; r < a.size(); ++r) {
        ASSERT_EQ(a[r].size(), b[r].size()) << what << ", room " << r;
        for (std::size_t m = 0; m < a[r].size(); ++m) {
            EXPECT_EQ(a[r][m].month, b[r][m].month) << what << ", room " << r;
            EXPECT_EQ(a[r][m].designValue, b[r][m].designValue) << what << ", room " << r;
            EXPECT_EQ(a[r][m].loadAtClock, b[r][m].loadAtClock) << what << ", room " << r;
        }
    }
}

// The configuration's parameters: other pollution than the start-up defaults, so that a room
// calculated with the wrong ones is told apart.
TParameters Configured() {
    TParameters p;
    for (Real6& z : p.Pollution)
        z = 5.5;
    return p;
}

// The document's own parameters, as the JSON member and as records.
const std::string kOwnParameters =
    R"("parameters":{"Pollution":[2,2,2,2,2,2,2,2,2,2,2,2],"PageLength":65,"Options":3})";
TParameters Own() {
    TParameters p;
    for (Real6& z : p.Pollution)
        z = 2.0;
    return p;
}

// The document of the rooms with the parameters' member in front of the rooms or after them.
std::string WithParameters(const Project& rooms, bool first) {
    std::string json = ProjectJson(rooms); // {"format":...,"version":1,"rooms":[...]}\n
    if (first) {
        const std::size_t at = json.find("\"rooms\"");
        json.insert(at, kOwnParameters + ",");
    } else {
        const std::size_t end = json.rfind('}');
        json.insert(end, "," + kOwnParameters);
    }
    return json;
}

} // namespace

// Whatever the number of threads and whatever the rooms' count, the months calculated as the
// project is read are those of each room calculated alone, with the configuration's
// parameters for a project without its own, or with the document's when they precede the
// rooms.
TEST(MonthsAsRead, EqualTheRoomsCalculatedOneByOne) {
    const std::vector<int> year = StudyMonths(std::nullopt);
    const std::vector<int> july{7};
    struct Case {
        int rooms;
        unsigned threads;
        const std::vector<int>* months;
        bool ownParameters;
    };
    const std::vector<Case> cases = {
        {1, 0, &year, false},  {3, 1, &july, false}, {50, 0, &year, false},
        {50, 3, &year, false}, {50, 1, &year, true}, {50, 4, &july, true},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.rooms) + " rooms on " +
                                 std::to_string(c.threads) + " threads, " +
                                 std::to_string(c.months->size()) + " months" +
                                 (c.ownParameters ? ", own parameters" : "");
        const Project rooms = Rooms(c.rooms);
        const std::string document =
            c.ownParameters ? WithParameters(rooms, true) : ProjectJson(rooms);
        MonthsAsRead asRead(*c.months, c.threads, [] { return Configured(); });
        const ProjectReadResult read = ParseProject(document, &asRead);
        ASSERT_TRUE(read.project) << what;
        const auto months = asRead.Take(*read.project);
        ASSERT_TRUE(months) << what;
        ExpectSameMonths(months->rooms,
                         OneByOne(rooms, *c.months, c.ownParameters ? Own() : Configured()), what);
    }
}

// Rooms calculated with the configuration's parameters before the document's own came, after
// the rooms, or with none at all when the configuration could not be read, are not handed on:
// the run calculates them again.
TEST(MonthsAsRead, HandsOnNothingCalculatedWithOtherParameters) {
    const Project rooms = Rooms(20);
    {
        MonthsAsRead asRead({7}, 3, [] { return Configured(); });
        const ProjectReadResult read = ParseProject(WithParameters(rooms, false), &asRead);
        ASSERT_TRUE(read.project);
        EXPECT_FALSE(asRead.Take(*read.project));
    }
    {
        MonthsAsRead asRead({7}, 3, [] { return std::optional<TParameters>(); });
        const ProjectReadResult read = ParseProject(ProjectJson(rooms), &asRead);
        ASSERT_TRUE(read.project);
        EXPECT_FALSE(asRead.Take(*read.project));
    }
}

// The building added up from the rooms as each thread calculated them is the run's own, on
// any number of threads.
TEST(MonthsAsRead, TheBuildingOfTheKnownMonthsIsTheRunsOwn) {
    const Project rooms = Rooms(60);
    const ProjectMonths reference = CalculateProjectMonths(rooms, Configured(), {StudyMonths(std::nullopt), 1});
    for (const unsigned threads : {0u, 1u, 2u, 5u}) {
        MonthsAsRead asRead(StudyMonths(std::nullopt), threads, [] { return Configured(); });
        const ProjectReadResult read = ParseProject(ProjectJson(rooms), &asRead);
        ASSERT_TRUE(read.project);
        auto known = asRead.Take(*read.project);
        ASSERT_TRUE(known);
        ProjectMonthsRun run{StudyMonths(std::nullopt), 2};
        run.known = &*known;
        const ProjectMonths a = CalculateProjectMonths(*read.project, Configured(), run);
        const std::string what = std::to_string(threads) + " threads";
        ExpectSameMonths(a.rooms, reference.rooms, what);
        EXPECT_EQ(a.building.peakLoad, reference.building.peakLoad) << what;
        EXPECT_EQ(a.building.peakMonth, reference.building.peakMonth) << what;
        EXPECT_EQ(a.building.peakHour, reference.building.peakHour) << what;
        EXPECT_EQ(a.building.sumOfRoomMaxima, reference.building.sumOfRoomMaxima) << what;
        EXPECT_EQ(a.building.sumOfRoomDesignLoads, reference.building.sumOfRoomDesignLoads) << what;
        ASSERT_EQ(a.building.months.size(), reference.building.months.size()) << what;
        EXPECT_EQ(a.sums.RoomCount(), rooms.Rooms.size()) << what;
    }
}
