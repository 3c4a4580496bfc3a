#include "TmuxSession.h"

#include <gtest/gtest.h>

#include <filesystem>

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
        EXPECT_TRUE(tmux.WaitFor("gbXML import: 30 rooms from 37 spaces")) << tmux.Screen();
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

} // namespace
