// Printing against a real print server: the test's own cupsd with a capture backend. The
// batch --print and the screen's print commands in tmux, in raw and PDF form, and the
// not-ready and no-printer paths as the server reports them.
#include "CupsServer.h"
#include "PdfText.h"
#include "ScreenDialogs.h"
#include "TmuxSession.h"

#include "files/InputFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace dvor;
using namespace dvor::test;

namespace {

// Checks what the program hands to the spooler by comparing two of its own outputs: the bytes a
// queue captured and the report the batch mode writes to standard output. The fixture gives each
// test a fresh cupsd and a directory with ROOM.DAT; the server's address reaches the commands
// through CUPS_SERVER in the environment. A test first adds a queue, then prints through the shell
// or by keys in tmux, then fetches the job by its number. Numbers start at 1 for each server, so
// the order of printing decides which job is which.
const std::string kProgram = std::string(DVOR_BINARY_DIR) + "/dvor35";

class CupsPrint : public ::testing::Test {
  protected:
    // A skip or a failed assertion here keeps the test body from running, so the tests use server_
    // without a null check.
    void SetUp() override {
        std::string reason;
        server_ = CupsServer::Start(reason);
        if (!server_) GTEST_SKIP() << "no print server of the test's own: " << reason;
        Input in;
        in.Job.JobName = "Dilna";
        in.Room.RoomName = "Kancelar 12";
        in.Room.Month = 8;
        in.Room.SurroundMass = 2000.0;
        in.Facade.FacadeName = "Zapad";
        in.Facade.Azimuth = 270.0;
        in.Loads.Persons = 4;
        CopyOperatingHours(in);
        ASSERT_TRUE(WriteInputFile(in, dir_.File("ROOM.DAT")).result.Ok());
    }

    // The batch run in the test's directory: status, standard output in out, error in err.
    int Run(const std::string& args, std::string* out = nullptr, std::string* err = nullptr,
            const std::string& env = "") const {
        // The arguments and env go to the shell unquoted, so a caller must pass them ready for it.
        // Variables given in env hold for this one run and override the inherited ones. Both
        // output files are overwritten by the next run.
        const CommandResult r = RunCommand("cd " + dir_.Path().string() + " && env " + env + " " +
                                           kProgram + " " + args + " 2>stderr >stdout");
        if (out) *out = TempDir::Read(dir_.File("stdout"));
        if (err) *err = TempDir::Read(dir_.File("stderr"));
        // Anything but a normal exit becomes -1, which matches neither the 0 nor the 1 the tests
        // expect.
        return WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1;
    }

    // The expected text comes from a run without --print, so no stored copy has to follow changes
    // of the report. The check is EXPECT because a fatal assertion cannot be used in a function
    // that returns a value.
    std::string Report(const std::string& kind = "room") const {
        std::string out;
        EXPECT_EQ(Run("--batch --report " + kind + " ROOM.DAT", &out), 0);
        return out;
    }

    // Null until SetUp; its destructor stops cupsd at the end of each test.
    std::unique_ptr<CupsServer> server_;
    TempDir dir_{"dvor35-print-"};
};

TEST_F(CupsPrint, RawQueueReceivesExactlyTheReportBytesFromTheBatchMode) {
    ASSERT_TRUE(server_->AddQueue("dvraw", true));
    std::string err;
    ASSERT_EQ(Run("--batch --print ROOM.DAT", nullptr, &err), 0) << err;
    EXPECT_EQ(err, "");
    // The job arrives after the print command has returned, so Job polls for its file, up to 15
    // seconds by default. The backend renames the file into place when complete, so no
    // half-written job is read.
    const std::optional<std::string> job = server_->Job(1);
    ASSERT_TRUE(job);
    EXPECT_EQ(*job, Report());
    // DVOR35_PRINT=raw is the same, and --print-format raw wins over DVOR35_PRINT=pdf.
    ASSERT_EQ(Run("--batch --print --report all ROOM.DAT", nullptr, nullptr, "DVOR35_PRINT=raw"),
              0);
    ASSERT_EQ(
        Run("--batch --print --print-format raw ROOM.DAT", nullptr, nullptr, "DVOR35_PRINT=pdf"),
        0);
    // A job that never arrives reads as an empty string and fails the comparison instead of
    // throwing.
    EXPECT_EQ(server_->Job(2).value_or(""), Report("all"));
    EXPECT_EQ(server_->Job(3).value_or(""), Report());
}

TEST_F(CupsPrint, PdfFormatSendsAPdfWhoseTextIsTheReport) {
    if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_TRUE(server_->AddQueue("dvraw", true));
    std::string err;
    ASSERT_EQ(Run("--batch --print --report all ROOM.DAT", nullptr, &err, "DVOR35_PRINT=pdf"), 0)
        << err;
    // Without the variable, the option alone has to select PDF.
    ASSERT_EQ(Run("--batch --print --print-format pdf ROOM.DAT"), 0);
    // Job 1 was selected by the variable and holds all reports; job 2 was selected by the option
    // and holds the default room report.
    for (const auto& [n, kind] : {std::pair{1, "all"}, std::pair{2, "room"}}) {
        const std::optional<std::string> job = server_->Job(n);
        ASSERT_TRUE(job) << kind;
        EXPECT_EQ(job->substr(0, 5), "%PDF-");
        TempDir::Write(dir_.File("job.pdf"), *job);
        const std::string report = Report(kind);
        const auto formFeeds = std::count(report.begin(), report.end(), '\f');
        // The print job is the report alone: as many pages as form feeds, no chart.
        EXPECT_NE(RunCommand("pdfinfo " + dir_.File("job.pdf"))
                      .out.find("Pages:           " + std::to_string(formFeeds) + "\n"),
                  std::string::npos);
        EXPECT_EQ(Pages(PdfReportText(dir_.File("job.pdf"), report, static_cast<int>(formFeeds))),
                  ReportTextPages(report))
            << kind;
    }
}

TEST_F(CupsPrint, DisabledOrRejectingQueueIsNotReadyAndGetsNoJob) {
    ASSERT_TRUE(server_->AddQueue("dvraw", true));
    // Each pass takes one property from the queue and gives it back, so rejecting is tried on a
    // queue that is enabled again.
    for (const auto& [off, on] :
         {std::pair{"cupsdisable", "cupsenable"}, std::pair{"cupsreject", "cupsaccept"}}) {
        ASSERT_TRUE(server_->Admin(std::string(off) + " dvraw"));
        std::string err;
        EXPECT_EQ(Run("--batch --print ROOM.DAT", nullptr, &err), 1) << off;
        EXPECT_EQ(err, "ZAPNI TISKARNU !\n") << off;
        ASSERT_TRUE(server_->Admin(std::string(on) + " dvraw"));
    }
    // Counts the files from job-1 upwards without waiting; 0 means that job-1 is not there.
    EXPECT_EQ(server_->JobCount(), 0);
}

TEST_F(CupsPrint, NoDefaultDestinationGivesTheNoPrinterMessage) {
    // The queue itself works; only the default is left unset.
    ASSERT_TRUE(server_->AddQueue("dvraw", false));
    std::string err;
    EXPECT_EQ(Run("--batch --print ROOM.DAT", nullptr, &err), 1);
    EXPECT_EQ(err, "NENI NASTAVENA ZADNA TISKARNA\n");
    EXPECT_EQ(server_->JobCount(), 0);
}

// No print server answering, and a destination the server does not know, are told apart
// from a server without a default destination.
TEST_F(CupsPrint, NoServerAndAnUnknownDestinationAreToldApart) {
    ASSERT_TRUE(server_->AddQueue("dvraw", true));
    std::string err;
    // LPDEST takes precedence over the server's default, so the working dvraw is passed over.
    EXPECT_EQ(Run("--batch --print ROOM.DAT", nullptr, &err, "LPDEST=nope"), 1);
    EXPECT_EQ(err, "TISKARNA NEEXISTUJE: nope\n");
    // The socket path has no listener, and the override leaves the test's own server running for
    // the count below.
    EXPECT_EQ(Run("--batch --print ROOM.DAT", nullptr, &err,
                  "CUPS_SERVER=" + dir_.File("no-server.sock")),
              1);
    EXPECT_EQ(err, "TISKOVY SERVER (CUPS) NEBEZI\n");
    EXPECT_EQ(server_->JobCount(), 0);
}

// The screen: the room from VORKAN.DAT through its dialogs, up to the room window.
void CalculateOnScreen(TmuxSession& tmux) {
    // Enter is sent only once the message is on the screen.
    ASSERT_TRUE(tmux.WaitFor("DATA PRECTENA")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_NO_FATAL_FAILURE(ConfirmRoomDialogs(tmux));
}

TEST_F(CupsPrint, ScreenPrintCommandsSendTheReportBytes) {
    ASSERT_TRUE(server_->AddQueue("dvraw", true));
    TmuxSession tmux(kProgram + " ROOM.DAT", dir_.Path().string());
    CalculateOnScreen(tmux);
    tmux.Keys("S-F6");
    const std::optional<std::string> room = server_->Job(1);
    ASSERT_TRUE(room) << tmux.Screen();
    EXPECT_EQ(*room, Report());
    // The second key follows only after job 1 has arrived, which ties job 2 to F6, the facades
    // report.
    tmux.Keys("F6");
    const std::optional<std::string> facade = server_->Job(2);
    ASSERT_TRUE(facade) << tmux.Screen();
    EXPECT_EQ(*facade, Report("facades"));
}

TEST_F(CupsPrint, ScreenPrintsThePdfWithDvor35PrintPdf) {
    if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_TRUE(server_->AddQueue("dvraw", true));
    // The assignment stands before the program in the shell command, so it applies to this
    // session's program.
    TmuxSession tmux("DVOR35_PRINT=pdf " + kProgram + " ROOM.DAT", dir_.Path().string());
    CalculateOnScreen(tmux);
    tmux.Keys("S-F6");
    const std::optional<std::string> job = server_->Job(1);
    ASSERT_TRUE(job) << tmux.Screen();
    // Fatal, so that pdftotext is not run on something that is no PDF.
    ASSERT_EQ(job->substr(0, 5), "%PDF-");
    TempDir::Write(dir_.File("job.pdf"), *job);
    const std::string report = Report();
    const auto formFeeds = std::count(report.begin(), report.end(), '\f');
    EXPECT_EQ(Pages(PdfReportText(dir_.File("job.pdf"), report, static_cast<int>(formFeeds))),
              ReportTextPages(report));
}

TEST_F(CupsPrint, ScreenShowsTheNotReadyAndTheNoPrinterBoxes) {
    ASSERT_TRUE(server_->AddQueue("dvraw", true));
    ASSERT_TRUE(server_->Admin("cupsdisable dvraw"));
    TmuxSession tmux(kProgram + " ROOM.DAT", dir_.Path().string());
    CalculateOnScreen(tmux);
    tmux.Keys("S-F6");
    ASSERT_TRUE(tmux.WaitFor("ZAPNI TISKARNU !")) << tmux.Screen();
    // Enabled meanwhile: Ano prints.
    ASSERT_TRUE(server_->Admin("cupsenable dvraw"));
    tmux.Keys("Enter");
    ASSERT_TRUE(server_->Job(1)) << tmux.Screen();

    // Without a default destination the box says so, and OK ends the command.
    ASSERT_TRUE(server_->Admin("lpadmin -x dvraw"));
    // A queue exists again but is not the default, so the box must come from the missing default
    // and not from a server without queues.
    ASSERT_TRUE(server_->AddQueue("other", false));
    tmux.Keys("S-F6");
    ASSERT_TRUE(tmux.WaitFor("NENI NASTAVENA ZADNA TISKARNA")) << tmux.Screen();
    tmux.Keys("Enter");
    EXPECT_TRUE(tmux.WaitFor("Vysledky cele mistnosti"));
    EXPECT_EQ(tmux.Screen().find("NENI NASTAVENA"), std::string::npos);
    // Of the two S-F6 commands only the confirmed one printed; a job left by either refusal would
    // raise the count.
    EXPECT_EQ(server_->JobCount(), 1);
}

} // namespace
