// The real program run as a process in batch mode: exit status, standard output and
// standard error as a script sees them.
#include "files/FileAccess.h"
#include "files/InputFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace dvor;

namespace {

// What a finished run left behind. A status of -1 means that the program did not exit normally,
// and out stays empty when the caller sent standard output elsewhere.
struct Process {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::string& path) {
    const auto bytes = TempDir::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Runs the program in dir with the arguments; standard output goes to outPath when given.
Process RunProgram(const TempDir& dir, const std::vector<std::string>& args,
                   const std::string& outPath = "") {
    const std::string program = std::string(DVOR_BINARY_DIR) + "/dvor35";
    // A caller's outPath may be a device such as /dev/full, so it is only written to and never
    // read back.
    const std::string out = outPath.empty() ? dir.File("stdout") : outPath;
    const std::string err = dir.File("stderr");
    // execv wants pointers to non-const char but doesn't change the strings. They belong to
    // program and args, which both live until the call is over. With no shell between, the
    // arguments need no quoting.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child opens both files before it redirects anything, so a failure is noticed while
        // its old descriptors are still in place.
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit and not exit: the child is a copy of the test process and must not run its exit
        // handlers or flush its buffered output a second time. The parent sees 127, the status a
        // shell uses for a command it can't run.
        if (o < 0 || e < 0 || ::chdir(dir.Path().c_str()) != 0) ::_exit(127);
        ::dup2(o, STDOUT_FILENO);
        ::dup2(e, STDERR_FILENO);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    // Waiting for the child comes before the reads below, so the files are complete when they are
    // read.
    int status = 0;
    ::waitpid(pid, &status, 0);
    Process p;
    p.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (outPath.empty()) p.out = ReadAll(out);
    p.err = ReadAll(err);
    return p;
}

// p.json in dir: a project of that many rooms R0, R1, ..., each of one south facade.
void WriteRoomsProject(const TempDir& dir, int count) {
    std::string rooms;
    for (int i = 0; i < count; ++i)
        rooms += std::string(i ? "," : "") + R"({"RoomName": "R)" + std::to_string(i) +
                 R"(", "Elements": [{"Kind": "facade", "FacadeName": "Jih", "Azimuth": 180}]})";
    TempDir::Write(dir.File("p.json"),
                   R"({"format": "dvor35-project", "version": 1, "rooms": [)" + rooms + "]}");
}

void WriteRoom(const TempDir& dir, const std::string& name) {
    Input in;
    in.Job.JobName = "Dilna";
    in.Room.Month = 8;
    in.Room.OperFrom = 6;
    in.Room.OperTo = 22;
    in.Room.SurroundMass = 2000.0;
    in.Facade.FacadeName = "Zapad";
    in.Facade.Azimuth = 270.0;
    CopyOperatingHours(in);
    const auto bytes = TInputFileRecord::FromInput(in).Encode();
    TempDir::Write(dir.File(name), {bytes.begin(), bytes.end()});
}

TEST(BatchRun, VersionAndHelp) {
    TempDir dir;
    Process p = RunProgram(dir, {"--version"});
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out, "3.5c\n");
    EXPECT_EQ(p.err, "");
    p = RunProgram(dir, {"--help"});
    EXPECT_EQ(p.status, 0);
    EXPECT_NE(p.out.find("--format report|json|csv"), std::string::npos);
}

TEST(BatchRun, JsonOfARoomWithAnInnerWall) {
    TempDir dir;
    WriteRoom(dir, "DILNA.DAT");
    // The four numbers of the inner wall form one argument, and the option may stand after the
    // input file.
    const Process p =
        RunProgram(dir, {"--batch", "--format", "json", "DILNA.DAT", "--inner", "2,15,5,3"});
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_EQ(p.err, "");
    const nlohmann::json j = nlohmann::json::parse(p.out);
    // Both ends count: the hours 6 to 22 are 22 - 6 + 1 = 17 entries, the first of them 6.
    EXPECT_EQ(j.at("room").at("hours").size(), 17u);
    EXPECT_EQ(j.at("room").at("hours")[0], 6);
    ASSERT_EQ(j.at("facades").size(), 2u);
    // The inner wall follows the facade it belongs to and carries the same name, so only kind
    // tells the two apart.
    EXPECT_EQ(j.at("facades")[1].at("kind"), "inner");
    EXPECT_EQ(j.at("facades")[1].at("name"), "Zapad");
    EXPECT_LT(j.at("facades")[1].at("max_load").get<double>(), 0.0); // cooler behind the wall
}

TEST(BatchRun, ReportFileAndNothingSaved) {
    TempDir dir;
    WriteRoom(dir, "DILNA.DAT");
    const Process p = RunProgram(dir, {"--batch", "--report", "all", "-o", "DILNA.M", "DILNA.DAT"});
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_EQ(p.out, "");
    const std::string report = ReadAll(dir.File("DILNA.M"));
    EXPECT_EQ(report.back(), '\f');
    // The CR LF in the literal checks the line ends together with the text; a report with LF alone
    // would not match.
    EXPECT_NE(report.find("VYSLEDKY PRO JEDNU FASADU:   Zapad\r\n"), std::string::npos);
    EXPECT_NE(report.find("VYSLEDKY PRO CELOU MISTNOST\r\n"), std::string::npos);
    EXPECT_FALSE(FileExists(dir.File("VORKAN.DAT"))); // no automatic save
    EXPECT_FALSE(FileExists(dir.File("VORKAN.CFG")));
}

// "-o /dev/stdout | cat": standard output is a pipe, no file to save into; the program
// refuses it as any pipe, and nothing reaches the pipe.
TEST(BatchRun, StandardOutputOnAPipeIsARefusedTarget) {
    TempDir dir;
    WriteRoom(dir, "DILNA.DAT");
    const std::string program = std::string(DVOR_BINARY_DIR) + "/dvor35";
    // The status is saved inside the braces because a pipeline returns the status of its last
    // command. The 0 expected from system below is therefore that of cat, and the program's own 1
    // is read from the file.
    const std::string line = "cd '" + dir.Path().string() + "' && { '" + program +
                             "' --batch -o /dev/stdout DILNA.DAT 2>stderr; echo $? >status; }"
                             " | cat >piped";
    ASSERT_EQ(std::system(line.c_str()), 0);
    EXPECT_EQ(ReadAll(dir.File("status")), "1\n");
    EXPECT_EQ(ReadAll(dir.File("stderr")),
              "NEPOVEDLO SE ZAPSAT! /dev/stdout (create: not a regular file or a terminal)\n");
    EXPECT_EQ(ReadAll(dir.File("piped")), "");
}

TEST(BatchRun, ErrorsAndWriteFailures) {
    TempDir dir;
    Process p = RunProgram(dir, {"--batch", "NONE.DAT"});
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(p.out, "");
    EXPECT_EQ(p.err, "CHYBA PRI CTENI DATOVEHO SOUBORU NONE.DAT\n");
    p = RunProgram(dir, {"--batch"});
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(p.err.rfind("chybi vstupni soubor mistnosti ROOM.DAT\npouziti: dvor35 --batch", 0),
              0u);

    WriteRoom(dir, "DILNA.DAT");
    if (::access("/dev/full", W_OK) == 0) {
        p = RunProgram(dir, {"--batch", "DILNA.DAT"}, "/dev/full");
        EXPECT_EQ(p.status, 1);
        EXPECT_EQ(p.err.rfind("NEPOVEDLO SE ZAPSAT!", 0), 0u) << p.err;
    }
}

} // namespace

namespace {

// `command` run by the shell in dir under a limit of its virtual memory (KiB) and the usual
// 8 MB of stack a thread; answers its exit status.
int RunLimited(const TempDir& dir, long kib, const std::string& command) {
    const std::string line = "cd '" + dir.Path().string() +
                             "' && bash -c 'ulimit -s 8192; ulimit -v " + std::to_string(kib) +
                             "; exec " + command + "' >stdout 2>stderr";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program to run under the limit: the tested build, unless its sanitizers cannot start
// under a limit (they reserve terabytes of address space); then the Release program, when it
// is built from sources as new as the tested build's.
std::optional<std::string> LimitedProgram(const TempDir& dir, long kib, std::string& why) {
    const std::string tested = std::string(DVOR_BINARY_DIR) + "/dvor35";
    if (RunLimited(dir, kib, tested + " --version") == 0) return tested;
    const std::string release = std::string(DVOR_SOURCE_DIR) + "/build/release/dvor35";
    std::error_code e;
    const auto releaseTime = std::filesystem::last_write_time(release, e);
    if (e) {
        why = "the tested build cannot start under a memory limit, and there is no " + release;
        return std::nullopt;
    }
    if (releaseTime < std::filesystem::last_write_time(tested)) {
        why = "the tested build cannot start under a memory limit, and " + release +
              " is older than it";
        return std::nullopt;
    }
    return release;
}

} // namespace

// A project calculated on more threads than the memory allows stacks for: the run says so on
// standard error and ends with status 1, the output file left as it was.
TEST(BatchRun, ThreadsBeyondTheMemoryAreToldWithStatusOne) {
    TempDir dir;
    WriteRoomsProject(dir, 100);
    TempDir::Write(dir.File("out.txt"), std::string("old"));
    // 300 MB: the program and a project of 100 rooms, not 100 stacks of 8 MB.
    constexpr long kLimit = 300 * 1024;
    std::string why;
    const std::optional<std::string> program = LimitedProgram(dir, kLimit, why);
    if (!program) GTEST_SKIP() << why;
    // The rooms' reports, and the building, whose rooms are calculated while the file is read.
    for (const std::string report : {"room", "building --months all"}) {
        ASSERT_EQ(RunLimited(dir, kLimit,
                             *program + " --batch --project p.json --threads 100 --report " +
                                 report + " -o out.txt"),
                  1)
            << report << ": " << ReadAll(dir.File("stderr"));
        EXPECT_EQ(ReadAll(dir.File("stderr")),
                  "NEDOSTATEK PAMETI: vypocet nelze dokoncit (out of memory)\n")
            << report;
        EXPECT_EQ(ReadAll(dir.File("out.txt")), "old") << report;
    }
    // One thread fits the same limit.
    EXPECT_EQ(
        RunLimited(dir, kLimit, *program + " --batch --project p.json --threads 1 -o out.txt"), 0)
        << ReadAll(dir.File("stderr"));
}

namespace {

// `command` run by the shell in dir with files limited to kib KiB (ulimit -f); answers its
// exit status, -1 when a signal ended it.
int RunFileLimited(const TempDir& dir, long kib, const std::string& command) {
    const std::string line = "cd '" + dir.Path().string() + "' && bash -c 'ulimit -f " +
                             std::to_string(kib) + "; exec " + command + " 2>stderr'";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// A write beyond the file-size limit is a failed write like any other: status 1 and the
// message, the output file as it was and no temporary beside it, not an end by SIGXFSZ.
TEST(BatchRun, AFileSizeLimitIsAFailedWrite) {
    TempDir dir;
    WriteRoomsProject(dir, 30);
    const std::string program = std::string(DVOR_BINARY_DIR) + "/dvor35";
    const std::string run = program + " --batch --project p.json --months all --format json";
    for (const std::string target : {" -o out.json", " > out.json"}) {
        SCOPED_TRACE(target);
        TempDir::Write(dir.File("out.json"), std::string("old"));
        ASSERT_EQ(RunFileLimited(dir, 8, run + target), 1) << ReadAll(dir.File("stderr"));
        EXPECT_EQ(ReadAll(dir.File("stderr")).rfind("NEPOVEDLO SE ZAPSAT!", 0), 0u)
            << ReadAll(dir.File("stderr"));
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, (std::vector<std::string>{"out.json", "p.json", "stderr"}));
    }
    // The file written whole under the limit stays as it was with -o.
    TempDir::Write(dir.File("out.json"), std::string("old"));
    RunFileLimited(dir, 8, run + " -o out.json");
    EXPECT_EQ(ReadAll(dir.File("out.json")), "old");
    // Without the limit the same run writes it.
    EXPECT_EQ(RunFileLimited(dir, 100000, run + " -o out.json"), 0);
    EXPECT_GT(std::filesystem::file_size(dir.File("out.json")), 8u * 1024);
}

// An import that runs out of memory, wherever it does (the XML, the rooms, the project's
// document and its unwinding), ends with status 1 and the message, and leaves no temporary.
TEST(BatchRun, AnImportOutOfMemoryIsToldWithStatusOne) {
    TempDir dir;
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      R"(<gbXML xmlns="http://www.gbxml.org/schema" lengthUnit="Meters" )"
                      R"(areaUnit="SquareMeters"><Campus id="c"><Building id="b">)";
    for (int i = 0; i < 150000; ++i)
        xml += "<Space id=\"s" + std::to_string(i) + "\"><Name>M " + std::to_string(i) +
               "</Name><Area>20</Area></Space>";
    xml += "</Building></Campus></gbXML>";
    TempDir::Write(dir.File("big.xml"), xml);
    std::string why;
    const std::optional<std::string> program = LimitedProgram(dir, 600 * 1024, why);
    if (!program) GTEST_SKIP() << why;
    // The XML read, then the project's document built: there the library's destructors took
    // memory while the first shortage unwound, and the program aborted.
    for (const long mb : {200, 460, 540}) {
        SCOPED_TRACE(mb);
        const int status =
            RunLimited(dir, mb * 1024, *program + " --batch --import-gbxml big.xml -o out.json");
        const std::string err = ReadAll(dir.File("stderr"));
        ASSERT_EQ(status, 1) << err.substr(err.size() > 300 ? err.size() - 300 : 0);
        EXPECT_NE(err.find("NEDOSTATEK PAMETI: vypocet nelze dokoncit (out of memory)\n"),
                  std::string::npos);
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            EXPECT_NE(entry.path().filename().string().rfind(".out.json", 0), 0u) << entry.path();
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.json")));
    }
}
