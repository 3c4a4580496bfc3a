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
    const char* variants;
    const char* fault;
};

// Every fault names its place by its JSON pointer, as the project's other faults do.
TEST(ProjectVariants, FaultsNameTheirPointer) {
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
    };
    for (const FaultCase& c : cases) {
        const ProjectReadResult r = ParseProject(WithVariants(c.variants));
        EXPECT_FALSE(r.project) << c.variants;
        ASSERT_FALSE(r.faults.empty()) << c.variants;
        EXPECT_EQ(r.faults.front(), c.fault) << c.variants;
    }
}

// Two rooms of one name: the project is still read, and so is a variant that changes every
// room; a variant that names the two rooms' name is refused at that name, since it cannot say
// which room it means.
TEST(ProjectVariants, ANameOfTwoRoomsIsRefusedInAVariantOnly) {
    const std::string rooms = R"({"format":"dvor35-project","version":1,"rooms":[
      {"RoomName":"101","Elements":[{"Kind":"facade","FacadeName":"Jih","Azimuth":180}]},
      {"RoomName":"102","Elements":[{"Kind":"facade","FacadeName":"Jih","Azimuth":180}]},
      {"RoomName":"101","Elements":[{"Kind":"facade","FacadeName":"Jih","Azimuth":180}]}])";
    EXPECT_TRUE(ParseProject(rooms + "}").project);
    struct Case {
        const char* variants;
        const char* fault; // nullptr: read
    };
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
    const ProjectReadResult r = ParseProject(WithVariants(R"([
      {"name":"Solarni sklo na jihu","changes":[{"rooms":"*","kind":"facade","azimuth":[135,225],
        "slope":[80,100],"set":{"ShadingCoef":0.35,"WindowU":1.1,"FacadeName":"Jih 2"}}]},
      {"name":"LED","changes":[{"rooms":["1.01","1.02"],"kind":"room","scale":{"LightPower":0.6},
        "add":{"Persons":1}}]},
      {"name":"Sever","changes":[{"rooms":"*","kind":"facade","azimuth":[315,45],
        "add":{"ShadeDepthH":0.5}}]}])"));
    ASSERT_TRUE(r.project) << r.faults.front();
    const Project& p = *r.project;
    ASSERT_EQ(p.Variants.size(), 3u);
    EXPECT_EQ(p.Variants[0].name, "Solarni sklo na jihu");
    const VariantChange& c = p.Variants[0].changes[0];
    EXPECT_TRUE(c.allRooms);
    EXPECT_EQ(c.target, ChangeTarget::Facade);
    ASSERT_TRUE(c.azimuth && c.slope);
    EXPECT_EQ(c.azimuth->from, 135);
    EXPECT_EQ(c.slope->to, 100);
    ASSERT_EQ(c.fields.size(), 3u);
    EXPECT_EQ(c.fields[2].text, "Jih 2");
    EXPECT_EQ(p.Variants[1].changes[0].rooms, (std::vector<std::string>{"1.01", "1.02"}));

    const std::string written = ProjectJson(p);
    const ProjectReadResult again = ParseProject(written);
    ASSERT_TRUE(again.project) << again.faults.front();
    EXPECT_EQ(ProjectJson(*again.project), written);
}

// The text's own position shows in a parse fault, counted from where the member began.
TEST(ProjectVariants, ParseFaultIsPlacedFromTheOrigin) {
    const VariantsRead r = ReadVariants("[{\"name\":\n  x}]", {12, 15}, {});
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_EQ(r.faults[0].pointer, "line 13, column 3");
    EXPECT_EQ(r.faults[0].what, "not JSON");
    const VariantsRead twice = ReadVariants(R"([{"name":"A","name":"B","changes":[]}])", {}, {});
    ASSERT_FALSE(twice.faults.empty());
    EXPECT_EQ(twice.faults[0].pointer, "/variants/0/name");
    EXPECT_EQ(twice.faults[0].what, "given twice");
}

// The member's text is found whole past texts that hold brackets, quotes and escapes, by its
// key decoded, with the line and column where it begins.
TEST(ProjectVariants, TheMembersTextIsFoundWhole) {
    const std::string doc =
        "\xEF\xBB\xBF{\"a\": \"}]\\\"{\",\n  \"rooms\": [{\"x\": [1, {\"y\": \"]\"}]}],\n"
        "  \"vari\\u0061nts\": [ {\"name\": \"}\"} ] , \"b\": 2}";
    const std::optional<MemberText> m = FindTopMember(doc, "variants");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "[ {\"name\": \"}\"} ]");
    EXPECT_EQ(m->origin.line, 3u);
    EXPECT_EQ(m->origin.column, 20u); // two blanks, the key of 16 characters, ": "
    const std::optional<MemberText> b = FindTopMember(doc, "b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->text, "2");
    EXPECT_FALSE(FindTopMember(doc, "c"));
    EXPECT_FALSE(FindTopMember("[1]", "variants"));
}

} // namespace
