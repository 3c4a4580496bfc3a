// The import's summary as the designer reads it: written to a file with --summary, short
// enough for a real export, and the surfaces left out one a line only when asked for.

#include "batch/Batch.h"
#include "files/FaultMessages.h"
#include "files/ProjectFile.h"

#include "support/CapturedBatch.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace dvor;

namespace {

const std::string kFixture =
    std::string(DVOR_SOURCE_DIR) + "/tests/files/data/gbxml/ThreeAndOneWindows.xml";
const std::string kOffice =
    std::string(DVOR_SOURCE_DIR) + "/../shared/gbxml/TwoStoryOffice_Trane.xml";

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::size_t Occurrences(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

// The lines of a part: those after its heading that are indented.
std::vector<std::string> Part(const std::vector<std::string>& lines, const std::string& head) {
    std::vector<std::string> part;
    std::size_t i = 0;
    while (i < lines.size() && lines[i].rfind(head, 0) != 0)
        ++i;
    for (++i; i < lines.size() && lines[i].rfind("  ", 0) == 0; ++i)
        part.push_back(lines[i]);
    return part;
}

TEST(GbxmlSummaryFile, TheSummaryGoesToItsFileWholeAndStandardErrorStaysQuiet) {
    TempDir dir;
    const std::string out = (dir.Path() / "p.json").string();
    const std::string summary = (dir.Path() / "souhrn.txt").string();
    const CapturedBatch told =
        RunBatchCaptured({"--batch", "--import-gbxml", kFixture.c_str(), "-o", out.c_str()});
    ASSERT_EQ(told.status, 0) << told.err;
    const CapturedBatch r = RunBatchCaptured({"--batch", "--import-gbxml", kFixture.c_str(), "-o",
                                              out.c_str(), "--summary", summary.c_str()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadAll(summary), told.err);
    EXPECT_TRUE(std::filesystem::exists(out));

    // As JSON too; a summary that cannot be written is told, and the project still written.
    const CapturedBatch json =
        RunBatchCaptured({"--batch", "--import-gbxml", kFixture.c_str(), "-o", out.c_str(),
                          "--format", "json", "--summary", summary.c_str()});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(nlohmann::json::parse(ReadAll(summary)).at("elements"), 2);
    std::filesystem::remove(out);
    const std::string nowhere = (dir.Path() / "no-such-folder" / "s.txt").string();
    const CapturedBatch failed =
        RunBatchCaptured({"--batch", "--import-gbxml", kFixture.c_str(), "-o", out.c_str(),
                          "--summary", nowhere.c_str()});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err.rfind("NEPOVEDLO SE ZAPSAT! ", 0), 0u) << failed.err;
    EXPECT_TRUE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST(GbxmlSummaryFile, TwoStoryOfficeFitsInAHundredLinesAndJsonKeepsEverySurface) {
    if (!std::filesystem::exists(kOffice)) GTEST_SKIP() << "no shared export " << kOffice;
    const std::string xml = ReadAll(kOffice);
    const CapturedBatch r = RunBatchCaptured({"--batch", "--import-gbxml", kOffice.c_str()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.err);
    EXPECT_LE(lines.size(), 100u) << r.err;

    // One line of the table for each conditioned space of the file, counted in its text.
    const std::size_t conditioned = Occurrences(xml, "conditionType=\"HeatedAndCooled\"");
    ASSERT_EQ(conditioned, 30u);
    std::size_t rows = 0;
    for (std::size_t i = 2; i < lines.size() && lines[i].rfind("\"", 0) == 0; ++i)
        ++rows;
    EXPECT_EQ(rows, conditioned) << r.err;

    // Each point to act on once.
    const std::vector<std::string> points = Part(lines, "K reseni:");
    EXPECT_FALSE(points.empty()) << r.err;
    EXPECT_EQ(std::set<std::string>(points.begin(), points.end()).size(), points.size()) << r.err;

    // Of the 148 shading surfaces of the file, those not turned into overhangs or fins are
    // left out outside the rooms; the counts of the summary add up to the JSON's items, and
    // the detail lists each surface that the JSON names.
    ASSERT_EQ(Occurrences(xml, "surfaceType=\"Shade\""), 148u);
    const CapturedBatch json =
        RunBatchCaptured({"--batch", "--import-gbxml", kOffice.c_str(), "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json doc = nlohmann::json::parse(json.err);
    std::size_t items = doc.at("left_out").size();
    for (const nlohmann::json& room : doc.at("rooms"))
        items += room.at("left_out").size();
    std::size_t counted = 0;
    for (const std::string& line : Part(lines, "Vynechano:")) {
        const std::size_t room = line.find("\": ");
        std::size_t at = line.rfind("  mimo mistnosti: ", 0) == 0 ? 16 : room + 1;
        ASSERT_NE(room == std::string::npos && at != 16, true) << line;
        for (; at != std::string::npos; at = line.find("; ", at + 1)) {
            std::size_t n = 0;
            std::istringstream(line.substr(at + 2)) >> n;
            counted += n;
        }
    }
    EXPECT_EQ(counted, items) << r.err;

    const CapturedBatch detailed =
        RunBatchCaptured({"--batch", "--import-gbxml", kOffice.c_str(), "--summary-detail"});
    ASSERT_EQ(detailed.status, 0) << detailed.err;
    const std::vector<std::string> surfaces =
        Part(Lines(detailed.err), "Vynechane plochy jednotlive:");
    EXPECT_EQ(surfaces.size(), items);
    for (const nlohmann::json& o : doc.at("left_out")) {
        const std::string id =
            o.at(o.contains("surface") ? "surface" : "opening").get<std::string>();
        EXPECT_NE(detailed.err.find(" " + id + ": "), std::string::npos) << id;
    }
    EXPECT_EQ(r.err.find("Vynechane plochy jednotlive:"), std::string::npos);
}

// The program's own process ends once its output is done, without freeing what it holds; the
// summary's file is finished before the project's, which must still be written.
TEST(GbxmlSummaryFile, TheProjectIsWrittenWhenTheProcessEndsAfterItsOutput) {
    TempDir dir;
    const std::string out = (dir.Path() / "p.json").string();
    const std::string summary = (dir.Path() / "souhrn.txt").string();
    const auto run = [&] {
        std::vector<const char*> args{"dvor35", "--batch",   "--import-gbxml", kFixture.c_str(),
                                      "-o",     out.c_str(), "--summary",      summary.c_str()};
        std::ostringstream err;
        BatchIo io{STDOUT_FILENO, err};
        io.endProcessWhenDone = true;
        RunBatchCommandLine(static_cast<int>(args.size()), args.data(), io);
        std::_Exit(3); // the run ended the process before, or went back to its caller
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(std::filesystem::exists(summary));
    const ProjectReadResult project = ParseProject(ReadAll(out));
    ASSERT_TRUE(project.project) << (project.faults.empty() ? "" : FaultText(project.faults.front()));
    EXPECT_EQ(project.project->Rooms.size(), 1u);
}

} // namespace
