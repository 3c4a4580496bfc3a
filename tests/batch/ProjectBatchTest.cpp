/*
 * Runs the batch command line inside the test process and checks its exit status, output bytes and
 * messages, above all for runs that calculate a JSON project. The fixture first writes two room
 * files and a configuration into a temporary directory; its Run turns short names into paths
 * there, sends the output to a file and collects the messages in a string. Many expected results
 * come from a second run rather than from fixed numbers: room files against the same room as a
 * project, one thread against several, CSV against JSON. Printing goes by another helper, which
 * puts a scripted printer in the place of the real one. Status 0 is a finished run, 1 a failure
 * while running and 2 a refused input or command line.
 */
#include "batch/Batch.h"

#include "files/Configuration.h"
#include "files/InputFile.h"
#include "model/Input.h"
#include "support/TempDir.h"
#include "sys/Printer.h"
#include "text/NumberFormat.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sstream>
#include <unistd.h>

using namespace dvor;
using nlohmann::json;

namespace {

// What one run left behind. RunPrinting does not capture the output, so out is empty in its
// results.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// July, 8 to 18, accumulation, persons from 10 to 12, lighting; a south facade with a
// code-page character in its name.
Input RoomFile() {
    // Fields not set here, such as the operating hours and the facade's azimuth, keep the defaults
    // of Input. kSameRoomProject leaves the same fields out, so a change to one of the two must be
    // made in the other, or the comparisons of files with project fail.
    Input in;
    in.Job.JobName = "Skola";
    in.Job.JobNumber = "17";
    in.Room.RoomName = "Ucebna";
    in.Room.Month = 7;
    in.Room.SurroundMass = 8000.0;
    in.Room.Overshoot = 2;
    // The degree sign as its two UTF-8 bytes. The project text holds the character itself, so the
    // name must come back from the encoded room file as the same text.
    in.Facade.FacadeName = "Jih 20\xC2\xB0";
    in.Loads.Persons = 2.0;
    in.Loads.PersonsFrom = 10;
    in.Loads.PersonsTo = 12;
    in.Loads.LightPower = 400.0;
    return in;
}

// A facade file: east, two windows, no wall.
Input EastFile() {
    Input in;
    // Differs from the 7 of the room file. The project has just the one Month, 7, and must give
    // the same result, so the month of a file added as a further element must not reach the
    // calculation.
    in.Room.Month = 1;
    in.Facade.FacadeName = "Vychod";
    in.Facade.Azimuth = 90.0;
    in.Window.WindowCount = 2;
    in.Wall.Thickness = 0.0;
    return in;
}

// The same room typed as a project, by its field names.
const char* const kSameRoomProject = R"({
  "format": "dvor35-project", "version": 1,
  "rooms": [ {
    "JobName": "Skola", "JobNumber": "17", "RoomName": "Ucebna", "Month": 7,
    "SurroundMass": 8000, "Overshoot": 2,
    "Persons": 2, "PersonsFrom": 10, "PersonsTo": 12, "LightPower": 400,
    "Elements": [
      { "Kind": "facade", "FacadeName": "Jih 20°" },
      { "Kind": "facade", "FacadeName": "Vychod", "Azimuth": 90, "WindowCount": 2, "Thickness": 0 },
      { "Kind": "inner", "FacadeName": "Vychod", "WallU": 1.5, "TempBehind": 30, "WallWidth": 4,
        "WallHeight": 2.5 }
    ] } ] })";

// Each test gets a new fixture object, and with it its own directory and freshly written files, so
// tests may reuse names such as many.json without meeting each other's content.
class ProjectBatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteInput("ROOM.DAT", RoomFile());
        WriteInput("EAST.DAT", EastFile());
        // The start-up parameters in the encoded form of a configuration file. Run passes this
        // file with --config, so both sides of a comparison are calculated with the same
        // parameters.
        const auto config = EncodeParameters(TParameters{});
        TempDir::Write(Path("DEFAULTS.CFG"), {config.begin(), config.end()});
    }

    std::string Path(const std::string& name) const { return dir_.File(name); }

    void WriteInput(const std::string& name, const Input& input) const {
        // Encoded by the program's own record type, so the room files have the layout the batch
        // run decodes.
        const auto bytes = TInputFileRecord::FromInput(input).Encode();
        TempDir::Write(Path(name), {bytes.begin(), bytes.end()});
    }
    void WriteText(const std::string& name, const std::string& text) const {
        TempDir::Write(Path(name), {text.begin(), text.end()});
    }

    // File names ending in .DAT, .json or .out are taken in the test's directory; the
    // configuration holds the start-up parameters.
    Result Run(std::vector<std::string> args, bool endProcessWhenDone = false) const {
        // Done before the fixed arguments are put in front. Just the ending of a word is looked
        // at, so "no-such-dir/x.out" becomes a path too, while "p.pdf" and a terminal's name stay
        // as typed. Some tests pass names that are already absolute and expect them unchanged in
        // the messages, so TempDir::File has to leave those alone.
        for (std::string& a : args)
            if (a.ends_with(".DAT") || a.ends_with(".json") || a.ends_with(".out")) a = Path(a);
        // The options of a test follow these words, which makes each call a batch run with the
        // fixture's configuration.
        args.insert(args.begin(), {"dvor35", "--batch", "--config", Path("DEFAULTS.CFG")});
        // Holds pointers into the strings of args, so it is filled after the last insertion;
        // inserting later would move the strings and leave the pointers dangling.
        std::vector<const char*> argv;
        for (const std::string& a : args)
            argv.push_back(a.c_str());
        // A regular file takes output of any length without a reader at the other end, where a
        // full pipe would block the run. O_TRUNC below clears what an earlier run of the same test
        // wrote.
        const std::string outPath = Path("stdout");
        const int fd = ::open(outPath.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        std::ostringstream err;
        BatchIo io{fd, err};
        // When true, RunBatchCommandLine may end the process and the lines below are not reached,
        // so tests pass true just inside EXPECT_EXIT, which runs the statement in a child process.
        io.endProcessWhenDone = endProcessWhenDone;
        const int status = RunBatchCommandLine(static_cast<int>(argv.size()), argv.data(), io);
        ::close(fd);
        // Read by name after the descriptor is closed, thus from the start of the file and not
        // from where the writing ended.
        const auto bytes = TempDir::Read(outPath);
        return {status, std::string(bytes.begin(), bytes.end()), err.str()};
    }

    TempDir dir_;
};

// A run that may end the process ends it once its output is finished, with the status of the
// run and the whole output written; a run refused before it writes returns as ever.
TEST_F(ProjectBatchTest, ARunEndingTheProcessLeavesItsOutputAndStatus) {
    WriteText("typed.json", kSameRoomProject);
    // The reference: the same run made in the usual way, returning to its caller.
    const Result kept = Run({"--project", "typed.json", "--format", "json", "-o", "kept.out"});
    ASSERT_EQ(kept.status, 0) << kept.err;
    // 99 would tell that the run returned instead of ending the process.
    EXPECT_EXIT(
        {
            Run({"--project", "typed.json", "--format", "json", "-o", "ended.out"}, true);
            std::exit(99);
        },
        ::testing::ExitedWithCode(0), "");
    // The child process worked in the same directory, so its file can be read here. Equal bytes
    // show that nothing was still waiting in a buffer when the process ended.
    EXPECT_EQ(TempDir::Read(Path("ended.out")), TempDir::Read(Path("kept.out")));
    // The folder does not exist, so the output cannot be written: the process must end by itself
    // with 1, and 99 would again mean that the run came back.
    EXPECT_EXIT(
        {
            Run({"ROOM.DAT", "-o", "no-such-dir/x.out"}, true);
            std::exit(99);
        },
        ::testing::ExitedWithCode(1), "");
    // Here the returned status is handed on to std::exit instead of being replaced by 99; a
    // project that is not there is refused input, hence 2 and not 1.
    EXPECT_EXIT(std::exit(Run({"--project", "missing.json"}, true).status),
                ::testing::ExitedWithCode(2), "");
}

// The room of a project month, shaped as the single-room JSON.
json AsSingleRoom(json month) {
    // The object is taken by value, so erasing leaves the caller's document whole. These two keys
    // belong to the project form; whatever else the month holds must equal the single-room output.
    month.erase("month");
    month.erase("load_per_area");
    return month;
}

// The four numbers of --inner stand in the order WallU, TempBehind, WallWidth, WallHeight, as the
// third element of kSameRoomProject names them: 1.5, 30, 4 and 2.5. In the project that inner wall
// carries the name Vychod, like the facade before it.
TEST_F(ProjectBatchTest, ProjectGivesTheJsonOfTheRoomFiles) {
    const Result files =
        Run({"--format", "json", "ROOM.DAT", "EAST.DAT", "--inner", "1.5,30,4,2.5"});
    ASSERT_EQ(files.status, 0) << files.err;

    WriteText("typed.json", kSameRoomProject);
    const Result typed = Run({"--project", "typed.json", "--format", "json"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    const json project = json::parse(typed.out);
    ASSERT_EQ(project["rooms"].size(), 1u);
    // Without --months the room is calculated for its own month, so the first entry is July.
    EXPECT_EQ(project["rooms"][0]["months"][0]["month"], 7);
    // Compared as parsed documents, so spacing and the order of the keys do not count here.
    EXPECT_EQ(AsSingleRoom(project["rooms"][0]["months"][0]), json::parse(files.out));

    // The files written as a project, then calculated: the same again, to the last bit.
    const Result converted =
        Run({"--to-project", "ROOM.DAT", "EAST.DAT", "--inner", "1.5,30,4,2.5", "-o", "conv.json"});
    ASSERT_EQ(converted.status, 0) << converted.err;
    // With -o the project goes to the file, and standard output has to stay empty.
    EXPECT_EQ(converted.out, "");
    const Result again = Run({"--project", "conv.json", "--format", "json"});
    ASSERT_EQ(again.status, 0) << again.err;
    // Compared as text this time, which is stricter: a value that changed on its way through
    // conv.json would show in its digits.
    EXPECT_EQ(again.out, typed.out);
}

TEST_F(ProjectBatchTest, ProjectReportsAreTheRoomReportsOfTheFiles) {
    WriteText("typed.json", kSameRoomProject);
    // The same elements in the same order as in kSameRoomProject; the reports are compared as
    // whole text, so names and order matter as much as the numbers.
    const Result files =
        Run({"--report", "all", "ROOM.DAT", "EAST.DAT", "--inner", "1.5,30,4,2.5"});
    const Result project = Run({"--project", "typed.json", "--report", "all"});
    ASSERT_EQ(project.status, 0) << project.err;
    EXPECT_EQ(project.out, files.out);
}

// Twenty rooms of different months, hours and sizes.
std::string ManyRooms() {
    // The remainders have different periods, so the rooms differ in several fields at once. Room
    // 13, for example, has month 2, hours 5 to 9, no mass, 3 persons, facades at 121 and 203
    // degrees, 2 windows in the first, and 24 behind the inner wall. Months 1 to 8 get two rooms
    // each and months 9 to 12 one, so no month is without a room.
    std::string rooms;
    for (int i = 0; i < 20; ++i) {
        // from runs from 1 to 9 and to is at most 9 + 3 + 11 = 23, so the hours stay in order and
        // within the day.
        const int from = 1 + i % 9, to = from + 3 + i % 12;
        // A comma goes before each room but the first. Rooms 0, 3, 6 and so on have a mass, from
        // 5000 upwards, and the others 0, so both kinds are calculated side by side.
        rooms += std::string(i ? "," : "") + R"({"RoomName":"R)" + std::to_string(i) +
                 R"(","Month":)" + std::to_string(1 + i % 12) + R"(,"OperFrom":)" +
                 std::to_string(from) + R"(,"OperTo":)" + std::to_string(std::min(to, 24)) +
                 R"(,"SurroundMass":)" + std::to_string(i % 3 ? 0 : 5000 + 100 * i) +
                 R"(,"Persons":)" + std::to_string(i % 5) + R"(,"Elements":[)" +
                 R"({"Kind":"facade","Azimuth":)" + std::to_string(i * 37 % 360) +
                 R"(,"WindowCount":)" + std::to_string(1 + i % 3) + "}," +
                 R"({"Kind":"facade","Azimuth":)" + std::to_string(i * 71 % 360) + "}," +
                 R"({"Kind":"inner","FacadeName":"Chodba","TempBehind":)" +
                 std::to_string(20 + i % 9) + "}]}";
    }
    // The tests that add members to this text count on its form: the last character closes the
    // document, and the first "rooms" in quotes is the key itself.
    return R"({"format":"dvor35-project","version":1,"rooms":[)" + rooms + "]}";
}

TEST_F(ProjectBatchTest, ThreadCountDoesNotChangeTheOutput) {
    WriteText("many.json", ManyRooms());
    const std::vector<std::vector<std::string>> outputs = {
        {"--format", "json", "--months", "all"},     {"--format", "csv"},
        {"--report", "all", "--months", "3,7"},      {"--report", "months", "--months", "all"},
        {"--report", "building", "--months", "all"},
    };
    // Twenty rooms do not divide evenly among seven threads, so rooms can finish out of turn; the
    // output must still list them as one thread does.
    for (const auto& options : outputs) {
        std::vector<std::string> one = {"--project", "many.json", "--threads", "1"};
        std::vector<std::string> many = {"--project", "many.json", "--threads", "7"};
        one.insert(one.end(), options.begin(), options.end());
        many.insert(many.end(), options.begin(), options.end());
        const Result a = Run(one), b = Run(many);
        ASSERT_EQ(a.status, 0) << a.err;
        // Guards the comparison below, which two empty outputs would pass.
        EXPECT_FALSE(a.out.empty());
        EXPECT_EQ(a.out, b.out) << options[1];
    }
}

// The building's documents, calculated while the project is read, come out the same on any
// number of threads, with the document's own parameters wherever they stand in it; a project
// refused by what follows its rooms writes nothing, with the message of any other run.
TEST_F(ProjectBatchTest, TheBuildingReadsItsRoomsWhereverTheParametersStand) {
    const std::string rooms = ManyRooms();
    // A pollution of 2 in each of the twelve months, unlike that of the configuration file, so it
    // shows in the results whether these parameters were used.
    const std::string parameters =
        R"("parameters":{"Pollution":[2,2,2,2,2,2,2,2,2,2,2,2],"PageLength":65,"Options":3})";
    // Splits the text at the key, so the parameters can be put in front of the rooms in
    // first.json. In after.json the closing brace is cut off, the parameters are added and the
    // brace is put back.
    const std::size_t roomsAt = rooms.find("\"rooms\"");
    WriteText("first.json", rooms.substr(0, roomsAt) + parameters + "," + rooms.substr(roomsAt));
    WriteText("after.json", rooms.substr(0, rooms.size() - 1) + "," + parameters + "}");
    WriteText("none.json", rooms);
    for (const std::string format : {"report", "json", "csv"}) {
        std::vector<std::string> outputs;
        for (const char* file : {"first.json", "after.json"})
            for (const char* threads : {"0", "1", "3"}) {
                // Zero threads stands for all cores, as the usage message of --threads says. The
                // two files and three thread counts give six outputs for each format.
                const Result r = Run({"--project", file, "--report", "building", "--months", "all",
                                      "--format", format, "--threads", threads});
                ASSERT_EQ(r.status, 0) << r.err;
                outputs.push_back(r.out);
            }
        for (const std::string& out : outputs)
            EXPECT_EQ(out, outputs.front()) << format;
        // The configuration's pollution gives another building.
        const Result none = Run({"--project", "none.json", "--report", "building", "--months",
                                 "all", "--format", format});
        // Without this check, a program that ignored the parameters in both places would pass the
        // comparison above.
        EXPECT_NE(none.out, outputs.front()) << format;
    }

    // The rooms of ManyRooms are called R0 to R19, so the variant names a room that does not
    // exist. It stands behind the rooms, so the fault is met after they have been read and perhaps
    // calculated.
    const std::string variant =
        R"("variants":[{"name":"A","changes":[{"rooms":["X"],"kind":"room","set":{"Persons":2}}]}])";
    WriteText("refused.json", rooms.substr(0, rooms.size() - 1) + "," + variant + "}");
    // An existing file as the target: a run that opened it for writing before the whole project
    // was accepted would lose this text.
    WriteText("result.out", "kept");
    const Result refused = Run({"--project", "refused.json", "--report", "building", "--months",
                                "all", "-o", "result.out"});
    // The reference asks for another output of the same project, so equal messages show that the
    // building's way of reading reports faults as the other does.
    const Result reference = Run({"--project", "refused.json", "--format", "json"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("/variants/0"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err, reference.err);
    EXPECT_EQ(refused.out, "");
    const auto kept = TempDir::Read(Path("result.out"));
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "kept");
}

// The building's hours are the rooms' Qcelk added at the clock hours their JSON shows, and
// its months the rooms' own when no sweep is asked for.
TEST_F(ProjectBatchTest, BuildingAddsTheRoomsOfTheirOwnMonths) {
    WriteText("many.json", ManyRooms());
    const json out = json::parse(Run({"--project", "many.json", "--format", "json"}).out);
    // By month, then by clock hour, the sum over the rooms of that month. Hours in which no room
    // of the month operates have no entry.
    std::map<int, std::map<int, double>> added;
    std::map<int, double> designs;
    std::map<int, std::vector<std::map<int, double>>> rooms; // each room's Qcelk by clock hour
    double governing = 0.0;
    for (const json& room : out["rooms"]) {
        ASSERT_EQ(room["months"].size(), 1u);
        const json& r = room["months"][0]["room"];
        const int month = r["month"];
        // hours and Qcelk run in parallel: the load at index i belongs to the clock hour hours[i],
        // not to hour i.
        for (std::size_t i = 0; i < r["hours"].size(); ++i)
            added[month][r["hours"][i].get<int>()] += r["Qcelk"][i].get<double>();
        const double design = r["design_value"];
        designs[month] += design;
        governing += design;
        rooms[month].push_back({});
        for (std::size_t i = 0; i < r["hours"].size(); ++i)
            rooms[month].back()[r["hours"][i].get<int>()] = r["Qcelk"][i].get<double>();
        EXPECT_EQ(room["governing_month"], month);
    }
    // A room's maximum on the building's basis: over the hours some room of the month operates,
    // 0 W at those it does not (its months are one here).
    std::map<int, double> maxima;
    double maximum = 0.0;
    for (const auto& [month, list] : rooms)
        for (const auto& room : list) {
            // Starts below any real load, so a room whose loads are all negative still gives its
            // true largest value and not a zero that came from the start.
            double largest = -1e300;
            // The keys of added[month] are the hours in which at least one of its rooms operates.
            // In month 2, room 1 operates from 2 to 6 and room 13 from 5 to 9, so both are looked
            // at over 2 to 9, and room 1 counts as 0 W at 7, 8 and 9.
            for (const auto& [hour, load] : added[month]) {
                (void)load;
                largest = std::max(largest, room.count(hour) ? room.at(hour) : 0.0);
            }
            maxima[month] += largest;
            maximum += largest;
        }
    const json& b = out["building"];
    ASSERT_EQ(b["months"].size(), added.size());
    double peak = -1e300;
    for (const json& m : b["months"]) {
        const int month = m["month"];
        // A value for each hour of the day whatever the rooms' hours: hour h stands at index h -
        // 1, and an hour without operation must read 0.
        ASSERT_EQ(m["Qcelk"].size(), 24u);
        for (int h = 1; h <= 24; ++h) {
            const double expected = added[month].count(h) ? added[month][h] : 0.0;
            EXPECT_DOUBLE_EQ(m["Qcelk"][static_cast<std::size_t>(h - 1)].get<double>(), expected);
        }
        EXPECT_DOUBLE_EQ(m["sum_of_room_design_loads"].get<double>(), designs[month]);
        EXPECT_DOUBLE_EQ(m["sum_of_room_maxima"].get<double>(), maxima[month]);
        // At any single hour no room is above its own maximum, so their sum cannot be either. The
        // two can be equal, as in a month with one room.
        EXPECT_LE(m["peak_load"].get<double>(), maxima[month]);
        peak = std::max(peak, m["peak_load"].get<double>());
    }
    // The building's peak is the highest of the monthly peaks, the same number printed twice, so
    // it is compared exactly and not within a rounding tolerance.
    EXPECT_EQ(b["peak_load"].get<double>(), peak);
    EXPECT_DOUBLE_EQ(b["sum_of_room_design_loads"].get<double>(), governing);
    EXPECT_DOUBLE_EQ(b["sum_of_room_maxima"].get<double>(), maximum);
    // The peak over the sum of the rooms' maxima, both before the reduction for accumulation.
    EXPECT_DOUBLE_EQ(b["diversity"].get<double>(), peak / maximum);
    // Each room belongs to one month here, so the sum below the fraction takes in the rooms of all
    // months, while the peak is that of a single one.
    EXPECT_LE(b["diversity"].get<double>(), 1.0);
}

TEST_F(ProjectBatchTest, CsvIsOneRowPerRoomMonthAndHour) {
    WriteText("typed.json", kSameRoomProject);
    const Result csv = Run({"--project", "typed.json", "--format", "csv", "--months", "1,7"});
    ASSERT_EQ(csv.status, 0);
    // The room operates from 8 to 18 by default, so the first row after the header is month 1,
    // hour 8.
    EXPECT_TRUE(csv.out.starts_with("room,month,hour,Qor,Qok,Qsk,Qvnitr,Qcelk\nUcebna,1,8,"));
    EXPECT_NE(csv.out.find("\nUcebna,7,18,"), std::string::npos);
    // The header and, for each of the two months, the hours 8 to 18 with both ends counted, which
    // makes 11 rows.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + 11 + 11);

    // The building compares months: without --months it takes the whole year.
    const Result building =
        Run({"--project", "typed.json", "--format", "csv", "--report", "building"});
    EXPECT_TRUE(building.out.starts_with("month,hour,Qcelk\n1,8,"));
    EXPECT_NE(building.out.find("\n12,18,"), std::string::npos);
    // Twelve months of 11 hours each under the header: 133 lines. The month 7 of the room itself
    // does not narrow the sweep.
    EXPECT_EQ(std::count(building.out.begin(), building.out.end(), '\n'), 1 + 12 * 11);
    const Result july = Run(
        {"--project", "typed.json", "--format", "csv", "--report", "building", "--months", "7"});
    EXPECT_TRUE(july.out.starts_with("month,hour,Qcelk\n7,8,"));
    EXPECT_EQ(std::count(july.out.begin(), july.out.end(), '\n'), 1 + 11);
}

TEST_F(ProjectBatchTest, BadProjectIsRefusedAndNothingWritten) {
    WriteText("bad.json",
              R"({"format":"dvor35-project","version":1,"rooms":[{"Colour":1,"Elements":[)"
              R"({"Kind":"facade","Azimuth":400}]}]})");
    const Result r = Run({"--project", "bad.json", "-o", "result.out"});
    EXPECT_EQ(r.status, 2);
    // Both faults are told in one run, not just the first. The path counts rooms and elements from
    // 0 as JSON does, the words in brackets from 1, so /rooms/0/Elements/0 is room 1, element 1.
    EXPECT_EQ(r.err, "/rooms/0/Colour (room 1): unknown field\n"
                     "/rooms/0/Elements/0/Azimuth (room 1, element 1): 400 is outside 0 to 360\n");
    // The output file must not even be created, empty or not, when the project is refused.
    EXPECT_FALSE(std::filesystem::exists(Path("result.out")));

    std::string many = R"({"format":"dvor35-project","version":1,"rooms":[)";
    // Month 0 is one fault in each of 25 rooms.
    for (int i = 0; i < 25; ++i)
        many += std::string(i ? "," : "") + R"({"Month":0,"Elements":[{"Kind":"facade"}]})";
    WriteText("many.json", many + "]}");
    const Result limited = Run({"--project", "many.json"});
    EXPECT_EQ(limited.status, 2);
    // Of the 25 faults 20 are printed, one a line, so a badly broken file does not flood the
    // terminal.
    EXPECT_EQ(std::count(limited.err.begin(), limited.err.end(), '\n'), 20);
}

// An empty project reads, but a run has nothing to calculate in it.
TEST_F(ProjectBatchTest, AProjectWithoutRoomsIsRefusedByTheRun) {
    WriteText("empty.json", R"({"format":"dvor35-project","version":1,"rooms":[]})");
    const Result r = Run({"--project", "empty.json", "--report", "building"});
    EXPECT_EQ(r.status, 2);
    // The message carries the full path, as Run has replaced the short name by it.
    EXPECT_EQ(r.err, Path("empty.json") + ": the project has no rooms\n");
    EXPECT_EQ(r.out, "");
}

TEST_F(ProjectBatchTest, ProjectOptionsOutsideAProjectAreUsageErrors) {
    WriteText("typed.json", kSameRoomProject);
    // These are beginnings of the usage lines, compared with starts_with, so options added further
    // along a line do not disturb the test. A project's line begins with --batch --project, a
    // room's with --batch [--config FILE].
    const std::string room = "pouziti: dvor35 --batch [--config FILE]";
    const std::string project = "pouziti: dvor35 --batch --project FILE.json [--months LIST]";
    const struct {
        std::vector<std::string> args;
        std::string reason;
        std::string usage;
    } cases[] = {
        {{"ROOM.DAT", "--months", "7"}, "--months je jen pro projekt", room},
        {{"ROOM.DAT", "--report", "building"}, "--report building je jen pro projekt", room},
        {{"--project", "typed.json", "ROOM.DAT"},
         "s --project nejsou soubory mistnosti ani prvky",
         project},
        {{"--project", "typed.json", "--months", "13"},
         "--months 13: mesice 1 az 12 jako 7, 4-9, 1,7,9 nebo all",
         project},
        {{"--project", "typed.json", "--to-project"}, "--to-project nejde s --project", project},
        {{"--project", "typed.json", "--format", "pdf"},
         "--format pdf potrebuje -o SOUBOR",
         project},
        {{"--project", "typed.json", "--chart", "months", "--format", "png"},
         "--format png potrebuje -o SOUBOR",
         project},
        {{"--project", "typed.json", "--chart", "building"},
         "--chart potrebuje --format svg|png|pdf",
         project},
        {{"--project", "typed.json", "--chart", "building", "--format", "svg", "--size", "0"},
         "--size 0: sirka x vyska v bodech, kazda od 16 do 10000 (1200x700)",
         project},
        {{"--project", "typed.json", "--explain", "--report", "months"},
         "--explain s --project jen s --report room nebo all, ve formatu report nebo json",
         project},
        {{"--project", "typed.json", "--explain", "--format", "csv"},
         "--explain s --project jen s --report room nebo all, ve formatu report nebo json",
         project},
        {{"--project", "typed.json", "--explain", "--format", "pdf", "-o", "p.pdf"},
         "--explain s --project jen s --report room nebo all, ve formatu report nebo json",
         project},
        {{"--project", "typed.json", "--explain", "--report", "building", "--format", "json"},
         "--explain s --project jen s --report room nebo all, ve formatu report nebo json",
         project},
        {{"--project", "typed.json", "--chart", "room", "--format", "svg", "-o", "c.svg"},
         "--chart room je jen pro mistnost (s projektem months nebo building)",
         project},
        // The thread count and the output file of a project are told with the project's usage.
        {{"--project", "typed.json", "--threads", "-1"},
         "--threads -1: pocet vlaken je cele cislo (0: vsechna jadra)",
         project},
        {{"--project", "typed.json", "--threads", "abc"},
         "--threads abc: pocet vlaken je cele cislo (0: vsechna jadra)",
         project},
        {{"--project", "typed.json", "--threads=1.5"},
         "--threads 1.5: pocet vlaken je cele cislo (0: vsechna jadra)",
         project},
        {{"--project", "typed.json", "-o", ""}, "-o: prazdne jmeno souboru", project},
        {{"--to-project"},
         "chybi vstupni soubor mistnosti ROOM.DAT",
         "pouziti: dvor35 --batch --to-project ROOM.DAT [ITEM ...] [-o FILE]"},
    };
    for (const auto& c : cases) {
        const Result r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.args[0] << " " << c.args[1];
        // The message is two lines, the reason and then the usage. The first line break parts
        // them, and the count below makes sure that nothing follows.
        const std::size_t end = r.err.find('\n');
        EXPECT_EQ(r.err.substr(0, end), c.reason);
        // A project's command line is told the project's usage.
        EXPECT_TRUE(r.err.substr(end + 1).starts_with(c.usage)) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

} // namespace

namespace {

// A room name a spreadsheet would run as a formula is written quoted behind an apostrophe;
// other names as before.
TEST_F(ProjectBatchTest, CsvNamesThatLookLikeFormulasAreQuotedBehindAnApostrophe) {
    const struct {
        // Pasted into the project as it stands, so quotes inside a name are written with the
        // escape of JSON.
        const char* name;     // as JSON text
        // Quotes within a field are doubled: the name =A1,"x" gives "'=A1,""x""". A comma alone
        // brings quotes but no apostrophe, and x=1 stays bare because its equals sign is not at
        // the start.
        const char* field;    // the first CSV field
    } cases[] = {
        {R"x(=cmd|'/c calc'!A1)x", R"x("'=cmd|'/c calc'!A1")x"},
        {"+1+1", R"x("'+1+1")x"},
        {"-2", R"x("'-2")x"},
        {"@SUM(A1)", R"x("'@SUM(A1)")x"},
        {R"x(=A1,\"x\")x", R"x("'=A1,""x""")x"},
        {"a,b", R"x("a,b")x"},
        {"1.05", "1.05"},
        {"x=1", "x=1"},
    };
    for (const auto& c : cases) {
        std::string project = kSameRoomProject;
        const std::string from = "\"RoomName\": \"Ucebna\"";
        // The text searched for must match kSameRoomProject to the space; if it were not found,
        // replace would throw std::out_of_range.
        project.replace(project.find(from), from.size(),
                        std::string("\"RoomName\": \"") + c.name + "\"");
        WriteText("names.json", project);
        const Result r = Run({"--project", "names.json", "--format", "csv"});
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        const std::size_t row = r.out.find('\n') + 1;
        // The comma after the field is compared too, so a longer field that merely begins with the
        // expected text does not pass.
        EXPECT_EQ(r.out.substr(row, std::strlen(c.field) + 1), std::string(c.field) + ",")
            << c.name;
    }
}

// The project's name reaches standard error quoted, and a file that cannot be read says why.
TEST_F(ProjectBatchTest, AProjectThatCannotBeReadIsNamedQuotedWithTheReason) {
    // Nothing writes to this pipe, so an ordinary blocking open for reading would wait without
    // end. The program has to find out what kind of file it is before that.
    ASSERT_EQ(::mkfifo(Path("pipe.json").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(Path("folder.json").c_str(), 0700), 0);
    const struct {
        // Plain paths appear without quotes. The last name holds an escape character and a line
        // break; it must come out quoted with both spelled as \x1b and \n, so it can neither steer
        // the terminal nor split the message into two lines.
        std::string path, message;
    } cases[] = {
        {Path("missing.json"), Path("missing.json") + ": cannot be read: there is no such file\n"},
        {Path("folder.json"), Path("folder.json") + ": cannot be read: it is a directory\n"},
        {Path("pipe.json"), Path("pipe.json") + ": cannot be read: it is not a regular file\n"},
        {"/x/\x1b[2Jx\ny.json",
         "'/x/\\x1b[2Jx\\ny.json': cannot be read: there is no such file\n"},
    };
    for (const auto& c : cases) {
        const Result r = Run({"--project", c.path});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
    }
}

// PDF and PNG bytes never reach a terminal, also not through -o and a name of it.
TEST_F(ProjectBatchTest, PdfAndPngAreRefusedOntoATerminalThroughO) {
    // The test makes a terminal of its own, so it needs none to run in. O_NOCTTY keeps it from
    // becoming the controlling terminal of the test process.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    // A pseudo-terminal's other end can be opened by name once grantpt and unlockpt have been
    // called on the master, in this order.
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    // Copied into a string at once, because ptsname returns a buffer that a later call overwrites.
    const std::string terminal = ::ptsname(master);
    WriteText("p.json", kSameRoomProject);
    for (const auto& [args, message] :
         {std::pair{std::vector<std::string>{"--project", "p.json", "--format", "pdf"},
                    "PDF NEJDE NA TERMINAL: -o " + terminal + "\n"},
          std::pair{std::vector<std::string>{"--project", "p.json", "--chart", "building",
                                             "--format", "png"},
                    "PNG NEJDE NA TERMINAL: -o " + terminal + "\n"},
          std::pair{std::vector<std::string>{"--format", "pdf", "ROOM.DAT"},
                    "PDF NEJDE NA TERMINAL: -o " + terminal + "\n"}}) {
        std::vector<std::string> words = args;
        // The terminal's name has none of the endings that Run replaces, so it reaches the command
        // line unchanged.
        words.insert(words.end(), {"-o", terminal});
        const Result r = Run(words);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, message);
    }
    // Nothing reached the terminal.
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    char byte = 0;
    // With O_NONBLOCK set the read returns at once instead of waiting. Zero and -1 both mean that
    // no byte had arrived; a value of 1 would be a byte written to the terminal.
    EXPECT_LE(::read(master, &byte, 1), 0);
    ::close(master);
    // SVG is text, and goes there as before.
}

// A printer that answers as the test needs, for the paths a real spooler seldom takes.
class ScriptedPrinter : public Printer {
  public:
    // The defaults describe a printer that is ready and takes the job, so a test sets just what it
    // wants to go wrong.
    std::uint8_t status = PrinterStatusCode::Ready;
    NoDestinationCause cause = NoDestinationCause::NotChosen;
    SpoolResult spool{true, {}, false, false};
    bool throwsOutOfMemory = false;

    std::uint8_t Status() override {
        // Thrown from inside the run, at the point where it asks for the printer's state, so the
        // exception has to travel up through the run's own code as a real shortage would.
        if (throwsOutOfMemory) throw std::bad_alloc();
        return status;
    }
    NoDestinationCause WhyNoDestination(std::string* named) override {
        // The pointer may be null, so it is checked first. The name given here appears in the
        // message for an unknown destination.
        if (named != nullptr) *named = "nope";
        return cause;
    }
    SpoolResult Spool(std::string_view) override { return spool; }
};

// Does not go through Run, so nothing is replaced in the names and callers pass full paths. The
// argument list points into room and config, which outlive the call.
Result RunPrinting(ScriptedPrinter& printer, const std::string& room, const std::string& config) {
    std::vector<const char*> argv{"dvor35", "--batch", "--config", config.c_str(), "--print",
                                  room.c_str()};
    std::ostringstream err;
    // Descriptor 1 is the test's own standard output, which is not captured, so the result's out
    // is left empty.
    BatchIo io{1, err};
    io.printer = &printer;
    const int status = RunBatchCommandLine(static_cast<int>(argv.size()), argv.data(), io);
    return {status, "", err.str()};
}

TEST_F(ProjectBatchTest, PrintingFaultsAreFailuresWithTheirCause) {
    // While the state is Ready, the spool result decides the outcome; with NoDestination the cause
    // picks the message, and the spool result is left at its empty value.
    const struct {
        std::uint8_t status;
        NoDestinationCause cause;
        SpoolResult spool;
        int exit;
        std::string message;
    } cases[] = {
        {PrinterStatusCode::Ready, {}, {true, {}, false, false}, 0, ""},
        // Taken but never confirmed: it may not have been printed.
        {PrinterStatusCode::Ready, {}, {false, "lp: time limit reached", true, false}, 1,
         "TISK ODESLAN, NEPOTVRZEN: uloha mozna nebyla vytistena\n"},
        {PrinterStatusCode::NoDestination, NoDestinationCause::NotChosen, {}, 1,
         "NENI NASTAVENA ZADNA TISKARNA\n"},
        {PrinterStatusCode::NoDestination, NoDestinationCause::NoServer, {}, 1,
         "TISKOVY SERVER (CUPS) NEBEZI\n"},
        {PrinterStatusCode::NoDestination, NoDestinationCause::UnknownDestination, {}, 1,
         "TISKARNA NEEXISTUJE: nope\n"},
    };
    for (const auto& c : cases) {
        ScriptedPrinter printer;
        printer.status = c.status;
        printer.cause = c.cause;
        printer.spool = c.spool;
        const Result r = RunPrinting(printer, Path("ROOM.DAT"), Path("DEFAULTS.CFG"));
        EXPECT_EQ(r.status, c.exit) << c.message;
        // The message must match in full, so the spooler's own words, such as "lp: time limit
        // reached", are not passed on in the unconfirmed case.
        EXPECT_EQ(r.err, c.message);
    }
}

// Out of memory anywhere in a run is one message and exit 1, not an abort.
TEST_F(ProjectBatchTest, OutOfMemoryIsAMessageAndExitOne) {
    ScriptedPrinter printer;
    printer.throwsOutOfMemory = true;
    const Result r = RunPrinting(printer, Path("ROOM.DAT"), Path("DEFAULTS.CFG"));
    // Exit 1 and a message show that the exception was caught within RunBatchCommandLine;
    // otherwise it would have left the call and failed the test.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "NEDOSTATEK PAMETI: vypocet nelze dokoncit (out of memory)\n");
}

} // namespace
// The schedule's rows are the rooms' values of the JSON form: the governing month's maximum
// and design load with their hours.
TEST_F(ProjectBatchTest, ScheduleCsvGivesEachRoomsGoverningValuesThenTheTotalsAndTheBuilding) {
    WriteText("many.json", ManyRooms());
    const Result csv = Run(
        {"--project", "many.json", "--months", "6-8", "--format", "csv", "--report", "schedule"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The same months as the CSV run, since the governing month depends on which months are
    // compared.
    const json out =
        json::parse(Run({"--project", "many.json", "--months", "6-8", "--format", "json"}).out);
    std::istringstream lines(csv.out);
    std::string line;
    double maxima = 0.0, designs = 0.0; // W, the rooms' columns added
    std::getline(lines, line);
    EXPECT_EQ(line, "room,floor_area,governing_month,max_load,max_hour,design_load,design_hour,"
                    "load_per_area");
    for (const json& room : out["rooms"]) {
        ASSERT_TRUE(std::getline(lines, line));
        const int governing = room["governing_month"];
        // The sweep begins in June, so June is at index 0 and a governing month of 7 is found at
        // index 1. Changing the range in the two runs means changing this 6 as well.
        const json& r = room["months"][static_cast<std::size_t>(governing - 6)]["room"];
        const double design = r["design_value"];
        const int designHour = r["design_value_hour"];
        // The empty fields are the floor area and the load per area, which these rooms do not
        // have. Loads have three decimals, months and hours are whole numbers.
        EXPECT_EQ(line, room["name"].get<std::string>() + ",," + std::to_string(governing) + "," +
                            FixedText(r["max_load"].get<double>(), 3) + "," +
                            std::to_string(r["max_hour"].get<int>()) + "," + FixedText(design, 3) +
                            "," + std::to_string(designHour) + ",");
        // The full values are added and rounded once at the end, so the total can differ in the
        // last digit from the sum of the printed rows.
        maxima += r["max_load"].get<double>();
        designs += design;
    }
    // The columns' sums (no floor areas in these rooms), then the building's coincident peak.
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "celkem,,," + FixedText(maxima, 3) + ",," + FixedText(designs, 3) + ",,");
    ASSERT_TRUE(std::getline(lines, line));
    const json& b = out["building"];
    // The building has a peak month, load and hour, and its design columns stay empty. The peak is
    // a coincident one, so it may be lower than the sum of the maxima in the row above.
    EXPECT_EQ(line, "budova,," + std::to_string(b["peak_month"].get<int>()) + "," +
                        FixedText(b["peak_load"].get<double>(), 3) + "," +
                        std::to_string(b["peak_hour"].get<int>()) + ",,,");
    EXPECT_FALSE(std::getline(lines, line));
}

// "--csv cs" gives the same table for a spreadsheet in the Czech locale: the byte order mark,
// the Czech headers with their units, and each row the plain one with ';' between the fields
// and a decimal comma (the rooms' names have none to change); without --format csv it is
// refused.
TEST_F(ProjectBatchTest, CzechCsvIsThePlainTableInTheCzechLocalesForm) {
    WriteText("many.json", ManyRooms());
    const std::vector<std::string> schedule = {"--project", "many.json", "--format",
                                               "csv",       "--report",  "schedule"};
    const Result plain = Run(schedule);
    std::vector<std::string> czech = schedule;
    czech.insert(czech.end(), {"--csv", "cs"});
    const Result cs = Run(czech);
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(cs.status, 0) << cs.err;
    ASSERT_TRUE(cs.out.starts_with("\xEF\xBB\xBFMistnost;Plocha podlahy [m2];Rozhodujici mesic;"
                                   "Max. zatez [W];Hodina max. [h];Zatez pro dimenzovani [W];"
                                   "Hodina dimenzovani [h];Zatez na plochu [W/m2]\n"))
        << cs.out;
    // The three bytes skipped are the byte order mark. Both header lines are then read and
    // dropped, as the Czech one has been checked above.
    std::istringstream plainLines(plain.out), csLines(cs.out.substr(3));
    std::string p, c;
    std::getline(plainLines, p);
    std::getline(csLines, c);
    std::size_t rows = 0;
    while (std::getline(plainLines, p)) {
        ASSERT_TRUE(std::getline(csLines, c));
        std::string expected = p;
        // Both changes are made in one pass over the characters. Doing the decimal points first
        // and the commas after would turn the new decimal commas into semicolons: "R0,,7,12.500"
        // must give "R0;;7;12,500".
        for (char& ch : expected)
            ch = ch == ',' ? ';' : ch == '.' ? ',' : ch;
        EXPECT_EQ(c, expected);
        ++rows;
    }
    // The Czech table must not have rows beyond those of the plain one.
    EXPECT_FALSE(std::getline(csLines, c));
    // Makes sure the loop compared something, as a table of headers alone would pass it.
    EXPECT_GE(rows, 3u); // the rooms, the totals and the building
    const Result refused = Run({"--project", "many.json", "--format", "json", "--csv", "cs"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(refused.err.starts_with("--csv cs potrebuje --format csv")) << refused.err;
}

TEST_F(ProjectBatchTest, ScheduleAndProjectReportAskForTheirFormat) {
    WriteText("many.json", ManyRooms());
    // The schedule is refused both with no format named and with JSON, the project report is
    // refused as CSV, and a room file takes neither the schedule nor an author. Each case ends
    // with 2 and leaves standard output empty.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--project", "many.json", "--report", "schedule"},
          {"--project", "many.json", "--report", "schedule", "--format", "json"},
          {"--project", "many.json", "--report", "project", "--format", "csv"},
          {"ROOM.DAT", "--report", "schedule", "--format", "csv"},
          {"ROOM.DAT", "--author", "X"}}) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << args[2];
        EXPECT_EQ(r.out, "");
    }
}
