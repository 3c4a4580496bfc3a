/*
 * Runs CupsPrinter against fake lpstat and lp shell scripts found through PATH, so no real spooler
 * takes part. The status tests feed canned answers to the -d, -p and -a queries and check the
 * single byte they are combined into. The spool tests record what lp received and how failures,
 * time-outs and cancelled waits are told apart. Where limits are given, the constructor's first
 * one bounds the status query and its second the print job.
 */
#include "sys/CupsPrinter.h"

#include "SysTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

using namespace dvor;

namespace {

using namespace std::chrono_literals;

// The answers a fake lpstat gives; the fake refuses to answer outside the C locale and
// knows only the printer "office".
struct StatusCase {
    const char* name;
    // Each script part is shell code pasted into a case branch, not plain output, so it can also
    // exit with a failure or hang.
    std::string defaultAnswer; // the -d script part
    std::string printerAnswer; // the -p script part
    std::string acceptAnswer;  // the -a script part
    std::uint8_t expected;
};

// GoogleTest prints a failing parameter through this operator.
std::ostream& operator<<(std::ostream& os, const StatusCase& c) {
    return os << c.name;
}

// GoogleTest accepts only letters, digits and underscores in a parameter's test name, so "no
// default" becomes "no_default". Case names must stay distinct after this replacement.
std::string TestName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

void WriteFakeLpstat(const TempDir& dir, const StatusCase& c) {
    // A query for another printer exits with 1 and prints nothing. So a default of "office/duplex"
    // gets answers only if the instance is cut off before -p and -a are asked.
    dir.Script("lpstat", "[ \"$LC_ALL\" = C ] || exit 3\n"
                         "case \"$1\" in\n"
                         "-d) " +
                             c.defaultAnswer +
                             " ;;\n"
                             "-p) [ \"$2\" = office ] || exit 1\n" +
                             c.printerAnswer +
                             " ;;\n"
                             "-a) [ \"$2\" = office ] || exit 1\n" +
                             c.acceptAnswer +
                             " ;;\n"
                             "*) exit 2 ;;\n"
                             "esac\n");
}

const std::string kDefault = "echo 'system default destination: office'";
const std::string kIdle = "echo 'printer office is idle.  enabled since Mon 08 Jan 2024 10:00:00'";
const std::string kAccepting = "echo 'office accepting requests since Mon 08 Jan 2024 10:00:00'";

class PrinterStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(PrinterStatusTest, MapsTheSpoolerStateToAStatusByte) {
    TempDir dir;
    WriteFakeLpstat(dir, GetParam());
    PathFirst path(dir.Path());
    CupsPrinter printer;
    const std::uint8_t status = printer.Status();
    EXPECT_EQ(status, GetParam().expected);
    EXPECT_EQ(PrinterStatusReady(status), GetParam().expected == 0x90);
}

// The table shows how the byte is put together: an enabled printer contributes 0x10 and an
// accepting one 0x80, so idle and accepting gives 0x90, disabled alone 0x80, not accepting alone
// 0x10 and both faults 0x00. A missing or implausible default gives 0x30, and a failed query or an
// answer that is not recognised gives 0x08.
INSTANTIATE_TEST_SUITE_P(
    Fakes, PrinterStatusTest,
    ::testing::Values(
        StatusCase{"idle", kDefault, kIdle, kAccepting, 0x90},
        StatusCase{"printing", kDefault,
                   "echo 'printer office now printing office-12.  enabled since Mon 08 Jan'",
                   kAccepting, 0x90},
        StatusCase{"instance", "echo 'system default destination: office/duplex'", kIdle,
                   kAccepting, 0x90},
        StatusCase{"disabled", kDefault,
                   "printf 'printer office disabled since Mon 08 Jan -\\n\\treason unknown\\n'",
                   kAccepting, 0x80},
        StatusCase{"not accepting", kDefault, kIdle,
                   "printf 'office not accepting requests since Mon 08 Jan -\\n\\tRejecting\\n'",
                   0x10},
        StatusCase{"disabled and not accepting", kDefault,
                   "echo 'printer office disabled since Mon 08 Jan -'",
                   "echo 'office not accepting requests since Mon 08 Jan -'", 0x00},
        StatusCase{"no default", "echo 'no system default destination'", kIdle, kAccepting, 0x30},
        StatusCase{"default names a missing destination",
                   "echo 'lpstat: error - LPDEST environment variable names nonexistent "
                   "destination \"x\".'",
                   kIdle, kAccepting, 0x30},
        StatusCase{"default is not a plausible name", "echo 'system default destination: -o'",
                   kIdle, kAccepting, 0x30},
        StatusCase{"default of another printer", "echo 'system default destination: hall'", kIdle,
                   kAccepting, 0x08},
        StatusCase{"lpstat -d fails", "echo 'lpstat: Scheduler is not running.'; exit 1", kIdle,
                   kAccepting, 0x08},
        StatusCase{"unknown printer state", kDefault, "echo 'printer office is frobnicated.'",
                   kAccepting, 0x08},
        StatusCase{"unknown accept state", kDefault, kIdle, "echo 'office maybe'", 0x08},
        StatusCase{"empty answers", kDefault, "true", "true", 0x08}),
    [](const auto& info) { return TestName(info.param.name); });

TEST(PrinterStatus, NoLpstatOnPathIsAnError) {
    TempDir dir;
    // PATH is replaced here, not extended, so that an lpstat installed on the machine is not
    // found.
    EnvGuard path("PATH", dir.Path());
    CupsPrinter printer;
    EXPECT_EQ(printer.Status(), PrinterStatusCode::Error);
}

TEST(PrinterStatus, ASpoolerThatDoesNotAnswerIsATimeOut) {
    TempDir dir;
    // With exec the sleep takes over the shell's process, so ending that process leaves no
    // sleeping child holding the pipe open. The expected value 0 is not used here.
    WriteFakeLpstat(dir, {"hangs", "exec sleep 30", kIdle, kAccepting, 0});
    PathFirst path(dir.Path());
    CupsPrinter printer(200ms);
    EXPECT_EQ(printer.Status(), PrinterStatusCode::TimedOut);
}

TEST(PrinterStatus, OnlyExactly0x90IsReady) {
    EXPECT_TRUE(PrinterStatusReady(0x90));
    // 0x98, 0xD0, 0xB0 and 0x91 are 0x90 with one more bit set, so a test that only masks for 0x90
    // would wrongly accept them.
    for (const int status : {0x00, 0x10, 0x30, 0x80, 0x98, 0xD0, 0xB0, 0x91, 0x08, 0x01})
        EXPECT_FALSE(PrinterStatusReady(static_cast<std::uint8_t>(status))) << status;
}

// Report bytes as they leave the program: code page, CR LF, a NUL, form feeds, and more
// than a pipe holds at once.
std::string ReportBytes() {
    // The literal is split after \xF8 because a hex escape takes in every hex digit that follows,
    // and the C would become part of it.
    std::string bytes = "TEPLOTA 26 \xF8"
                        "C\r\n";
    // Appending the literal "\0" would add nothing, since it ends at its first NUL; a string of
    // length one carries it.
    bytes += std::string(1, '\0');
    // 4000 lines of 34 bytes make 136,000 bytes, about twice the 65,536 of a default Linux pipe,
    // so the writer must wait for the reader.
    for (int i = 0; i < 4000; ++i)
        bytes += "  7   123.4   56.7   89.0   12.3\r\n";
    bytes += "\x0C";
    return bytes;
}

TEST(PrinterSpool, TheFakeLpReceivesTheExactBytesAsARawJob) {
    TempDir dir;
    // The arguments are written one to a line, which makes their number and borders visible, and
    // cat stores standard input unchanged.
    dir.Script("lp", "printf '%s\\n' \"$@\" > \"" + dir.File("args") + "\"\n" + "cat > \"" +
                         dir.File("received") + "\"\n");
    PathFirst path(dir.Path());
    CupsPrinter printer;
    const std::string bytes = ReportBytes();
    const SpoolResult result = printer.Spool(bytes);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(TempDir::Read(dir.File("received")), bytes);
    EXPECT_EQ(TempDir::Read(dir.File("args")), "-s\n-o\nraw\n");
}

struct SpoolFailure {
    const char* name;
    std::string lpBody; // empty: no lp at all
    // Only a part of the message that must occur in it, not the whole text.
    const char* reason;
};

std::ostream& operator<<(std::ostream& os, const SpoolFailure& c) {
    return os << c.name;
}

class PrinterSpoolFailure : public ::testing::TestWithParam<SpoolFailure> {};

TEST_P(PrinterSpoolFailure, IsReported) {
    TempDir dir;
    // Only the fake is on PATH, so the real lp can never be reached.
    if (!GetParam().lpBody.empty()) dir.Script("lp", "PATH=/usr/bin:/bin\n" + GetParam().lpBody);
    // The fakes set a PATH of their own to find cat. The interpreter still starts, as the script
    // names /bin/sh by its full path.
    EnvGuard path("PATH", dir.Path());
    CupsPrinter printer(1s, 5s);
    // The long report matters for the lp that exits without reading: a short one would fit in the
    // pipe, and exit code 0 would then look like success.
    const SpoolResult result = printer.Spool(ReportBytes());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Fakes, PrinterSpoolFailure,
    ::testing::Values(
        SpoolFailure{"lp exits with 1 after reading", "cat > /dev/null\nexit 1\n", "code 1"},
        // The program must not die of SIGPIPE here.
        SpoolFailure{"lp exits without reading", "exit 0\n", "whole report"},
        SpoolFailure{"lp is killed after reading", "cat > /dev/null\nkill -KILL $$\n", "signal 9"},
        SpoolFailure{"lp is missing", "", "cannot start lp"}),
    [](const auto& info) { return TestName(info.param.name); });

TEST(PrinterSpool, AHangingLpIsGivenUp) {
    TempDir dir;
    // cat ends only at end of file, so the program has to close its end of the pipe before it
    // waits for lp to finish.
    dir.Script("lp", "cat > /dev/null\nexec sleep 30\n");
    PathFirst path(dir.Path());
    CupsPrinter printer(1s, 200ms);
    const SpoolResult result = printer.Spool("x\x0C");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("time"), std::string::npos) << result.error;
    // It had read the whole job: handed over, not a failure to tell.
    EXPECT_TRUE(result.handedOver);
}

TEST(PrinterSpool, AnLpThatHangsBeforeReadingAllIsNotHandedOver) {
    TempDir dir;
    // Nothing is read, so the pipe fills up and the limit runs out with part of the report still
    // unwritten.
    dir.Script("lp", "exec sleep 30\n");
    PathFirst path(dir.Path());
    CupsPrinter printer(1s, 200ms);
    const SpoolResult result = printer.Spool(ReportBytes()); // more than a pipe holds
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.handedOver);
}

TEST(PrinterSpool, PdfGoesWithoutTheRawOption) {
    TempDir dir;
    dir.Script("lp", "printf '%s\\n' \"$@\" > \"" + dir.File("args") + "\"\n" + "cat > \"" +
                         dir.File("received") + "\"\n");
    PathFirst path(dir.Path());
    CupsPrinter printer;
    const SpoolResult result = printer.SpoolPdf("%PDF-1.5 ...");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(TempDir::Read(dir.File("received")), "%PDF-1.5 ...");
    // Without "-o raw" the spooler may convert the PDF for the printer, whereas a report's bytes
    // must go through untouched.
    EXPECT_EQ(TempDir::Read(dir.File("args")), "-s\n");
}

TEST(PrinterStatus, TheDefaultLimitIsThreeSeconds) {
    TempDir dir;
    WriteFakeLpstat(dir, {"hangs", "exec sleep 30", kIdle, kAccepting, 0});
    PathFirst path(dir.Path());
    CupsPrinter printer;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(printer.Status(), PrinterStatusCode::TimedOut);
    const auto took = std::chrono::steady_clock::now() - start;
    // The lower bound leaves a little room for timer rounding; the upper one is far below the 30
    // seconds of the sleep, so the limit must have ended the wait.
    EXPECT_GE(took, 2900ms);
    EXPECT_LT(took, 10s);
}

// The wait check ends a hanging spooler at once, for the status and for the job.
TEST(PrinterWait, AGivenUpWaitEndsTheHangingSpooler) {
    TempDir dir;
    WriteFakeLpstat(dir, {"hangs", "exec sleep 30", kIdle, kAccepting, 0});
    dir.Script("lp", "cat > /dev/null\nexec sleep 30\n");
    PathFirst path(dir.Path());
    // Both limits lie well above the 5 seconds allowed below, so only the wait check can end the
    // waits in time.
    CupsPrinter printer(20s, 20s);
    int looks = 0;
    // The check gives up at its sixth call. The count is reset before the job; otherwise its first
    // call would already give up, perhaps before lp had read anything.
    printer.SetWaitCheck([&looks] { return ++looks > 5; });
    const auto start = std::chrono::steady_clock::now();
    // A status query that is given up reports the same code as one that ran out of time; for a
    // job, the cancelled flag marks the difference.
    EXPECT_EQ(printer.Status(), PrinterStatusCode::TimedOut);
    looks = 0;
    const SpoolResult result = printer.Spool("x\x0C");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.handedOver); // every byte was read before the wait was given up
}

} // namespace
