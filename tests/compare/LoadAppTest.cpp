#include "screen/LoadApp.h"
#include "batch/Batch.h"
#include "files/InputFile.h"
#include "results/ResultLines.h"
#include "sys/CommandShell.h"
#include "sys/PosixFileSystem.h"
#include "sys/Printer.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"
#include "text/CodePage.h"

#include "support/CapturedBatch.h"
#include "support/NullServices.h"
#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace dvor;

namespace {

using namespace Keys;

class CountingShell : public Shell {
  public:
    int runs = 0;
    ShellResult Run() override {
        ++runs;
        return {};
    }
};

// The whole application on the in-memory screen, in a fresh current directory.
class LoadAppTest : public ::testing::Test {
  protected:
    TempDir dir_;
    WorkingDir here_{dir_.Path()};

    // Runs the program over the scripted keys until it quits.
    void Run(const std::vector<std::string>& args) {
        AppServices services{printer, fs, shell, {}, {}};
        TLoadApp app(screen, keys, session, services, args);
        app.Run();
        app.Done();
    }

    MemoryScreen screen{80, 25};
    ScriptedInput keys;
    RecordingPrinter printer;
    PosixFileSystem fs;
    CountingShell shell;
    Session session;
};

TEST_F(LoadAppTest, AboutBoxComesFirstAndAltXRightAfterStartEndsWithoutAQuestion) {
    keys.Key(kbEnter);
    keys.Key(kbAltX);
    Run({});
    EXPECT_EQ(std::filesystem::file_size("VORKAN.DAT"), 395u);
    EXPECT_EQ(keys.DryReads(), 0); // no question was left waiting
}

TEST_F(LoadAppTest, CommandsEnabledAtStartUp) {
    AppServices services{printer, fs, shell, {}, {}};
    TLoadApp app(screen, keys, session, services, {});
    for (TCommand c :
         {cmAddFacade, cmPrintRoom, cmSaveRoom, cmPrintFacade, cmSaveFacade, cmInnerWall})
        EXPECT_FALSE(app.CommandEnabled(c)) << c;
    for (TCommand c : {cmAbout, cmRoomCalc, cmNextFacade, cmParameters, cmDosShell, cmSaveInput,
                       cmChangeDirDialog, cmSaveParameters, cmResetParameters, cmLoadInput, cmExit})
        EXPECT_TRUE(app.CommandEnabled(c)) << c;
}

// A room calculated on the screen by confirming every dialog unchanged shows the maxima that
// the batch mode computes for the same input file.
TEST_F(LoadAppTest, ScreenAndBatchModeAgreeOnTheRoom) {
    Input room;
    room.Room.Month = 7;
    room.Room.SurroundMass = 20000.0;
    room.Facade.Azimuth = 250.0;
    room.Window.WindowCount = 3;
    room.Loads.Persons = 4.0;
    room.Loads.LightPower = 300.0;
    ASSERT_TRUE(WriteInputFile(room, "ROOM.DAT").result.Ok());

    // The data message, then job, room, loads, facade, wall, window, the add question; then
    // Alt-X and yes to the unsaved-room question.
    for (int i = 0; i < 8; ++i)
        keys.Key(kbEnter);
    keys.Key(kbAltX);
    keys.Key(kbEnter);
    AppServices services{printer, fs, shell, {}, {}};
    TLoadApp app(screen, keys, session, services, {"ROOM.DAT"});
    app.Run();
    const std::string shown = screen.Text();
    app.Done();
    EXPECT_EQ(keys.DryReads(), 0);
    ASSERT_EQ(session.room.FacadeCount(), 1);
    EXPECT_NE(shown.find("Vysledky cele mistnosti"), std::string::npos) << shown;

    const CapturedBatch run = RunBatchCaptured({"--batch", "--format", "json", "ROOM.DAT"});
    ASSERT_EQ(run.status, kBatchOk) << run.err;

    // Each maximum line of the room window, as the screen shows it, holds the batch figure.
    const nlohmann::json batch = nlohmann::json::parse(run.out)["room"];
    for (const char* key : {"max_load", "accum_reduction", "design_load"}) {
        const long watts = std::lround(batch[key].get<double>());
        const std::string text = " " + std::to_string(watts) + " W";
        EXPECT_NE(shown.find(text), std::string::npos) << key << text << "\n" << shown;
    }
}

// Ctrl-C is Alt-X: with the room's results unsaved it asks, "Ne" goes on with the results on
// the screen, and at the desktop with nothing unsaved it ends at once with the automatic save.
TEST_F(LoadAppTest, CtrlCAsksAsAltXDoesAndEndsOnlyWhenAllowed) {
    keys.Key(kbEnter); // the about box
    keys.Key(kbShiftF3);
    for (int i = 0; i < 7; ++i) // job, room, loads, facade, wall, window, the add question
        keys.Key(kbEnter);
    std::string question;
    keys.Key(kbCtrlC);
    keys.Then([&] { question = screen.Text(); });
    keys.Key(kbEsc); // "Ne"
    std::string after;
    keys.Then([&] { after = screen.Text(); });
    keys.Key(kbCtrlC);
    keys.Key(kbEnter); // "Ano" this time
    Run({});
    EXPECT_NE(question.find("SKUTECNE SKONCIT ?"), std::string::npos) << question;
    EXPECT_EQ(after.find("SKUTECNE SKONCIT ?"), std::string::npos) << after;
    EXPECT_NE(after.find("Vysledky cele mistnosti"), std::string::npos) << after;
    EXPECT_EQ(keys.DryReads(), 0);
    EXPECT_TRUE(std::filesystem::exists("VORKAN.DAT"));
}

// Keys as the terminal gives them for a UTF-8 text: each character with its code-page byte
// as the key code where the page has it.
void TypeUtf8(ScriptedInput& keys, const std::string& utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t ch = CodePage::DecodeUtf8(utf8, pos);
        keys.Key(CodePage::Encode(ch).value_or(0), ch);
    }
}

std::string Slurp(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A Czech job name typed in the job dialog: the en dash, which the code page lacks, is
// refused with a beep, the rest is kept. The name reaches VORKAN.DAT and the room report as
// code page 852 bytes, and after a restart the job dialog shows it again.
TEST_F(LoadAppTest, CzechJobNameSurvivesTheFileTheReportAndARestart) {
    const std::string typed = "\u0160kola \u017D\u010F\u00E1r \u2013 p\u0159\u00EDstavba";
    const std::string kept = "\u0160kola \u017D\u010F\u00E1r  p\u0159\u00EDstavba";
    const std::string bytes = "\xE6kola \xA6\xD4\xA0r  p\xFD\xA1stavba";
    keys.Key(kbEnter); // the about box
    keys.Key(kbShiftF3);
    TypeUtf8(keys, typed);
    std::string typing;
    keys.Then([&] { typing = screen.Text(); });
    for (int i = 0; i < 7; ++i) // job, room, loads, facade, wall, window, the add question
        keys.Key(kbEnter);
    keys.Key(kbShiftF2);
    keys.Type("ROOM.M");
    keys.Key(kbEnter);
    keys.Key(kbEnter); // the saved message
    keys.Key(kbAltX);
    Run({});
    EXPECT_EQ(screen.Beeps(), 1);
    EXPECT_NE(typing.find(kept), std::string::npos) << typing;
    EXPECT_EQ(session.input.Job.JobName, kept);
    EXPECT_EQ(keys.DryReads(), 0);

    const std::string dat = Slurp("VORKAN.DAT");
    ASSERT_EQ(dat.size(), 395u);
    EXPECT_EQ(dat.substr(0, 1 + bytes.size()), char(bytes.size()) + bytes);
    EXPECT_NE(Slurp("ROOM.M").find("Akce:" + bytes + "\r\n"), std::string::npos);

    // The restart: the job dialog shows the name as it was typed, less the dash.
    Session again;
    ScriptedInput keys2;
    MemoryScreen screen2{80, 25};
    keys2.Key(kbEnter).Key(kbShiftF3);
    std::string shown;
    keys2.Then([&] { shown = screen2.Text(); });
    keys2.Key(kbEsc).Key(kbAltX);
    AppServices services{printer, fs, shell, {}, {}};
    TLoadApp app(screen2, keys2, again, services, {});
    app.Run();
    app.Done();
    EXPECT_EQ(again.input.Job.JobName, kept);
    EXPECT_NE(shown.find(kept), std::string::npos) << shown;
}

// A reversed lighting period: the error names it, and the dialog comes back with the focus on
// its first hour, so the typed 3 goes there.
TEST_F(LoadAppTest, AReversedLoadPeriodIsNamedAndFocusedAgain) {
    keys.Key(kbEnter); // the about box
    keys.Key(kbShiftF3);
    keys.Key(kbEnter).Key(kbEnter);     // job, room
    keys.Tab(7).Type("5").Key(kbEnter); // lighting until 5, from 8
    std::string box;
    keys.Then([&] { box = screen.Text(); });
    keys.Key(kbEnter); // the error box
    keys.Type("3").Key(kbEnter);
    keys.Key(kbEsc); // the facade dialog: the calculation ends
    keys.Key(kbAltX);
    Run({});
    EXPECT_NE(box.find("SPATNA PROVOZNI DOBA! (osvetleni)"), std::string::npos) << box;
    EXPECT_EQ(session.input.Loads.LightFrom, 3);
    EXPECT_EQ(session.input.Loads.LightTo, 5);
    EXPECT_EQ(session.input.Loads.PersonsFrom, 8);
    EXPECT_EQ(keys.DryReads(), 0);
}

TEST_F(LoadAppTest, DosShellRunsTheInterpreterAndComesBack) {
    keys.Key(kbEnter);   // the about box
    keys.Key(Alt(' '));  // nothing
    keys.Key(kbF10);     // the menu bar, on the system menu
    keys.Key(kbEnter);   // opened
    keys.Key('d', U'd'); // "~D~OS shell"
    keys.Key(kbAltX);
    Run({});
    EXPECT_EQ(shell.runs, 1);
}

// The change of directory takes the automatic save of the input with it.
TEST_F(LoadAppTest, ChangedDirectoryReceivesTheAutomaticSave) {
    std::filesystem::create_directory("PRACE");
    const std::string target = (dir_.Path() / "PRACE").string();
    keys.Key(kbEnter); // the about box
    keys.Key(kbF10);
    keys.Key(kbEnter);   // the system menu
    keys.Key('z', U'z'); // "~Z~mena adresare"
    keys.Type(target.c_str());
    keys.Key(kbEnter);
    keys.Key(kbAltX);
    Run({});
    EXPECT_EQ(std::filesystem::current_path(), target);
    EXPECT_TRUE(std::filesystem::exists(target + "/VORKAN.DAT"));
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "VORKAN.DAT"));
}

} // namespace
