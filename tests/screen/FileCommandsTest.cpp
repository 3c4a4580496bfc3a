/*
 * Runs the commands that load, save and print over a Session, with a scripted user and a fake
 * printer in place of the real ones. A test first queues file names and answers in ui, then calls
 * the command, then checks ui.log, the files in a temporary directory and the session's flags.
 * Prompts, questions, messages and printer boxes all land in ui.log in the order they came, so its
 * size and positions show what was asked as well as what was said. Report tests call CalculateRoom
 * first, which also empties the log.
 */
#include "screen/FileCommands.h"

#include "screen/Workflow.h"
#include "files/InputFile.h"
#include "sys/Printer.h"

#include "support/ScriptedUi.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

using namespace dvor;

namespace {

// Stands in for the print queue: Status plays back a list of status bytes, and Spool keeps the
// text it was given.
class FakePrinter : public Printer {
  public:
    // Read from the front, and the last entry stays for good: {0x80, 0x90} gives 0x80 once and
    // 0x90 from then on. The list must hold at least one entry, since front() on an empty deque is
    // undefined.
    std::deque<std::uint8_t> statuses{0x90};
    bool spoolOk = true;
    std::vector<std::string> jobs;
    std::uint8_t Status() override {
        const std::uint8_t s = statuses.front();
        if (statuses.size() > 1) statuses.pop_front();
        return s;
    }
    // Records the job even when spoolOk is false, so the size of jobs counts attempts and not
    // successes. The bytes are copied, as the view may not outlive the call.
    SpoolResult Spool(std::string_view bytes) override {
        jobs.emplace_back(bytes);
        return {spoolOk, spoolOk ? "" : "lp failed"};
    }
};

class FileCommandsTest : public ::testing::Test {
  protected:
    std::string File(const char* name) const { return dir_.File(name); }

    // A room with one facade added, as the workflow leaves it.
    void CalculateRoom() {
        // The Workflow is a local and goes away at the end; its results stay in s, which the
        // commands under test read. Clearing the log afterwards makes entry 0 the first one of the
        // command that follows.
        Workflow flow(s.input, s.calc, s.room, s.flow, ui);
        flow.RoomCalcCommand();
        ui.log.clear();
    }

    TempDir dir_;
    Session s;
    // The order of these members matters: ui is built from s.input, and commands from s, ui and
    // printer, so commands comes last.
    ScriptedUi ui{s.input};
    FakePrinter printer;
    FileCommands commands{s, ui, printer};
};

TEST_F(FileCommandsTest, SaveThenLoadInputAsNewRoomAndAsFacade) {
    s.input.Room.Month = 9;
    s.input.Facade.Azimuth = 90.0;
    ui.fileNames = {File("A.DAT")};
    commands.SaveInput();
    EXPECT_EQ(ui.log.back(), "info \x03ZADANI MAS ULOZENO V SOUBORU " + File("A.DAT"));

    Session other;
    FileCommands load(other, ui, printer);
    // Set to false first, so that finding it true after the load shows that the load set it.
    other.flow.NewRoom = false;
    ui.fileNames = {File("A.DAT")};
    ui.answers = {false}; // not as a facade: a new room
    // Starts with the commands enabled, so one found missing afterwards was disabled by the load.
    ui.enabled = ScriptedUi::AllCommands();
    load.LoadInput();
    EXPECT_EQ(other.input.Room.Month, 9);
    EXPECT_TRUE(other.flow.NewRoom);
    EXPECT_EQ(other.InputFileName, File("A.DAT"));
    for (TCommand c :
         {cmAddFacade, cmPrintRoom, cmSaveRoom, cmPrintFacade, cmSaveFacade, cmInnerWall})
        EXPECT_FALSE(ui.enabled.count(c)) << c;

    Session third;
    FileCommands asFacade(third, ui, printer);
    third.flow.NewRoom = false;
    ui.enabled = ScriptedUi::AllCommands();
    ui.fileNames = {File("A.DAT")};
    ui.answers = {true};
    asFacade.LoadInput();
    EXPECT_EQ(third.input.Facade.Azimuth.Value(), 90.0);
    // The file holds month 9, but loading it as a facade takes over the facade's values and leaves
    // the room's: the month is still the 6 of a fresh session.
    EXPECT_EQ(third.input.Room.Month, 6);
    EXPECT_FALSE(third.flow.NewRoom);
    // The exact set: unlike after loading a new room, printing and saving the room and adding an
    // inner wall stay enabled, because the calculated room is still there.
    EXPECT_EQ(ui.Disabled(), (std::set<TCommand>{cmAddFacade, cmPrintFacade, cmSaveFacade}));
}

// A file whose month is 13, loaded as a new room or as a facade after a room was
// calculated: the message comes, and the input, the room, the enabled commands and what the
// automatic save writes at the end are those from before.
TEST_F(FileCommandsTest, AFileThatFailsToLoadLeavesEverythingAsItWas) {
    Input bad;
    bad.Room.Month = 13;
    // The record is encoded in the normal way, so its layout is right and the month is the one
    // thing wrong with it. The load has to fail on the value and not on the size.
    const auto badBytes = TInputFileRecord::FromInput(bad).Encode();
    std::ofstream(File("M13.DAT"), std::ios::binary)
        .write(reinterpret_cast<const char*>(badBytes.data()), badBytes.size());

    // Both ways of loading get a session, user and command object of their own, so the first pass
    // leaves nothing behind for the second.
    for (const bool asFacade : {false, true}) {
        SCOPED_TRACE(asFacade ? "as a facade" : "as a new room");
        Session room;
        ScriptedUi u{room.input};
        FileCommands files{room, u, printer};
        room.input.Job.JobName = "Skola";
        room.input.Room.Month = 8;
        room.input.Facade.Azimuth = 250.0;
        Workflow(room.input, room.calc, room.room, room.flow, u).RoomCalcCommand();
        // Comparing the encoded record checks all the fields it stores at once, not just the three
        // set above.
        const auto before = TInputFileRecord::FromInput(room.input).Encode();
        const auto enabled = u.enabled;
        const auto list = room.room.FacadeList;

        u.log.clear();
        u.fileNames = {File("M13.DAT")};
        u.answers = {asFacade};
        files.LoadInput();
        // The literal is split after \x03 because a hex escape takes in as many hex digits as
        // follow: the C of CHYBA would become part of the number.
        EXPECT_EQ(u.log.back(), asFacade ? "error \x03"
                                           "CHYBA PRI CTENI DATOVEHO SOUBORU\r\x03NACTENE HODNOTY "
                                           "IGNOROVANY"
                                         : "error \x03"
                                           "CHYBA PRI CTENI DATOVEHO SOUBORU\r\x03POCITAM S "
                                           "VLASTNIMI DATY");
        EXPECT_EQ(TInputFileRecord::FromInput(room.input).Encode(), before);
        EXPECT_EQ(u.enabled, enabled);
        EXPECT_EQ(room.room.FacadeList, list);
        EXPECT_FALSE(room.flow.NewRoom);

        // Writes the session's closing save and reads it back from disk, so the check covers what
        // the next start would find and not just the values in memory.
        EXPECT_TRUE(EndSession(room, File("VORKAN.DAT")).empty());
        EXPECT_EQ(ReadInputRecord(File("VORKAN.DAT"))->data.Job.JobName, "Skola");
        EXPECT_EQ(ReadInputRecord(File("VORKAN.DAT"))->data.Room.Month, 8);
    }
}

// A missing file typed in the prompt is a failed load too.
TEST_F(FileCommandsTest, AMissingFileLeavesTheInputOfANewRoom) {
    s.input.Job.JobName = "Skola";
    ui.fileNames = {File("NONE.DAT")};
    ui.answers = {false};
    commands.LoadInput();
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // "begins with". The rest of the message is left open. D is a hex digit, hence the split after
    // \x03.
    EXPECT_EQ(ui.log.back().rfind("error \x03"
                                  "DATOVY SOUBOR ",
                                  0),
              0u)
        << ui.log.back();
    EXPECT_EQ(s.input.Job.JobName, "Skola");
}

TEST_F(FileCommandsTest, OverwriteQuestionGuardsExistingFiles) {
    // The temporary stream closes at the end of the statement, so the four bytes are on disk
    // before the command runs.
    std::ofstream(File("OLD.DAT")) << "keep";
    ui.fileNames = {File("OLD.DAT")};
    ui.answers = {false};
    commands.SaveInput();
    // The question is the last entry, so after a No there is neither a success nor an error
    // message.
    EXPECT_EQ(ui.log.back(),
              "? \x03Soubor " + File("OLD.DAT") + " uz existuje.\r\x03Mam ho prepsat?");
    EXPECT_EQ(std::filesystem::file_size(File("OLD.DAT")), 4u);

    ui.fileNames = {File("OLD.DAT")};
    ui.answers = {true};
    commands.SaveInput();
    // A saved input is 395 bytes long. Exactly that size shows the old text was replaced;
    // appending would give 399.
    EXPECT_EQ(std::filesystem::file_size(File("OLD.DAT")), 395u);
}

// A named pipe or a directory takes no saved file: each save says so at once, without first
// offering to overwrite it.
TEST_F(FileCommandsTest, APipeOrADirectoryIsRefusedWithoutTheOverwriteQuestion) {
    CalculateRoom();
    // Nothing reads from this pipe. A plain open for writing would wait for a reader and hang the
    // test, so the save has to recognise the pipe beforehand.
    ASSERT_EQ(::mkfifo(File("P.DAT").c_str(), 0600), 0);
    std::filesystem::create_directory(File("D.DAT"));
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"input", [this] { commands.SaveInput(); }},
        {"room report", [this] { commands.SaveRoomReport(); }},
        {"facade report", [this] { commands.SaveFacadeReport(); }},
        {"room PDF", [this] { commands.SaveRoomPdf(); }},
    };
    for (const auto& [name, save] : saves)
        for (const char* target : {"P.DAT", "D.DAT"}) {
            SCOPED_TRACE(std::string(name) + " onto " + target);
            ui.log.clear();
            ui.fileNames = {File(target)};
            save();
            // Two entries are the file prompt and the error; an overwrite question would make it
            // three.
            ASSERT_EQ(ui.log.size(), 2u);
            // Compares the beginning only, because the input save writes "ZAPSAT !" with a space
            // and the report saves write "ZAPSAT!" without one.
            EXPECT_EQ(ui.log[1].rfind("error \x03NEPOVEDLO SE ZAPSAT", 0), 0u) << ui.log[1];
        }
}

// Through a link the question is about the file it names: asked when that exists, not for a
// dangling link, whose target is then created; a loop gives the write error.
TEST_F(FileCommandsTest, SavesThroughSymbolicLinksAskAboutTheirTarget) {
    std::filesystem::create_directory(File("sub"));
    std::ofstream(File("sub/real.DAT")) << "keep";
    // A relative target is resolved from the directory of the link, so this names sub/real.DAT
    // inside the temporary directory wherever the test is run from.
    std::filesystem::create_symlink("sub/real.DAT", File("link.DAT"));
    ui.fileNames = {File("link.DAT")};
    ui.answers = {true};
    commands.SaveInput();
    // The last entry is the message about the save, so the question is the one before it.
    EXPECT_NE(ui.log.at(ui.log.size() - 2).find("uz existuje"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(File("sub/real.DAT")), 395u);
    // The link itself must survive. A save that renamed a new file onto the link's own path would
    // replace it with a regular file and leave the target unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(File("link.DAT")));

    std::filesystem::create_symlink("sub/new.DAT", File("dang2.DAT"));
    ui.log.clear();
    ui.fileNames = {File("dang2.DAT")};
    commands.SaveInput();
    for (const std::string& entry : ui.log)
        EXPECT_EQ(entry.find("uz existuje"), std::string::npos) << entry;
    EXPECT_EQ(std::filesystem::file_size(File("sub/new.DAT")), 395u);
    EXPECT_TRUE(std::filesystem::is_symlink(File("dang2.DAT")));

    // A link may be made before its target exists, so the first can name the second. Together they
    // lead back to each other and no file can be reached through them.
    std::filesystem::create_symlink("loop2.DAT", File("loop1.DAT"));
    std::filesystem::create_symlink("loop1.DAT", File("loop2.DAT"));
    ui.fileNames = {File("loop1.DAT")};
    commands.SaveInput();
    EXPECT_EQ(ui.log.back(), "error \x03NEPOVEDLO SE ZAPSAT !");
}

// A file that failed to load is kept as a backup when the user saves over it.
TEST_F(FileCommandsTest, SavingOverAFileThatFailedToLoadKeepsItAsABackup) {
    std::ofstream(File("BAD.DAT")) << "not a record";
    ui.fileNames = {File("BAD.DAT")};
    ui.answers = {false};
    // This failed load is what makes the save below keep a backup, so both have to run on the same
    // session and command object.
    commands.LoadInput();
    ui.fileNames = {File("BAD.DAT")};
    ui.answers = {true};
    commands.SaveInput();
    EXPECT_EQ(std::filesystem::file_size(File("BAD.DAT")), 395u);
    std::ifstream kept(File("BAD.BAK"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a record");
    // The saved file loaded fine since; the next save keeps no second backup.
    ui.fileNames = {File("BAD.DAT")};
    ui.answers = {true};
    commands.SaveInput();
    // BAD.BAK is taken by now, so a second backup would show up under this name.
    EXPECT_FALSE(std::filesystem::exists(File("BAD.BAK.1")));
}

// No file names are queued, so each of the four prompts counts as cancelled. Four entries, all of
// them prompts, mean that nothing was asked or reported after the cancel.
TEST_F(FileCommandsTest, CancelledPromptsChangeNothing) {
    commands.SaveInput();
    commands.LoadInput();
    commands.SaveRoomReport();
    commands.SaveFacadeReport();
    EXPECT_FALSE(s.flow.RoomReported);
    for (const std::string& entry : ui.log)
        EXPECT_EQ(entry.rfind("prompt ", 0), 0u) << entry;
    EXPECT_EQ(ui.log.size(), 4u);
}

TEST_F(FileCommandsTest, SaveInputIntoAMissingDirectoryFails) {
    ui.fileNames = {File("none/X.DAT")};
    commands.SaveInput();
    EXPECT_EQ(ui.log.back(), "error \x03NEPOVEDLO SE ZAPSAT !");
}

TEST_F(FileCommandsTest, SavedReportsSetTheirFlagAndEndWithAFormFeed) {
    CalculateRoom();
    // The names are used up in order: the first goes to the room report, the second to the facade
    // report.
    ui.fileNames = {File("MISTN1.M"), File("F1.FAS")};
    commands.SaveRoomReport();
    commands.SaveFacadeReport();
    EXPECT_TRUE(s.flow.RoomReported);
    EXPECT_TRUE(s.flow.FacadeReported);
    EXPECT_EQ(ui.log[0], "prompt Kam ulozit vysledky mistnosti ? *.M");
    EXPECT_EQ(ui.log[1], "info \x03VYSLEDKY MISTNOSTI MAS ULOZENY V SOUBORU " + File("MISTN1.M"));
    EXPECT_EQ(ui.log[2], "prompt Kam ulozit vysledky fasady ? *.FAS");
    std::ifstream in(File("MISTN1.M"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(bytes.empty());
    // The form feed ends the last page, so that a printer given the file ejects it.
    EXPECT_EQ(bytes.back(), '\f');
}

TEST_F(FileCommandsTest, ReportSaveThatFailsSaysSoAndSetsNoFlag) {
    CalculateRoom();
    // On Linux this device can be opened, but writes to it fail with "no space left", which gives
    // a write error without having to fill a disk.
    ui.fileNames = {"/dev/full"};
    commands.SaveRoomReport();
    EXPECT_EQ(ui.log.back(), "error \x03NEPOVEDLO SE ZAPSAT!");
    EXPECT_FALSE(s.flow.RoomReported);
}

// A report that does not fit on the disk: the message, no flag, and the previous file kept.
TEST_F(FileCommandsTest, ReportSaveOnAFullDiskSaysSoAndKeepsThePreviousFile) {
    CalculateRoom();
    const std::string small = File("small");
    std::filesystem::create_directory(small);
    // Mounting needs rights that an ordinary user lacks, so the test is skipped where it fails.
    // From here to the umount at the end there are only EXPECT checks: a failed ASSERT would
    // return early and leave the file system mounted.
    if (std::system(("mount -t tmpfs -o size=8k tmpfs '" + small + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    const std::string report = small + "/MISTN1.M";
    std::ofstream(report) << "old";
    // tmpfs gives out whole pages. With pages of 4 KiB the 8k hold two: "old" takes one and this
    // filler the other, so no room is left for a new report beside the old one.
    std::ofstream(small + "/filler") << std::string(6000, 'x');
    ui.fileNames = {report};
    ui.answers = {true}; // overwrite
    commands.SaveRoomReport();
    EXPECT_EQ(ui.log.back(), "error \x03NEPOVEDLO SE ZAPSAT!");
    EXPECT_FALSE(s.flow.RoomReported);
    {
        // The block closes the file before the umount, which would fail as busy while it is open.
        std::ifstream in(report);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    }
    (void)std::system(("umount '" + small + "'").c_str());
}

TEST_F(FileCommandsTest, PrinterPaths) {
    CalculateRoom();
    commands.PrintRoomReport(); // ready at once: no box
    EXPECT_TRUE(ui.log.empty());
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].back(), '\f');
    EXPECT_TRUE(s.flow.RoomReported);

    // 0xD0 is the ready value 0x90 with bit 0x40 added. As the single entry it repeats, so asking
    // again cannot change the outcome: two Yes answers bring the box back, the No after them gives
    // up, and the number of jobs stays at 1.
    printer.statuses = {0xD0}; // the acknowledge bit: not ready, whatever Yes says
    ui.printerAnswers = {true, true, false};
    commands.PrintFacadeReport();
    EXPECT_EQ(std::count(ui.log.begin(), ui.log.end(), "printer box"), 3);
    EXPECT_FALSE(s.flow.FacadeReported);
    EXPECT_EQ(printer.jobs.size(), 1u);

    ui.log.clear();
    // 0x80 lacks the bit 0x10 that 0x90 has. The first look brings the box; after Yes the second
    // look finds the printer ready and the report goes out as job 2.
    printer.statuses = {0x80, 0x90}; // a disabled queue enabled after the first box
    ui.printerAnswers = {true};
    commands.PrintFacadeReport();
    EXPECT_TRUE(s.flow.FacadeReported);
    EXPECT_EQ(printer.jobs.size(), 2u);

    // Still true from the first print, so it is cleared to let the last check show that a failed
    // job does not set it. The status list has run down to 0x90, so the printer counts as ready
    // and the failure comes from Spool.
    s.flow.RoomReported = false;
    printer.spoolOk = false;
    commands.PrintRoomReport();
    EXPECT_EQ(ui.log.back(), "error \x03NEPOVEDLO SE ZAPSAT!");
    EXPECT_FALSE(s.flow.RoomReported);
}

// With no destination at all, asking again cannot help: one box of its own, nothing printed.
TEST_F(FileCommandsTest, NoDestinationSaysSoOnceAndPrintsNothing) {
    CalculateRoom();
    // A ready status and a Yes are queued behind the first status: had the command asked again, it
    // would have printed. The empty job list and a log with no printer box show that it stopped at
    // once.
    printer.statuses = {0x30, 0x90};
    ui.printerAnswers = {true};
    commands.PrintRoomReport();
    EXPECT_EQ(ui.log, (std::vector<std::string>{"error \x03NENI NASTAVENA ZADNA TISKARNA"}));
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_FALSE(s.flow.RoomReported);
}

TEST_F(FileCommandsTest, ParameterCommands) {
    commands.ResetParameters();
    EXPECT_EQ(s.input.Parameters.PageLength, 76);
    EXPECT_EQ(ui.log.back(), "info \x03PARAMETRY NASTAVENY NA ZAKLADNI HODNOTY");
    // Takes its path as an argument instead of asking for one, so no file name is queued.
    commands.SaveParameters(File("VORKAN.CFG"));
    EXPECT_EQ(ui.log.back(), "info \x03PARAMETRY ULOZENY DO KONFIGURACNIHO SOUBORU");
    // Fixes the size of the whole configuration file, so a change to what is stored in it shows up
    // here.
    EXPECT_EQ(std::filesystem::file_size(File("VORKAN.CFG")), 78u);
}

} // namespace
