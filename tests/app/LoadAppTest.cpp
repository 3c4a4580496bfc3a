#include "app/LoadApp.h"
#include "app/Batch.h"
#include "files/InputFile.h"
#include "results/ResultLines.h"
#include "sys/CommandShell.h"
#include "sys/PosixFileSystem.h"
#include "sys/Printer.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"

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

class ReadyPrinter : public Printer {
  public:
    std::uint8_t Status() override { return 0x90; }
    SpoolResult Spool(std::string_view bytes) override {
        jobs.emplace_back(bytes);
        return {true, ""};
    }
    std::vector<std::string> jobs;
};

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
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "dvor35-a-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }

    // Runs the program over the scripted keys until it quits.
    void Run(const std::vector<std::string>& args) {
        AppServices services{printer, fs, shell, {}, {}};
        TLoadApp app(screen, keys, session, services, args);
        app.Run();
        app.Done();
    }

    MemoryScreen screen{80, 25};
    ScriptedInput keys;
    ReadyPrinter printer;
    PosixFileSystem fs;
    CountingShell shell;
    Session session;
    std::filesystem::path old_, dir_;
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
    ASSERT_EQ(session.room.FacadeCount, 1);
    EXPECT_NE(shown.find("Vysledky cele mistnosti"), std::string::npos) << shown;

    const char* argv[] = {"dvor35", "--batch", "--format", "json", "ROOM.DAT"};
    std::FILE* out = std::tmpfile();
    std::ostringstream err;
    ASSERT_EQ(RunBatchCommandLine(5, argv, BatchIo{fileno(out), err}), kBatchOk) << err.str();
    std::rewind(out);
    std::string json;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;)
        json.append(buf, n);
    std::fclose(out);

    // Each maximum line of the room window, as the screen shows it, holds the batch figure.
    const nlohmann::json batch = nlohmann::json::parse(json)["room"];
    for (const char* key : {"max_load", "accum_reduction", "design_load"}) {
        const long watts = std::lround(batch[key].get<double>());
        const std::string text = " " + std::to_string(watts) + " W";
        EXPECT_NE(shown.find(text), std::string::npos) << key << text << "\n" << shown;
    }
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
    const std::string target = (dir_ / "PRACE").string();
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
    EXPECT_FALSE(std::filesystem::exists(dir_ / "VORKAN.DAT"));
}

} // namespace
