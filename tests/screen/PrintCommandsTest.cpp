// The print commands' waits: the box while the spooler is asked, Esc giving up the wait, a
// job the spooler took but did not confirm, and the PDF form of a print job.
#include "screen/FileCommands.h"

#include "screen/Workflow.h"
#include "sys/Printer.h"

#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// A screen whose wait box is logged and whose Esc comes after a number of looks.
class WaitUi : public ScriptedUi {
  public:
    using ScriptedUi::ScriptedUi;
    int escAfterLooks = -1; // -1: never
    int looks = 0;
    void BeginWait(const std::string& text) override { log.push_back("wait " + text); }
    void EndWait() override { log.push_back("end wait"); }
    bool WaitCancelled() override { return escAfterLooks >= 0 && ++looks > escAfterLooks; }
};

// A spooler that keeps asking the wait check while it "hangs", as the real one does.
class HangingPrinter : public Printer {
  public:
    bool statusHangs = false;
    bool spoolHangs = false;
    bool spoolTakesEveryByte = true;
    std::vector<std::string> jobs;
    std::vector<std::string> pdfJobs;

    std::uint8_t Status() override {
        if (statusHangs && !WaitUntilGivenUp()) return PrinterStatusCode::TimedOut;
        return statusHangs ? PrinterStatusCode::TimedOut : PrinterStatusCode::Ready;
    }
    SpoolResult Spool(std::string_view bytes) override {
        jobs.emplace_back(bytes);
        return Answer();
    }
    SpoolResult SpoolPdf(std::string_view pdf) override {
        pdfJobs.emplace_back(pdf);
        return Answer();
    }

  private:
    // True when the wait check gave up within 100 looks.
    bool WaitUntilGivenUp() {
        for (int i = 0; i < 100; ++i)
            if (waitCheck_ && waitCheck_()) return true;
        return false;
    }
    SpoolResult Answer() {
        if (!spoolHangs) return {true, ""};
        SpoolResult r{false, "lp: time limit reached"};
        r.cancelled = WaitUntilGivenUp();
        r.handedOver = spoolTakesEveryByte;
        return r;
    }
};

class PrintCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Workflow flow(s.input, s.calc, s.room, s.flow, ui);
        flow.RoomCalcCommand();
        ui.log.clear();
    }
    Session s;
    WaitUi ui{s.input};
    HangingPrinter printer;
    FileCommands commands{s, ui, printer};
};

TEST_F(PrintCommandsTest, TheWaitBoxStandsWhileTheSpoolerIsAsked) {
    commands.PrintRoomReport();
    EXPECT_EQ(ui.log, (std::vector<std::string>{"wait TISKNU ...", "end wait", "wait TISKNU ...",
                                                "end wait"}));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(s.flow.RoomReported);
}

TEST_F(PrintCommandsTest, EscWhileTheStatusHangsGivesUpWithoutTheRetryBox) {
    printer.statusHangs = true;
    ui.escAfterLooks = 3;
    commands.PrintRoomReport();
    EXPECT_EQ(ui.log, (std::vector<std::string>{"wait TISKNU ...", "end wait"}));
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_FALSE(s.flow.RoomReported);
}

TEST_F(PrintCommandsTest, AJobTakenButNotConfirmedIsToldAsHandedOver) {
    printer.spoolHangs = true;
    commands.PrintRoomReport();
    EXPECT_EQ(ui.log.back(), "info \x03TISK ODESLAN, NEPOTVRZEN");
    EXPECT_TRUE(s.flow.RoomReported);

    // Given up before the spooler had every byte: nothing printed, nothing said.
    ui.log.clear();
    s.flow.RoomReported = false;
    printer.spoolTakesEveryByte = false;
    ui.escAfterLooks = 0;
    commands.PrintRoomReport();
    EXPECT_EQ(ui.log.back(), "end wait");
    EXPECT_FALSE(s.flow.RoomReported);

    // Not given up and not taken: the failure.
    ui.log.clear();
    ui.escAfterLooks = -1;
    commands.PrintRoomReport();
    EXPECT_EQ(ui.log.back(), "error \x03NEPOVEDLO SE ZAPSAT!");
}

TEST_F(PrintCommandsTest, PdfFormatSendsTheReportAsPdf) {
    s.printFormat = PrintFormat::Pdf;
    commands.PrintRoomReport();
    ASSERT_EQ(printer.pdfJobs.size(), 1u);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(printer.pdfJobs[0].substr(0, 5), "%PDF-");
    EXPECT_TRUE(s.flow.RoomReported);
}

TEST_F(PrintCommandsTest, RoomPdfIsSavedWithTheReportSaveMessages) {
    TempDir dir;
    const std::string name = dir.File("MISTN1.PDF");
    ui.fileNames = {name};
    commands.SaveRoomPdf();
    EXPECT_EQ(ui.log.front(), "prompt Kam ulozit PDF mistnosti ? *.PDF");
    EXPECT_EQ(ui.log.back(), "info \x03VYSLEDKY MISTNOSTI MAS ULOZENY V SOUBORU " + name);
    EXPECT_EQ(TempDir::Read(name).substr(0, 5), "%PDF-");
    EXPECT_TRUE(s.flow.RoomReported);

    // An existing file is replaced only when the user agrees.
    TempDir::Write(name, std::string("old"));
    ui.fileNames = {name};
    ui.answers = {false};
    commands.SaveRoomPdf();
    EXPECT_EQ(TempDir::Read(name), "old");

    s.flow.RoomReported = false;
    ui.fileNames = {"/dev/full"};
    ui.answers = {true};
    commands.SaveRoomPdf();
    EXPECT_EQ(ui.log.back(), "error \x03NEPOVEDLO SE ZAPSAT!");
    EXPECT_FALSE(s.flow.RoomReported);
}

} // namespace
