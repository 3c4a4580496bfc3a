/*
 * Runs the gbXML import through the batch command line and checks its exit status, standard output
 * and standard error. A successful import ends with 0 and gives a project, to the file of -o or
 * else to standard output, and a summary on standard error. An output that cannot be written ends
 * with 1, an input or command line that is refused with 2. The tests read the project back with
 * ParseProject, so what the import writes is checked by the program's own reader. Most of them
 * share one small building, while the test of an interrupted write generates thousands of rooms.
 */
#include "batch/Batch.h"
#include "files/FaultMessages.h"

#include "files/ProjectFile.h"
#include "support/CapturedBatch.h"
#include "support/GbxmlText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

using namespace dvor;

namespace {

// One room, Kancelar 1.01, with two elements; several tests rely on that. The argument lists hold
// bare pointers into this string, so it has to outlive the runs.
const std::string kFixture =
    std::string(DVOR_SOURCE_DIR) + "/tests/files/data/gbxml/ThreeAndOneWindows.xml";

// Reads in binary, so the bytes come back as written. A file that cannot be opened gives an empty
// string and no error here; the parsing that follows has to fail on it.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(GbxmlBatch, TheProjectGoesToTheFileAndTheSummaryToStandardError) {
    TempDir dir;
    const std::string out = (dir.Path() / "kancelare.json").string();
    const CapturedBatch r =
        RunBatchCaptured({"--batch", "--import-gbxml", kFixture.c_str(), "-o", out.c_str()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(
        r.err.substr(0, r.err.find('\n')),
        "Import gbXML: 1 mistnosti z 1 prostoru, 2 prvku, 0 sloucenych, vynechano 0 ploch a 0 "
        "otvoru");
    // The room's line of the table: its floor, net wall and glass, then its 2 elements.
    const std::size_t line = r.err.find("\n\"Kancelar 1.01\" ");
    ASSERT_NE(line, std::string::npos) << r.err;
    // The text searched for begins with a newline, so line + 16 is past that newline, the 13
    // letters of the name and its two quotes, at the space before the first column. The row ends
    // before the next newline. Another room name would need another offset.
    std::istringstream row(r.err.substr(line + 16, r.err.find('\n', line + 1) - line - 16));
    std::string floor, wall, glass;
    int elements = 0;
    // The first three columns are read as words only to reach the fourth, so the way their numbers
    // are printed does not matter.
    row >> floor >> wall >> glass >> elements;
    EXPECT_EQ(elements, 2) << r.err;
    const ProjectReadResult project = ParseProject(ReadAll(out));
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on the empty faults of a good project.
    ASSERT_TRUE(project.project) << FaultText(project.faults.front());
    EXPECT_EQ(project.project->Rooms.at(0).Elements.size(), 2u);

    // The written project is an ordinary one: the batch mode calculates it.
    const CapturedBatch calculated =
        RunBatchCaptured({"--batch", "--project", out.c_str(), "--format", "json"});
    EXPECT_EQ(calculated.status, 0) << calculated.err;
    EXPECT_EQ(nlohmann::json::parse(calculated.out).at("rooms").at(0).at("name"), "Kancelar 1.01");
}

TEST(GbxmlBatch, WithoutAnOutputFileTheProjectGoesToStandardOutput) {
    const CapturedBatch r =
        RunBatchCaptured({"--batch", "--import-gbxml", kFixture.c_str(), "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(ParseProject(r.out).project);
    // With --format json the summary is JSON too. Parsing the whole of standard error also shows
    // that no other line is mixed into it, since the parser throws on extra text.
    const nlohmann::json summary = nlohmann::json::parse(r.err);
    EXPECT_EQ(summary.at("rooms").at(0).at("room"), "Kancelar 1.01");
    EXPECT_EQ(summary.at("elements"), 2);
}

TEST(GbxmlBatch, AFileThatIsNotGbxmlIsRefusedWithOneLineAndNothingWritten) {
    TempDir dir;
    const std::string html = (dir.Path() / "page.xml").string();
    // The unnamed stream is closed at the end of this statement, so the page is complete on disk
    // before the import reads it. It is well-formed XML, so the refusal comes from its document
    // element and not from its syntax.
    std::ofstream(html) << "<html><body>Kancelar</body></html>";
    const std::string out = (dir.Path() / "p.json").string();
    const CapturedBatch r =
        RunBatchCaptured({"--batch", "--import-gbxml", html.c_str(), "-o", out.c_str()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, html + ": not gbXML: the document element is not gbXML\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    const std::string missing = (dir.Path() / "none.xml").string();
    const CapturedBatch gone = RunBatchCaptured({"--batch", "--import-gbxml", missing.c_str()});
    EXPECT_EQ(gone.status, 2);
    EXPECT_EQ(gone.err, missing + ": cannot be read\n");
}

TEST(GbxmlBatch, AnOutputThatCannotBeWrittenExitsWithOne) {
    TempDir dir;
    // The folder is never created, so opening the output fails although the import itself
    // succeeds. That is status 1, unlike the refused overwriting below, which is status 2.
    const std::string out = (dir.Path() / "no-such-folder" / "p.json").string();
    const CapturedBatch r =
        RunBatchCaptured({"--batch", "--import-gbxml", kFixture.c_str(), "-o", out.c_str()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("NEPOVEDLO SE ZAPSAT!"), std::string::npos) << r.err;
    // Nor may the output replace the file read.
    const CapturedBatch same =
        RunBatchCaptured({"--batch", "--import-gbxml", kFixture.c_str(), "-o", kFixture.c_str()});
    EXPECT_EQ(same.status, 2);
    EXPECT_NE(same.err.find("VYSTUP BY PREPSAL VSTUPNI SOUBOR"), std::string::npos);
}

// The project goes to its temporary a room at a time; a write refused midway (here the size
// limit of the process's files, with its signal ignored as the program ignores it) leaves
// neither the project nor the temporary.
TEST(GbxmlBatch, AWriteRefusedMidwayLeavesNeitherTheProjectNorATemporary) {
    TempDir dir;
    const std::string xml = (dir.Path() / "budova.xml").string();
    std::ofstream(xml, std::ios::binary) << GbxmlManyRoomsText(6000);
    // The output gets a folder of its own, apart from the XML, so that an empty folder afterwards
    // proves that nothing was left beside it.
    std::filesystem::create_directory(dir.Path() / "out");
    const std::string out = (dir.Path() / "out" / "p.json").string();
    // Meant for the child process of EXPECT_EXIT. The size limit and the ignored signal would
    // otherwise stay in force for the rest of the tests.
    const auto run = [&] {
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error,
        // which the program can report and clean up after.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1 << 20, 1 << 20}; // bytes: a quarter of the project
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const CapturedBatch r =
            RunBatchCaptured({"--batch", "--import-gbxml", xml.c_str(), "-o", out.c_str()});
        const bool told = r.err.find("NEPOVEDLO SE ZAPSAT!") != std::string::npos;
        // The status counts only if the message was told as well; 99 makes the check fail
        // otherwise. _Exit runs no destructors, so the child leaves the folder for the parent to
        // look into.
        std::_Exit(told ? r.status : 99);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "out"));

    // Without the limit the same project is written whole, compact as large ones are.
    const CapturedBatch r =
        RunBatchCaptured({"--batch", "--import-gbxml", xml.c_str(), "-o", out.c_str()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string written = ReadAll(out);
    // More than 4 MiB, against the limit of 1 MiB above. This shows that the limited run was
    // stopped in the midst of writing and not after it.
    EXPECT_GT(written.size(), std::size_t{4} << 20);
    const ProjectReadResult project = ParseProject(written);
    ASSERT_TRUE(project.project);
    EXPECT_EQ(project.project->Rooms.size(), 6000u);
    // Rooms are numbered from 0, so the last of 6000 is 5999. The count and this name together
    // show that the end of the file was written.
    EXPECT_EQ(project.project->Rooms.back().Room.RoomName, "Kancelar 5999");
}

TEST(GbxmlBatch, TheImportOptionsFillTheRooms) {
    const CapturedBatch r = RunBatchCaptured(
        {"--batch", "--import-gbxml", kFixture.c_str(), "--month", "8", "--hours=7-16", "--frame",
         "0.1", "--thickness", "0.25", "--behind", "24", "--overshoot", "3", "--no-mass"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto project = ParseProject(r.out).project;
    ASSERT_TRUE(project);
    const ProjectRoom& room = project->Rooms.at(0);
    EXPECT_EQ(room.Room.Month, 8);
    EXPECT_EQ(room.Room.OperFrom, 7);
    EXPECT_EQ(room.Room.OperTo, 16);
    EXPECT_EQ(room.Elements[0].Window.FrameWidthV, Real6(0.1));
    // The wall keeps 0.45 although --thickness says 0.25: the option does not override a thickness
    // that the construction gives.
    EXPECT_EQ(room.Elements[0].Wall.Thickness, Real6(0.45)); // the construction's layers
    EXPECT_EQ(room.Room.Overshoot, 3);
    EXPECT_EQ(room.Room.SurroundMass, 0.0);
}

TEST(GbxmlBatch, ACommandLineThatMakesNoSenseGetsTheImportsUsage) {
    // Four kinds of mistake: values out of range or malformed, import options on a line without an
    // import, options of other forms added to an import, and a second input. All get the import's
    // usage, even the lines that name only ROOM.DAT.
    const std::vector<std::vector<const char*>> wrong = {
        {"--batch", "--import-gbxml", kFixture.c_str(), "--month", "13"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--month", "7.5"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--hours", "18-8"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--hours", "8"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--hours", "0-12"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--behind", "31"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--frame", "2"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--thickness", "0"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--overshoot", "11"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--overshoot", "1.5"},
        {"--batch", "--overshoot", "2", "ROOM.DAT"},
        {"--batch", "--no-mass", "ROOM.DAT"},
        {"--batch", "--no-shades", "ROOM.DAT"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--format", "csv"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--months", "all"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--report", "building"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "ROOM.DAT"},
        {"--batch", "--month", "7", "ROOM.DAT"},
        {"--batch", "--import-gbxml", kFixture.c_str(), "--project", "P.json"},
    };
    for (const auto& args : wrong) {
        const CapturedBatch r = RunBatchCaptured(args);
        EXPECT_EQ(r.status, 2) << args.back();
        // The reason, then the import's usage.
        const std::size_t end = r.err.find('\n');
        EXPECT_NE(end, std::string::npos) << r.err;
        // The expected text is 45 characters long, and the length has to change with it. If no
        // newline was found, end + 1 wraps to 0, so substr does not throw and the check simply
        // fails.
        EXPECT_EQ(r.err.substr(end + 1, 45), "pouziti: dvor35 --batch --import-gbxml FILE.x")
            << args.back();
        // Two newlines are the reason and the usage, which is therefore one unbroken line here,
        // unlike in --help.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(GbxmlBatch, TheHelpNamesTheImport) {
    const CapturedBatch r = RunBatchCaptured({"--help"});
    // The nine spaces are the width of "pouziti: ", which lines this form up under the first. The
    // newline belongs to the text searched for, so the place where the usage is broken is checked
    // too.
    EXPECT_NE(
        r.out.find(
            "         dvor35 --batch --import-gbxml FILE.xml [-o PROJECT.json] [--month M]\n"),
        std::string::npos);
    EXPECT_NE(r.out.find("  --import-gbxml F  budovu ze souboru gbXML F zapise jako projekt"),
              std::string::npos);
}

} // namespace
