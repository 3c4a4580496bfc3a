#include "screen/ProjectCommands.h"
#include "screen/ProjectWindows.h"
#include "screen/Workflow.h"

#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace dvor;

namespace {

const std::string kFixture =
    std::string(DVOR_SOURCE_DIR) + "/tests/files/data/gbxml/ThreeAndOneWindows.xml";

struct GbxmlScreen : ::testing::Test {
    Session s;
    ScriptedUi ui{s.input};
    Workflow flow{s.input, s.calc, s.room, s.flow, ui};
    RoomEditing editing{s.input, s.calc, s.room, s.flow, ui, s.memory};
    ProjectCommands project{s, ui, editing};

    GbxmlScreen() { flow.RememberElementsIn(s.memory); }
};

TEST_F(GbxmlScreen, TheImportedProjectIsOpenUnsavedUnderTheXmlsNameWithJson) {
    ui.fileNames = {kFixture};
    const std::optional<GbxmlSummary> summary = project.ImportGbxml();
    ASSERT_TRUE(summary);
    EXPECT_EQ(ui.log.front(), "prompt Importovat gbXML *.XML");
    EXPECT_EQ(summary->rooms.at(0).room, "Kancelar 1.01");
    EXPECT_EQ(s.project.project.Rooms.size(), 1u);
    EXPECT_TRUE(s.project.changed);
    EXPECT_EQ(std::filesystem::path(s.project.fileName).filename(), "ThreeAndOneWindows.JSON");
    // The summary window shows the summary's lines, the long ones wrapped to its width.
    const TListContent content = ImportSummaryContent(*summary, 40);
    ASSERT_FALSE(content.rows.empty());
    EXPECT_EQ(content.rows[0], "gbXML import: 1 rooms from 1 spaces, 2");
    EXPECT_EQ(content.rows[1], "     elements, 0 merged, 0 surfaces and");
    for (const std::string& row : content.rows)
        EXPECT_LE(row.size(), 40u) << row;
}

TEST_F(GbxmlScreen, AFileThatIsNotGbxmlShowsItsLineAndChangesNothing) {
    TempDir dir;
    const std::string html = (dir.Path() / "page.xml").string();
    std::ofstream(html) << "<html/>";
    s.project.project.Rooms.push_back(ProjectRoom{});
    ui.fileNames = {html};
    EXPECT_FALSE(project.ImportGbxml());
    ASSERT_EQ(ui.log.size(), 2u);
    EXPECT_NE(ui.log[1].find("SOUBOR gbXML page.xml NELZE IMPORTOVAT\rnot gbXML"),
              std::string::npos)
        << ui.log[1];
    EXPECT_EQ(s.project.project.Rooms.size(), 1u);
}

TEST_F(GbxmlScreen, AnUnsavedProjectIsAskedAboutBeforeTheImport) {
    s.project.changed = true;
    ui.choices = {CommandUi::Answer::Cancel};
    ui.fileNames = {kFixture};
    EXPECT_FALSE(project.ImportGbxml());
    EXPECT_TRUE(s.project.project.Rooms.empty());
}

TEST_F(GbxmlScreen, ACopiedRoomStandsAfterItsOriginalTurnedAsAsked) {
    ASSERT_TRUE(project.ImportGbxmlFile(kFixture));
    s.project.changed = false;
    ui.copies = {{"Kancelar 1.02", 90}};
    ASSERT_TRUE(project.CopyProjectRoom(0));
    EXPECT_EQ(ui.log.back(), "copy Kancelar 1.01~2"); // the name proposed
    const auto& rooms = s.project.project.Rooms;
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[1].Room.RoomName, "Kancelar 1.02");
    EXPECT_EQ(rooms[1].Elements[0].Facade.Azimuth, Real6(270.0)); // the south wall faces west
    EXPECT_EQ(rooms[0].Elements[0].Facade.Azimuth, Real6(180.0));
    EXPECT_TRUE(s.project.changed);
    // Zrus copies nothing.
    EXPECT_FALSE(project.CopyProjectRoom(0));
    EXPECT_EQ(rooms.size(), 2u);
}

} // namespace
