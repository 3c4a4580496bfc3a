/*
 * Checks what ParseProject makes of a project document: the defaults it fills in, the numbers it
 * stores, and the lines it gives for a bad one. Document assembles the JSON of a single room from
 * fragments, and Faults turns the result of parsing into lines that are compared whole and in
 * order. Sound projects are also written with ProjectJson and parsed again, where equal text and
 * selected fields show that nothing was lost. One test does the same through a file on disk.
 */
#include "files/ProjectFile.h"
#include "files/FaultMessages.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dvor;

namespace {

// A document of one room whose room object and elements are given as JSON member texts.
std::string Document(const std::string& roomMembers, const std::string& elements,
                     const std::string& top = "") {
    // The fragments follow different rules for commas: top must bring its own at the end, because
    // "rooms" comes right after it, whereas roomMembers come without one and get it here when they
    // are not empty.
    return R"({"format":"dvor35-project","version":1,)" + top + R"("rooms":[{)" + roomMembers +
           (roomMembers.empty() ? "" : ",") + R"("Elements":[)" + elements + "]}]}";
}

// The smallest useful outer wall: the defaults fill in the rest and leave something to calculate,
// so it can stand first in a room without a fault of its own.
const std::string kFacade = R"({"Kind":"facade","FacadeName":"Jih"})";

std::vector<std::string> Faults(const std::string& bytes) {
    const ProjectReadResult r = ParseProject(bytes);
    // An EXPECT and not an ASSERT, because the fatal form returns without a value and would not
    // compile in a function that returns a vector. A failure here is noted and the lines are still
    // handed to the caller.
    EXPECT_EQ(r.project.has_value(), r.faults.empty());
    return FaultLines(r.faults);
}

// Defaults come from three places: fixed values such as Month 6, the room's operating hours, and
// the first facade. PersonsTo is given as 12 and stays 12, while OtherTo is left out and takes 17
// from OperTo. The inner wall takes its width of 4.5 from the facade but keeps its own height of
// 3.1 rather than the facade's 2.8.
TEST(ProjectFile, OmittedFieldsTakeTheDefaults) {
    const ProjectReadResult r =
        ParseProject(Document(R"("OperFrom":9,"OperTo":17,"PersonsTo":12)",
                              R"({"Kind":"facade","WallWidth":4.5,"WallHeight":2.8},)"
                              R"({"Kind":"inner","FacadeName":"Chodba","WallHeight":3.1})"));
    ASSERT_TRUE(r.project) << FaultText(r.faults.front());
    EXPECT_FALSE(r.project->Parameters);
    const ProjectRoom& room = r.project->Rooms.at(0);
    EXPECT_EQ(room.Room.Month, 6);
    // 0.85 has no exact binary form, and a Real6 holds fewer digits than a double. The expected
    // value therefore goes through the same conversion before it is compared.
    EXPECT_EQ(room.Room.CleanCorr, Real6(0.85));
    // The loads run in the operating time unless told otherwise.
    EXPECT_EQ(room.Loads.PersonsFrom, 9);
    EXPECT_EQ(room.Loads.PersonsTo, 12);
    EXPECT_EQ(room.Loads.OtherFrom, 9);
    EXPECT_EQ(room.Loads.OtherTo, 17);
    ASSERT_EQ(room.Elements.size(), 2u);
    EXPECT_EQ(room.Elements[0].Window.ShadingCoef, Real6(0.6));
    // The inner wall is as wide as the first facade, its height given.
    const RoomElement& inner = room.Elements[1];
    EXPECT_EQ(inner.Kind, ElementKind::Inner);
    EXPECT_EQ(inner.Inner.WallWidth, Real6(4.5));
    EXPECT_EQ(inner.Inner.WallHeight, Real6(3.1));
    EXPECT_EQ(inner.Inner.WallU, Real6(1.8));
    EXPECT_EQ(inner.Inner.TempBehind, Real6(28.0));
}

// Neither 25.3 nor 123.456789 can be held exactly, so the test asks for the closest Real6 and not
// for the double that was typed.
TEST(ProjectFile, NumbersBecomeTheNearestReal6) {
    const ProjectReadResult r =
        ParseProject(Document(R"("IndoorTemp":25.3)", R"({"Kind":"facade","Azimuth":123.456789})"));
    ASSERT_TRUE(r.project);
    EXPECT_EQ(r.project->Rooms[0].Room.IndoorTemp.Value(), Real6::Nearest(25.3));
    EXPECT_EQ(r.project->Rooms[0].Elements[0].Facade.Azimuth.Value(), Real6::Nearest(123.456789));
}

// Fills fields of several kinds with values that differ from the defaults where a loss would show:
// accented text, a degree sign written as its two UTF-8 bytes, a negative temperature, one entry
// in the middle of Pollution.
TEST(ProjectFile, WrittenProjectReadsBackEqual) {
    Project p;
    p.Parameters = TParameters{};
    p.Parameters->PageLength = 72;
    p.Parameters->Pollution[6] = 5.5;
    ProjectRoom room;
    room.Job.JobName = "Škola";
    room.Room.RoomName = "1.05 Jih";
    room.Room.IndoorTemp = Real6(24.7);
    room.Loads.OtherText = "Kávovar";
    room.Loads.OtherLoad = Real6(1234.5);
    TFacadeData facade;
    facade.FacadeName = "Jih 20\xC2\xB0";
    facade.Azimuth = Real6(200.1);
    room.Elements.push_back(FacadeElement(facade, {}, {}));
    TInnerWallData inner;
    inner.FacadeName = "Chodba";
    inner.TempBehind = Real6(-3.3);
    room.Elements.push_back(InnerElement(inner));
    // Two copies of one room, told apart only by the Month set on the second, so a reader that
    // mixed them up would be noticed.
    p.Rooms = {room, room};
    p.Rooms[1].Room.Month = 11;

    const std::string json = ProjectJson(p);
    const ProjectReadResult r = ParseProject(json);
    ASSERT_TRUE(r.project) << FaultText(r.faults.front());
    // Equal text alone would not reveal a field that the writer leaves out, since it would be
    // absent both times. The checks of single fields after this one cover that.
    EXPECT_EQ(ProjectJson(*r.project), json);
    EXPECT_EQ(r.project->Parameters->Pollution[6], Real6(5.5));
    EXPECT_EQ(r.project->Rooms[1].Room.Month, 11);
    EXPECT_EQ(r.project->Rooms[0].Elements[1].Inner.TempBehind, Real6(-3.3));
    EXPECT_EQ(r.project->Rooms[0].Loads.OtherText, "Kávovar");
}

// A designer reads the file: a typed 1.8 is written as 1.8, not as the digits of the 6-byte
// real it became, and still reads back to the very same value.
TEST(ProjectFile, NumbersAreWrittenAsTyped) {
    // The break and the blanks inside the raw string are part of the document, and JSON allows
    // them between members.
    const std::string typed = R"({"format":"dvor35-project","version":1,"rooms":[{"CleanCorr":0.85,
        "Elements":[{"Kind":"facade","GlassWidth":1.8,"ShadingCoef":0.6,"Azimuth":123.456789,
        "WindowCount":1}]}]})";
    const ProjectReadResult r = ParseProject(typed);
    ASSERT_TRUE(r.project) << FaultText(r.faults.front());
    const std::string json = ProjectJson(*r.project);
    // The comma belongs to the searched text: without it "1.8" would also be found in a longer
    // number such as 1.8000000001.
    for (const char* text : {"\"CleanCorr\": 0.85,", "\"GlassWidth\": 1.8,",
                             "\"ShadingCoef\": 0.6,", "\"Azimuth\": 123.456789,"})
        EXPECT_NE(json.find(text), std::string::npos) << text;
    const ProjectReadResult again = ParseProject(json);
    ASSERT_TRUE(again.project);
    EXPECT_EQ(ProjectJson(*again.project), json);
    // The short form must lose nothing: read again, 1.8 gives the same Real6 as the first time.
    EXPECT_EQ(again.project->Rooms[0].Elements[0].Window.GlassWidth.Value(), Real6::Nearest(1.8));
}

// A round trip through the disk, and a path where nothing was saved: that comes back as a fault
// naming the path, in the same list that faults of content use.
TEST(ProjectFile, ProjectSavedToAFileReadsBack) {
    TempDir dir;
    Project p;
    p.Rooms.push_back(ProjectRoom{});
    p.Rooms[0].Elements.push_back(FacadeElement({}, {}, {}));
    ASSERT_TRUE(WriteProjectFile(dir.File("p.json"), p).Ok());
    const ProjectReadResult r = ReadProjectFile(dir.File("p.json"));
    ASSERT_TRUE(r.project);
    EXPECT_EQ(r.project->Rooms.size(), 1u);
    EXPECT_EQ(FaultLines(ReadProjectFile(dir.File("missing.json")).faults),
              std::vector<std::string>{dir.File("missing.json") +
                                       ": cannot be read: there is no such file"});
}

// A document and all the lines it must produce, in their order; a surplus line fails the test just
// as a missing one does.
struct BadProject {
    std::string bytes;
    std::vector<std::string> faults;
};

// Faults are found in stages, and an earlier stage hides the later ones. A syntax fault is told
// alone, so 1e400 hides the Month of 7.5 beside it. Keys given twice come next and hide unknown
// fields and ranges. Only then are the fields checked, where several faults can be told together,
// as with Month 13 and an IndoorTemp in quotes.
TEST(ProjectFile, BadProjectsAreRefusedWithOneLinePerFault) {
    // Places are JSON pointers, in which / inside a key becomes ~1 and ~ becomes ~0, so a/b~c is
    // told as a~1b~0c, and the document itself has an empty pointer. A name that is too long still
    // names the room, but one with a control character or given twice is replaced by the room's
    // number. Areas get as many decimals as it takes to tell them apart: 12.0 against 10.0, but
    // 10.04 against 10.00. When the first element is faulty, the Slope of -1 in the second is not
    // told.
    const std::vector<BadProject> cases = {
        {"{\n  \"format\": \"dvor35-project\",\n  \"version\": 1\n  \"rooms\": []\n}",
         {"line 4, column 3: the text \"rooms\" where ',' or '}' was expected"}},
        {"", {"line 1, column 1: no JSON document"}},
        {"[1]", {": an object expected"}},
        {R"({"version":1,"rooms":[]})", {"/format: missing"}},
        {R"({"format":"x","version":2,"rooms":{}})",
         {"/format: \"dvor35-project\" expected",
          "/version: 2 is not a version this program reads (1)", "/rooms: an array expected"}},
        {R"({"format":"dvor35-project","version":1,"Rooms":[]})",
         {"/Rooms: unknown field, did you mean rooms?", "/rooms: missing"}},
        {Document(R"("Colour":"red")", kFacade), {"/rooms/0/Colour (room 1): unknown field"}},
        {Document(R"("OperFrom":12,"OperTo":10)", kFacade),
         {"/rooms/0/OperTo (room 1): smaller than OperFrom"}},
        {Document(R"("LightFrom":14,"LightTo":10)", kFacade),
         {"/rooms/0/LightTo (room 1): smaller than LightFrom"}},
        {Document(R"("Month":13,"IndoorTemp":"26")", kFacade),
         {"/rooms/0/Month (room 1): 13 is outside 1 to 12", "/rooms/0/IndoorTemp (room 1): a number expected"}},
        {Document(R"("Month":7.5,"Persons":1e400)", kFacade), {"line 1, column 72: 1e400 is too large a number"}},
        {Document(R"("Month":7.5)", kFacade), {"/rooms/0/Month (room 1): 7.5 is not a whole number"}},
        {Document(R"("RoomName":"123456789012345678901")", kFacade),
         {"/rooms/0/RoomName (room \"123456789012345678901\"): longer than 20 characters"}},
        {Document(R"("RoomName":"5 €")", kFacade),
         {"/rooms/0/RoomName (room \"5 €\"): character U+20AC is not in the code page of the files"}},
        {Document(R"("RoomName":"a\tb")", kFacade),
         {"/rooms/0/RoomName (room 1): control character U+0009"}},
        {Document(R"("JobName":7)", kFacade), {"/rooms/0/JobName (room 1): a text expected"}},
        {Document("", R"({"Kind":"facade","Azimuth":400},{"Kind":"facade","Slope":-1})"),
         {"/rooms/0/Elements/0/Azimuth (room 1, element 1): 400 is outside 0 to 360"}},
        {Document("", kFacade + R"(,{"Kind":"facade","Slope":-1},{"Kind":"door"},{"U":1})"),
         {"/rooms/0/Elements/1/Slope (room 1, element 2): -1 is outside 0 to 180",
          "/rooms/0/Elements/2/Kind (room 1, element 3): \"facade\" or \"inner\" expected",
          "/rooms/0/Elements/3/Kind (room 1, element 4): missing"}},
        {Document("", R"({"Kind":"inner"})"),
         {"/rooms/0/Elements/0/Kind (room 1, element 1): the first element must be an outer facade"}},
        {Document("", R"({"Kind":"facade","WindowCount":0,"Thickness":0})"),
         {"/rooms/0/Elements/0 (room 1, element 1): nothing to calculate: WindowCount and Thickness are 0"}},
        // 3 windows of 2 x 2 m in a wall of 4 x 2.5 m; then 10.04 m2 of glass in 10 m2.
        {Document("", kFacade + R"(,{"Kind":"facade","Thickness":0.3,"WallWidth":4,"WallHeight":2.5,)"
                                R"("WindowCount":3,"GlassWidth":2,"GlassHeight":2,"FrameWidthH":0,"FrameWidthV":0})"),
         {"/rooms/0/Elements/1 (room 1, element 2): the windows (12.0 m2) are larger than the wall (10.0 m2)"}},
        {Document("", R"({"Kind":"facade","Thickness":0.3,"WallWidth":4,"WallHeight":2.5,)"
                      R"("WindowCount":1,"GlassWidth":4.016,"GlassHeight":2.5,"FrameWidthH":0,"FrameWidthV":0})"),
         {"/rooms/0/Elements/0 (room 1, element 1): the windows (10.04 m2) are larger than the wall (10.00 m2)"}},
        {Document("", kFacade + R"(,{"Kind":"inner","Azimuth":90,"CalcNumber":2})"),
         {"/rooms/0/Elements/1/Azimuth (room 1, element 2): unknown field",
          "/rooms/0/Elements/1/CalcNumber (room 1, element 2): unknown field"}},
        {Document("", ""), {"/rooms/0/Elements (room 1): no elements"}},
        {R"({"format":"dvor35-project","version":1,"rooms":[{}, 3]})",
         {"/rooms/0/Elements (room 1): missing", "/rooms/1 (room 2): an object expected"}},
        {Document("", kFacade, R"("parameters":{"Pollution":[1,2],"PageLength":10,"Options":4},)"),
         {"/parameters/Pollution: 2 values, 12 expected",
          "/parameters/PageLength: 10 is outside 45 to 100",
          "/parameters/Options: 4 is outside 0 to 3"}},
        {Document("", kFacade, R"("parameters":{"Pollution":[3,3,3,3,3,3,3,3,3,3,3,30]},)"),
         {"/parameters/Pollution/11: 30 is outside 1 to 9"}},
        {Document(R"("a/b~c":1)", kFacade), {"/rooms/0/a~1b~0c (room 1): unknown field"}},
        // A key given twice is told alone, wherever it stands, however its name is escaped.
        {Document("", kFacade + R"(,{"Kind":"facade","Azimuth":90,"Azimuth":180})"),
         {"/rooms/0/Elements/1/Azimuth (room 1, element 2): given twice"}},
        {R"({"format":"dvor35-project","version":1,"version":1,"rooms":[]})",
         {"/version: given twice"}},
        {Document(R"("Month":7,"Colour":1,"Month":8)",
                  R"({"Kind":"facade","Azimuth":90,"Azimu\u0074h":180})"),
         {"/rooms/0/Month (room 1): given twice", "/rooms/0/Elements/0/Azimuth (room 1, element 1): given twice"}},
        {R"({"format":"dvor35-project","version":1,"rooms":[)"
         R"({"Elements":[{"Kind":"facade","Pollution":[[1],{"x":[]}]}]},)"
         R"({"RoomName":"a","a/b":1,"a/b":2,"RoomName":"b","Elements":[]}]})",
         {"/rooms/1/a~1b (room 2): given twice", "/rooms/1/RoomName (room 2): given twice"}},
    };
    // Duplicates are listed in the order in which the repetition appears: the second a/b stands
    // before the second RoomName, although RoomName was the first key of that room.
    for (const BadProject& c : cases)
        EXPECT_EQ(Faults(c.bytes), c.faults) << c.bytes;
}

// Windows that fill the wall exactly, or a facade of windows alone (no wall thickness), are
// sound: only openings larger than a wall would give it a negative area.
TEST(ProjectFile, WindowsThatFitTheWallAreRead) {
    // In the first element each window measures 1.8 + 2 x 0.1 = 2.0 m by 2.3 + 2 x 0.1 = 2.5 m
    // with its frame, so two of them cover 10 m2, exactly the wall of 4 x 2.5 m. In the second,
    // three panes of 4 m2 exceed the 1 m2 given for the wall, but with a Thickness of 0 there is
    // no wall to compare them with.
    for (const char* element :
         {R"({"Kind":"facade","Thickness":0.3,"WallWidth":4,"WallHeight":2.5,"WindowCount":2,)"
          R"("GlassWidth":1.8,"GlassHeight":2.3,"FrameWidthH":0.1,"FrameWidthV":0.1})",
          R"({"Kind":"facade","Thickness":0,"WallWidth":1,"WallHeight":1,"WindowCount":3,)"
          R"("GlassWidth":2,"GlassHeight":2})"}) {
        const ProjectReadResult r = ParseProject(Document("", element));
        // On failure the message shows the first fault, or the element itself if there is none, so
        // front() is never called on an empty list.
        EXPECT_TRUE(r.project) << (r.faults.empty() ? element : FaultText(r.faults.front()));
    }
}

// The loop gives k0 to k99. Of the three keys added, k3 repeats one from the start and k99 the one
// just before, while k100 is new and must not be told. Both a distant and a near repetition have
// to be found.
TEST(ProjectFile, AKeyGivenTwiceInALongObjectIsFound) {
    std::string members;
    for (int i = 0; i < 100; ++i)
        members += "\"k" + std::to_string(i) + "\":1,";
    EXPECT_EQ(Faults(Document(members + R"("k3":2,"k99":3,"k100":4)", kFacade)),
              (std::vector<std::string>{"/rooms/0/k3 (room 1): given twice", "/rooms/0/k99 (room 1): given twice"}));
}

TEST(ProjectFile, TooManyElementsAndFaultsAreLimited) {
    std::string elements = kFacade;
    // Starts at 1 because one facade is already in the text: 1 + 50 = 51, one more than allowed.
    // The excess is told once for the room and not for each element.
    for (int i = 1; i <= 50; ++i)
        elements += "," + kFacade;
    EXPECT_EQ(Faults(Document("", elements)),
              std::vector<std::string>{"/rooms/0/Elements (room 1): 51 elements, at most 50"});

    // 30 rooms with one fault each, more than kMaxProjectFaults lets through. The faults kept are
    // the first ones, so the last line belongs to the room at index 19, called room 20.
    std::string many = R"({"format":"dvor35-project","version":1,"rooms":[)";
    for (int i = 0; i < 30; ++i)
        many += std::string(i ? "," : "") + R"({"Month":0,"Elements":[)" + kFacade + "]}";
    const std::vector<std::string> faults = Faults(many + "]}");
    ASSERT_EQ(faults.size(), kMaxProjectFaults);
    EXPECT_EQ(faults.back(), "/rooms/19/Month (room 20): 0 is outside 1 to 12");
}

} // namespace
