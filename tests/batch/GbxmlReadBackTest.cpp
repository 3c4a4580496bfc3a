// Every project the import writes is one the program then reads: whatever a gbXML file holds,
// an import that exits 0 leaves a project that --project calculates with exit 0. The files are
// the fuzz corpus, the real exports with each of their values made hostile in turn, and the
// real exports edited at random from fixed seeds. DVOR_GBXML_MUTANTS sets how many edited
// files are made of each export (fuzz/gbxml_readback.sh runs many).
#include "batch/Batch.h"

#include "support/CapturedBatch.h"
#include "support/GbxmlMutations.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace dvor;

namespace {

const std::filesystem::path kCorpus =
    std::filesystem::path(DVOR_SOURCE_DIR) / "fuzz/corpus/gbxml_fuzz";
const std::filesystem::path kExports = std::filesystem::path(DVOR_SOURCE_DIR) / "../shared/gbxml";

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::filesystem::path> XmlFiles(const std::filesystem::path& folder,
                                            std::uintmax_t largest) {
    std::vector<std::filesystem::path> files;
    std::error_code e;
    for (const auto& entry : std::filesystem::directory_iterator(folder, e))
        if (entry.is_regular_file() && entry.file_size() <= largest &&
            (folder == kCorpus || entry.path().extension() == ".xml"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// What became of one file: the import's exit, and when it imported, the read back's exit
// with its first lines; the summary, for what it says of the values it changed.
struct ReadBack {
    int imported = -1;
    int read = -1;
    std::string faults;
    std::string summary;
};

ReadBack ImportAndReadBack(const std::string& xml) {
    TempDir dir;
    const std::string source = (dir.Path() / "budova.xml").string();
    const std::string project = (dir.Path() / "budova.json").string();
    const std::string report = (dir.Path() / "budova.txt").string();
    std::ofstream(source, std::ios::binary) << xml;
    ReadBack r;
    const CapturedBatch imported =
        RunBatchCaptured({"--batch", "--import-gbxml", source.c_str(), "-o", project.c_str()});
    r.imported = imported.status;
    r.summary = imported.err;
    if (r.imported != 0) return r;
    const CapturedBatch read =
        RunBatchCaptured({"--batch", "--project", project.c_str(), "-o", report.c_str()});
    r.read = read.status;
    r.faults = read.err.substr(0, 600);
    return r;
}

int MutantsPerExport() {
    const char* wanted = std::getenv("DVOR_GBXML_MUTANTS");
    return wanted != nullptr ? std::atoi(wanted) : 3;
}

TEST(GbxmlReadBack, EveryImportOfTheFuzzCorpusReadsBack) {
    const std::vector<std::filesystem::path> files = XmlFiles(kCorpus, UINTMAX_MAX);
    ASSERT_FALSE(files.empty()) << kCorpus;
    int imported = 0;
    for (const std::filesystem::path& file : files) {
        const ReadBack r = ImportAndReadBack(ReadAll(file));
        EXPECT_TRUE(r.imported == 0 || r.imported == 2) << file << ": exit " << r.imported;
        if (r.imported != 0) continue;
        ++imported;
        EXPECT_EQ(r.read, 0) << file << ":\n" << r.faults;
    }
    EXPECT_GT(imported, 0) << "no file of the corpus imported: the test checks nothing";
}

// Every occurrence of one element's number given one hostile text: the import takes a value
// beyond its field at the field's limit, or leaves an optional one out, or refuses the file.
TEST(GbxmlReadBack, EachValueOfARealExportMadeHostileReadsBack) {
    const std::filesystem::path cube = kExports / "TestCube.xml";
    if (!std::filesystem::exists(cube)) GTEST_SKIP() << "no shared export " << cube;
    const std::string text = ReadAll(cube);
    struct Case {
        std::string element, value, told; // told: what the summary says of it, when anything
    };
    const std::vector<Case> cases = {
        // Layers thinner than a record holds give a wall of no thickness: the default taken.
        {"Thickness", "1e-320", "vrstvy prilis tenke pro zaznam: Thickness 0.3"},
        {"Thickness", "1e20", "Thickness 2e+20 mimo 0 az 9: 9"}, // two layers of 1e20 m
        {"Coordinate", "1e308", ""},
        {"Coordinate", "1e-320", ""},
        {"Area", "1e400", "bez Area"}, // no number a double holds: as if not given
        {"Area", "1e6", "Area nad 100000 m2 pole FloorArea: vzata mez pole"},
        {"Conductivity", "1e-320", ""},
        {"Density", "1e308", ""},
        {"U-value", "-5", ""},
    };
    int imported = 0;
    for (const Case& c : cases) {
        std::string mutated;
        const std::string open = "<" + c.element;
        const std::string close = "</" + c.element + ">";
        std::size_t from = 0;
        for (std::size_t at = text.find(open); at != std::string::npos;
             at = text.find(open, at + 1)) {
            const char next = text[at + open.size()];
            const std::size_t tagEnd = text.find('>', at);
            const std::size_t end = text.find(close, at);
            if ((next != ' ' && next != '>') || tagEnd == std::string::npos ||
                end == std::string::npos || text[tagEnd - 1] == '/')
                continue;
            mutated += text.substr(from, tagEnd + 1 - from) + c.value;
            from = end;
        }
        mutated += text.substr(from);
        ASSERT_TRUE(mutated != text) << c.element << " is not in " << cube;
        const ReadBack r = ImportAndReadBack(mutated);
        const std::string row = "every " + c.element + " \"" + c.value + "\"";
        EXPECT_TRUE(r.imported == 0 || r.imported == 2) << row << ": exit " << r.imported;
        if (r.imported != 0) continue;
        ++imported;
        EXPECT_EQ(r.read, 0) << row << ":\n" << r.faults;
        EXPECT_NE(r.summary.find(c.told), std::string::npos) << row << ":\n" << r.summary;
    }
    EXPECT_GT(imported, 0);
}

TEST(GbxmlReadBack, RealExportsEditedAtRandomReadBack) {
    // The smaller exports, so that the run stays short; the script runs them all.
    const std::uintmax_t largest = std::getenv("DVOR_GBXML_MUTANTS") ? UINTMAX_MAX : 600 * 1024;
    const std::vector<std::filesystem::path> files = XmlFiles(kExports, largest);
    if (files.empty()) GTEST_SKIP() << "no shared exports in " << kExports;
    const int mutants = MutantsPerExport();
    int imported = 0;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const std::string text = ReadAll(files[f]);
        for (int m = 0; m < mutants; ++m) {
            const std::uint32_t seed = static_cast<std::uint32_t>(f * 100003 + m);
            GbxmlMutator mutator(seed);
            const std::string mutated = mutator.Mutated(text, 1 + m % 4);
            const ReadBack r = ImportAndReadBack(mutated);
            std::string edits;
            for (const std::string& e : mutator.Edits())
                edits += "\n  " + e;
            EXPECT_TRUE(r.imported == 0 || r.imported == 2)
                << files[f] << " seed " << seed << ": exit " << r.imported << edits;
            if (r.imported != 0) continue;
            ++imported;
            EXPECT_EQ(r.read, 0) << files[f] << " seed " << seed << edits << "\n" << r.faults;
        }
    }
    EXPECT_GT(imported, 0);
}

} // namespace
