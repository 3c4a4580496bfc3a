/*
 * Renders the same project file to PDF twice, through the screen's project commands driven by a
 * scripted UI and through the captured batch mode, then compares the bytes. Both routes run under
 * one fixed SOURCE_DATE_EPOCH and with the same default parameters, so neither the date nor the
 * settings can make them differ. Each fixture gets its own temporary directory and session.
 */
#include "files/Configuration.h"
#include "screen/ProjectCommands.h"
#include "screen/Workflow.h"

#include "support/CapturedBatch.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace dvor;

namespace {

const std::string kFixtures = std::string(DVOR_SOURCE_DIR) + "/../shared/fixtures/";

// SOURCE_DATE_EPOCH for the test's duration: both documents carry the same date.
class FixedDate {
  public:
    FixedDate() {
        // The old value is copied into a string because the pointer from getenv may no longer be
        // valid once setenv changes the variable.
        if (const char* v = std::getenv("SOURCE_DATE_EPOCH")) old_ = v;
        ::setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
    }
    ~FixedDate() {
        // An empty old_ means the variable was not set before, so it is removed again rather than
        // left behind as an empty string.
        if (old_)
            ::setenv("SOURCE_DATE_EPOCH", old_->c_str(), 1);
        else
            ::unsetenv("SOURCE_DATE_EPOCH");
    }

  private:
    std::optional<std::string> old_;
};

// "Tisk projektu do PDF" on the screen and the batch mode's project PDF of the same file and
// parameters are one document, byte for byte: the same months (the whole year), rooms,
// building and variants.
TEST(ProjectPdf, TheScreensProjectPdfIsTheBatchModes) {
    for (const char* name : {"accumulation-two-rooms.json", "windowless-with-mass.json"}) {
        SCOPED_TRACE(name);
        const std::string project = kFixtures + name;
        if (!std::filesystem::exists(project))
            GTEST_SKIP() << project << " is missing: the shared fixtures lie beside the checkout";
        const FixedDate date;
        TempDir dir;
        const auto config = EncodeParameters(TParameters{});
        // The batch run reads these encoded defaults, which match the TParameters{} given to the
        // session below.
        TempDir::Write(dir.File("DEFAULTS.CFG"), {config.begin(), config.end()});

        Session s;
        ScriptedUi ui{s.input};
        Workflow flow{s.input, s.calc, s.room, s.flow, ui};
        RoomEditing editing{s.input, s.calc, s.room, s.flow, ui, s.memory};
        ProjectCommands commands{s, ui, editing};
        s.input.Parameters = TParameters{};
        ASSERT_TRUE(commands.OpenProjectFile(project));
        ui.fileNames = {dir.File("SCREEN.PDF")};
        ASSERT_TRUE(commands.SaveProjectPdf());
        const std::string screen = TempDir::Read(dir.File("SCREEN.PDF"));

        const std::string batchFile = dir.File("BATCH.PDF");
        const std::string cfg = dir.File("DEFAULTS.CFG");
        const CapturedBatch batch =
            RunBatchCaptured({"--batch", "--config", cfg.c_str(), "--project", project.c_str(),
                              "--format", "pdf", "-o", batchFile.c_str()});
        ASSERT_EQ(batch.status, kBatchOk) << batch.err;
        const std::string batchBytes = TempDir::Read(batchFile);
        // Two empty files would also compare equal, so a minimum size is required first. The
        // comparison sits in EXPECT_TRUE so that a failure prints two sizes instead of binary PDF
        // data.
        ASSERT_GT(screen.size(), 1000u);
        EXPECT_TRUE(screen == batchBytes) << screen.size() << " against " << batchBytes.size();
    }
}

} // namespace
