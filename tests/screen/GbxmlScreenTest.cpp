#include "screen/ProjectCommands.h"
#include "screen/ProjectWindows.h"
#include "screen/Workflow.h"

#include "files/ProjectFile.h"

#include "support/GbxmlText.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
    EXPECT_EQ(content.rows[0], "Import gbXML: 1 mistnosti z 1 prostoru,");
    EXPECT_EQ(content.rows[1], "     2 prvku, 0 sloucenych, vynechano 0");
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

// The screen's box while a large file is imported, and Esc at the first look at the terminal.
class GivingUpUi : public ScriptedUi {
  public:
    using ScriptedUi::ScriptedUi;
    void BeginWait(const std::string& text) override { waits.push_back(text); }
    void EndWait() override { waits.push_back("end"); }
    bool WaitCancelled() override { return ++looks > looksBeforeEsc; }

    std::vector<std::string> waits;
    int looks = 0;
    int looksBeforeEsc = 0;
};

TEST(GbxmlScreenWatched, EscStopsALargeImportAndTheProjectStaysAsItWas) {
    Session s;
    GivingUpUi ui{s.input};
    Workflow flow{s.input, s.calc, s.room, s.flow, ui};
    RoomEditing editing{s.input, s.calc, s.room, s.flow, ui, s.memory};
    ProjectCommands project{s, ui, editing};
    ASSERT_TRUE(project.ImportGbxmlFile(kFixture));
    s.project.changed = false;
    const std::string before = ProjectJson(s.project.project);
    ui.waits.clear();

    TempDir dir;
    const std::string large = (dir.Path() / "budova.xml").string();
    std::ofstream(large, std::ios::binary) << GbxmlManyRoomsText(20000);
    ui.looksBeforeEsc = 2;
    EXPECT_FALSE(project.ImportGbxmlFile(large));
    EXPECT_EQ(ProjectJson(s.project.project), before);
    EXPECT_FALSE(s.project.changed);
    EXPECT_EQ(std::filesystem::path(s.project.fileName).filename(), "ThreeAndOneWindows.JSON");
    ASSERT_GE(ui.waits.size(), 3u);
    EXPECT_EQ(ui.waits.front().rfind("Importuji gbXML budova.xml\r", 0), 0u) << ui.waits.front();
    EXPECT_EQ(ui.waits[ui.waits.size() - 2], "Import gbXML budova.xml se zastavuje");
    EXPECT_EQ(ui.waits.back(), "end");
    // No box is left up and no error shown: the import was only given up.
    EXPECT_EQ(ui.log, std::vector<std::string>{});

    // Unwatched to its end, the same file becomes the project, its stages counted in the box.
    ui.looksBeforeEsc = 1 << 30;
    ui.waits.clear();
    ASSERT_TRUE(project.ImportGbxmlFile(large));
    EXPECT_EQ(s.project.project.Rooms.size(), 20000u);
    EXPECT_EQ(ui.waits.back(), "end");
    bool counted = false;
    for (const std::string& text : ui.waits)
        counted = counted || text.find(" z 20000") != std::string::npos;
    EXPECT_TRUE(counted) << ui.waits.front();
}

} // namespace

namespace {

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An imported project has no file of its own: "Ulozit projekt" asks for the name, offering
// the XML file's name with ".JSON", and asks before it replaces the edited project that lies
// there. No keeps that project as it was; Ano replaces it, and the next save goes straight
// into the file the project now belongs to.
TEST_F(GbxmlScreen, SavingAnImportAsksForTheNameAndBeforeReplacingAFile) {
    TempDir dir;
    const std::filesystem::path xml = dir.Path() / "Office.xml";
    std::filesystem::copy_file(kFixture, xml);
    const std::filesystem::path json = dir.Path() / "Office.JSON";
    std::ofstream(json, std::ios::binary) << "the edited project";
    const std::string offered = (dir.Path() / "Office.JSON").string();

    ui.fileNames = {xml.string()};
    ASSERT_TRUE(project.ImportGbxml());
    ui.log.clear();
    ui.fileNames = {json.string()};
    ui.answers = {false};
    EXPECT_FALSE(project.SaveProject());
    ASSERT_EQ(ui.log.size(), 2u);
    EXPECT_EQ(ui.log[0], "prompt Ulozit projekt jako *.JSON " + offered);
    EXPECT_EQ(ui.log[1].substr(0, 2), "? ");
    EXPECT_EQ(Bytes(json), "the edited project");
    EXPECT_TRUE(s.project.changed);

    // Leaving the project asks to save it: Ano takes the same way.
    ui.log.clear();
    ui.choices = {CommandUi::Answer::Yes};
    ui.fileNames = {json.string()};
    ui.answers = {false};
    EXPECT_FALSE(project.MayEnd());
    EXPECT_EQ(ui.Count("prompt Ulozit projekt jako *.JSON " + offered), 1);
    EXPECT_EQ(Bytes(json), "the edited project");

    ui.log.clear();
    ui.fileNames = {json.string()};
    ui.answers = {true};
    EXPECT_TRUE(project.SaveProject());
    EXPECT_NE(Bytes(json), "the edited project");
    EXPECT_FALSE(s.project.changed);

    ui.log.clear();
    s.project.changed = true;
    EXPECT_TRUE(project.SaveProject());
    EXPECT_TRUE(ui.log.empty()) << ui.log.front();
}

// A hang-up with an imported project never replaces the file named after the XML file: the
// project takes a free name of its own.
TEST_F(GbxmlScreen, AHangupWithAnImportReplacesNoFile) {
    TempDir dir;
    const std::filesystem::path xml = dir.Path() / "Office.xml";
    std::filesystem::copy_file(kFixture, xml);
    const std::filesystem::path json = dir.Path() / "Office.JSON";
    std::ofstream(json, std::ios::binary) << "the edited project";
    ui.fileNames = {xml.string()};
    ASSERT_TRUE(project.ImportGbxml());
    const std::filesystem::path note = dir.Path() / "VORKAN.HUP";
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const std::string failed = project.SaveWithoutAsking(note.string());
    std::filesystem::current_path(here);
    EXPECT_EQ(failed, "");
    EXPECT_EQ(Bytes(json), "the edited project");
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "VORKAN.JSON"));
}

// The summary of the last import is kept for its window and saved as text: the name offered
// is the XML file's with ".TXT", the lines are the window's with CR LF, and a file that is
// there is replaced only after the question.
TEST_F(GbxmlScreen, TheLastSummaryIsKeptAndSavedAsText) {
    EXPECT_FALSE(project.LastImport());
    EXPECT_FALSE(project.SaveImportSummary()); // no import yet: nothing asked
    EXPECT_TRUE(ui.log.empty());
    TempDir dir;
    const std::filesystem::path xml = dir.Path() / "Office.xml";
    std::filesystem::copy_file(kFixture, xml);
    ui.fileNames = {xml.string()};
    ASSERT_TRUE(project.ImportGbxml());
    ASSERT_TRUE(project.LastImport());
    EXPECT_EQ(project.LastImport()->rooms.at(0).room, "Kancelar 1.01");

    const std::filesystem::path text = dir.Path() / "Office.TXT";
    ui.log.clear();
    ui.fileNames = {text.string()};
    ASSERT_TRUE(project.SaveImportSummary());
    EXPECT_EQ(ui.log.at(0), "prompt Kam ulozit vysledek importu ? *.TXT " + text.string());
    const std::string saved = Bytes(text);
    EXPECT_EQ(saved.rfind("Import gbXML: 1 mistnosti z 1 prostoru, 2 prvku", 0), 0u) << saved;
    EXPECT_NE(saved.find("\n\"Kancelar 1.01\" "), std::string::npos) << saved;
    EXPECT_NE(saved.find("\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("\n"), saved.find("\r\n") + 1);

    std::ofstream(text, std::ios::binary) << "kept";
    ui.fileNames = {text.string()};
    ui.answers = {false};
    EXPECT_FALSE(project.SaveImportSummary());
    EXPECT_EQ(Bytes(text), "kept");
}

} // namespace
