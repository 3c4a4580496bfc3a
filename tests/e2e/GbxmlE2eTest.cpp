#include "ScreenDialogs.h"
#include "TmuxSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dvor;

namespace {

const std::string kProgram = std::string(DVOR_BINARY_DIR) + "/dvor35";
const std::string kShared = std::string(DVOR_SOURCE_DIR) + "/../shared/gbxml";

// The largest shared export, imported on the screen in a directory of the test's own.
class GbxmlE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(export_))
            GTEST_SKIP() << kShared
                         << " is missing: the shared gbXML exports lie beside the checkout";
    }
    const std::string export_ = kShared + "/TwoStoryOffice_Trane.xml";
    TempDir dir_{"dvor35-e2e-"};
};

} // namespace

// The largest shared export imported from the Projekt menu: its summary, then its rooms, one
// of them opened and calculated; the project is left unsaved at the end.
TEST_F(GbxmlE2e, ASharedExportImportedOnTheScreenOpensAsItsRooms) {
    {
        TmuxSession tmux(kProgram, dir_.Path().string(), "xterm-256color", 100, 32);
        ASSERT_NO_FATAL_FAILURE(ImportGbxmlFromMenu(tmux, export_));
        EXPECT_TRUE(tmux.WaitFor("Import gbXML: 30 mistnosti z 37 prostoru")) << tmux.Screen();
        tmux.Keys("Escape");
        ASSERT_NO_FATAL_FAILURE(WaitForProjectRooms(tmux, "103 Rosemary Rm"));
        tmux.Keys("Down");
        tmux.Keys("Down");
        tmux.Keys("Enter");
        ASSERT_TRUE(tmux.WaitFor("Vysledky cele mistnosti")) << tmux.Screen();
        EXPECT_TRUE(tmux.WaitFor("Celkova max. zatez mistnosti")) << tmux.Screen();
        ASSERT_NO_FATAL_FAILURE(QuitLeavingTheProjectUnsaved(tmux));
    }
    // The project was written neither in the working directory nor beside the export.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
        EXPECT_NE(entry.path().extension(), ".JSON") << entry.path();
    EXPECT_FALSE(std::filesystem::exists(kShared + "/TwoStoryOffice_Trane.JSON"));
}

// The export imported again where its edited project lies: "Ulozit projekt" asks for the
// name, offering the XML file's with ".JSON", and asks before it replaces the project; Esc at
// that question keeps the edited project byte for byte.
TEST_F(GbxmlE2e, SavingAReimportAsksBeforeItReplacesTheEditedProject) {
    std::filesystem::copy_file(export_, dir_.File("TwoStoryOffice_Trane.xml"));
    const std::string edited = "{\"the edited project\": true}\n";
    TempDir::Write(dir_.File("TwoStoryOffice_Trane.JSON"), edited);

    {
        TmuxSession tmux(kProgram, dir_.Path().string(), "xterm-256color", 100, 32);
        ASSERT_NO_FATAL_FAILURE(ImportGbxmlFromMenu(tmux, "TwoStoryOffice_Trane.xml"));
        tmux.Keys("Escape");
        ASSERT_TRUE(tmux.WaitFor("Mistnosti projektu")) << tmux.Screen();
        tmux.Keys("M-j");
        ASSERT_TRUE(tmux.WaitFor("Ulozit projekt jako...")) << tmux.Screen();
        tmux.Keys("u");
        ASSERT_TRUE(tmux.WaitFor("Ulozit projekt jako")) << tmux.Screen();
        EXPECT_TRUE(tmux.WaitFor("TwoStoryOffice_Trane.JSON")) << tmux.Screen();
        tmux.Keys("Enter");
        ASSERT_TRUE(tmux.WaitFor("uz existuje")) << tmux.Screen();
        tmux.Keys("Escape");
        ASSERT_NO_FATAL_FAILURE(QuitLeavingTheProjectUnsaved(tmux));
    }
    EXPECT_EQ(TempDir::Read(dir_.File("TwoStoryOffice_Trane.JSON")), edited);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("TwoStoryOffice_Trane.BAK")));
}
