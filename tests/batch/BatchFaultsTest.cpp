#include "batch/BatchOptions.h"
#include "batch/BatchOutputFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace dvor;

namespace {

Fault OfFile(std::string file, FaultKind kind) {
    Fault fault = MakeFault(kind);
    fault.file = std::move(file);
    return fault;
}

// A project that did not fit in memory ends the run as a failed output does (status 1), as
// docs/project.md says; every other fault read is an input error (status 2). Standard error
// gets one line per fault, the file named as its other lines name files.
TEST(BatchFaults, TheExitStatusFollowsTheKindAndEachFaultIsOneLine) {
    const struct {
        const char* what;
        std::vector<Fault> faults;
        int status;
        std::string err;
    } cases[] = {
        {"memory while parsing",
         {MakeFault(FaultKind::OutOfMemory)},
         kBatchOutputFailed,
         "out of memory: the project is too large for the memory available\n"},
        {"memory while reading the file",
         {OfFile("my big.json", FaultKind::OutOfMemory)},
         kBatchOutputFailed,
         "'my big.json': out of memory: the project is too large for the memory available\n"},
        {"a missing file",
         {OfFile("P.JSON", FaultKind::NoSuchFile)},
         kBatchInputError,
         "P.JSON: cannot be read: there is no such file\n"},
        {"faults of the document",
         {MakeFault(FaultKind::Missing).At("/format"),
          MakeFault(FaultKind::ArrayExpected).At("/rooms")},
         kBatchInputError,
         "/format: missing\n/rooms: an array expected\n"},
        {"a cut save's note before the fault",
         {MakeFault(FaultKind::ProjectIncomplete, {"T.BAK"}),
          [] {
              Fault f = MakeFault(FaultKind::NoDocument);
              f.position = FilePosition{1, 1};
              return f;
          }()},
         kBatchInputError,
         "PROJEKT JE NEUPLNY, PUVODNI OBSAH JE V T.BAK\nline 1, column 1: no JSON document\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        const BatchIo io{-1, err};
        EXPECT_EQ(Tell(FaultsError(c.faults), io), c.status) << c.what;
        EXPECT_EQ(err.str(), c.err) << c.what;
    }
}

// An error of the run's own words is told as its line, as before.
TEST(BatchFaults, AnErrorWithoutFaultsIsItsLine) {
    std::ostringstream err;
    const BatchIo io{-1, err};
    EXPECT_EQ(Tell(BatchError{"--rooms 1-9: projekt ma 3 mistnosti"}, io), kBatchInputError);
    EXPECT_EQ(err.str(), "--rooms 1-9: projekt ma 3 mistnosti\n");
}

} // namespace
