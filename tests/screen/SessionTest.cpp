/*
 * Exercises the start and the end of a session against real files. StartSession fills the
 * session's input from the current directory and returns the messages to show together with the
 * first command; EndSession writes the input back. The tests mostly lay out the files first, then
 * start the session and look at the messages, the input and what a later save leaves on disk. The
 * session's `unread` member links the two halves: a file that failed to load at the start is kept
 * as a backup by the save that replaces it.
 */
#include "screen/Session.h"

#include "files/Configuration.h"
#include "files/InputFile.h"

#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace dvor;

namespace {

// Runs each test in a fresh current directory, as the program works on VORKAN.DAT there.
class SessionTest : public ::testing::Test {
  protected:
    // Must stand before here_, which is built from its path. Members are destroyed in reverse
    // order, so the directory object outlives here_.
    TempDir dir_;
    WorkingDir here_{dir_.Path()};
};

TEST_F(SessionTest, StartWithoutFilesIsSilentWithDefaultsAndTheAboutBox) {
    Session s;
    // Neither value is a default, so the 6 and 0 checked below show that the start resets the
    // input, not that nothing touched it.
    s.input.Room.Month = 3;
    s.input.Facade.CalcNumber = 9;
    const StartUpResult r = StartSession(s, {});
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.first, cmAbout);
    EXPECT_EQ(s.input.Room.Month, 6);
    EXPECT_EQ(s.input.Facade.CalcNumber, 0);
    EXPECT_TRUE(s.flow.NewRoom);
    EXPECT_EQ(s.input.Parameters.PageLength, 65);
}

TEST_F(SessionTest, OneArgumentLoadsThatFileWithItsMessageAndStartsTheCalculation) {
    Input saved;
    saved.Room.Month = 8;
    ASSERT_TRUE(WriteInputFile(saved, "ROOM.DAT").result.Ok());
    Session s;
    const StartUpResult r = StartSession(s, {"ROOM.DAT"});
    ASSERT_EQ(r.messages.size(), 1u);
    // The literal is split because a hex escape swallows every hex digit after it: unsplit, the D
    // and A of DATA would join the 03 as \x03DA.
    EXPECT_EQ(r.messages[0].text, "\x03"
                                  "DATA PRECTENA ZE SOUBORU ROOM.DAT");
    EXPECT_EQ(r.first, cmRoomCalc);
    EXPECT_EQ(s.input.Room.Month, 8);
}

TEST_F(SessionTest, TwoArgumentsAreIgnoredAndTheDefaultFileIsReadSilently) {
    Input saved;
    saved.Room.Month = 11;
    ASSERT_TRUE(WriteInputFile(saved, "VORKAN.DAT").result.Ok());
    Session s;
    // Neither named file exists, so month 11 can only come from VORKAN.DAT.
    const StartUpResult r = StartSession(s, {"A.DAT", "B.DAT"});
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.first, cmAbout);
    EXPECT_EQ(s.input.Room.Month, 11);
}

TEST_F(SessionTest, BadConfigurationIsReportedAndGivesDefaults) {
    std::ofstream("VORKAN.CFG") << "short";
    Session s;
    // A value other than the default 65, to show that a failed read resets the parameters.
    s.input.Parameters.PageLength = 99;
    const StartUpResult r = StartSession(s, {});
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0].text, "\x03"
                                  "CHYBA PRI CTENI KONFIGURACNIHO SOUBORU");
    EXPECT_EQ(r.messages[1].text, "\x03"
                                  "PUVODNI SOUBOR BUDE ZACHOVAN JAKO VORKAN.BAK");
    EXPECT_EQ(s.input.Parameters.PageLength, 65);
}

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, which then fails a comparison with real content.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// VORKAN.DAT that cannot be used gives the defaults silently, as ever, but the start-up says
// that the old file will be kept, and the automatic save keeps it before replacing it.
TEST_F(SessionTest, AnInputFileThatFailedToLoadIsKeptAsABackup) {
    Input bad;
    bad.Room.Month = 13;
    const auto bytes = TInputFileRecord::FromInput(bad).Encode();
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed before Slurp reads it.
    std::ofstream("VORKAN.DAT", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Takes the first backup name, so the input file has to move on to VORKAN.BAK.1, and this
    // older backup must stay as it is.
    std::ofstream("VORKAN.BAK") << "an older backup";
    const std::string old = Slurp("VORKAN.DAT");
    Session s;
    const StartUpResult r = StartSession(s, {});
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "\x03"
                                  "PUVODNI SOUBOR BUDE ZACHOVAN JAKO VORKAN.BAK.1");
    EXPECT_EQ(s.input.Room.Month, 6);

    EXPECT_TRUE(EndSession(s).empty());
    EXPECT_EQ(Slurp("VORKAN.BAK.1"), old);
    EXPECT_EQ(Slurp("VORKAN.BAK"), "an older backup");
    EXPECT_EQ(std::filesystem::file_size("VORKAN.DAT"), 395u);
    // The replacement holds the defaults, month 6, where the old file had month 13.
    EXPECT_NE(Slurp("VORKAN.DAT"), old);
}

// VORKAN.CFG and VORKAN.DAT both back up as VORKAN.BAK...: when both failed to load, each
// start-up box names the backup that file really gets, whichever is saved first.
TEST_F(SessionTest, TwoFilesThatFailedToLoadAreToldApartBackups) {
    for (const bool configFirst : {true, false}) {
        SCOPED_TRACE(configFirst ? "configuration saved first" : "input saved first");
        // Both passes share the fixture's directory. Backups left by the first would occupy the
        // names expected in the second.
        for (const char* name : {"VORKAN.BAK", "VORKAN.BAK.1"})
            std::filesystem::remove(name);
        std::ofstream("VORKAN.CFG") << "short";
        Input bad;
        bad.Room.Month = 13;
        const auto bytes = TInputFileRecord::FromInput(bad).Encode();
        std::ofstream("VORKAN.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        Session s;
        const StartUpResult r = StartSession(s, {});
        // The configuration gives its error and its backup note; the input file adds only a note,
        // as its failed load is otherwise silent.
        ASSERT_EQ(r.messages.size(), 3u);
        EXPECT_EQ(r.messages[1].text, "\x03"
                                      "PUVODNI SOUBOR BUDE ZACHOVAN JAKO VORKAN.BAK");
        EXPECT_EQ(r.messages[2].text, "\x03"
                                      "PUVODNI SOUBOR BUDE ZACHOVAN JAKO VORKAN.BAK.1");

        // What "Ulozit nastaveni" does.
        const auto saveConfiguration = [&s] {
            // Has to be read before the write, since afterwards the name stands for the new file;
            // Saved is told which file was there when the save began.
            const std::optional<FileIdentity> before = IdentityOf("VORKAN.CFG");
            // A failed ASSERT leaves only this lambda, which therefore must return void; the test
            // itself goes on.
            ASSERT_TRUE(
                WriteConfiguration(s.input.Parameters, "VORKAN.CFG", s.unread.KeepFor("VORKAN.CFG"))
                    .result.Ok());
            s.unread.Saved(before);
        };
        if (configFirst) saveConfiguration();
        EXPECT_TRUE(EndSession(s).empty());
        if (!configFirst) saveConfiguration();
        // The names hold in both orders. With the input saved first, VORKAN.BAK.1 is made while
        // VORKAN.BAK does not exist yet, which stays reserved for the configuration.
        EXPECT_EQ(Slurp("VORKAN.BAK"), "short");
        EXPECT_EQ(Slurp("VORKAN.BAK.1"), std::string(bytes.begin(), bytes.end()));
        EXPECT_FALSE(std::filesystem::exists("VORKAN.BAK.2"));
    }
}

// A named pipe as VORKAN.DAT is no file that a save keeps as a backup: no note at the start.
TEST_F(SessionTest, APipeNamedAsTheInputFileGetsNoBackupNote) {
    // An ordinary open of a pipe for reading waits for a writer, and there is none here, so a
    // start that opened it that way would hang this test.
    ASSERT_EQ(::mkfifo("VORKAN.DAT", 0600), 0);
    Session s;
    const StartUpResult r = StartSession(s, {});
    for (const FileMessage& m : r.messages)
        EXPECT_EQ(m.text.find("PUVODNI SOUBOR BUDE ZACHOVAN"), std::string::npos) << m.text;
    EXPECT_EQ(s.unread.KeepFor("VORKAN.DAT").asBackup, false);
}

// The automatic save onto a named pipe gives the write error at once; nothing waits.
TEST_F(SessionTest, AnAutomaticSaveOntoAPipeFailsAtOnce) {
    ASSERT_EQ(::mkfifo("VORKAN.DAT", 0600), 0);
    Session s;
    StartSession(s, {});
    const std::vector<FileMessage> messages = EndSession(s);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "\x03"
                                "CHYBA PRI ZAPISU DATOVEHO SOUBORU");
}

// A good file gives no note and no backup; a missing one neither.
TEST_F(SessionTest, AFileThatLoadedIsReplacedWithoutABackup) {
    Session s;
    ASSERT_TRUE(WriteInputFile(s.input, "VORKAN.DAT").result.Ok());
    EXPECT_TRUE(StartSession(s, {}).messages.empty());
    EXPECT_TRUE(EndSession(s).empty());
    EXPECT_FALSE(std::filesystem::exists("VORKAN.BAK"));
    std::filesystem::remove("VORKAN.DAT");
    // The same session is started again: a missing file is as silent as a good one.
    EXPECT_TRUE(StartSession(s, {}).messages.empty());
}

TEST_F(SessionTest, AutomaticSaveFollowsTheOption) {
    Session s;
    s.input.Job.JobName = "Test";
    EXPECT_TRUE(EndSession(s).empty());
    EXPECT_EQ(std::filesystem::file_size("VORKAN.DAT"), 395u);

    std::filesystem::remove("VORKAN.DAT");
    // Replaces the whole option set, so the automatic save is switched off along with everything
    // else but the internal loads.
    s.input.Parameters.Options = optComputeInternalLoads;
    EXPECT_TRUE(EndSession(s).empty());
    EXPECT_FALSE(std::filesystem::exists("VORKAN.DAT"));
}

TEST_F(SessionTest, FailedAutomaticSaveSaysSo) {
    Session s;
    // The directory is missing and the save does not create it, so the write fails without any
    // need for special permissions.
    const auto messages = EndSession(s, "no-such-dir/VORKAN.DAT");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "\x03"
                                "CHYBA PRI ZAPISU DATOVEHO SOUBORU");
}

} // namespace
