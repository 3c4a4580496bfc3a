// The project's outdoor air, moisture and systems of rooms: read, checked and written back.
#include "files/FaultMessages.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dvor;

namespace {

// A document of rooms named as given, each with one facade; `top` goes before the rooms,
// `after` after them.
std::string Document(const std::vector<std::string>& rooms, const std::string& top = "",
                     const std::string& after = "", const std::string& roomMembers = "") {
    // The extra parts are pasted in as they are, so the caller supplies the commas: `top` and
    // `roomMembers` end with one, `after` begins with one. The same `roomMembers` go into every
    // room, and names are not escaped. Document({"1.01"}) gives a single room with RoomName and
    // Elements and no air fields.
    std::string out = R"({"format":"dvor35-project","version":1,)" + top + R"("rooms":[)";
    for (std::size_t i = 0; i < rooms.size(); ++i)
        out += (i > 0 ? "," : "") + std::string(R"({"RoomName":")") + rooms[i] + "\"," +
               roomMembers + R"("Elements":[{"Kind":"facade"}]})";
    return out + "]" + after + "}";
}

// A project without air fields must load with defaults, and writing it must not add those fields.
TEST(ProjectAir, AnOldProjectTakesTheDefaultsAndIsWrittenAsBefore) {
    const std::string bytes = Document({"1.01"});
    const ProjectReadResult r = ParseProject(bytes);
    ASSERT_TRUE(r.project);
    const TAirData& air = r.project->Rooms[0].Air;
    EXPECT_EQ(air.OutdoorAirPerPerson, 50.0);
    EXPECT_EQ(air.OutdoorAirPerArea, 0.0);
    EXPECT_EQ(air.OutdoorAirMin, 0.0);
    EXPECT_EQ(air.Infiltration, 0.0);
    EXPECT_EQ(air.IndoorRH, 50.0);
    EXPECT_EQ(air.LatentPerPerson, 45.0);
    EXPECT_EQ(air.MoistureLoad, 0.0);
    EXPECT_EQ(r.project->AirParameters.OutdoorMoisture, 10.0);
    EXPECT_EQ(r.project->AirParameters.SupplyTempDifference, 8.0);
    EXPECT_TRUE(r.project->Systems.empty());
    const std::string written = ProjectJson(*r.project);
    // These are searched for as plain substrings, so OutdoorAir covers the three outdoor air keys
    // of a room and SupplyTemp covers SupplyTempDifference.
    for (const char* key : {"OutdoorAir", "Infiltration", "IndoorRH", "LatentPerPerson",
                            "MoistureLoad", "OutdoorMoisture", "SupplyTemp", "systems"})
        EXPECT_EQ(written.find(key), std::string::npos) << key;
}

TEST(ProjectAir, TheAirAndTheSystemsReadBackEqual) {
    const std::string bytes = Document(
        {"1.01", "1.02", "1.03"}, R"("parameters":{"OutdoorMoisture":11.2,"SupplyTempDifference":6},)",
        R"(,"systems":[{"name":"VZT 1","rooms":["1.02","1.01"]},{"name":"VZT 2","rooms":"*"}])",
        R"("OutdoorAirPerPerson":36,"OutdoorAirPerArea":1.5,"OutdoorAirMin":40,)"
        R"("Infiltration":12.5,"IndoorRH":55,"LatentPerPerson":60,"MoistureLoad":120,)");
    const ProjectReadResult r = ParseProject(bytes);
    // The streamed text is evaluated only when the assertion fails, so front() is not called on
    // the empty fault list of a good read.
    ASSERT_TRUE(r.project) << FaultText(r.faults.front());
    const Project& p = *r.project;
    // The air alone leaves the calculation parameters to the configuration.
    EXPECT_FALSE(p.Parameters);
    // 11.2 is not exact in binary and is compared after the same rounding to Real6. Values such as
    // 6, 1.5 and 12.5 are exact.
    EXPECT_EQ(p.AirParameters.OutdoorMoisture, Real6(11.2));
    EXPECT_EQ(p.AirParameters.SupplyTempDifference, 6.0);
    EXPECT_EQ(p.Rooms[2].Air.OutdoorAirPerPerson, 36.0);
    EXPECT_EQ(p.Rooms[2].Air.OutdoorAirPerArea, 1.5);
    EXPECT_EQ(p.Rooms[2].Air.Infiltration, 12.5);
    EXPECT_EQ(p.Rooms[2].Air.MoistureLoad, 120.0);
    ASSERT_EQ(p.Systems.size(), 2u);
    // The rooms keep the order of the file, 1.02 before 1.01.
    EXPECT_EQ(p.Systems[0], (AirSystem{"VZT 1", false, {"1.02", "1.01"}}));
    // The "*" is held as a flag with an empty room list, not expanded to the one room left over,
    // 1.03.
    EXPECT_EQ(p.Systems[1], (AirSystem{"VZT 2", true, {}}));

    const ProjectReadResult again = ParseProject(ProjectJson(p));
    ASSERT_TRUE(again.project) << FaultText(again.faults.front());
    // Compares the second writing with the first, not with the input bytes, whose layout the
    // writer need not reproduce. The field checks below guard against a value lost in both
    // writings.
    EXPECT_EQ(ProjectJson(*again.project), ProjectJson(p));
    EXPECT_EQ(again.project->Systems, p.Systems);
    EXPECT_EQ(again.project->Rooms[1].Air.LatentPerPerson, 60.0);
    EXPECT_EQ(again.project->AirParameters.OutdoorMoisture, Real6(11.2));
}

TEST(ProjectAir, BadAirAndSystemsAreToldWithTheirPointers) {
    const std::vector<std::string> rooms{"1.01", "1.02"};
    // Each text is the pointer to the faulty place, with indexes from 0, followed by the reason.
    // When two entries clash, the later one is reported: room 1.01 in systems A and B gives
    // /systems/1/rooms/0. IndoorRH 101 is put into both rooms, and the fault of room 0 comes
    // first.
    const struct {
        std::string bytes;
        std::string fault;
    } cases[] = {
        {Document(rooms, R"("parameters":{"SupplyTempDifference":0},)"),
         "/parameters/SupplyTempDifference: 0 is outside 1 to 20"},
        {Document(rooms, "", "", R"("IndoorRH":101,)"),
         "/rooms/0/IndoorRH (room \"1.01\"): 101 is outside 0 to 100"},
        {Document(rooms, "", R"(,"systems":{})"), "/systems: an array expected"},
        {Document(rooms, "", R"(,"systems":[{"name":"A","rooms":["1.01","1.09"]}])"),
         "/systems/0/rooms/1: no room \"1.09\" in the project"},
        {Document(rooms, "", R"(,"systems":[{"name":"A","rooms":["1.01"]},{"name":"B","rooms":["1.01"]}])"),
         "/systems/1/rooms/0: \"1.01\" is in system \"A\" already"},
        {Document(rooms, "", R"(,"systems":[{"name":"A","rooms":["1.01","1.01"]}])"),
         "/systems/0/rooms/1: \"1.01\" named twice"},
        {Document(rooms, "", R"(,"systems":[{"name":"A","rooms":[]},{"name":"A","rooms":[]}])"),
         "/systems/1/name: the name of an earlier system"},
        {Document(rooms, "", R"(,"systems":[{"name":"A","rooms":"*"},{"name":"B","rooms":"*"}])"),
         "/systems/1/rooms: an earlier system takes the other rooms (\"*\")"},
        {Document(rooms, "", R"(,"systems":[{"name":"ostatni","rooms":[]}])"),
         "/systems/0/name: the name of the rooms in no system"},
        {Document(rooms, "", R"(,"systems":[{"rooms":[],"unit":1}])"),
         "/systems/0/unit: unknown field"},
        {Document(rooms, "", R"(,"systems":[{"name":"A","rooms":7}])"),
         "/systems/0/rooms: \"*\" or an array of room names expected"},
    };
    for (const auto& c : cases) {
        const ProjectReadResult r = ParseProject(c.bytes);
        // One fault is enough to withhold the whole project, even when the rooms themselves are in
        // order.
        EXPECT_FALSE(r.project) << c.fault;
        // This has to stop the test on an empty list, because front() below needs at least one
        // fault.
        ASSERT_FALSE(r.faults.empty()) << c.fault;
        EXPECT_EQ(FaultText(r.faults.front()), c.fault);
    }
}

} // namespace
