// A project's rooms explained: each room's chain at the design hour of its governing month is
// the chain the room's own files give at that month and hour, its total is the room's design
// value, and the outdoor air's part of it is the air report's.
#include "batch/Batch.h"

#include "files/Configuration.h"
#include "files/InputFile.h"
#include "model/Input.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace dvor;
using nlohmann::json;

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// A classroom of July with mass and persons at midday, a south facade and an inner wall.
Input Classroom(int month) {
    Input in;
    in.Job.JobName = "Skola";
    in.Room.RoomName = "Ucebna";
    in.Room.Month = month;
    in.Room.SurroundMass = 8000.0;
    in.Room.Overshoot = 2;
    in.Facade.FacadeName = "Jih";
    in.Loads.Persons = 2.0;
    in.Loads.PersonsFrom = 10;
    in.Loads.PersonsTo = 12;
    in.Loads.LightPower = 400.0;
    return in;
}

// An office of April without mass, open till the evening: a west facade, four persons all day.
Input Office(int month) {
    Input in;
    in.Job.JobName = "Skola";
    in.Room.RoomName = "Kabinet";
    in.Room.Month = month;
    in.Room.OperFrom = 7;
    in.Room.OperTo = 20;
    in.Room.SurroundMass = 0.0;
    in.Facade.FacadeName = "Zapad";
    in.Facade.Azimuth = 270.0;
    in.Window.WindowCount = 3;
    in.Loads.Persons = 4.0;
    in.Loads.PersonsFrom = 7;
    in.Loads.PersonsTo = 20;
    return in;
}

// A facade file: east, two windows, no wall.
Input EastFile() {
    Input in;
    in.Facade.FacadeName = "Vychod";
    in.Facade.Azimuth = 90.0;
    in.Window.WindowCount = 2;
    in.Wall.Thickness = 0.0;
    return in;
}

class ProjectExplainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteInput("EAST.DAT", EastFile());
        const auto config = EncodeParameters(TParameters{});
        TempDir::Write(Path("DEFAULTS.CFG"), {config.begin(), config.end()});
    }

    std::string Path(const std::string& name) const { return dir_.File(name); }

    void WriteInput(const std::string& name, const Input& input) const {
        const auto bytes = TInputFileRecord::FromInput(input).Encode();
        TempDir::Write(Path(name), {bytes.begin(), bytes.end()});
    }
    void WriteText(const std::string& name, const std::string& text) const {
        TempDir::Write(Path(name), {text.begin(), text.end()});
    }

    // File names ending in .DAT or .json are taken in the test's directory.
    Result Run(std::vector<std::string> args) const {
        for (std::string& a : args)
            if (a.ends_with(".DAT") || a.ends_with(".json")) a = Path(a);
        args.insert(args.begin(), {"dvor35", "--batch", "--config", Path("DEFAULTS.CFG")});
        std::vector<const char*> argv;
        for (const std::string& a : args)
            argv.push_back(a.c_str());
        const std::string outPath = Path("stdout");
        const int fd = ::open(outPath.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        std::ostringstream err;
        const int status =
            RunBatchCommandLine(static_cast<int>(argv.size()), argv.data(), BatchIo{fd, err});
        ::close(fd);
        const auto bytes = TempDir::Read(outPath);
        return {status, std::string(bytes.begin(), bytes.end()), err.str()};
    }

    // The files of the room for the month, as ROOM.DAT and the line's items after it.
    std::vector<std::string> RoomFiles(const std::string& room, int month) const {
        if (room == "Ucebna") {
            WriteInput("UCEBNA.DAT", Classroom(month));
            return {"UCEBNA.DAT", "EAST.DAT", "--inner", "1.5,30,4,2.5"};
        }
        WriteInput("KABINET.DAT", Office(month));
        return {"KABINET.DAT"};
    }

    // The two rooms' files written as one project; the office with air inputs of its own when
    // asked.
    void WriteProject(bool officeAir) {
        std::vector<json> rooms;
        for (const std::string room : {"Ucebna", "Kabinet"}) {
            std::vector<std::string> line = {"--to-project"};
            for (const std::string& item : RoomFiles(room, room == "Ucebna" ? 7 : 4))
                line.push_back(item);
            line.insert(line.end(), {"-o", "one.json"});
            const Result r = Run(line);
            ASSERT_EQ(r.status, 0) << r.err;
            const auto bytes = TempDir::Read(Path("one.json"));
            rooms.push_back(json::parse(bytes.begin(), bytes.end()).at("rooms").at(0));
        }
        if (officeAir) {
            rooms[1]["OutdoorAirPerPerson"] = 30;
            rooms[1]["Infiltration"] = 20;
            rooms[1]["LatentPerPerson"] = 60;
        }
        json project = {{"format", "dvor35-project"}, {"version", 1}, {"rooms", rooms}};
        WriteText("two.json", project.dump());
    }

    TempDir dir_;
};

// The method's total of the chain: the hour's total with the radiation cut where the
// accumulation cuts it, else the room's sum.
double ChainTotal(const json& hour) {
    if (hour.contains("design_value")) return hour.at("design_value").at("Qcelk_cut");
    return hour.at("sum").at("Qcelk");
}

const json& MonthObject(const json& room, int month) {
    for (const json& m : room.at("months"))
        if (m.at("month") == month) return m;
    ADD_FAILURE() << "no month " << month;
    return room;
}

// The hour object of a room's own explanation at a clock hour.
json HourOf(const json& explain, int hour) {
    for (const json& h : explain)
        if (h.at("hour") == hour) return h;
    ADD_FAILURE() << "no hour " << hour;
    return {};
}

// Each room of the project, swept over the year, is explained at its governing month's design
// hour; the chain is the one its files give for that month at that hour, member by member and
// to the last bit, and its total is the room's design value.
TEST_F(ProjectExplainTest, EachRoomsChainIsItsOwnAtTheGoverningDesignHour) {
    WriteProject(false);
    const Result project =
        Run({"--project", "two.json", "--months", "all", "--format", "json", "--explain"});
    ASSERT_EQ(project.status, 0) << project.err;
    const json doc = json::parse(project.out);
    ASSERT_EQ(doc.at("rooms").size(), 2u);
    for (const json& room : doc.at("rooms")) {
        const std::string name = room.at("name");
        SCOPED_TRACE(name);
        const int month = room.at("governing_month");
        const json& explain = room.at("explain");
        const json& designed = MonthObject(room, month).at("room");
        EXPECT_EQ(explain.at("month"), month);
        EXPECT_EQ(explain.at("hour"), designed.at("design_value_hour"));
        EXPECT_EQ(ChainTotal(explain), designed.at("design_value").get<double>());
        // The month objects stay as they are without --explain.
        EXPECT_FALSE(designed.contains("explain"));

        std::vector<std::string> line = {"--format", "json", "--explain"};
        for (const std::string& item : RoomFiles(name, month))
            line.push_back(item);
        const Result own = Run(line);
        ASSERT_EQ(own.status, 0) << own.err;
        json expected = HourOf(json::parse(own.out).at("room").at("explain"), explain.at("hour"));
        json got = explain;
        got.erase("month");
        EXPECT_EQ(got, expected);
        // The outdoor air's chain follows the method's.
        for (const char* group : {"air_states", "air_flows", "air_parts"})
            EXPECT_TRUE(got.contains(group)) << group;
    }
}

// A room's air inputs of its own: the flows at the design hour are the inputs times the
// persons present, and the outdoor air's parts are those the air report gives at that hour.
TEST_F(ProjectExplainTest, TheAirChainIsTheRoomsAirAtThatHour) {
    WriteProject(true);
    const Result explained = Run({"--project", "two.json", "--format", "json", "--explain"});
    ASSERT_EQ(explained.status, 0) << explained.err;
    const Result air = Run({"--project", "two.json", "--format", "json", "--report", "air"});
    ASSERT_EQ(air.status, 0) << air.err;
    const json office = json::parse(explained.out).at("rooms").at(1);
    const json& x = office.at("explain");
    // 4 persons x 30 m3/h; the leak as typed; 4 persons x 60 W.
    EXPECT_EQ(x.at("air_flows").at("persons"), 4.0);
    EXPECT_DOUBLE_EQ(x.at("air_flows").at("outdoor_air_flow").get<double>(), 120.0);
    EXPECT_DOUBLE_EQ(x.at("air_flows").at("infiltration_flow").get<double>(), 20.0);
    EXPECT_DOUBLE_EQ(x.at("air_parts").at("persons_latent").get<double>(), 240.0);
    // The method's load of the air chain is the design value at its hour.
    EXPECT_EQ(x.at("air_parts").at("method_load"), ChainTotal(x));

    const json airDoc = json::parse(air.out);
    const json& month = airDoc.at("rooms").at(1).at("months").at(0);
    ASSERT_EQ(month.at("month"), x.at("month"));
    const std::vector<int> hours = month.at("hours");
    std::size_t at = 0;
    while (at < hours.size() && hours[at] != x.at("hour"))
        ++at;
    ASSERT_LT(at, hours.size());
    for (const char* key :
         {"outdoor_air_sensible", "outdoor_air_latent", "room_sensible", "room_latent"})
        EXPECT_EQ(x.at("air_parts").at(key), month.at(key).at(at)) << key;
}

// The lines of a section of a report without its pages' starts (the form feed and the page's
// number, two job lines, the rule, the section's heading, its subject and the rule), each
// without the report's margin and indent.
std::vector<std::string> ChainLines(const std::string& section) {
    std::vector<std::string> lines;
    int furniture = 0;
    for (std::size_t at = 0; at < section.size();) {
        std::size_t end = section.find("\r\n", at);
        if (end == std::string::npos) end = section.size();
        const std::string line = section.substr(at, end - at);
        at = end + 2;
        if (!line.empty() && line[0] == '\f') furniture = 7;
        if (furniture > 0) {
            --furniture;
            continue;
        }
        lines.push_back(line.substr(std::min(line.find_first_not_of(' '), line.size())));
    }
    return lines;
}

// The report of a project's room is the report of its files, then its section "ROZBOR
// VYPOCTU" with the block of the design hour alone, the same block the files' explanation
// shows for that hour.
TEST_F(ProjectExplainTest, TheReportFollowsTheRoomReportWithTheDesignHoursBlock) {
    WriteProject(false);
    const Result project = Run({"--project", "two.json", "--explain"});
    ASSERT_EQ(project.status, 0) << project.err;
    const Result plainProject = Run({"--project", "two.json", "--format", "json"});
    ASSERT_EQ(plainProject.status, 0) << plainProject.err;
    const json doc = json::parse(plainProject.out);

    // Each room's plain report without its closing form feed, as its files give it.
    std::vector<std::string> bodies, owns;
    for (const std::string name : {"Ucebna", "Kabinet"}) {
        const int month = name == "Ucebna" ? 7 : 4;
        const Result plain = Run(RoomFiles(name, month));
        ASSERT_EQ(plain.status, 0) << plain.err;
        bodies.push_back(plain.out.substr(0, plain.out.size() - 1));
        std::vector<std::string> line = {"--explain"};
        for (const std::string& item : RoomFiles(name, month))
            line.push_back(item);
        const Result own = Run(line);
        ASSERT_EQ(own.status, 0) << own.err;
        ASSERT_EQ(own.out.compare(0, bodies.back().size(), bodies.back()), 0);
        owns.push_back(own.out.substr(bodies.back().size()));
    }
    ASSERT_EQ(project.out.compare(0, bodies[0].size(), bodies[0]), 0);
    const std::size_t second = project.out.find(bodies[1], bodies[0].size());
    ASSERT_NE(second, std::string::npos);
    const std::vector<std::string> sections = {
        project.out.substr(bodies[0].size(), second - bodies[0].size()),
        project.out.substr(second + bodies[1].size())};

    for (std::size_t r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        const int hour =
            doc.at("rooms").at(r).at("months").at(0).at("room").at("design_value_hour");
        // On pages of its own after the room report's.
        ASSERT_FALSE(sections[r].empty());
        EXPECT_EQ(sections[r].front(), '\f');
        EXPECT_NE(sections[r].find("ROZBOR VYPOCTU"), std::string::npos);
        const std::vector<std::string> ours = ChainLines(sections[r]);
        const std::vector<std::string> all = ChainLines(owns[r]);
        const std::string title = "Rozbor hodiny " + std::to_string(hour);
        const auto at = std::find(all.begin(), all.end(), title);
        ASSERT_NE(at, all.end());
        auto next = std::find_if(at + 1, all.end(), [](const std::string& line) {
            return line.starts_with("Rozbor hodiny ");
        });
        if (next != all.end()) --next; // the blank line before the next block
        const std::vector<std::string> block(at - 1, next);
        EXPECT_EQ(ours, block);
        EXPECT_NE(std::find(ours.begin(), ours.end(), "Stav vzduchu"), ours.end());
        EXPECT_EQ(std::count_if(
                      ours.begin(), ours.end(),
                      [](const std::string& line) { return line.starts_with("Rozbor hodiny "); }),
                  1);
    }
}

// Over a sweep the section goes in after the room report of the governing month; the rest is
// the plain output byte for byte.
TEST_F(ProjectExplainTest, InASweepTheSectionFollowsTheGoverningMonthsReport) {
    WriteProject(false);
    const std::vector<std::string> sweep = {"--project", "two.json", "--months", "4,7,8"};
    std::vector<std::string> line = sweep;
    line.insert(line.end(), {"--format", "json"});
    const Result months = Run(line);
    ASSERT_EQ(months.status, 0) << months.err;
    const Result plain = Run(sweep);
    ASSERT_EQ(plain.status, 0) << plain.err;
    line = sweep;
    line.push_back("--explain");
    const Result explained = Run(line);
    ASSERT_EQ(explained.status, 0) << explained.err;

    // Where each room's governing month's report ends in the plain output.
    std::vector<std::size_t> ends;
    std::vector<int> hours;
    std::size_t from = 0;
    const json doc = json::parse(months.out);
    for (const json& room : doc.at("rooms")) {
        const int month = room.at("governing_month");
        hours.push_back(MonthObject(room, month).at("room").at("design_value_hour"));
        const Result files = Run(RoomFiles(room.at("name").get<std::string>(), month));
        ASSERT_EQ(files.status, 0) << files.err;
        const std::string body = files.out.substr(0, files.out.size() - 1);
        const std::size_t at = plain.out.find(body, from);
        ASSERT_NE(at, std::string::npos) << room.at("name");
        from = at + body.size();
        ends.push_back(from);
    }
    ends.push_back(plain.out.size());
    // The explained output: the plain one's parts with a section after each of those ends.
    std::size_t at = 0;
    std::size_t plainAt = 0;
    for (std::size_t r = 0; r < 2; ++r) {
        const std::string before = plain.out.substr(plainAt, ends[r] - plainAt);
        ASSERT_EQ(explained.out.compare(at, before.size(), before), 0) << r;
        at += before.size();
        const std::string after = plain.out.substr(ends[r], ends[r + 1] - ends[r]);
        const std::size_t next =
            r == 0 ? explained.out.find(after, at) : explained.out.size() - after.size();
        ASSERT_NE(next, std::string::npos);
        ASSERT_EQ(explained.out.compare(next, after.size(), after), 0) << r;
        const std::vector<std::string> section = ChainLines(explained.out.substr(at, next - at));
        ASSERT_GE(section.size(), 3u);
        EXPECT_EQ(section[1], "Rozbor hodiny " + std::to_string(hours[r])) << r;
        at = next;
        plainAt = ends[r];
    }
}

} // namespace
