/*
 * Feeds small project documents to ParseProject and checks how their variants are accepted,
 * refused or written back. WithVariants supplies two rooms around a given variants text, and
 * tables of cases pair such a text with the first fault expected. Other tests build the whole
 * document themselves, to repeat a room's name or to put the variants before the rooms. A refused
 * document gives no project and a list of faults, of which the tests mostly compare the first, so
 * the order in which faults are found matters here.
 */
#include "files/ProjectVariants.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

std::string WithVariants(const std::string& variants) {
    return R"({"format":"dvor35-project","version":1,"rooms":[
      {"RoomName":"1.01","LightPower":200,"Elements":[
        {"Kind":"facade","FacadeName":"Jih","Azimuth":180},
        {"Kind":"facade","FacadeName":"Vychod","Azimuth":90,"WindowCount":0},
        {"Kind":"inner","FacadeName":"Chodba"}]},
      {"RoomName":"1.02","Elements":[{"Kind":"facade","FacadeName":"Sever","Azimuth":0}]}],
      "variants":)" +
           variants + "}";
}

struct FaultCase {
    // The value of the "variants" member as JSON text.
    const char* variants;
    // Compared whole with the first fault. The test of window areas also uses an empty text here,
    // for a document that must be read.
    const char* fault;
};

// Every fault names its place by its JSON pointer, as the project's other faults do.
TEST(ProjectVariants, FaultsNameTheirPointer) {
    // Pointers count from 0 but element numbers from 1, so elements [1,3] fails at /elements/1,
    // where number 3 is the inner wall. A fault that depends on a room's own values or elements
    // ends with the room's name: scaling ShadingCoef by 2 gives 1.2 from the default 0.6, while
    // setting 1.5 is wrong for whichever room and names none. Element 2 is a facade in room 1.01,
    // so with all rooms chosen the fault falls on room 1.02, which has one element. With elements
    // [2] and azimuth 170 to 190 both conditions must hold, and element 2 faces 90, so nothing is
    // selected.
    const FaultCase cases[] = {
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","azimuth":[200,260],
            "set":{"ShadingCoef":0.3}}]}])",
         "/variants/0/changes/0: selects nothing"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"inner","set":{"TempBehind":30}}]},
            {"name":"B","changes":[{"rooms":["1.02"],"kind":"inner","set":{"WallU":1}}]}])",
         "/variants/1/changes/0: selects nothing"},
        {R"([{"name":"A","changes":[{"rooms":["1.03"],"kind":"room","set":{"LightPower":1}}]}])",
         "/variants/0/changes/0/rooms/0: no room of this name"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","set":{"Shading":0.3}}]}])",
         "/variants/0/changes/0/set/Shading: not a field of \"facade\""},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"room","set":{"WindowU":1}}]}])",
         "/variants/0/changes/0/set/WindowU: not a field of \"room\""},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","set":{"ShadingCoef":1.5}}]}])",
         "/variants/0/changes/0/set/ShadingCoef: 1.5 is outside 0 to 1"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","scale":{"ShadingCoef":2}}]}])",
         "/variants/0/changes/0/scale/ShadingCoef: 1.2 is outside 0 to 1 (room \"1.01\")"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","azimuth":[170,190],
            "scale":{"WindowCount":1.5}}]}])",
         "/variants/0/changes/0/scale/WindowCount: 1.5 is not a whole number (room \"1.01\")"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","set":{"WindowCount":2.5}}]}])",
         "/variants/0/changes/0/set/WindowCount: 2.5 is not a whole number"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"room","set":{"RoomName":"\u0001"}}]}])",
         "/variants/0/changes/0/set/RoomName: control character U+0001"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"room","scale":{"RoomName":2}}]}])",
         "/variants/0/changes/0/scale/RoomName: a text cannot be given to scale"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"room","azimuth":[0,90],
            "set":{"LightPower":1}}]}])",
         "/variants/0/changes/0/azimuth: only for \"facade\""},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"wall","set":{"WallU":1}}]}])",
         "/variants/0/changes/0/kind: \"facade\", \"inner\" or \"room\" expected"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"room"}]}])",
         "/variants/0/changes/0: nothing to change"},
        {R"([{"name":"A","changes":[]}])", "/variants/0/changes: no changes"},
        {R"([{"changes":[{"rooms":"*","kind":"room","set":{"LightPower":1}}]}])",
         "/variants/0/name: missing"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"room","set":{"LightPower":1}}]},
            {"name":"A","changes":[{"rooms":"*","kind":"room","set":{"LightPower":2}}]}])",
         "/variants/1/name: the name of an earlier variant"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"room","set":{"OperFrom":20}}]}])",
         "/variants/0: OperTo smaller than OperFrom (room \"1.01\")"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","azimuth":[170,190],
            "set":{"WindowCount":0,"Thickness":0}}]}])",
         "/variants/0: nothing to calculate in \"Jih\": WindowCount and Thickness are 0 (room "
         "\"1.01\")"},
        {R"({"name":"A"})", "/variants: an array expected"},
        {R"([{"name":"A","nam":"B","changes":[{"rooms":"*","kind":"room","set":{"LightPower":1}}]}])",
         "/variants/0/nam: unknown field"},
        // Elements by their numbers in the room.
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","elements":[1,3],
            "set":{"ShadingCoef":0.3}}]}])",
         "/variants/0/changes/0/elements/1: not an outer facade (room \"1.01\")"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","elements":[2],
            "set":{"ShadingCoef":0.3}}]}])",
         "/variants/0/changes/0/elements/0: no element of this number (room \"1.02\")"},
        {R"([{"name":"A","changes":[{"rooms":["1.01"],"kind":"inner","elements":[1],
            "set":{"WallU":1}}]}])",
         "/variants/0/changes/0/elements/0: not an inner wall (room \"1.01\")"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","elements":[1.5],
            "set":{"ShadingCoef":0.3}}]}])",
         "/variants/0/changes/0/elements/0: 1.5 is not a whole number"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","elements":[0],
            "set":{"ShadingCoef":0.3}}]}])",
         "/variants/0/changes/0/elements/0: 0 is outside 1 to 50"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","elements":[1,1],
            "set":{"ShadingCoef":0.3}}]}])",
         "/variants/0/changes/0/elements/1: given twice"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","elements":[],
            "set":{"ShadingCoef":0.3}}]}])",
         "/variants/0/changes/0/elements: no elements"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","elements":1,
            "set":{"ShadingCoef":0.3}}]}])",
         "/variants/0/changes/0/elements: an array of element numbers expected"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"room","elements":[1],
            "set":{"LightPower":1}}]}])",
         "/variants/0/changes/0/elements: only for \"facade\" or \"inner\""},
        {R"([{"name":"A","changes":[{"rooms":["1.01"],"kind":"facade","elements":[2],
            "azimuth":[170,190],"set":{"ShadingCoef":0.3}}]}])",
         "/variants/0/changes/0: selects nothing"},
        // A step with its limit.
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade",
            "add":{"ShadingCoef":{"min":0.1}}}]}])",
         "/variants/0/changes/0/add/ShadingCoef/by: missing"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade",
            "add":{"ShadingCoef":{"by":-0.1,"least":0.1}}}]}])",
         "/variants/0/changes/0/add/ShadingCoef/least: unknown field"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade",
            "add":{"ShadingCoef":{"by":-0.1,"min":1.5}}}]}])",
         "/variants/0/changes/0/add/ShadingCoef/min: 1.5 is outside 0 to 1"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade",
            "scale":{"ShadingCoef":{"by":0.5,"min":0.4,"max":0.2}}}]}])",
         "/variants/0/changes/0/scale/ShadingCoef/max: smaller than the minimum"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade",
            "scale":{"ShadingCoef":{"by":"x"}}}]}])",
         "/variants/0/changes/0/scale/ShadingCoef/by: a number expected"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade",
            "set":{"ShadingCoef":{"by":0.5}}}]}])",
         "/variants/0/changes/0/set/ShadingCoef: a number expected"},
    };
    for (const FaultCase& c : cases) {
        const ProjectReadResult r = ParseProject(WithVariants(c.variants));
        EXPECT_FALSE(r.project) << c.variants;
        // This must stop the test, since front() of an empty vector is undefined. The cases after
        // a failing one are then not run.
        ASSERT_FALSE(r.faults.empty()) << c.variants;
        // Further faults of the same document are not compared, so a case may cause more than one.
        EXPECT_EQ(r.faults.front(), c.fault) << c.variants;
    }
}

// A variant may not make a facade's windows larger than its wall, which the reader refuses in
// a room: the default window is 1.1 m by 1.1 m with its frames, the default wall 2 m by 3 m.
// A facade of no wall thickness has no wall for its windows to exceed.
TEST(ProjectVariants, WindowsPushedPastTheirWallAreRefused) {
    // One default window takes 1.1 x 1.1 = 1.21 m2 and the default wall 6 m2. Adding 4 windows
    // gives Jih 5, or 6.05 m2, which is refused, while Vychod goes from 0 to 4 and still fits;
    // adding 3 gives Jih 4, or 4.84 m2, which is accepted. A wall 0.4 m wide has 1.20 m2, so the
    // areas are told with two decimals there, as both would read 1.2 with one. Nine windows would
    // need 10.89 m2, yet pass because Thickness is 0.
    const FaultCase cases[] = {
        {R"([{"name":"A","changes":[{"rooms":["1.01"],"kind":"facade","elements":[1],
            "scale":{"GlassWidth":6}}]}])",
         "/variants/0: the windows (6.7 m2) are larger than the wall (6.0 m2) in \"Jih\" (room "
         "\"1.01\")"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","azimuth":[0,10],
            "set":{"WallWidth":0.4}}]}])",
         "/variants/0: the windows (1.21 m2) are larger than the wall (1.20 m2) in \"Sever\" (room "
         "\"1.02\")"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","add":{"WindowCount":4}}]}])",
         "/variants/0: the windows (6.1 m2) are larger than the wall (6.0 m2) in \"Jih\" (room "
         "\"1.01\")"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","add":{"WindowCount":3}}]}])", ""},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"facade","azimuth":[170,190],
            "set":{"WindowCount":9,"Thickness":0}}]}])",
         ""},
    };
    for (const FaultCase& c : cases) {
        const ProjectReadResult r = ParseProject(WithVariants(c.variants));
        if (*c.fault == '\0') {
            EXPECT_TRUE(r.project) << c.variants;
            // The streamed message is evaluated only when the check fails, that is when there is a
            // fault for front() to return.
            EXPECT_TRUE(r.faults.empty()) << c.variants << r.faults.front();
            continue;
        }
        EXPECT_FALSE(r.project) << c.variants;
        ASSERT_FALSE(r.faults.empty()) << c.variants;
        EXPECT_EQ(r.faults.front(), c.fault) << c.variants;
    }
}

// Two rooms of one name: the project is still read, and so is a variant that changes every
// room; a variant that names the two rooms' name is refused at that name, since it cannot say
// which room it means.
TEST(ProjectVariants, ANameOfTwoRoomsIsRefusedInAVariantOnly) {
    // The outer object is left open, so that the test can either close it at once or append a
    // variants member first.
    const std::string rooms = R"({"format":"dvor35-project","version":1,"rooms":[
      {"RoomName":"101","Elements":[{"Kind":"facade","FacadeName":"Jih","Azimuth":180}]},
      {"RoomName":"102","Elements":[{"Kind":"facade","FacadeName":"Jih","Azimuth":180}]},
      {"RoomName":"101","Elements":[{"Kind":"facade","FacadeName":"Jih","Azimuth":180}]}])";
    // Shows that the repeated name 101 is no fault in itself, so the refusals below come from the
    // variants.
    EXPECT_TRUE(ParseProject(rooms + "}").project);
    struct Case {
        const char* variants;
        const char* fault; // nullptr: read
    };
    // The pointer leads to the name within the change, not to the room in the project: in
    // ["102","101"] the first name is accepted and index 1 is refused. In the last case the first
    // change is sound, so the fault lies in change 1 at its name 0.
    const Case cases[] = {
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"room","set":{"LightPower":1}}]}])",
         nullptr},
        {R"([{"name":"A","changes":[{"rooms":["102"],"kind":"room","set":{"LightPower":1}}]}])",
         nullptr},
        {R"([{"name":"A","changes":[{"rooms":["102","101"],"kind":"room","set":{"LightPower":1}}]}])",
         "/variants/0/changes/0/rooms/1: names two rooms"},
        {R"([{"name":"A","changes":[{"rooms":"*","kind":"room","set":{"LightPower":1}},
            {"rooms":["101"],"kind":"room","set":{"Persons":1}}]}])",
         "/variants/0/changes/1/rooms/0: names two rooms"},
    };
    for (const Case& c : cases) {
        const ProjectReadResult r = ParseProject(rooms + ",\"variants\":" + c.variants + "}");
        if (!c.fault) {
            EXPECT_TRUE(r.project) << c.variants;
            continue;
        }
        EXPECT_FALSE(r.project) << c.variants;
        ASSERT_FALSE(r.faults.empty()) << c.variants;
        EXPECT_EQ(r.faults.front(), c.fault) << c.variants;
    }
}

// The variants written are read back to the same variants, and the document to the same
// project.
TEST(ProjectVariants, WrittenVariantsReadBack) {
    // The four variants cover text and number fields, ranges of azimuth and slope, named rooms,
    // element numbers and steps with limits. Each change has to select something in the rooms of
    // WithVariants, or the document would be refused. The range 315 to 45 has its larger bound
    // first and is accepted.
    const ProjectReadResult r = ParseProject(WithVariants(R"([
      {"name":"Solarni sklo na jihu","changes":[{"rooms":"*","kind":"facade","azimuth":[135,225],
        "slope":[80,100],"set":{"ShadingCoef":0.35,"WindowU":1.1,"FacadeName":"Jih 2"}}]},
      {"name":"LED","changes":[{"rooms":["1.01","1.02"],"kind":"room","scale":{"LightPower":0.6},
        "add":{"Persons":1}}]},
      {"name":"Sever","changes":[{"rooms":"*","kind":"facade","azimuth":[315,45],
        "add":{"ShadeDepthH":0.5}}]},
      {"name":"Stineni","changes":[{"rooms":["1.01"],"kind":"facade","elements":[2,1],
        "add":{"ShadingCoef":{"by":-0.1,"min":0.1}},"scale":{"WindowU":{"by":1.5,"max":2}}}]}])"));
    ASSERT_TRUE(r.project) << r.faults.front();
    const Project& p = *r.project;
    ASSERT_EQ(p.Variants.size(), 4u);
    const VariantChange& limited = p.Variants[3].changes[0];
    // The numbers stay in the order given and are not sorted.
    EXPECT_EQ(limited.elements, (std::vector<int>{2, 1}));
    // The document gives "add" before "scale", yet fields holds the scaled WindowU at 0 and the
    // added ShadingCoef at 1. The indexes below follow that order.
    ASSERT_EQ(limited.fields.size(), 2u);
    EXPECT_EQ(limited.fields[1].min, 0.1);
    // Only "min" was given for this step, so the other limit has to stay unset.
    EXPECT_FALSE(limited.fields[1].max);
    EXPECT_EQ(limited.fields[0].max, 2);
    EXPECT_EQ(p.Variants[0].name, "Solarni sklo na jihu");
    const VariantChange& c = p.Variants[0].changes[0];
    EXPECT_TRUE(c.allRooms);
    EXPECT_EQ(c.target, ChangeTarget::Facade);
    // Both ranges must be present before they are dereferenced below.
    ASSERT_TRUE(c.azimuth && c.slope);
    EXPECT_EQ(c.azimuth->from, 135);
    EXPECT_EQ(c.slope->to, 100);
    ASSERT_EQ(c.fields.size(), 3u);
    // FacadeName is the last of the three fields in "set" and also the last here; its value is
    // kept in text, where numeric fields use number.
    EXPECT_EQ(c.fields[2].text, "Jih 2");
    EXPECT_EQ(p.Variants[1].changes[0].rooms, (std::vector<std::string>{"1.01", "1.02"}));

    // The checks above tie the hand-written document to the values read. Here the writer is tied
    // to the reader: what was written must be accepted, and writing it once more must give the
    // same text to the byte.
    const std::string written = ProjectJson(p);
    const ProjectReadResult again = ParseProject(written);
    ASSERT_TRUE(again.project) << again.faults.front();
    EXPECT_EQ(ProjectJson(*again.project), written);
}

// A variant may not name a room that two rooms of the project share: it would change both.
TEST(ProjectVariants, ANameOfTwoRoomsIsRefused) {
    const ProjectReadResult r = ParseProject(R"({"format":"dvor35-project","version":1,"rooms":[
      {"RoomName":"101","Elements":[{"Kind":"facade"}]},
      {"RoomName":"102","Elements":[{"Kind":"facade"}]},
      {"RoomName":"101","Elements":[{"Kind":"facade"}]}],
      "variants":[{"name":"A","changes":[{"rooms":["102","101"],"kind":"room",
        "set":{"Persons":2}}]}]})");
    // Exactly one fault is expected: the name 102 in the same list is unique and adds none.
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_EQ(r.faults[0], "/variants/0/changes/0/rooms/1: names two rooms");
    // The rooms alone are read as they are.
    const ProjectReadResult all = ParseProject(R"({"format":"dvor35-project","version":1,
      "rooms":[{"RoomName":"101","Elements":[{"Kind":"facade"}]},
      {"RoomName":"101","Elements":[{"Kind":"facade"}]}],
      "variants":[{"name":"A","changes":[{"rooms":"*","kind":"room","set":{"Persons":2}}]}]})");
    EXPECT_TRUE(all.project);
}

// The variants are read in the one pass over the document: a fault of the JSON within them
// is placed in the document, a key given twice is named by its pointer, and the member is
// found by its key decoded, before the rooms as after them, past texts that hold brackets.
TEST(ProjectVariants, ReadInTheDocumentsOnePass) {
    const ProjectReadResult cut = ParseProject(WithVariants("[{\"name\":\n  x}]"));
    ASSERT_EQ(cut.faults.size(), 1u);
    EXPECT_EQ(cut.faults[0], "line 8, column 3: 'x' where a value was expected");
    // The empty "changes" is a fault too, as the table of faults shows, so only the first fault is
    // compared.
    const ProjectReadResult twice =
        ParseProject(WithVariants(R"([{"name":"A","name":"B","changes":[]}])"));
    ASSERT_FALSE(twice.faults.empty());
    EXPECT_EQ(twice.faults[0], "/variants/0/name: given twice");

    const std::string first =
        "\xEF\xBB\xBF{\"a\": \"}]\\\"{\", \"vari\\u0061nts\": [{\"name\": \"}]\\\"\", "
        "\"changes\": [{\"rooms\": [\"1.01\"], \"kind\": \"room\", \"set\": {\"Persons\": 3}}]}],"
        "\n \"format\": \"dvor35-project\", \"version\": 1, \"rooms\": [{\"RoomName\": \"1.01\","
        " \"Elements\": [{\"Kind\": \"facade\", \"Note\": \"]}\"}]}]}";
    const ProjectReadResult r = ParseProject(first);
    // The unknown "a" and "Note" are faults of the document; the variants are read all the same.
    ASSERT_FALSE(r.project);
    EXPECT_EQ(r.faults.front(), "/a: unknown field");
    // The same variants without the mark and the unknown fields, so the document is accepted and
    // its content can be checked. The change names room 1.01 before the document has given its
    // rooms, so the name can be matched only after they are read.
    const std::string sound = "{\"vari\\u0061nts\": [{\"name\": \"}]\\\"\", \"changes\": "
                              "[{\"rooms\": [\"1.01\"], \"kind\": \"room\", \"set\": "
                              "{\"Persons\": 3}}]}], \"format\": \"dvor35-project\", "
                              "\"version\": 1, \"rooms\": [{\"RoomName\": \"1.01\", "
                              "\"Elements\": [{\"Kind\": \"facade\"}]}]}";
    const ProjectReadResult read = ParseProject(sound);
    ASSERT_TRUE(read.project) << read.faults.front();
    ASSERT_EQ(read.project->Variants.size(), 1u);
    // The name comes back decoded, with its brackets and a plain quote.
    EXPECT_EQ(read.project->Variants[0].name, "}]\"");
    EXPECT_EQ(read.project->Variants[0].changes[0].fields[0].number, 3);
}

} // namespace
