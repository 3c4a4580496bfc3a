// A room of a project opened on the real screen and changed there: what reaches the project
// file on every way out, the numbers its elements keep, and the months looked at.
#include "bim/GbxmlImport.h"
#include "files/FaultMessages.h"
#include "files/InputFile.h"
#include "files/ProjectFile.h"
#include "screen/LoadApp.h"
#include "sys/PosixFileSystem.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"

#include "support/DocsExample.h"
#include "support/NullServices.h"
#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace dvor;

namespace {

using namespace Keys;

// The example project of the project file's documentation.
const std::string& kExample = DocsExampleProject();

// One room of four facades.
const char* const kFourFacades = R"({
  "format": "dvor35-project", "version": 1,
  "rooms": [ { "RoomName": "2.01", "Month": 7, "Elements": [
    { "Kind": "facade", "FacadeName": "Jih", "Azimuth": 180, "WindowCount": 2 },
    { "Kind": "facade", "FacadeName": "Zapad", "Azimuth": 270, "WindowCount": 1 },
    { "Kind": "facade", "FacadeName": "Sever", "Azimuth": 0, "WindowCount": 1 },
    { "Kind": "facade", "FacadeName": "Vychod", "Azimuth": 90, "WindowCount": 1 } ] } ]
}
)";

// A room as an import leaves it: values with more decimals than their lines show.
const char* const kImportedDecimals = R"({
  "format": "dvor35-project", "version": 1,
  "parameters": { "Pollution": [3,3,3,4,4,4.57,4.5,4,4,3,3,3], "PageLength": 65, "Options": 3 },
  "rooms": [ { "RoomName": "101 Parsley Rm", "Month": 7, "IndoorTemp": 23.888888888,
    "Altitude": 212.3456, "CleanCorr": 0.853, "SurroundMass": 12345.678, "Persons": 2.345,
    "LightPower": 812.3456, "LightSimult": 0.777, "FloorArea": 23.4567,
    "Elements": [
      { "Kind": "facade", "FacadeName": "South", "Azimuth": 187.654, "Slope": 89.96,
        "WindowCount": 2, "ShadingCoef": 0.448275862069, "WindowU": 1.2345,
        "GlassWidth": 1.5255998984, "GlassHeight": 1.2121, "ShadeDepthH": 0.333,
        "FrameWidthH": 0.077, "Thickness": 0.4567, "Absorptivity": 0.654, "WallU": 0.5362,
        "WallWidth": 4.4444, "WallHeight": 3.0303 },
      { "Kind": "inner", "FacadeName": "Corridor", "WallU": 0.125, "TempBehind": 27.77,
        "WallWidth": 5.5555, "WallHeight": 2.9876 } ] } ]
}
)";

bool Shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The whole program started on a project file in a fresh directory: it opens on the rooms
// window.
class ProjectRoomScreen : public ::testing::Test {
  protected:
    void Start(const std::string& project) { std::ofstream("doc.json", std::ios::binary) << project; }
    void Run() {
        TLoadApp app(screen, keys, session, AppServices{printer, fs, shell, {}, {}}, {"doc.json"});
        app_ = &app;
        app.Run();
        app.Done();
        app_ = nullptr;
    }
    void Look(std::string& into) {
        keys.Then([this, &into] { into = screen.Text(); });
    }
    // The first room of the project file as it now stands.
    ProjectRoom Saved() const {
        const ProjectReadResult read = ReadProjectFile("doc.json");
        EXPECT_TRUE(read.project) << (read.faults.empty() ? "" : FaultText(read.faults.front()));
        if (!read.project || read.project->Rooms.empty()) return {};
        return read.project->Rooms.front();
    }
    // The repro: the room opened, its facade given one window instead of two in the element
    // list (three would be larger than the wall, which the dialog refuses).
    void OneWindowOnTheFacade() {
        keys.Key(kbEnter); // the room of the rooms window
        keys.Key(Alt('V')).Key('r', U'r');
        keys.Key(kbEnter);              // the facade
        keys.Key(kbEnter).Key(kbEnter); // facade, wall
        keys.Type("1").Key(kbEnter);    // the window count
        keys.Key(kbEsc);                // the element list
    }

    TempDir dir_;
    WorkingDir here_{dir_.Path()};
    MemoryScreen screen{80, 25};
    ScriptedInput keys;
    RecordingPrinter printer;
    PosixFileSystem fs;
    NoShell shell;
    Session session;
    TLoadApp* app_ = nullptr;
};

// The edit of a project's room is a change of the project: every way out asks whether to save
// it (Ano saves it into its file), and a hang-up saves it without asking.
TEST_F(ProjectRoomScreen, AnEditedRoomReachesTheProjectOnEveryWayOut) {
    struct Case {
        const char* name;
        std::function<void(ScriptedInput&)> leave;
        bool asks;
    };
    const Case cases[] = {
        {"Alt-X", [](ScriptedInput& k) { k.Key(kbAltX); }, true},
        {"Ctrl-C", [](ScriptedInput& k) { k.Key(kbCtrlC); }, true},
        {"Novy projekt", [](ScriptedInput& k) { k.Key(Alt('J')).Key('n', U'n'); }, true},
        {"Otevrit projekt", [](ScriptedInput& k) { k.Key(Alt('J')).Key('o', U'o'); }, true},
        {"hang-up",
         [](ScriptedInput& k) {
             k.Push({TermEventKind::Hangup, 0, 0, 0, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(kExample);
        keys = ScriptedInput{};
        session = Session{};
        OneWindowOnTheFacade();
        c.leave(keys);
        std::string question;
        Look(question);
        if (c.asks) keys.Key(kbEnter); // Ano
        Run();
        EXPECT_EQ(Shows(question, "PROJEKT NENI ULOZEN. ULOZIT ?"), c.asks) << question;
        EXPECT_FALSE(Shows(question, "SKUTECNE SKONCIT")) << question;
        const ProjectRoom saved = Saved();
        ASSERT_EQ(saved.Elements.size(), 2u);
        EXPECT_EQ(saved.Elements[0].Window.WindowCount, 1);
        EXPECT_EQ(saved.Room.RoomName, "1.05");
    }
}

// Ne at the question leaves the file as it was.
TEST_F(ProjectRoomScreen, NoAtTheQuestionKeepsTheFile) {
    Start(kExample);
    OneWindowOnTheFacade();
    keys.Key(kbAltX).Key('n', U'n');
    Run();
    EXPECT_EQ(Slurp("doc.json"), kExample);
}

// Element 2 of four edited: its window, its report and the list keep its number; the next new
// facade still takes the number after the last one.
TEST_F(ProjectRoomScreen, AnEditedElementKeepsItsNumber) {
    Start(kFourFacades);
    std::string first, second;
    keys.Key(kbEnter);
    keys.Key(Alt('V')).Key('r', U'r');
    keys.Key(kbEnter).Key(kbEnter).Key(kbEnter).Key(kbEnter); // element 1 unchanged
    keys.Key(kbEsc).Key(F(5));                                // its window to the front
    Look(first);
    keys.Key(Alt('V')).Key('r', U'r').Key(kbDown).Key(kbEnter);
    keys.Key(kbEnter).Key(kbEnter).Key(kbEnter); // element 2 unchanged
    keys.Key(kbEsc).Key(F(5));
    Look(second);
    keys.Key(F(2)).Type("E2.FAS").Key(kbEnter).Key(kbEnter); // its report, and the box
    keys.Key(F(3));                                          // a fifth facade
    for (int i = 0; i < 4; ++i)                              // facade, wall, window, include
        keys.Key(kbEnter);
    keys.Key(kbAltX).Key('n', U'n');
    Run();

    EXPECT_TRUE(Shows(first, "Vysledky fasady 1 Jih")) << first;
    EXPECT_TRUE(Shows(second, "Vysledky fasady 2 Zapad")) << second;
    const std::string report = Slurp("E2.FAS");
    EXPECT_TRUE(Shows(report, "Vypocet cislo   2")) << report;
    EXPECT_FALSE(Shows(report, "Vypocet cislo   4")) << report;
    ASSERT_EQ(session.memory.elements.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(ElementNumber(session.memory.elements[i]), static_cast<int>(i) + 1) << i;
}

// Enter in the month overview shows January's results under a title that says so; the room
// stays July's, in the project too. The key M makes January the room's month.
TEST_F(ProjectRoomScreen, TheMonthOverviewShowsAMonthAndChangesTheRoomOnlyOnItsKey) {
    Start(kExample);
    std::string overview, january, stored, chosen;
    keys.Key(kbEnter);
    keys.Key(Alt('V')).Key('e', U'e');
    keys.Key(kbHome);
    Look(overview);
    keys.Key(kbEnter).Key(kbEsc);
    Look(january);
    int monthShown = 0, ownMonth = 0;
    keys.Then([&] {
        monthShown = session.input.Room.Month;
        ownMonth = session.project.project.Rooms.front().Room.Month;
    });
    keys.Key(Alt('J')).Key('p', U'p').Key(kbEnter); // into the project
    keys.Key(Alt('J')).Key('m', U'm');
    Look(stored);
    keys.Key(kbEsc).Key(Alt('V')).Key('e', U'e').Key(kbHome).Key('m', U'm').Key(kbEsc);
    Look(chosen);
    keys.Key(kbAltX).Key('n', U'n');
    Run();

    EXPECT_TRUE(Shows(overview, "M mesic mistnosti")) << overview;
    EXPECT_TRUE(Shows(january, "Vysledky cele mistnosti - Leden")) << january;
    EXPECT_EQ(monthShown, 7);
    EXPECT_EQ(ownMonth, 7);
    const std::string row = stored.substr(stored.find("> 1.05"), 60);
    EXPECT_TRUE(Shows(row, "Cervenec")) << stored;
    EXPECT_EQ(session.project.project.Rooms.front().Room.Month, 1);
    EXPECT_TRUE(Shows(chosen, "Vysledky cele mistnosti")) << chosen;
    EXPECT_FALSE(Shows(chosen, "Vysledky cele mistnosti - ")) << chosen;
}

} // namespace

namespace {

// The program on a room file, in a directory where VORKAN.JSON holds another project: the
// room goes into a new project, and the terminal hangs up. The project takes a free name; the
// next start says which.
TEST_F(ProjectRoomScreen, AHangupKeepsAVorkanJsonThatIsThere) {
    std::ofstream("VORKAN.JSON", std::ios::binary) << kFourFacades;
    {
        ASSERT_TRUE(WriteInputFile(Input{}, "ROOM.DAT").result.Ok());
        keys.Key(kbEnter);                           // the data message
        keys.Key(kbEnter).Key(kbEnter).Key(kbEnter); // job, room, loads
        keys.Tab().Type("Jih").Key(kbEnter);         // the facade
        keys.Key(kbEnter).Type("2").Key(kbEnter);    // wall; two windows
        keys.Key(kbEnter);                           // include it
        keys.Key(Alt('J')).Key('p', U'p').Key(kbEnter);
        keys.Push({TermEventKind::Hangup, 0, 0, 0, 0});
        TLoadApp app(screen, keys, session, AppServices{printer, fs, shell, {}, {}}, {"ROOM.DAT"});
        app.Run();
        app.Done();
    }
    EXPECT_EQ(Slurp("VORKAN.JSON"), kFourFacades);
    const ProjectReadResult saved = ReadProjectFile("VORKAN1.JSON");
    ASSERT_TRUE(saved.project);
    ASSERT_EQ(saved.project->Rooms.size(), 1u);
    EXPECT_EQ(saved.project->Rooms[0].Elements[0].Facade.FacadeName, "Jih");

    keys = ScriptedInput{};
    session = Session{};
    std::string start;
    Look(start);
    keys.Key(kbEnter).Key(kbEnter).Key(kbAltX);
    TLoadApp next(screen, keys, session, AppServices{printer, fs, shell, {}, {}}, {});
    next.Run();
    next.Done();
    EXPECT_TRUE(Shows(start, "PRI PRERUSENI SPOJENI BYL PROJEKT")) << start;
    EXPECT_TRUE(Shows(start, "VORKAN1.JSON")) << start;
}

// A project of some megabytes: its reading shows its progress, and Esc gives it up with
// nothing changed; a signal while it is read ends the program without it.
TEST_F(ProjectRoomScreen, ALargeProjectShowsItsProgressAndEscOrASignalGivesItUp) {
    std::string big = R"({"format": "dvor35-project", "version": 1, "rooms": [)";
    const std::string room = R"({ "RoomName": "R", "Month": 7, "Elements": [ { "Kind": "facade",
      "FacadeName": "Jih", "Azimuth": 180, "WindowCount": 2 } ] })";
    while (big.size() < (3u << 20))
        big += room + ",";
    big.back() = ']';
    big += "}\n";
    for (const bool signal : {false, true}) {
        SCOPED_TRACE(signal ? "signal" : "Esc");
        std::ofstream("doc.json", std::ios::binary) << big;
        keys = ScriptedInput{};
        session = Session{};
        std::string loading, after;
        Look(loading);
        if (signal)
            keys.Terminate();
        else
            keys.Key(kbEsc);
        Look(after);
        Run();
        EXPECT_TRUE(Shows(loading, "Nacitam projekt doc.json ... ")) << loading;
        EXPECT_TRUE(Shows(loading, " %")) << loading;
        EXPECT_TRUE(session.project.project.Rooms.empty());
        EXPECT_TRUE(session.project.fileName.empty());
        EXPECT_FALSE(Shows(after, "Mistnosti projektu")) << after;
    }
}

} // namespace

namespace {

// Every dialog of an imported room opened and confirmed with OK, untouched, and the project
// saved: the file is the same byte for byte, none of its values rounded to what a line shows.
TEST_F(ProjectRoomScreen, EveryDialogConfirmedUntouchedLeavesTheFileByteIdentical) {
    const ProjectReadResult fixture = ParseProject(kImportedDecimals);
    ASSERT_TRUE(fixture.project);
    const std::string original = ProjectJson(*fixture.project);
    Start(original.c_str());
    std::string end;
    keys.Key(F(4)).Key(kbEnter);                 // the floor area
    keys.Key(kbEnter);                           // the room opened
    keys.Key(Alt('V')).Key('r', U'r');           // its elements
    keys.Key(kbEnter);                           // the facade:
    keys.Key(kbEnter).Key(kbEnter).Key(kbEnter); // facade, wall, windows
    keys.Key(kbDown).Key(kbEnter).Key(kbEnter);  // the inner wall
    keys.Key(F(4)).Key(kbEnter).Key(kbEnter);    // the room and its internal loads
    keys.Key(kbEsc);
    keys.Key(Alt('R')).Key('n', U'n').Key(kbEnter); // the parameters
    keys.Key(Alt('J')).Key('u', U'u');              // saved into its file
    keys.Key(kbAltX);
    Look(end);
    Run();
    EXPECT_FALSE(Shows(end, "NENI ULOZEN")) << end;
    EXPECT_EQ(Slurp("doc.json"), original);
    // The dialogs did run: the room was calculated from them.
    EXPECT_EQ(session.memory.elements.size(), 2u);
}

// An edited line takes exactly what was typed; the lines left alone in the same dialog keep
// their exact values.
TEST_F(ProjectRoomScreen, AnEditedLineTakesWhatWasTypedAndTheOthersKeepTheirValues) {
    Start(kImportedDecimals);
    keys.Key(kbEnter);
    keys.Key(Alt('V')).Key('r', U'r');
    keys.Key(kbEnter).Key(kbEnter).Key(kbEnter); // facade, wall
    for (int i = 0; i < 7; ++i)                  // to the horizontal shading depth
        keys.Tab();
    keys.Type("0.456").Key(kbEnter);
    keys.Key(kbEsc);
    keys.Key(Alt('J')).Key('u', U'u');
    keys.Key(kbAltX);
    Run();
    const ProjectRoom saved = Saved();
    ASSERT_EQ(saved.Elements.size(), 2u);
    const RoomElement& facade = saved.Elements[0];
    EXPECT_EQ(facade.Window.ShadeDepthH.Value(), Real6(0.456).Value());
    EXPECT_EQ(facade.Window.ShadingCoef.Value(), Real6(0.448275862069).Value());
    EXPECT_EQ(facade.Window.GlassWidth.Value(), Real6(1.5255998984).Value());
    EXPECT_EQ(facade.Wall.WallU.Value(), Real6(0.5362).Value());
    EXPECT_EQ(saved.Room.IndoorTemp.Value(), Real6(23.888888888).Value());
}

} // namespace

namespace {

// A real building imported from gbXML: in each of its first rooms every element's dialogs, the
// room's dialogs and the floor area are confirmed untouched, and the saved project is the
// imported one byte for byte.
TEST_F(ProjectRoomScreen, TheDialogsOfARealImportChangeNoByte) {
    const std::string xml =
        std::string(DVOR_SOURCE_DIR) + "/../shared/gbxml/TwoStoryOffice_Trane.xml";
    if (!std::filesystem::exists(xml))
        GTEST_SKIP() << xml << " is missing: the shared gbXML exports lie beside the checkout";
    GbxmlImportResult imported = ImportGbxmlFile(xml, GbxmlOptions{});
    ASSERT_TRUE(imported.project) << FaultWhat(imported.refusal);
    imported.project->Parameters = TParameters{};
    const std::string original = ProjectJson(*imported.project);
    Start(original.c_str());
    const std::size_t rooms = std::min<std::size_t>(3, imported.project->Rooms.size());
    for (std::size_t r = 0; r < rooms; ++r) {
        keys.Key(Alt('J')).Key('m', U'm'); // the rooms window
        keys.Key(kbHome);
        for (std::size_t i = 0; i < r; ++i)
            keys.Key(kbDown);
        keys.Key(F(4)).Key(kbEnter); // the floor area
        keys.Key(kbEnter);           // the room opened
        keys.Key(Alt('V')).Key('r', U'r');
        const std::vector<RoomElement>& elements = imported.project->Rooms[r].Elements;
        for (std::size_t e = 0; e < elements.size(); ++e) {
            keys.Key(kbHome);
            for (std::size_t i = 0; i < e; ++i)
                keys.Key(kbDown);
            keys.Key(kbEnter);
            for (int d = 0; d < (elements[e].IsFacade() ? 3 : 1); ++d)
                keys.Key(kbEnter);
        }
        keys.Key(F(4)).Key(kbEnter).Key(kbEnter); // the room and its internal loads
        keys.Key(kbEsc);
    }
    keys.Key(Alt('J')).Key('u', U'u');
    keys.Key(kbAltX);
    Run();
    EXPECT_TRUE(Slurp("doc.json") == original) << "the saved project differs from the import";
    EXPECT_FALSE(session.memory.elements.empty());
}

} // namespace
