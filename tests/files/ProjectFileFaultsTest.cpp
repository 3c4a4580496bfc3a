/*
 * Pins the exact wording, place and order of the faults that reading a project gives, and what
 * saving leaves on disk. Most tests pass JSON text through ParseProject and compare the resulting
 * lines as whole strings, so a changed word, column or order fails them. Others write a Project
 * with ProjectJson, parse that text and write it again, expecting the same bytes. The last three
 * go through ReadProjectFile and WriteProjectFile in a temporary directory, with hard links, a
 * shifted file time and a lowered size limit to bring about the failures.
 */
#include "files/FaultMessages.h"
#include "files/FileAccess.h"
#include "files/ProjectFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace dvor;

namespace {

// Ends in a comma, so a further member has to follow it directly. It is 39 characters long, which
// the column numbers expected below count on.
const std::string kHead = R"({"format":"dvor35-project","version":1,)";
const std::string kFacade = R"({"Kind":"facade","FacadeName":"Jih"})";

// Builds a document of one room on a single line. The comma after roomMembers is added only when
// there are some, since a comma before "Elements" alone would be a syntax fault. The text up to
// the room's brace takes 39 + 10 characters, so roomMembers start at column 50: after "Month":7,
// and "Persons": (10 characters each) the number 1e400 stands at column 70.
std::string OneRoom(const std::string& roomMembers, const std::string& elements = kFacade) {
    return kHead + R"("rooms":[{)" + roomMembers + (roomMembers.empty() ? "" : ",") +
           R"("Elements":[)" + elements + "]}]}";
}

// Also checks the rule of ParseProject's result on each call: a project is there exactly when no
// fault is, never both and never neither.
std::vector<std::string> Faults(const std::string& bytes) {
    const ProjectReadResult r = ParseProject(bytes);
    EXPECT_EQ(r.project.has_value(), r.faults.empty());
    return FaultLines(r.faults);
}

// An input and the complete list of lines expected for it; an empty list means that the document
// must be read.
struct Case {
    std::string bytes;
    std::vector<std::string> faults;
};

// What the designer reads: what was found where, what was expected there.
TEST(ProjectFileFaults, SyntaxFaultsNameWhatWasFoundAndExpected) {
    // A syntax fault comes alone, because nothing after it can be read reliably. Columns count
    // from 1 and point at the spot where reading failed: in {"a" 1} the colon is missed at column
    // 6, where the 1 stands. A number too large for a double, such as 1e400, is told the same way
    // by line and column. 18446744073709551615 (2^64 - 1) still gets as far as the range check of
    // Month and must be quoted there digit for digit, while 1.0e1 is simply 10.
    const std::vector<Case> cases = {
        {"{\n  \"format\": \"dvor35-project\",\n  \"rooms\": [],\n}",
         {"line 4, column 1: a comma before '}'"}},
        {"{\"rooms\": [1, 2,]}", {"line 1, column 17: a comma before ']'"}},
        {"{\n  \"IndoorTemp\": 1,2\n}",
         {"line 2, column 19: '1,2' is not a number (the decimal point is '.')"}},
        {"{\"a\": 26,55, \"b\": 1}",
         {"line 1, column 10: '26,55' is not a number (the decimal point is '.')"}},
        {"{\"a\": 1 \"b\": 2}", {"line 1, column 9: the text \"b\" where ',' or '}' was expected"}},
        {"{\"a\" 1}", {"line 1, column 6: '1' where ':' was expected"}},
        {"{\"a\": }", {"line 1, column 7: '}' where a value was expected"}},
        {"{'a': 1}", {"line 1, column 2: ''' where a key in double quotes or '}' was expected"}},
        {"{\"a\": True}", {"line 1, column 7: 'True' where a value was expected"}},
        {"{\"a\": 012}", {"line 1, column 7: '012' is not a number"}},
        {"{\"a\": \"x\ny\"}",
         {"line 1, column 9: the control character U+000A inside a text (a line break is "
          "written \\n)"}},
        {"{\"a\": \"x\\qy\"}", {"line 1, column 10: '\\q' is no escape of JSON"}},
        {"{\"a\": [1, 2", {"line 1, column 12: the end of the file where ',' or ']' was expected"}},
        {"{\"a\": \"abc", {"line 1, column 11: the end of the file inside a text"}},
        {"{} x", {"line 1, column 4: 'x' after the end of the document"}},
        {"  \n ", {"line 2, column 2: no JSON document"}},
        // The number as written, with its place.
        {OneRoom(R"("Month":7,"Persons":1e400)"),
         {"line 1, column 70: 1e400 is too large a number"}},
        {OneRoom(R"("Month":18446744073709551615)"),
         {"/rooms/0/Month (room 1): 18446744073709551615 is outside 1 to 12"}},
        {OneRoom(R"("IndoorTemp":1.0e1)"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Faults(c.bytes).size() > 0 ? Faults(c.bytes) : std::vector<std::string>{},
                  c.faults)
            << c.bytes;
}

// A version is quoted as it was typed (2.50, not 2.5), and a text "1" does not pass for the number
// 1. In the last document the misspelt key yields two lines: the field that is missing, then the
// unknown one with its suggestion.
TEST(ProjectFileFaults, TheHeaderSaysWhatIsWrongWithIt) {
    EXPECT_EQ(Faults(R"({"format":"dvor35-project","version":"1","rooms":[]})"),
              std::vector<std::string>{
                  "/version: a number expected, not a text (this program reads version 1)"});
    EXPECT_EQ(Faults(R"({"format":"dvor35-project","version":2.50,"rooms":[]})"),
              std::vector<std::string>{"/version: 2.50 is not a version this program reads (1)"});
    EXPECT_EQ(Faults(R"({"fromat":"dvor35-project","version":1,"rooms":[]})"),
              (std::vector<std::string>{"/format: missing",
                                        "/fromat: unknown field, did you mean format?"}));
}

// The room by its name, the element by its number as the screen counts them, beside the
// pointer; a key one edit from a field's name is offered that field.
TEST(ProjectFileFaults, FaultsNameTheRoomAndTheElement) {
    // The misspellings cover a letter left out (Azimth, WindowCont), another case (slope) and two
    // letters swapped (Monht); Xyz is near no field and gets no suggestion. Pointers count from 0
    // but the words from 1, so Elements/1 is element 2. The second room has no name and is told by
    // its number. Its own unknown fields come before the fault in its element, although the
    // element stands first in the text.
    const std::string rooms =
        kHead + R"("rooms":[{"RoomName":"1.05 Jih","Elements":[)" + kFacade +
        R"(,{"Kind":"facade","Azimth":90,"slope":30,"WindowCont":1}]},)"
        R"({"Elements":[{"Kind":"facade","Azimuth":400}],"Monht":7,"Xyz":1}]})";
    EXPECT_EQ(Faults(rooms),
              (std::vector<std::string>{
                  "/rooms/0/Elements/1/Azimth (room \"1.05 Jih\", element 2): unknown field, did "
                  "you mean Azimuth?",
                  "/rooms/0/Elements/1/slope (room \"1.05 Jih\", element 2): unknown field, did "
                  "you mean Slope?",
                  "/rooms/0/Elements/1/WindowCont (room \"1.05 Jih\", element 2): unknown field, "
                  "did you mean WindowCount?",
                  "/rooms/1/Monht (room 2): unknown field, did you mean Month?",
                  "/rooms/1/Xyz (room 2): unknown field",
                  "/rooms/1/Elements/0/Azimuth (room 2, element 1): 400 is outside 0 to 360"}));
    // WallU is a valid field of an inner wall, so the repetition is the only thing wrong here.
    EXPECT_EQ(
        Faults(kHead + R"("rooms":[{"RoomName":"A","Elements":[)" + kFacade +
               R"(,{"Kind":"inner","WallU":1,"WallU":2}]}]})"),
        std::vector<std::string>{"/rooms/0/Elements/1/WallU (room \"A\", element 2): given twice"});
}

// No rooms is accepted, unlike a room without elements, and the written form of such a project
// must be readable too.
TEST(ProjectFileFaults, AnEmptyProjectIsAProject) {
    const ProjectReadResult r = ParseProject(kHead + R"("rooms":[]})");
    ASSERT_TRUE(r.project);
    EXPECT_TRUE(r.project->Rooms.empty());
    EXPECT_EQ(ParseProject(ProjectJson(*r.project)).project->Rooms.size(), 0u);
}

// Follows the two fields from text to Project and back. The searches in the JSON fix their
// position among the neighbouring members as well as their values, because the strings include the
// line breaks and the indentation.
TEST(ProjectFileFaults, FloorAreaAndAuthorAreReadAndWritten) {
    const ProjectReadResult r = ParseProject(
        kHead + R"("parameters":{"PageLength":70,"Author":"Ing. Řehoř"},)" +
        R"("rooms":[{"RoomName":"1.01","FloorArea":24.35,"Elements":[)" + kFacade + "]}]}");
    // The streamed message is evaluated only when the assertion fails. That matters because
    // front() needs a fault to be there, and a project that was read has none.
    ASSERT_TRUE(r.project) << FaultText(r.faults.front());
    EXPECT_EQ(r.project->Author, "Ing. Řehoř");
    ASSERT_TRUE(r.project->Parameters);
    EXPECT_EQ(r.project->Parameters->PageLength, 70);
    EXPECT_EQ(r.project->Rooms[0].FloorArea, 24.35);
    const std::string json = ProjectJson(*r.project);
    EXPECT_NE(json.find("\"Options\": 3,\n    \"Author\": \"Ing. Řehoř\"\n  },"), std::string::npos)
        << json;
    EXPECT_NE(json.find("\"OtherTo\": 18,\n      \"FloorArea\": 24.35,\n      \"Elements\""),
              std::string::npos)
        << json;
    // Writing what was read from a written text must give the same bytes, so repeated saves do not
    // alter a file.
    EXPECT_EQ(ProjectJson(*ParseProject(json).project), json);

    // The author alone leaves the parameters to the configuration.
    const ProjectReadResult alone =
        ParseProject(kHead + R"("parameters":{"Author":"X"},"rooms":[]})");
    ASSERT_TRUE(alone.project);
    // Parameters stays empty when the object holds nothing but the author; the author lives in the
    // Project itself and must survive a round trip without them.
    EXPECT_FALSE(alone.project->Parameters);
    EXPECT_EQ(ParseProject(ProjectJson(*alone.project)).project->Author, "X");

    // The range of FloorArea is open at 0 and closed at 100000, so 0 and 100000.5 are both
    // refused. The euro sign is valid UTF-8, but the author is held to the code page as well.
    const std::vector<Case> cases = {
        {OneRoom(R"("FloorArea":0)"),
         {"/rooms/0/FloorArea (room 1): 0 m2 is not above 0 and at most 100000"}},
        {OneRoom(R"("FloorArea":100000.5)"),
         {"/rooms/0/FloorArea (room 1): 100000.5 m2 is not above 0 and at most 100000"}},
        {OneRoom(R"("FloorArea":"24")"), {"/rooms/0/FloorArea (room 1): a number expected"}},
        {kHead + R"("parameters":{"Author":"5 €"},"rooms":[]})",
         {"/parameters/Author: character U+20AC is not in the code page of the files"}},
        {kHead + R"("parameters":{"Author":1},"rooms":[]})",
         {"/parameters/Author: a text expected"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Faults(c.bytes), c.faults) << c.bytes;
}

// A project needs a few levels; a deeper document is refused where it goes too deep.
TEST(ProjectFileFaults, NestingDeeperThan32LevelsIsRefusedAtOnce) {
    // The outer object is level 1 and the 31 arrays are levels 2 to 32, which is just allowed. The
    // document then gets as far as the field checks, whose faults show that the depth was
    // accepted.
    const std::string deep = "{\"x\":" + std::string(31, '[') + std::string(31, ']') + "}";
    EXPECT_EQ(Faults(deep), (std::vector<std::string>{"/format: missing", "/version: missing",
                                                      "/x: unknown field", "/rooms: missing"}));
    const std::string tooDeep = "{\"x\":\n" + std::string(100000, '[');
    EXPECT_EQ(Faults(tooDeep),
              std::vector<std::string>{"line 2, column 32: nested deeper than 32 levels"});
}

TEST(ProjectFileFaults, ManyKeysAndManyDuplicatesAreFoundUpToTheLimit) {
    std::string members;
    // 200000 different keys and one repeated. Comparing each key with all earlier ones would take
    // about 20 thousand million comparisons, so the search for duplicates must not work in pairs.
    // The unknown names are not told beside the duplicate.
    for (int i = 0; i < 200000; ++i)
        members += "\"k" + std::to_string(i) + "\":1,";
    EXPECT_EQ(Faults(OneRoom(members + R"("k123456":2)")),
              std::vector<std::string>{"/rooms/0/k123456 (room 1): given twice"});

    // Each turn opens an object inside the previous one, so this text grows in depth and passes 32
    // levels early on.
    std::string twice;
    for (int i = 0; i < 1000; ++i)
        twice += R"({"a":1,"a":2,"b":)";
    const std::vector<std::string> faults = Faults(twice);
    // Refused for its depth; the duplicates before are not told.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("nested deeper"), std::string::npos);
    // The same fault side by side instead of nested: 1000 rooms with one duplicate each. The list
    // is cut at kMaxProjectFaults, and the last line told is that of the 20th room. The empty
    // Elements go unmentioned, as duplicates are told alone.
    std::string wide = kHead + R"("rooms":[)";
    for (int i = 0; i < 1000; ++i)
        wide += std::string(i ? "," : "") + R"({"Month":1,"Month":2,"Elements":[]})";
    const std::vector<std::string> many = Faults(wide + "]}");
    ASSERT_EQ(many.size(), kMaxProjectFaults);
    EXPECT_EQ(many.back(), "/rooms/19/Month (room 20): given twice");
}

TEST(ProjectFileFaults, LargeProjectsAreWrittenCompactAndReadBack) {
    Project p;
    ProjectRoom room;
    // An element of defaults is needed because a room without elements would be refused when read
    // back.
    room.Elements.push_back(FacadeElement({}, {}, {}));
    p.Rooms.assign(5000, room);
    const std::string json = ProjectJson(p);
    // The layout depends on the size of the document. With 5000 rooms there is no line break
    // followed by a space, so nothing is indented, and only the final line break remains; cut to 2
    // rooms, the same project is indented again.
    EXPECT_LT(json.size(), std::size_t{4} << 20);
    EXPECT_EQ(json.find("\n "), std::string::npos);
    ASSERT_EQ(json.back(), '\n');
    const ProjectReadResult r = ParseProject(json);
    ASSERT_TRUE(r.project);
    EXPECT_EQ(r.project->Rooms.size(), 5000u);
    EXPECT_EQ(ProjectJson(*r.project), json);
    p.Rooms.resize(2);
    EXPECT_NE(ProjectJson(p).find("\n  \"rooms\": [\n"), std::string::npos);
}

TEST(ProjectFileFaults, AFileIsReadAtItsOwnSizeAndRefusedAbove1GB) {
    TempDir dir;
    EXPECT_EQ(
        FaultLines(ReadProjectFile(dir.Path().string()).faults),
        std::vector<std::string>{dir.Path().string() + ": cannot be read: it is a directory"});
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so the reader has to recognise it without such a wait or the test would hang.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    EXPECT_EQ(
        FaultLines(ReadProjectFile(dir.File("fifo")).faults),
        std::vector<std::string>{dir.File("fifo") + ": cannot be read: it is not a regular file"});
    // A sparse file: refused by its size, before a byte is read.
    const int fd = ::open(dir.File("huge.json").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // One byte above the limit: 2^30 + 1 = 1073741825, the number the message quotes. Extending
    // the file this way writes no data.
    ASSERT_EQ(::ftruncate(fd, (off_t{1} << 30) + 1), 0);
    ::close(fd);
    EXPECT_EQ(FaultLines(ReadProjectFile(dir.File("huge.json")).faults),
              std::vector<std::string>{dir.File("huge.json") +
                                       ": 1073741825 bytes, larger than the 1 GB a project file "
                                       "may be"});
}

// A hard-linked project is saved in place after a backup; a save cut short leaves the file
// incomplete, and reading it says where the old content is.
TEST(ProjectFileFaults, AProjectCutShortBesideItsBackupSaysWhereTheOldContentIs) {
    // Runs in order: save 3 rooms, link the file under a second name, save 5 rooms, then cut the
    // file. The link has to exist before the second save, as it is what makes that save go in
    // place.
    TempDir dir;
    Project p;
    ProjectRoom room;
    room.Elements.push_back(FacadeElement({}, {}, {}));
    p.Rooms.assign(3, room);
    const std::string file = dir.File("T.json");
    ASSERT_TRUE(WriteProjectFile(file, p).Ok());
    ASSERT_EQ(::link(file.c_str(), dir.File("T2.json").c_str()), 0);
    p.Rooms.resize(5, room);
    ASSERT_TRUE(WriteProjectFile(file, p).Ok());
    // T2.json shows the 5 new rooms only if the save wrote into the same file; replacing T.json by
    // a new file would have left the old 3 under the second name. The backup holds the 3.
    EXPECT_EQ(ReadProjectFile(dir.File("T2.json")).project->Rooms.size(), 5u);
    EXPECT_EQ(ReadProjectFile(dir.File("T.BAK")).project->Rooms.size(), 3u);

    // As a kill leaves it: the beginning of the new content, no zero bytes.
    const std::string whole = ProjectJson(p);
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(whole.size() / 2)), 0);
    const ProjectReadResult cut = ReadProjectFile(file);
    // The line about the backup comes first, before the fault found in the cut text itself.
    ASSERT_EQ(cut.faults.size(), 2u);
    EXPECT_EQ(FaultText(cut.faults[0]), "PROJEKT JE NEUPLNY, PUVODNI OBSAH JE V T.BAK");

    // A backup of an older save says nothing about a file spoilt later.
    const struct timespec old[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.File("T.BAK").c_str(), old, 0), 0);
    EXPECT_EQ(ReadProjectFile(file).faults.size(), 1u);
}

// A save in place that fails halfway (here at the limit of a file's size, as on a full disk)
// puts the old content back: no mix, no zero bytes.
TEST(ProjectFileFaults, AFailedSaveInPlaceLeavesTheOldContent) {
    TempDir dir;
    Project p;
    ProjectRoom room;
    room.Elements.push_back(FacadeElement({}, {}, {}));
    p.Rooms.assign(2, room);
    const std::string file = dir.File("T.json");
    ASSERT_TRUE(WriteProjectFile(file, p).Ok());
    // The second name forces the save to go in place, and through it the test later reads what
    // that same file holds.
    ASSERT_EQ(::link(file.c_str(), dir.File("T2.json").c_str()), 0);
    const std::string before = ProjectJson(p);

    p.Rooms.assign(40, room);
    struct rlimit usual {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &usual), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error, which WriteProjectFile can then handle.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = usual;
    // Leaves room for the old content and 1000 bytes more, so putting it back fits while the text
    // of 40 rooms does not. Only the soft limit is lowered, so it can be raised again without
    // privileges.
    small.rlim_cur = before.size() + 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileResult saved = WriteProjectFile(file, p);
    ::setrlimit(RLIMIT_FSIZE, &usual);
    // Limit and signal are restored before the checks, since both hold for the whole process and
    // would affect whatever it writes afterwards.
    std::signal(SIGXFSZ, ignored);

    EXPECT_FALSE(saved.Ok());
    std::ifstream in(dir.File("T2.json"), std::ios::binary);
    std::stringstream now;
    now << in.rdbuf();
    // Compares the whole bytes, so a leftover tail of the longer new text or a gap of zeros would
    // show.
    EXPECT_EQ(now.str(), before);
}

} // namespace
