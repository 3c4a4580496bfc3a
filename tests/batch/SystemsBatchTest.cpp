// The systems of rooms: each system's hourly total is its rooms' loads added at the same clock
// hour, whatever the threads, and shards of the rooms merged give the whole run's bytes.
#include "files/ProjectFile.h"
#include "model/Project.h"
#include "support/CapturedBatch.h"
#include "support/TempDir.h"
#include "support/VariedRoom.h"
#include "text/QuotedName.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace dvor;

namespace {

// The varied rooms with persons for an hour less at each end, outdoor air and moisture, in
// two systems of named rooms; every fifth room in no system.
Project AirProject(int rooms) {
    Project p;
    p.AirParameters.OutdoorMoisture = 11.5;
    AirSystem north{"VZT sever", false, {}};
    AirSystem south{"VZT jih", false, {}};
    for (int r = 0; r < rooms; ++r) {
        ProjectRoom room = VariedRoom(r);
        room.Loads.PersonsFrom = room.Room.OperFrom + 1;
        room.Loads.PersonsTo = room.Room.OperTo - 1;
        room.FloorArea = 10.0 + r;
        // The different moduli vary the mix of air inputs from room to room. Rooms 0, 12 and 24
        // get zero for the area rate, minimum, infiltration and moisture load alike, so rooms
        // without these are summed too.
        room.Air.OutdoorAirPerArea = 0.5 * (r % 4);
        room.Air.OutdoorAirMin = 30.0 * (r % 3);
        room.Air.Infiltration = 5.0 * (r % 6);
        room.Air.IndoorRH = 40.0 + r % 20;
        room.Air.MoistureLoad = 50.0 * (r % 2);
        TFacadeData facade;
        facade.FacadeName = "F";
        facade.Azimuth = (r * 37) % 360;
        TWindowData window;
        window.WindowCount = 1 + r % 3;
        room.Elements.push_back(FacadeElement(facade, window, TWallData{}));
        // With 29 rooms, r = 4, 9, 14, 19 and 24 join no system, and the other 24 split into 12
        // even ones in north and 12 odd ones in south. The tests below count on these numbers. The
        // name is taken here because the next line moves the room away.
        if (r % 5 != 4) (r % 2 == 0 ? north : south).Rooms.push_back(room.Room.RoomName);
        p.Rooms.push_back(std::move(room));
    }
    // The systems are copied into the project, so this has to follow the loop that fills their
    // room lists.
    p.Systems = {north, south};
    return p;
}

// Writes the 29-room project to a file before each test. The tests then work through batch command
// lines and compare status, output and error text.
class SystemsBatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        project_ = dir_.File("budova.json");
        TempDir::Write(project_, ProjectJson(AirProject(29)));
    }

    static CapturedBatch Run(const std::vector<std::string>& words) { return RunBatchWords(words); }

    // Puts the project and report words in front of the given ones. Inside the fixture this name
    // hides the type dvor::Project, so a test that needs the type must qualify it.
    CapturedBatch Project(const std::string& report, std::vector<std::string> more) const {
        std::vector<std::string> words{"--project", project_, "--report", report};
        words.insert(words.end(), more.begin(), more.end());
        return Run(words);
    }

    TempDir dir_{"dvor35-systems-"};
    std::string project_;
};

// Each system's total at a clock hour against the rooms' four parts at that hour, read from
// --report air and added here; the building against all rooms.
TEST_F(SystemsBatchTest, ASystemsHourlyTotalIsItsRoomsAddedForAnyThreads) {
    const CapturedBatch air = Project("air", {"--format", "json", "--months", "4-9"});
    ASSERT_EQ(air.status, 0) << air.err;
    const nlohmann::json rooms = nlohmann::json::parse(air.out)["rooms"];
    ASSERT_EQ(rooms.size(), 29u);

    // W by room name, month and clock hour.
    std::map<std::string, std::map<int, std::map<int, double>>> roomTotal;
    // The hours array gives the clock hour for each index of the four load arrays, so values are
    // keyed by hour and not by position. An hour a room does not list stays absent from the map
    // and later adds nothing.
    for (const nlohmann::json& room : rooms)
        for (const nlohmann::json& m : room["months"])
            for (std::size_t i = 0; i < m["hours"].size(); ++i)
                roomTotal[room["name"]][m["month"]][m["hours"][i]] =
                    m["room_sensible"][i].get<double>() + m["room_latent"][i].get<double>() +
                    m["outdoor_air_sensible"][i].get<double>() +
                    m["outdoor_air_latent"][i].get<double>();

    std::string first;
    for (const char* threads : {"1", "3", "8"}) {
        const CapturedBatch r =
            Project("systems", {"--format", "json", "--months", "4-9", "--threads", threads});
        ASSERT_EQ(r.status, 0) << r.err;
        // The one-thread run comes first and becomes the reference; the runs with 3 and 8 threads
        // must repeat it byte for byte.
        if (first.empty()) first = r.out;
        EXPECT_EQ(r.out, first) << threads << " threads";
    }
    const nlohmann::json doc = nlohmann::json::parse(first);
    // The two named systems come first, and a third entry gathers the rooms that belong to none.
    ASSERT_EQ(doc["systems"].size(), 3u);
    EXPECT_EQ(doc["systems"][2]["name"], "ostatni");
    std::size_t roomsInSystems = 0;
    std::vector<std::string> all;
    // Adds the named rooms' loads again from roomTotal and compares them with the system's months.
    // A failed ASSERT in here leaves only this lambda, not the whole test.
    const auto check = [&](const nlohmann::json& system, const std::vector<std::string>& names) {
        for (const nlohmann::json& m : system["months"]) {
            ASSERT_EQ(m["total"].size(), 24u);
            double peak = 0.0;
            for (int h = 1; h <= 24; ++h) {
                double sum = 0.0, scale = 0.0;
                for (const std::string& name : names) {
                    // Indexing the map creates an empty entry for an unknown room or month, so a
                    // name that does not match shows up as a wrong sum and not as a crash.
                    const auto& hours = roomTotal[name][m["month"]];
                    if (const auto found = hours.find(h); found != hours.end()) {
                        sum += found->second;
                        // The tolerance follows the magnitudes added, not the sum, because loads
                        // of opposite sign can cancel: 500 and -500 sum to 0 but give a scale of
                        // 1000. The 1.0 added below keeps the tolerance above zero when no room
                        // has the hour.
                        scale += std::abs(found->second);
                    }
                }
                // Clock hours run from 1 to 24 and the array from 0, so hour 1 is at index 0.
                const double total = m["total"][h - 1];
                EXPECT_NEAR(total, sum, 1e-9 * (scale + 1.0))
                    << system["name"] << " month " << m["month"] << " hour " << h;
                if (h == m["peak_hour"]) peak = total;
            }
            // Both numbers come from the same output, so they must agree exactly. If peak_hour
            // matched no hour, peak would stay 0.
            EXPECT_EQ(m["peak_load"].get<double>(), peak);
        }
    };
    for (const nlohmann::json& system : doc["systems"]) {
        const std::vector<std::string> names = system["rooms"];
        roomsInSystems += names.size();
        all.insert(all.end(), names.begin(), names.end());
        check(system, names);
        // Rooms peaking at different hours make the system's peak smaller than the sum of their
        // own peaks; it can equal that sum when the peaks coincide, but not exceed it.
        EXPECT_LE(system["peak_load"].get<double>(), system["sum_of_room_peaks"].get<double>());
        EXPECT_GT(system["diversity"].get<double>(), 0.0);
    }
    EXPECT_EQ(roomsInSystems, 29u);
    EXPECT_EQ(doc["systems"][2]["rooms"].size(), 5u); // every fifth room
    // By now all holds the names from every system, including the rooms in none, so the building
    // is checked against all 29 rooms.
    check(doc["building"], all);
}

TEST_F(SystemsBatchTest, ShardsMergedGiveTheWholeRunByteForByte) {
    // Ranges are counted from 1 with both ends included. The splits cover a single shard with
    // everything, a shard of one room between two larger ones (10 + 1 + 18 = 29), and shards
    // handed over in reverse order.
    const std::vector<std::vector<std::string>> splits = {
        {"1-29"}, {"1-10", "11-11", "12-29"}, {"15-29", "1-14"}};
    for (const std::vector<std::string>& split : splits) {
        std::vector<std::string> shards;
        for (const std::string& range : split) {
            // No range occurs twice among the splits, so no shard file overwrites another.
            const std::string file = dir_.File("shard-" + range + ".json");
            const CapturedBatch r = Project(
                "systems", {"--format", "json", "--months", "all", "--rooms", range, "-o", file});
            ASSERT_EQ(r.status, 0) << range << ": " << r.err;
            shards.push_back(file);
        }
        for (const char* format : {"json", "report", "csv"}) {
            const CapturedBatch whole = Project("systems", {"--format", format, "--months", "all"});
            ASSERT_EQ(whole.status, 0) << whole.err;
            // The merge is given no project and no months, only the shard files, so what it prints
            // has to come from them. The same shards serve all three output formats.
            std::vector<std::string> merge{"--merge-building"};
            merge.insert(merge.end(), shards.begin(), shards.end());
            merge.insert(merge.end(), {"--report", "systems", "--format", format});
            const CapturedBatch merged = Run(merge);
            ASSERT_EQ(merged.status, 0) << merged.err;
            EXPECT_EQ(merged.out, whole.out) << split.size() << " shards, " << format;
            // The building's merge of the same shards is the building's, as before.
            if (std::string(format) == "json") {
                // Without --report the merge gives the building. This does not depend on the
                // format being tested, so one pass per split is enough.
                std::vector<std::string> building{"--merge-building"};
                building.insert(building.end(), shards.begin(), shards.end());
                const CapturedBatch b = Run(building);
                const CapturedBatch expected =
                    Project("building", {"--months", "all"});
                EXPECT_EQ(b.out, expected.out);
            }
        }
    }
}

// A shard keeps its sums as partials: the same input gives the same file, whatever the
// threads, as every other output does.
TEST_F(SystemsBatchTest, AShardsBytesAreTheSameForAnyThreads) {
    std::string first;
    for (const char* threads : {"1", "2", "3", "4", "8"}) {
        // Rooms 3 to 27 leave some out at both ends, so this is a true part of the project. With
        // no -o the shard goes to the captured output, where its bytes can be compared.
        const CapturedBatch r = Project("systems", {"--format", "json", "--months", "all",
                                                    "--rooms", "3-27", "--threads", threads});
        ASSERT_EQ(r.status, 0) << r.err;
        if (first.empty()) first = r.out;
        EXPECT_EQ(r.out, first) << threads << " threads";
    }
}

// Shards of the building alone carry no systems: their merge into systems is refused.
TEST_F(SystemsBatchTest, BuildingShardsGiveNoSystems) {
    const std::string file = dir_.File("shard.json");
    // The shard covers all 29 rooms, so the refusal below cannot come from a missing room.
    ASSERT_EQ(Project("building", {"--format", "json", "--rooms", "1-29", "-o", file}).status, 0);
    const CapturedBatch r = Run({"--merge-building", file, "--report", "systems"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "DILY NEJSOU DILY SYSTEMU (--report systems --rooms N-M --format json)\n");
    EXPECT_EQ(r.out, "");
}

// The systems' part of a shard is checked as the building's is, and the fingerprint covers
// the project's outdoor air and systems: shards of a project whose outdoor moisture differs
// are not parts of the same calculation.
TEST_F(SystemsBatchTest, ASystemsShardChangedByHandOrFromAnotherProjectIsRefused) {
    const std::string first = dir_.File("shard-1.json");
    const std::string second = dir_.File("shard-2.json");
    ASSERT_EQ(Project("systems", {"--format", "json", "--months", "all", "--rooms", "1-14", "-o",
                                  first})
                  .status,
              0);
    ASSERT_EQ(Project("systems", {"--format", "json", "--months", "all", "--rooms", "15-29", "-o",
                                  second})
                  .status,
              0);
    // The unchanged pair must merge first; otherwise the refusals below would not show that the
    // change caused them.
    ASSERT_EQ(Run({"--merge-building", first, second, "--report", "systems"}).status, 0);

    dvor::Project other = AirProject(29);
    // The other project differs only here, 12.0 against 11.5, and its shard has the same range
    // 15-29 as the second one. The ranges still fit together, which leaves the fingerprint to tell
    // the two apart.
    other.AirParameters.OutdoorMoisture = 12.0;
    const std::string otherProject = dir_.File("jina.json");
    TempDir::Write(otherProject, ProjectJson(other));
    const std::string foreign = dir_.File("shard-jina.json");
    ASSERT_EQ(Run({"--project", otherProject, "--report", "systems", "--format", "json",
                   "--months", "all", "--rooms", "15-29", "-o", foreign})
                  .status,
              0);
    const CapturedBatch mixed = Run({"--merge-building", first, foreign, "--report", "systems"});
    EXPECT_EQ(mixed.status, 2);
    EXPECT_EQ(mixed.err, "DILY NEJSOU Z TEHOZ VYPOCTU (projekt, parametry, mesice)\n");

    const nlohmann::json good = nlohmann::json::parse(TempDir::Read(second));
    // The name is read from the shard itself, as the expected messages for the month cases quote
    // it.
    const std::string name = good["shard"]["systems"]["list"][0]["name"].get<std::string>();
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; each
        // works only on the document it is given.
        void (*change)(nlohmann::json&);
        std::string message;
    } cases[] = {
        {"name", [](nlohmann::json& d) { d["shard"]["systems"]["list"][0]["name"] = "VZT\u001b"; },
         "systems: name: control character U+001B"},
        {"room",
         [](nlohmann::json& d) { d["shard"]["systems"]["list"][0]["rooms"][0] = "1.01\u0007"; },
         "systems: rooms: control character U+0007"},
        {"moisture",
         [](nlohmann::json& d) { d["shard"]["systems"]["outdoor_moisture"] = 1.0e300; },
         "systems: outdoor_moisture: "},
        {"month twice",
         [](nlohmann::json& d) {
             // The shard was made with all months, so the first entry is month 1, and appending a
             // copy makes that month appear twice.
             nlohmann::json& months = d["shard"]["systems"]["list"][0]["by_month"];
             months.push_back(months[0]);
         },
         "systems: " + QuotedName(name) + ": month 1 twice"},
        {"month missing",
         [](nlohmann::json& d) { d["shard"]["systems"]["list"][0]["by_month"].erase(0); },
         "systems: " + QuotedName(name) + ": month 1 of the sweep is missing"},
        {"sum",
         [](nlohmann::json& d) {
             // An hour's sum is stored as a list of partials. Each of these two is a finite
             // double, but together they make 3.4e308, beyond the largest double of about 1.8e308,
             // so the check must look at the sum and not only at each number.
             d["shard"]["systems"]["list"][0]["by_month"][0]["room_latent"][3] = {1.7e308,
                                                                                  1.7e308};
         },
         "a sum out of range"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so its change is the only one in the file, which is
        // rewritten every time.
        nlohmann::json changed = good;
        c.change(changed);
        TempDir::Write(dir_.File("changed.json"), changed.dump());
        const CapturedBatch r =
            Run({"--merge-building", first, dir_.File("changed.json"), "--report", "systems"});
        EXPECT_EQ(r.status, 2) << c.what;
        // Only the start of the error is compared, since some messages in the table, such as the
        // one for moisture, stop before the end of the text. The error must begin with the path of
        // the changed file, not that of the good shard.
        EXPECT_TRUE(r.err.starts_with(dir_.File("changed.json") + ": " + c.message))
            << c.what << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.what;
    }
}

} // namespace
