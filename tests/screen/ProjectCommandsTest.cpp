#include "files/ProjectFile.h"
#include "screen/ProjectCommands.h"
#include "screen/Workflow.h"
#include "model/RoomRecords.h"
#include "study/MonthSweep.h"
#include "study/RoomMemory.h"

#include "support/ScriptedUi.h"
#include "support/TempDir.h"
#include "support/TypedFacades.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace dvor;

namespace {

const ScriptedUi::Step ok = [](Input&) { return true; };

ScriptedUi::Step Facade(const char* name, double azimuth, int windows) {
    return [=](Input& in) {
        in.Facade.FacadeName = name;
        in.Facade.Azimuth = azimuth;
        in.Window = TWindowData{};
        in.Window.WindowCount = windows;
        in.Wall = TWallData{};
        return true;
    };
}

// The program's session with the workflow, the room editing and the project commands over the
// scripted screen.
struct ProjectFixture : ::testing::Test {
    Session s;
    ScriptedUi ui{s.input};
    Workflow flow{s.input, s.calc, s.room, s.flow, ui};
    RoomEditing editing{s.input, s.calc, s.room, s.flow, ui, s.memory};
    ProjectCommands project{s, ui, editing};

    ProjectFixture() { flow.RememberElementsIn(s.memory); }

    // A new room named `name` in `month`, its facades typed one after another.
    void NewRoom(const char* name, int month, std::vector<ScriptedUi::Step> facades) {
        ui.steps = {ok,
                    [=](Input& in) {
                        in.Room.RoomName = name;
                        in.Room.Month = month;
                        in.Room.SurroundMass = 9000.0;
                        return true;
                    },
                    ok};
        CalculateTypedFacades(ui, flow, facades);
    }
};

TEST_F(ProjectFixture, AnOpenedRoomGetsAFacadeAndReplacesItselfInTheProject) {
    NewRoom("1.01", 7, {Facade("Jih", 180.0, 2), Facade("Vychod", 90.0, 1)});
    ASSERT_TRUE(project.AddRoom());
    NewRoom("1.02", 4, {Facade("Zapad", 270.0, 3)});
    ASSERT_TRUE(project.AddRoom());
    ASSERT_EQ(s.project.project.Rooms.size(), 2u);
    EXPECT_TRUE(s.project.changed);

    ui.log.clear();
    ASSERT_TRUE(project.OpenProjectRoom(0));
    EXPECT_EQ(s.input.Room.RoomName, "1.01");
    EXPECT_EQ(s.input.Room.Month, 7);
    ASSERT_EQ(s.memory.elements.size(), 2u);
    EXPECT_EQ(s.room.FacadeCount(), 2);
    EXPECT_EQ(s.input.Facade.CalcNumber, 2); // the next facade is number 3
    const std::vector<std::string> shown = {"facade window", "room window"};
    EXPECT_EQ(ui.log, shown);

    // F3 goes on in the opened room.
    ui.steps = {Facade("Sever", 0.0, 1), ok, ok};
    flow.NextFacadeCommand();
    ASSERT_EQ(s.memory.elements.size(), 3u);
    EXPECT_EQ(s.memory.elements[2].Facade.CalcNumber, 3);

    // The room the project's calculation makes from the same elements is the screen's.
    ProjectRoom expected = s.project.project.Rooms[0];
    expected.Elements.push_back(FacadeElement(
        s.memory.elements[2].Facade, s.memory.elements[2].Window, s.memory.elements[2].Wall));
    const RoomResult fresh = CalculateRoom(expected, s.input.Parameters, 7, KeepElements::No);
    EXPECT_EQ(s.calc.room.qcelk, fresh.calc.room.qcelk);
    EXPECT_EQ(s.calc.room.designLoad, fresh.calc.room.designLoad);

    ASSERT_TRUE(project.AddRoom());
    ASSERT_EQ(s.project.project.Rooms.size(), 2u); // replaced, not added
    EXPECT_EQ(s.project.project.Rooms[0].Elements.size(), 3u);
    EXPECT_EQ(s.project.project.Rooms[0].Elements[2].Facade.FacadeName, "Sever");
}

TEST_F(ProjectFixture, OpeningARoomOverAnUnsavedOneAsksFirst) {
    NewRoom("1.01", 7, {Facade("Jih", 180.0, 2)});
    ASSERT_TRUE(project.AddRoom());
    NewRoom("1.02", 7, {Facade("Zapad", 270.0, 1)}); // not stored, not reported
    ui.answers = {false};
    EXPECT_FALSE(project.OpenProjectRoom(0));
    EXPECT_EQ(s.input.Room.RoomName, "1.02");
    EXPECT_EQ(ui.Count("? " + std::string(MessageText(WorkflowMessage::RoomNotSavedCalc))), 1);
}

TEST_F(ProjectFixture, DeletingARoomAsksAndKeepsTheOpenedRoomsPlace) {
    for (const char* name : {"A", "B", "C"}) {
        NewRoom(name, 7, {Facade("Jih", 180.0, 1)});
        s.memory.projectRoom.reset();
        ASSERT_TRUE(project.AddRoom());
    }
    ASSERT_TRUE(project.OpenProjectRoom(2));
    ui.answers = {false, true};
    EXPECT_FALSE(project.DeleteProjectRoom(0));
    ASSERT_TRUE(project.DeleteProjectRoom(0));
    ASSERT_EQ(s.project.project.Rooms.size(), 2u);
    EXPECT_EQ(s.project.project.Rooms[0].Room.RoomName, "B");
    EXPECT_EQ(s.memory.projectRoom, 1u); // still room C
}

TEST_F(ProjectFixture, TheEndAsksAboutAnUnsavedProjectOnly) {
    EXPECT_TRUE(project.MayEnd()); // nothing changed: no question
    EXPECT_EQ(ui.log.size(), 0u);
    NewRoom("1.01", 7, {Facade("Jih", 180.0, 2)});
    ASSERT_TRUE(project.AddRoom());
    const std::string question = "?? " + std::string(MessageText(WorkflowMessage::ProjectNotSaved));
    ui.choices = {CommandUi::Answer::Cancel, CommandUi::Answer::No};
    EXPECT_FALSE(project.MayEnd());
    EXPECT_TRUE(project.MayEnd());
    // Ano for a project without a name asks where to save it; cancelling that stays.
    ui.choices = {CommandUi::Answer::Yes};
    EXPECT_FALSE(project.MayEnd());
    EXPECT_EQ(ui.Count(question), 3);
    EXPECT_EQ(ui.Count("prompt Ulozit projekt jako *.JSON"), 1);
}

TEST_F(ProjectFixture, SavedAndOpenedAgainTheProjectIsTheSameAndAnOverwriteAsksFirst) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("dvor35-pc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "B.JSON").string();
    std::ofstream(file) << "stare";
    NewRoom("1.01", 7, {Facade("Jih", 180.0, 2)});
    ASSERT_TRUE(project.AddRoom());
    ui.fileNames = {file, file};
    ui.answers = {false, true}; // do not overwrite; then do
    EXPECT_FALSE(project.SaveProjectAs());
    EXPECT_TRUE(s.project.changed);
    ASSERT_TRUE(project.SaveProjectAs());
    EXPECT_FALSE(s.project.changed);
    EXPECT_EQ(s.project.fileName, file);

    const Project saved = s.project.project;
    project.NewProject(); // saved: no question
    EXPECT_TRUE(s.project.project.Rooms.empty());
    ASSERT_TRUE(project.OpenProjectFile(file));
    ASSERT_EQ(s.project.project.Rooms.size(), 1u);
    EXPECT_EQ(s.project.project.Rooms[0].Elements.size(), saved.Rooms[0].Elements.size());
    EXPECT_EQ(s.project.project.Rooms[0].Room.RoomName, "1.01");
    EXPECT_EQ(s.project.project.Rooms[0].Elements[0].Window.WindowCount, 2);

    // A bad file shows its first fault and changes nothing.
    std::ofstream(file) << R"({"format":"dvor35-project","version":1,"rooms":[{"Month":13,)"
                           R"("Elements":[{"Kind":"facade"}]}]})";
    ui.log.clear();
    EXPECT_FALSE(project.OpenProjectFile(file));
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_NE(ui.log[0].find("/rooms/0/Month"), std::string::npos) << ui.log[0];
    EXPECT_EQ(s.project.project.Rooms.size(), 1u);
    std::filesystem::remove_all(dir);
}

// F4 in the rooms window: the area typed is the room's, the project is changed; Cancel or the
// same area changes nothing. The room put back from the screen keeps its area.
TEST_F(ProjectFixture, AFloorAreaIsTheRoomsAndStaysWhenTheRoomIsPutBack) {
    NewRoom("1.01", 7, {Facade("Jih", 180.0, 2)});
    ASSERT_TRUE(project.AddRoom());
    s.project.changed = false;
    EXPECT_FALSE(project.EditFloorArea(0)); // cancelled
    EXPECT_FALSE(s.project.changed);
    ui.floorAreas = {24.5, 24.5, std::nullopt};
    ASSERT_TRUE(project.EditFloorArea(0));
    EXPECT_EQ(s.project.project.Rooms[0].FloorArea, 24.5);
    EXPECT_TRUE(s.project.changed);
    s.project.changed = false;
    EXPECT_FALSE(project.EditFloorArea(0)); // the same again
    EXPECT_FALSE(s.project.changed);
    EXPECT_FALSE(project.EditFloorArea(3)); // no such room: no dialog
    EXPECT_EQ(ui.floorAreas.size(), 1u);

    ASSERT_TRUE(project.OpenProjectRoom(0));
    ASSERT_TRUE(project.AddRoom());
    EXPECT_EQ(s.project.project.Rooms[0].FloorArea, 24.5);
    // A room changed on the screen is stored over its own at once, with its area.
    s.memory.edited = true;
    project.KeepEditedRoom();
    EXPECT_EQ(s.project.project.Rooms[0].FloorArea, 24.5);

    ASSERT_TRUE(project.EditFloorArea(0)); // an empty line takes it away
    EXPECT_FALSE(s.project.project.Rooms[0].FloorArea);
}

// F6 and F7 in the rooms window: the room's air and its system; both stay with the room when
// it is put back from the screen, and a room renamed or deleted leaves the systems naming
// only the project's rooms, so the project still reads back.
TEST_F(ProjectFixture, ARoomsAirAndSystemStayWithItAndFollowItsName) {
    NewRoom("1.01", 7, {Facade("Jih", 180.0, 2)});
    ASSERT_TRUE(project.AddRoom());
    NewRoom("1.02", 7, {Facade("Sever", 0.0, 1)});
    ASSERT_TRUE(project.AddRoom());
    s.project.changed = false;
    Project& p = s.project.project;

    TAirData air;
    air.OutdoorAirPerPerson = 30.0;
    air.MoistureLoad = 200.0;
    ui.roomAirs = {air};
    ASSERT_TRUE(project.EditRoomAir(0));
    EXPECT_EQ(p.Rooms[0].Air.MoistureLoad, 200.0);
    EXPECT_TRUE(s.project.changed);
    EXPECT_FALSE(project.EditRoomAir(0)); // cancelled

    ui.systemNames = {"VZT 1", "VZT 1", "ostatni", ""};
    ASSERT_TRUE(project.AssignSystem(0));
    ASSERT_TRUE(project.AssignSystem(1));
    ASSERT_EQ(p.Systems.size(), 1u);
    EXPECT_EQ(p.Systems[0], (AirSystem{"VZT 1", false, {"1.01", "1.02"}}));
    EXPECT_FALSE(project.AssignSystem(1)); // "ostatni" is the rooms in none: refused
    EXPECT_EQ(p.Systems[0].Rooms.size(), 2u);

    // The room opened, renamed on the screen and put back: its air, and its system by its
    // new name.
    ASSERT_TRUE(project.OpenProjectRoom(0));
    s.input.Room.RoomName = "1.01a";
    ASSERT_TRUE(project.AddRoom());
    EXPECT_EQ(p.Rooms[0].Air.MoistureLoad, 200.0);
    EXPECT_EQ(p.Systems[0], (AirSystem{"VZT 1", false, {"1.01a", "1.02"}}));
    ASSERT_TRUE(project.DeleteProjectRoom(1));
    EXPECT_EQ(p.Systems[0].Rooms, std::vector<std::string>{"1.01a"});
    const ProjectReadResult back = ParseProject(ProjectJson(p));
    ASSERT_TRUE(back.project) << back.faults.front();
    EXPECT_EQ(back.project->Systems, p.Systems);
    EXPECT_EQ(back.project->Rooms[0].Air.MoistureLoad, 200.0);

    ASSERT_TRUE(project.AssignSystem(0)); // an empty name: no system, and the empty one goes
    EXPECT_TRUE(p.Systems.empty());
}

TEST_F(ProjectFixture, TheProjectReportIsWrittenToTheFileChosen) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("dvor35-pdf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "ZPRAVA.PDF").string();
    ui.fileNames = {file};
    EXPECT_FALSE(project.SaveProjectPdf()); // no rooms yet: the error, no dialog
    EXPECT_EQ(ui.fileNames.size(), 1u);
    NewRoom("1.01", 7, {Facade("Jih", 180.0, 2)});
    ASSERT_TRUE(project.AddRoom());
    ASSERT_TRUE(project.SaveProjectPdf());
    std::ifstream in(file, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    // An existing file is replaced only when the user says so.
    ui.fileNames = {file};
    ui.answers = {false};
    EXPECT_FALSE(project.SaveProjectPdf());
    std::filesystem::remove_all(dir);
}

// A name another room of the project has is refused, naming it, wherever a room takes a
// name: a new room stored, a copy, and a room of the project renamed in its dialog, which then
// comes again. A room stored over itself keeps its own name.
TEST_F(ProjectFixture, ANameAnotherRoomHasIsRefusedWithTheName) {
    for (const char* name : {"A", "B"}) {
        NewRoom(name, 7, {Facade("Jih", 180.0, 1)});
        ASSERT_TRUE(project.AddRoom());
    }
    const std::string takenA = "error \x03MISTNOST A UZ V PROJEKTU JE";

    NewRoom("A", 7, {Facade("Zapad", 270.0, 1)});
    ui.log.clear();
    EXPECT_FALSE(project.AddRoom());
    EXPECT_EQ(ui.log, std::vector<std::string>{takenA});
    ASSERT_EQ(s.project.project.Rooms.size(), 2u);

    ui.log.clear();
    ui.copies = {{"A", 90}, {"B~2", 0}};
    EXPECT_FALSE(project.CopyProjectRoom(1));
    EXPECT_EQ(ui.Count(takenA), 1);
    EXPECT_EQ(s.project.project.Rooms.size(), 2u);
    ASSERT_TRUE(project.CopyProjectRoom(1));
    EXPECT_EQ(s.project.project.Rooms[2].Room.RoomName, "B~2");
    // The next copy of B is offered the next free name.
    ui.log.clear();
    EXPECT_FALSE(project.CopyProjectRoom(1));
    EXPECT_EQ(ui.log, std::vector<std::string>{"copy B~3"});

    ASSERT_TRUE(project.OpenProjectRoom(1));
    ASSERT_TRUE(project.AddRoom()); // over itself, under its own name
    ui.log.clear();
    ui.steps = {[](Input& in) {
                    in.Room.RoomName = "A";
                    return true;
                },
                [](Input& in) {
                    in.Room.RoomName = "C";
                    return true;
                },
                ok};
    ASSERT_TRUE(editing.EditRoomData());
    EXPECT_EQ(ui.Count("room"), 2);
    EXPECT_EQ(ui.Count(takenA), 1);
    project.KeepEditedRoom();
    EXPECT_EQ(s.project.project.Rooms[1].Room.RoomName, "C");
    EXPECT_EQ(s.project.project.Rooms[0].Room.RoomName, "A");
}

// F3 in a room opened from the project, or stored into it, asks nothing about the facade
// shown: it is an element of the project's room. A facade that is only on the screen, in a
// room outside the project or left out of the room, is asked about.
TEST_F(ProjectFixture, TheNextFacadeWarnsOnlyWhereTheLastIsForgotten) {
    const std::string question = "? " + std::string(MessageText(WorkflowMessage::FacadeNotSaved));
    NewRoom("1.01", 7, {Facade("Jih", 180.0, 1)});
    ui.log.clear();
    ui.steps = {Facade("Vychod", 90.0, 1), ok, ok};
    flow.NextFacadeCommand();
    EXPECT_EQ(ui.Count(question), 1); // a room outside the project
    ASSERT_TRUE(project.AddRoom());

    ui.log.clear();
    ui.steps = {Facade("Sever", 0.0, 1), ok, ok};
    flow.NextFacadeCommand();
    EXPECT_EQ(ui.Count(question), 0); // stored into the project
    ASSERT_TRUE(project.OpenProjectRoom(0));
    ui.log.clear();
    ui.steps = {Facade("Zapad", 270.0, 1), ok, ok};
    ui.answers = {false}; // the facade left out of the room
    flow.NextFacadeCommand();
    EXPECT_EQ(ui.Count(question), 0); // opened from the project
    ui.log.clear();
    ui.steps = {Facade("Strecha", 0.0, 1), ok, ok};
    flow.NextFacadeCommand();
    EXPECT_EQ(ui.Count(question), 1); // the facade before was left out of the room
}

// The question before a room leaves the project names it, on a line of its own.
TEST_F(ProjectFixture, DeletingARoomNamesIt) {
    NewRoom("101 Parsley Rm", 7, {Facade("Jih", 180.0, 1)});
    ASSERT_TRUE(project.AddRoom());
    ui.log.clear();
    ui.answers = {false};
    EXPECT_FALSE(project.DeleteProjectRoom(0));
    EXPECT_EQ(ui.log, std::vector<std::string>{"? \x03Odstranit mistnost\r\x03"
                                               "101 Parsley Rm\r\x03z projektu ?"});
    EXPECT_EQ(s.project.project.Rooms.size(), 1u);
}

// "Udaje o zakazce" of the project shows the first room's job and the author; an edited name
// or number goes into every room and the screen's room, an edited author into the project.
// A line left alone changes no room, even one whose job differs from the one shown.
TEST_F(ProjectFixture, TheProjectsJobGoesIntoEveryRoomAndTheAuthorIntoTheProject) {
    for (const char* name : {"1.01", "1.02"}) {
        NewRoom(name, 7, {Facade("Jih", 180.0, 1)});
        s.memory.projectRoom.reset();
        ASSERT_TRUE(project.AddRoom());
    }
    s.project.project.Rooms[0].Job = {"Skola", "17"};
    s.project.project.Rooms[1].Job = {"Jina akce", "99"};
    s.project.changed = false;

    EXPECT_FALSE(project.EditJob()); // cancelled
    EXPECT_EQ(ui.log.back(), "project job Skola|17|");
    EXPECT_FALSE(s.project.changed);

    ProjectJobFields number{"Skola", "2027/3", "Ing. Novak", false, true, true};
    ui.jobs = {number};
    ASSERT_TRUE(project.EditJob());
    EXPECT_TRUE(s.project.changed);
    EXPECT_EQ(s.project.project.Author, "Ing. Novak");
    EXPECT_EQ(s.project.project.Rooms[0].Job.JobName, "Skola");
    EXPECT_EQ(s.project.project.Rooms[1].Job.JobName, "Jina akce"); // its line left alone
    EXPECT_EQ(s.project.project.Rooms[0].Job.JobNumber, "2027/3");
    EXPECT_EQ(s.project.project.Rooms[1].Job.JobNumber, "2027/3");
    EXPECT_EQ(s.input.Job.JobNumber, "2027/3");

    ProjectJobFields name{"Gymnazium", "2027/3", "Ing. Novak", true, false, false};
    ui.jobs = {name};
    ASSERT_TRUE(project.EditJob());
    EXPECT_EQ(ui.log.back(), "project job Skola|2027/3|Ing. Novak");
    for (const ProjectRoom& room : s.project.project.Rooms)
        EXPECT_EQ(room.Job.JobName, "Gymnazium");
    EXPECT_EQ(s.input.Job.JobName, "Gymnazium");

    // Stored again from the screen, the room keeps the job; saved and read, so does the
    // project its author.
    ASSERT_TRUE(project.OpenProjectRoom(1));
    ASSERT_TRUE(project.AddRoom());
    EXPECT_EQ(s.project.project.Rooms[1].Job.JobName, "Gymnazium");
    TempDir dir;
    const std::string file = (dir.Path() / "B.JSON").string();
    ui.fileNames = {file};
    ASSERT_TRUE(project.SaveProject());
    const ProjectReadResult read = ReadProjectFile(file);
    ASSERT_TRUE(read.project);
    EXPECT_EQ(read.project->Author, "Ing. Novak");
    EXPECT_EQ(read.project->Rooms[1].Job.JobNumber, "2027/3");
}

// A malformed SOURCE_DATE_EPOCH is told in a box before a file is asked for; nothing is
// written and the program goes on.
TEST_F(ProjectFixture, AMalformedSourceDateEpochIsToldWhenTheProjectPdfIsMade) {
    NewRoom("1.01", 7, {Facade("Jih", 180.0, 2)});
    ASSERT_TRUE(project.AddRoom());
    const char* before = std::getenv("SOURCE_DATE_EPOCH");
    const std::string kept = before ? before : "";
    ::setenv("SOURCE_DATE_EPOCH", "1767225600abc", 1);
    ui.fileNames = {"/nonexistent/ZPRAVA.PDF"};
    ui.log.clear();
    EXPECT_FALSE(project.SaveProjectPdf());
    if (before)
        ::setenv("SOURCE_DATE_EPOCH", kept.c_str(), 1);
    else
        ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(ui.fileNames.size(), 1u); // no file name was asked for
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0],
              std::string("error ") + kCentre +
                  "PDF PROJEKTU NELZE VYTVORIT\rSOURCE_DATE_EPOCH 1767225600abc is not a "
                  "date: a whole number of seconds since 1970-01-01 UTC, digits only, up "
                  "to the end of the year 9999");
}

TEST(ProjectFileName, JsonInAnyCaseIsAProject) {
    EXPECT_TRUE(IsProjectFileName("budova.json"));
    EXPECT_TRUE(IsProjectFileName("/tmp/B.JSON"));
    EXPECT_FALSE(IsProjectFileName("ROOM.DAT"));
    EXPECT_FALSE(IsProjectFileName("json"));
}

} // namespace

namespace {

struct ProjectFileFixture : ProjectFixture {
    TempDir dir_;
    WorkingDir here_{dir_.Path()};

    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A project of `rooms` rooms, each of one facade.
    static std::string Rooms(int rooms) {
        Project p;
        for (int i = 0; i < rooms; ++i) {
            ProjectRoom r;
            r.Room.RoomName = "R" + std::to_string(i + 1);
            TWindowData window;
            window.WindowCount = 1;
            r.Elements.push_back(FacadeElement(TFacadeData{}, window, TWallData{}));
            p.Rooms.push_back(r);
        }
        return ProjectJson(p);
    }
};

// A hang-up with a project that was never saved keeps a VORKAN.JSON that is there: the project
// goes to the first free name, and the next start says where.
TEST_F(ProjectFileFixture, AHangupNeverReplacesAFileTheProjectWasNotReadFrom) {
    const std::string old = Rooms(20);
    std::ofstream("VORKAN.JSON") << old;
    std::ofstream("VORKAN1.JSON") << "taken";
    NewRoom("1.05", 7, {Facade("Jih", 180.0, 2)});
    ASSERT_TRUE(project.AddRoom());
    EXPECT_EQ(project.SaveWithoutAsking(), "");
    EXPECT_EQ(Slurp("VORKAN.JSON"), old);
    EXPECT_EQ(Slurp("VORKAN1.JSON"), "taken");
    const ProjectReadResult saved = ReadProjectFile("VORKAN2.JSON");
    ASSERT_TRUE(saved.project);
    ASSERT_EQ(saved.project->Rooms.size(), 1u);
    EXPECT_EQ(saved.project->Rooms[0].Room.RoomName, "1.05");

    Session next;
    const StartUpResult start = StartSession(next, {});
    ASSERT_EQ(start.messages.size(), 1u);
    EXPECT_NE(start.messages[0].text.find("PRI PRERUSENI SPOJENI BYL PROJEKT"), std::string::npos);
    EXPECT_NE(start.messages[0].text.find(dir_.Path().string() + "/VORKAN2.JSON"),
              std::string::npos)
        << start.messages[0].text;
    // Said once.
    EXPECT_TRUE(StartSession(next, {}).messages.empty());
}

// A hang-up whose save fails answers why: the program then ends with status 1.
TEST_F(ProjectFileFixture, AFailedSaveAtAHangupSaysWhy) {
    std::ofstream("B.JSON") << Rooms(2);
    ASSERT_TRUE(project.OpenProjectFile("B.JSON"));
    ui.answers = {true};
    ASSERT_TRUE(project.DeleteProjectRoom(0));
    std::filesystem::remove("B.JSON");
    std::filesystem::create_directory("B.JSON");
    const std::string why = project.SaveWithoutAsking();
    EXPECT_NE(why.find("B.JSON"), std::string::npos) << why;
    EXPECT_NE(why.find("zmeny jsou ztraceny"), std::string::npos) << why;
}

// "Ulozit projekt jako" offers the project's file; a named pipe is refused at once.
TEST_F(ProjectFileFixture, SaveAsOffersTheCurrentNameAndRefusesAPipeWithoutAsking) {
    NewRoom("1.05", 7, {Facade("Jih", 180.0, 2)});
    ASSERT_TRUE(project.AddRoom());
    ui.fileNames = {dir_.Path().string() + "/B.JSON"};
    ASSERT_TRUE(project.SaveProjectAs());
    ASSERT_EQ(::mkfifo("P.JSON", 0600), 0);
    ui.log.clear();
    ui.fileNames = {dir_.Path().string() + "/P.JSON"};
    EXPECT_FALSE(project.SaveProjectAs());
    ASSERT_EQ(ui.log.size(), 2u);
    EXPECT_EQ(ui.log[0], "prompt Ulozit projekt jako *.JSON B.JSON");
    EXPECT_EQ(ui.log[1].rfind("error ", 0), 0u) << ui.log[1];
    EXPECT_NE(ui.log[1].find("NEPOVEDLO SE ZAPSAT!"), std::string::npos) << ui.log[1];
}

// Every fault of a project is shown, up to the reader's limit; a backup left by a save cut
// short is named first.
TEST_F(ProjectFileFixture, EveryFaultIsShownAndTheBackupOfACutSaveIsNamed) {
    std::string bad = Rooms(25);
    for (std::size_t at = bad.find("\"Month\": 6"); at != std::string::npos;
         at = bad.find("\"Month\": 6", at + 1))
        bad.replace(at, 10, "\"Month\": 13");
    std::ofstream("B.JSON") << bad;
    EXPECT_FALSE(project.OpenProjectFile("B.JSON"));
    ASSERT_EQ(ui.log.size(), 1u);
    const std::string& shown = ui.log[0];
    EXPECT_EQ(shown.rfind("faults CHYBA V PROJEKTU B.JSON\r", 0), 0u) << shown;
    EXPECT_NE(shown.find("/rooms/0/Month"), std::string::npos) << shown;
    EXPECT_NE(shown.find("/rooms/19/Month"), std::string::npos) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\r'), 20);

    // A save in place cut short: the file's tail is zero bytes, the backup holds the project.
    std::ofstream("T.BAK") << Rooms(3);
    std::string cut = Rooms(3);
    cut.replace(cut.size() / 2, std::string::npos, std::string(cut.size() / 2, '\0'));
    std::ofstream("T.json", std::ios::binary) << cut;
    ui.log.clear();
    EXPECT_FALSE(project.OpenProjectFile("T.json"));
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].rfind("faults CHYBA V PROJEKTU T.json\r"
                              "PROJEKT JE NEUPLNY, PUVODNI OBSAH JE V T.BAK\r",
                              0),
              0u)
        << ui.log[0];
}

// A file over the size a project may be is refused by its size, with the reader's words, as
// the batch mode refuses it: never read chunk by chunk into memory. Sparse: no GB is written.
TEST_F(ProjectFileFixture, AFileLargerThanAProjectMayBeIsRefusedByItsSize) {
    std::ofstream("BIG.JSON") << Rooms(1);
    ASSERT_EQ(::truncate("BIG.JSON", static_cast<off_t>(kMaxProjectBytes + 1)), 0);
    const ProjectReadResult read = ReadProjectFile("BIG.JSON");
    ASSERT_EQ(read.faults.size(), 1u);
    EXPECT_EQ(read.faults[0],
              "BIG.JSON: 1073741825 bytes, larger than the 1 GB a project file may be");

    EXPECT_FALSE(project.OpenProjectFile("BIG.JSON"));
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0], "faults CHYBA V PROJEKTU BIG.JSON\r" + read.faults[0]);
    EXPECT_TRUE(s.project.fileName.empty());
}

} // namespace
