#include "ScreenDialogs.h"
#include "TmuxSession.h"
#include "support/TempDir.h"

#include "support/GbxmlText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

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

// A large building imported over an open project: the box says what the import is doing
// while it works, Esc stops it, and the project stays as it was, unchanged and unwritten.
TEST(GbxmlLargeE2e, EscStopsALargeImportAndLeavesTheOpenProject) {
    TempDir temp{"dvor35-e2e-"};
    const std::filesystem::path dir = temp.Path();
    const std::string fixture =
        std::string(DVOR_SOURCE_DIR) + "/tests/files/data/gbxml/ThreeAndOneWindows.xml";
    ASSERT_EQ(std::system((kProgram + " --batch --import-gbxml '" + fixture + "' -o '" +
                           (dir / "doc.json").string() + "' 2>/dev/null")
                              .c_str()),
              0);
    TempDir::Write(temp.File("budova.xml"), GbxmlManyRoomsText(60000));

    {
        TmuxSession tmux(kProgram + " doc.json", dir.string(), "xterm-256color", 100, 32);
        ASSERT_TRUE(tmux.WaitFor("Mistnosti projektu")) << tmux.Screen();
        ASSERT_TRUE(tmux.WaitFor("Kancelar 1.01")) << tmux.Screen();
        tmux.Keys("M-j");
        ASSERT_TRUE(tmux.WaitFor("Importovat gbXML...")) << tmux.Screen();
        tmux.Keys("i");
        ASSERT_TRUE(tmux.WaitFor("*.XML")) << tmux.Screen();
        tmux.Keys("budova.xml", true);
        tmux.Keys("Enter");
        ASSERT_TRUE(tmux.WaitFor("Importuji gbXML budova.xml", 30)) << tmux.Screen();
        EXPECT_TRUE(tmux.WaitFor("Esc - necekat")) << tmux.Screen();
        tmux.Keys("Escape");
        // The box goes once the import has stopped.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::string screen = tmux.Screen();
        while (std::chrono::steady_clock::now() < end &&
               screen.find("Esc - necekat") != std::string::npos) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            screen = tmux.Screen();
        }
        EXPECT_EQ(screen.find("Esc - necekat"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("Vysledek importu"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("NELZE IMPORTOVAT"), std::string::npos) << screen;
        EXPECT_NE(screen.find("Kancelar 1.01"), std::string::npos) << screen;
        // The project is the one opened, unchanged: the end asks nothing.
        tmux.Keys("M-x");
        ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
        EXPECT_EQ(tmux.Screen().find("PROJEKT NENI ULOZEN"), std::string::npos) << tmux.Screen();
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_NE(entry.path().extension(), ".JSON") << entry.path();
}
