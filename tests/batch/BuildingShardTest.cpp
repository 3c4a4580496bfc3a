// A project split into shards of its rooms: each shard's building sums, added by
// --merge-building, give the same bytes as one run over the whole project.
#include "files/ProjectFile.h"
#include "model/Project.h"
#include "support/CapturedBatch.h"
#include "support/TempDir.h"
#include "support/VariedRoom.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace dvor;

namespace {

// The varied rooms with one to three facades of varied orientations and windows.
Project VariedProject(int rooms) {
    Project p;
    // Rooms count from 0 here but from 1 in --rooms and in the messages, so r = 30 is room 31.
    for (int r = 0; r < rooms; ++r) {
        ProjectRoom room = VariedRoom(r);
        room.Job.JobNumber = "26";
        // The number of facades goes 1, 2, 3 and round again. Room r = 5 gets three, with azimuths
        // 185, 275 and 5 (365 wrapped at 360) and 1, 2 and 3 windows. A remainder of 0 in the
        // window count, as for r = 4 and f = 0, leaves a facade without windows.
        for (int f = 0; f < 1 + r % 3; ++f) {
            TFacadeData facade;
            facade.FacadeName = "F" + std::to_string(f);
            facade.Azimuth = (r * 37 + f * 90) % 360;
            TWindowData window;
            window.WindowCount = (r + f) % 4;
            window.GlassWidth = 0.8 + 0.1 * (r % 9);
            TWallData wall;
            wall.Thickness = 0.2 + 0.05 * f;
            room.Elements.push_back(FacadeElement(facade, window, wall));
        }
        // Every seventh room a cold one: in January, without windows, people or lights, its
        // maxima lie below 0 W, and it counts in the sums of maxima only at the hours the
        // building operates.
        if (r % 7 == 6) {
            // The remainder 6 picks r = 6, 13, 20, 27 and 34, which are rooms 7, 14, 21, 28 and
            // 35. A split such as 1-19 and 20-37 therefore has cold rooms on both sides.
            room.Room.Month = 1;
            room.Loads = {};
            // This has to come after the loop that adds the facades, since that loop sets the
            // window counts. Run earlier, it would miss them and the cold room would keep its
            // windows.
            for (RoomElement& e : room.Elements)
                e.Window.WindowCount = 0;
        }
        p.Rooms.push_back(std::move(room));
    }
    return p;
}

// Gives a test its own folder with the project of 37 rooms, and helpers that cut the project into
// shards and merge them through batch command lines. Because the shards pass through files, the
// tests cover the writing and reading of the shard format as well as the adding.
class BuildingShardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        project_ = dir_.File("budova.json");
        // GoogleTest makes a new fixture object for each test, so the project is written afresh
        // and a test may overwrite its shard files without disturbing another.
        TempDir::Write(project_, ProjectJson(VariedProject(37)));
    }

    static CapturedBatch Run(const std::vector<std::string>& words) { return RunBatchWords(words); }

    // The shards of the ranges, each written to its own file; their names.
    std::vector<std::string> Shards(const std::vector<std::string>& ranges,
                                    const std::vector<std::string>& months,
                                    const std::string& project = "") const {
        std::vector<std::string> files;
        // An empty project name stands for the fixture's own project.
        const std::string from = project.empty() ? project_ : project;
        // The prefix keeps shards of another project apart from the fixture's: range 11-37 gives
        // shard-11-37.json for the one and other-11-37.json for the other.
        const std::string prefix = project.empty() ? "shard-" : "other-";
        for (const std::string& range : ranges) {
            std::vector<std::string> words{"--project", from,
                                           "--report",  "building",
                                           "--format",  "json",
                                           "--rooms",   range,
                                           "-o",        dir_.File(prefix + range + ".json")};
            // The months are whole command line words, such as --months and 4-9. An empty list
            // leaves the option out.
            words.insert(words.end(), months.begin(), months.end());
            const CapturedBatch r = Run(words);
            // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
            // so cannot stand in a function that returns one. After a failed run the loop goes on
            // and the name is still added, which keeps the indices of the result in step with the
            // ranges.
            EXPECT_EQ(r.status, 0) << range << ": " << r.err;
            files.push_back(dir_.File(prefix + range + ".json"));
        }
        return files;
    }

    // Puts the shards straight after --merge-building and the options last. Tests that need
    // another order of words call Run themselves.
    CapturedBatch Merge(std::vector<std::string> shards, std::vector<std::string> options) const {
        std::vector<std::string> words{"--merge-building"};
        words.insert(words.end(), shards.begin(), shards.end());
        words.insert(words.end(), options.begin(), options.end());
        return Run(words);
    }

    TempDir dir_{"dvor35-shard-"};
    std::string project_;
};

// Floating point addition depends on its order, so one rounded total per shard could differ from
// the whole run in the last digits. The shard files hold lists of partial sums instead, and
// comparing whole outputs would show a difference in any digit printed.
TEST_F(BuildingShardTest, ShardsAddedGiveTheWholeRunByteForByte) {
    // The splits are one shard of everything, three shards with a single room in the middle, two
    // given in reverse order, and three with single rooms at both ends.
    const std::vector<std::vector<std::string>> splits = {
        {"1-37"}, {"1-10", "11-11", "12-37"}, {"20-37", "1-19"}, {"1-1", "2-36", "37-37"}};
    const std::vector<std::vector<std::string>> formats = {
        {"--format", "json"}, {"--format", "report"}, {"--format", "csv"}};
    for (const std::vector<std::string>& months :
         {std::vector<std::string>{}, std::vector<std::string>{"--months", "all"},
          std::vector<std::string>{"--months", "4-9"}}) {
        for (const std::vector<std::string>& split : splits) {
            // Each set of months writes its shards under the same names as the last, so all
            // formats have to be merged before the next round replaces the files. One set of
            // shards serves all three formats, as the format of the output is chosen only at the
            // merge.
            const std::vector<std::string> shards = Shards(split, months);
            for (const std::vector<std::string>& format : formats) {
                // The whole run gets the months by option, while the merge below gets only the
                // format and takes its months from the shards.
                std::vector<std::string> whole{"--project", project_, "--report", "building"};
                whole.insert(whole.end(), months.begin(), months.end());
                whole.insert(whole.end(), format.begin(), format.end());
                const CapturedBatch expected = Run(whole);
                ASSERT_EQ(expected.status, 0) << expected.err;
                const CapturedBatch merged = Merge(shards, format);
                ASSERT_EQ(merged.status, 0) << merged.err;
                EXPECT_EQ(merged.out, expected.out)
                    << split.size() << " shards, " << format[1] << ", " << months.size();
            }
        }
    }
}

// The merge's options stand anywhere on its line, as on the other command lines: before the
// shards, between them or after them, and "--merge-building=FILE" names the first shard.
TEST_F(BuildingShardTest, TheMergesOptionsStandAnywhere) {
    const std::vector<std::string> s = Shards({"1-20", "21-37"}, {});
    const CapturedBatch expected =
        Run({"--project", project_, "--report", "building", "--format", "json"});
    ASSERT_EQ(expected.status, 0) << expected.err;
    const std::vector<std::vector<std::string>> lines = {
        {"--merge-building", "--format", "json", s[0], s[1]},
        {"--format", "json", "--merge-building", s[0], s[1]},
        {"--merge-building", s[0], "--format", "json", s[1]},
        {s[0], "--merge-building", s[1], "--format=json"},
        {"--merge-building=" + s[0], s[1], "--format", "json"},
    };
    // Comparing the output as well as the status matters here: a --format that was passed over
    // would also end with 0, but would not give the JSON of the whole run.
    for (const std::vector<std::string>& line : lines) {
        const CapturedBatch merged = Run(line);
        EXPECT_EQ(merged.status, 0) << line[0] << " " << line[1] << ": " << merged.err;
        EXPECT_EQ(merged.out, expected.out) << line[0] << " " << line[1];
    }
}

// The project has rooms whose maxima lie below 0 in January, at hours that differ.
TEST_F(BuildingShardTest, TheProjectHasRoomsBelowZeroOfOtherHours) {
    // This test guards the test data, not the program. If a change to the varied rooms left no
    // maxima below 0, the byte for byte comparison would still pass but no longer reach that case.
    const std::vector<std::string> shards = Shards({"1-37"}, {"--months", "1"});
    // The value is copied out of the parsed document. A reference would dangle, since the document
    // is a temporary that ends with this statement.
    const nlohmann::json shard = nlohmann::json::parse(TempDir::Read(shards[0]))["shard"];
    std::size_t groups = 0;
    for (const nlohmann::json& m : shard["by_month"])
        groups += m["negative_maxima"].size();
    // Rooms below zero are kept in groups, and two groups or more show that their hours are not
    // all the same. One group would leave the differing hours untested.
    EXPECT_GE(groups, 2u);
    EXPECT_GE(shard["negative_rooms"].size(), 2u);
}

// Compares files and not captured output: both runs write with -o, and each round replaces the
// files whole and merged of the round before.
TEST_F(BuildingShardTest, ShardsGiveTheWholeRunsChartsAndPdf) {
    const std::vector<std::string> shards = Shards({"1-12", "13-37"}, {"--months", "all"});
    for (const std::vector<std::string>& drawn :
         {std::vector<std::string>{"--chart", "months", "--format", "svg"},
          std::vector<std::string>{"--chart", "building", "--format", "svg"},
          std::vector<std::string>{"--format", "pdf"}}) {
        std::vector<std::string> whole{"--project",  project_, "--months", "all", "--report",
                                       "building", "-o",     dir_.File("whole")};
        whole.insert(whole.end(), drawn.begin(), drawn.end());
        ASSERT_EQ(Run(whole).status, 0);
        // The merge is given neither --months nor --report, only what to draw and where. The
        // twelve months come from the shards.
        std::vector<std::string> merge = drawn;
        merge.insert(merge.end(), {"-o", dir_.File("merged")});
        const CapturedBatch merged = Merge(shards, merge);
        ASSERT_EQ(merged.status, 0) << merged.err;
        EXPECT_EQ(TempDir::Read(dir_.File("merged")), TempDir::Read(dir_.File("whole")))
            << drawn[1];
    }
}

TEST_F(BuildingShardTest, ShardsThatDoNotCoverTheProjectOnceAreRefused) {
    const std::vector<std::string> a = Shards({"1-10", "11-37", "5-20"}, {"--months", "7"});
    const std::vector<std::string> other = Shards({"11-37"}, {"--months", "8"});
    // Projects of the same room count: another room's content, other parameters, another
    // page length, another job; each shard of them reads well alone.
    const auto project = [&](const char* name, void (*change)(Project&)) {
        // The project is built anew for each call, so a change starts from the same 37 rooms and
        // the range 11-37 stays valid. The change is passed as a plain function pointer, so the
        // lambdas given here cannot capture anything.
        Project p = VariedProject(37);
        change(p);
        TempDir::Write(dir_.File(name), ProjectJson(p));
        return Shards({"11-37"}, {"--months", "7"}, dir_.File(name))[0];
    };
    const std::string room =
        project("room.json", [](Project& p) { p.Rooms[30].Loads.Persons = 9; });
    const std::string parameters = project("parameters.json", [](Project& p) {
        // Parameters has to be given a value before the next line reaches through it with the
        // arrow.
        p.Parameters = TParameters{};
        p.Parameters->Pollution[6] = 6;
    });
    const std::string pageLength = project("page.json", [](Project& p) {
        p.Parameters = TParameters{};
        p.Parameters->PageLength = 70;
    });
    const std::string job = project("job.json", [](Project& p) {
        for (ProjectRoom& r : p.Rooms)
            r.Job.JobName = "Jina budova";
    });
    const std::string notTheSame = "DILY NEJSOU Z TEHOZ VYPOCTU (projekt, parametry, mesice)\n";
    // Overlaps are told by the first one met: the ranges 1-10, 5-20 and 11-37 share rooms 5-10 and
    // also 11-20, but the message names 5-10 alone. The last case hands in the project file
    // itself, which is valid JSON without a shard in it.
    const struct {
        std::vector<std::string> shards;
        std::string message;
    } cases[] = {
        {{a[0]}, "CHYBI MISTNOSTI 11-37\n"},
        {{a[1]}, "CHYBI MISTNOSTI 1-10\n"},
        {{a[0], a[2], a[1]}, "MISTNOSTI 5-10 JSOU VE DVOU DILECH\n"},
        {{a[0], other[0]}, "DILY MAJI RUZNE MESICE (--months)\n"},
        {{a[0], room}, notTheSame},
        {{a[0], parameters}, notTheSame},
        {{a[0], pageLength}, notTheSame},
        {{a[0], job}, notTheSame},
        {{a[0], project_}, project_ + ": no shard\n"},
    };
    // Nor may the output replace a shard.
    const CapturedBatch over = Merge({a[0], a[1]}, {"-o", a[1]});
    // This runs before the cases because they read a[1] again: the refusal has to come before the
    // output is opened, or the shard would be lost.
    EXPECT_EQ(over.status, 2);
    EXPECT_EQ(over.err, "VYSTUP BY PREPSAL VSTUPNI SOUBOR " + a[1] + "\n");
    for (const auto& c : cases) {
        const CapturedBatch r = Merge(c.shards, {"--format", "json"});
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
    }
}

// A shard file changed by hand, or not written by a shard, is refused with what is wrong.
TEST_F(BuildingShardTest, AShardChangedByHandIsRefused) {
    const std::vector<std::string> shards = Shards({"1-20", "21-37"}, {"--months", "7"});
    // The shard of rooms 21-37 is the one changed, with July as its only month. The cases work on
    // copies of this document, so no change carries over to the next.
    const nlohmann::json good = nlohmann::json::parse(TempDir::Read(shards[1]));
    // Indices in the changes count from 0 and the messages from 1, so hours[13] is told as hour
    // 14. Erasing the single entry of by_month leaves July missing, a leading room 2 lies outside
    // 21-37, and a count of 3 contradicts a range of 17 rooms.
    const struct {
        const char* what;
        void (*change)(nlohmann::json&);
        std::string message;
    } cases[] = {
        {"version", [](nlohmann::json& d) { d["shard"]["version"] = 2; },
         "a version this program does not read"},
        // December of a sweep deleted: its peak would halve.
        {"month", [](nlohmann::json& d) { d["shard"]["by_month"].erase(0); },
         "by_month: month 7 of the sweep is missing"},
        {"month twice",
         [](nlohmann::json& d) { d["shard"]["by_month"].push_back(d["shard"]["by_month"][0]); },
         "by_month: month 7 twice"},
        // An hourly sum raised by hand above what the rooms give at most (diversity 1.148).
        {"hourly sum", [](nlohmann::json& d) { d["shard"]["by_month"][0]["hours"][13] = {1.0e9}; },
         "by_month: month 7, hour 14: the sum is above the sum of the rooms' maxima"},
        // Partials each finite whose sum overflows: once written as -nan.
        {"overflow",
         [](nlohmann::json& d) {
             // The largest double is about 1.8e308. Both parts are below it, but their sum of
             // 3.4e308 is infinite, so looking at the parts one at a time would not find this.
             d["shard"]["by_month"][0]["sum_of_room_maxima"] = {1.7e308, 1.7e308};
         },
         "a sum out of range"},
        {"job", [](nlohmann::json& d) { d["shard"]["job"]["JobName"] = "Budova\u001b[2J"; },
         "job: JobName: control character U+001B"},
        {"fingerprint", [](nlohmann::json& d) { d["shard"]["fingerprint"] = "abc"; },
         "fingerprint: 32 hexadecimal digits expected"},
        {"count", [](nlohmann::json& d) { d["shard"]["room_count"] = 3; },
         "room_count does not match rooms"},
        {"leader", [](nlohmann::json& d) { d["shard"]["by_month"][0]["leaders"][12][0][0] = 2; },
         "a leading room outside the shard's rooms"},
        {"hours", [](nlohmann::json& d) { d["shard"]["by_month"][0]["hours"].erase(0); },
         "24 hours expected"},
        {"sum", [](nlohmann::json& d) { d["shard"]["sum_of_room_design_loads"] = "x"; },
         "partial sums expected"},
    };
    for (const auto& c : cases) {
        nlohmann::json changed = good;
        c.change(changed);
        TempDir::Write(dir_.File("changed.json"), changed.dump());
        // The good shard goes first and the changed one second, so the message also has to name
        // the right file of the two.
        const CapturedBatch r = Merge({shards[0], dir_.File("changed.json")}, {});
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_EQ(r.err, dir_.File("changed.json") + ": " + c.message + "\n") << c.what;
    }
    // A key given twice, here a forged shard before the good one, which alone would be read.
    nlohmann::json forged = good;
    // The forged copy claims rooms 1-20, the range of the other shard.
    forged["shard"]["rooms"] = {1, 20};
    // Dropping the first character removes the opening brace, so the good document continues the
    // object begun by the forged part: {"shard":forged,"shard":good}. The text is joined by hand
    // because a json object cannot hold the same key twice.
    const std::string text = good.dump();
    TempDir::Write(dir_.File("twice.json"),
                   "{\"shard\":" + forged["shard"].dump() + "," + text.substr(1));
    const CapturedBatch r = Merge({shards[0], dir_.File("twice.json")}, {});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, dir_.File("twice.json") + ": the key shard given twice\n");
}

// Shards that each read well but add up beyond the largest number are refused, and no
// output that is not JSON is written.
TEST_F(BuildingShardTest, ShardsThatAddUpBeyondTheLargestNumberAreRefused) {
    const std::vector<std::string> shards = Shards({"1-20", "21-37"}, {"--months", "7"});
    for (const std::string& file : shards) {
        nlohmann::json d = nlohmann::json::parse(TempDir::Read(file));
        // A reference, so that the changes below go into the document written back.
        nlohmann::json& month = d["shard"]["by_month"][0];
        // Two shards of 1.0e308 add up to 2.0e308, above the largest double of about 1.8e308. The
        // hours get the same value as the sum of maxima, because an hourly sum above it would be
        // refused while reading the single shard and the adding would never be reached.
        month["sum_of_room_maxima"] = {1.0e308};
        d["shard"]["sum_of_room_maxima"] = {1.0e308};
        for (nlohmann::json& hour : month["hours"])
            hour = {1.0e308};
        TempDir::Write(file, d.dump());
    }
    const CapturedBatch r = Merge(shards, {"--format", "json"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "SOUCET DILU JE MIMO ROZSAH CISEL\n");
    EXPECT_EQ(r.out, "");
}

TEST_F(BuildingShardTest, ARangeOutsideTheProjectIsRefused) {
    // The range starts inside the project and ends beyond it. It is refused as a whole, not cut to
    // 30-37.
    const CapturedBatch r = Run({"--project", project_, "--rooms", "30-40", "--report", "building"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "--rooms 30-40: projekt ma 37 mistnosti\n");
    // A room 0, a range backwards, no number and a missing end are refused by status alone; their
    // wording is not fixed here.
    for (const char* bad : {"0-3", "5-2", "x", "3-"})
        EXPECT_EQ(Run({"--project", project_, "--rooms", bad}).status, 2) << bad;
}

// A shard's other outputs are those of its rooms alone: the JSON of every room holds them.
TEST_F(BuildingShardTest, AShardsRoomOutputHoldsItsRoomsOnly) {
    const CapturedBatch all = Run({"--project", project_, "--format", "csv"});
    const CapturedBatch part = Run({"--project", project_, "--format", "csv", "--rooms", "3-4"});
    ASSERT_EQ(part.status, 0) << part.err;
    // The expected text is built from the whole run: its header, then the lines of rooms 3 and 4
    // in their order.
    std::string expected = "room,month,hour,Qor,Qok,Qsk,Qvnitr,Qcelk\n";
    std::size_t at = 0;
    // The first newline found is the one that ends the header, so the header is not taken for a
    // room's line.
    while ((at = all.out.find('\n', at)) != std::string::npos) {
        const std::size_t end = all.out.find('\n', at + 1);
        // The length end - at takes the closing newline along: with newlines at 10 and 15 it is 5,
        // the characters 11 to 15.
        const std::string line = all.out.substr(at + 1, end - at);
        // The comma belongs to the comparison, since M3 alone would also match M30 to M37.
        if (line.starts_with("M3,") || line.starts_with("M4,")) expected += line;
        at = end;
        // Behind the last newline there is no further line: end is npos, the line is empty and the
        // search is over.
        if (end == std::string::npos) break;
    }
    EXPECT_EQ(part.out, expected);

    const CapturedBatch json = Run({"--project", project_, "--format", "json", "--rooms", "3-4"});
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json doc = nlohmann::json::parse(json.out);
    // ASSERT, because the two lines below index the array and a const json must not be indexed
    // past its end.
    ASSERT_EQ(doc["rooms"].size(), 2u);
    EXPECT_EQ(doc["rooms"][0]["name"], "M3");
    EXPECT_EQ(doc["rooms"][1]["name"], "M4");
}

} // namespace
