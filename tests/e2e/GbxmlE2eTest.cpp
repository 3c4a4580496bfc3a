#include "TmuxSession.h"

#include "support/GbxmlText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

using namespace dvor;

namespace {

const std::string kProgram = std::string(DVOR_BINARY_DIR) + "/dvor35";
const std::string kShared = std::string(DVOR_SOURCE_DIR) + "/../shared/gbxml";

// The largest shared export imported from the Projekt menu: its summary, then its rooms, one
// of them opened and calculated; the project is left unsaved at the end.
TEST(GbxmlE2e, ASharedExportImportedOnTheScreenOpensAsItsRooms) {
    const std::string file = kShared + "/TwoStoryOffice_Trane.xml";
    if (!std::filesystem::exists(file))
        GTEST_SKIP() << kShared << " is missing: the shared gbXML exports lie beside the checkout";
    std::string pattern = (std::filesystem::temp_directory_path() / "dvor35-e2e-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());

    {
        TmuxSession tmux(kProgram, dir.string(), "xterm-256color", 100, 32);
        ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
        tmux.Keys("Enter");
        tmux.Keys("M-j");
        ASSERT_TRUE(tmux.WaitFor("Importovat gbXML...")) << tmux.Screen();
        tmux.Keys("i");
        ASSERT_TRUE(tmux.WaitFor("*.XML")) << tmux.Screen();
        tmux.Keys(file, true);
        tmux.Keys("Enter");
        ASSERT_TRUE(tmux.WaitFor("Vysledek importu")) << tmux.Screen();
        EXPECT_TRUE(tmux.WaitFor("Import gbXML: 30 mistnosti z 37 prostoru")) << tmux.Screen();
        tmux.Keys("Escape");
        ASSERT_TRUE(tmux.WaitFor("Mistnosti projektu")) << tmux.Screen();
        ASSERT_TRUE(tmux.WaitFor("103 Rosemary Rm")) << tmux.Screen();
        tmux.Keys("Down");
        tmux.Keys("Down");
        tmux.Keys("Enter");
        ASSERT_TRUE(tmux.WaitFor("Vysledky cele mistnosti")) << tmux.Screen();
        EXPECT_TRUE(tmux.WaitFor("Celkova max. zatez mistnosti")) << tmux.Screen();
        tmux.Keys("M-x");
        ASSERT_TRUE(tmux.WaitFor("PROJEKT NENI ULOZEN")) << tmux.Screen();
        tmux.Keys("n");
        ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
    }
    // The project was written neither in the working directory nor beside the export.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_NE(entry.path().extension(), ".JSON") << entry.path();
    EXPECT_FALSE(std::filesystem::exists(kShared + "/TwoStoryOffice_Trane.JSON"));
    std::filesystem::remove_all(dir);
}

// The export imported again where its edited project lies: "Ulozit projekt" asks for the
// name, offering the XML file's with ".JSON", and asks before it replaces the project; Esc at
// that question keeps the edited project byte for byte.
TEST(GbxmlE2e, SavingAReimportAsksBeforeItReplacesTheEditedProject) {
    const std::string file = kShared + "/TwoStoryOffice_Trane.xml";
    if (!std::filesystem::exists(file))
        GTEST_SKIP() << kShared << " is missing: the shared gbXML exports lie beside the checkout";
    std::string pattern = (std::filesystem::temp_directory_path() / "dvor35-e2e-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    std::filesystem::copy_file(file, dir / "TwoStoryOffice_Trane.xml");
    const std::string edited = "{\"the edited project\": true}\n";
    std::ofstream(dir / "TwoStoryOffice_Trane.JSON", std::ios::binary) << edited;

    {
        TmuxSession tmux(kProgram, dir.string(), "xterm-256color", 100, 32);
        ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
        tmux.Keys("Enter");
        tmux.Keys("M-j");
        ASSERT_TRUE(tmux.WaitFor("Importovat gbXML...")) << tmux.Screen();
        tmux.Keys("i");
        ASSERT_TRUE(tmux.WaitFor("*.XML")) << tmux.Screen();
        tmux.Keys("TwoStoryOffice_Trane.xml", true);
        tmux.Keys("Enter");
        ASSERT_TRUE(tmux.WaitFor("Vysledek importu")) << tmux.Screen();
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
        tmux.Keys("M-x");
        ASSERT_TRUE(tmux.WaitFor("PROJEKT NENI ULOZEN")) << tmux.Screen();
        tmux.Keys("n");
        ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
    }
    std::ifstream in(dir / "TwoStoryOffice_Trane.JSON", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), edited);
    EXPECT_FALSE(std::filesystem::exists(dir / "TwoStoryOffice_Trane.BAK"));
    std::filesystem::remove_all(dir);
}

// A large building imported over an open project: the box says what the import is doing
// while it works, Esc stops it, and the project stays as it was, unchanged and unwritten.
TEST(GbxmlE2e, EscStopsALargeImportAndLeavesTheOpenProject) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dvor35-e2e-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    const std::string fixture =
        std::string(DVOR_SOURCE_DIR) + "/tests/files/data/gbxml/ThreeAndOneWindows.xml";
    ASSERT_EQ(std::system((kProgram + " --batch --import-gbxml '" + fixture + "' -o '" +
                           (dir / "doc.json").string() + "' 2>/dev/null")
                              .c_str()),
              0);
    std::ofstream(dir / "budova.xml", std::ios::binary) << GbxmlManyRoomsText(60000);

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
    std::filesystem::remove_all(dir);
}

} // namespace
