#include "dialogs/ChDirDialog.h"
#include "dialogs/FileHistory.h"
#include "help/HelpContexts.h"
#include "sys/PosixFileSystem.h"
#include "tv/Application.h"
#include "tv/TvTestSupport.h"

#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>

#include <optional>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace dvor;

namespace {

namespace fsys = std::filesystem;

// An application that records the help requests reaching its event fetch, with the help
// context of the moment, as the program's help does.
class HelpRecordingApp : public TApplication {
  public:
    using TApplication::TApplication;
    std::vector<THelpCtx> helpAsked;

    void GetEvent(TEvent& event) override {
        TApplication::GetEvent(event);
        if (event.what == evCommand && event.message.command == cmHelp) {
            helpAsked.push_back(GetHelpCtx());
            ClearEvent(event);
        }
    }
};

std::string WorkingDirectory() {
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// The process works in PRACE of a temporary directory, with the subdirectories a, B and c, a
// file and a hidden directory; the working directory of the test run comes back at the end.
// The screen is 80 by 25 without a menu bar, so the dialog (50 by 17) is at column 15, row 3.
class ChDirDialogTest : public ::testing::Test {
  protected:
    static constexpr int kLeft = 15;
    static constexpr int kTop = 3;

    void SetUp() override {
        base = tmp.Path().string();
        dir = base + "/PRACE";
        for (const char* sub : {"", "/a", "/B", "/c", "/.git"})
            fsys::create_directory(dir + sub);
        std::ofstream(dir + "/file.txt") << "x";
        here.emplace(dir);
    }

    void Run() { ChangeDirectory(app, fs, history); }
    // The part of a row from column x0 to x1 (exclusive) of the dialog, without the blanks
    // at its end.
    std::string Text(int row, int x0, int x1) const {
        std::string text = Area(screen, kLeft + x0, kTop + row, kLeft + x1, kTop + row);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    // The tree's rows, without the blanks at their ends.
    std::vector<std::string> TreeRows() const {
        std::vector<std::string> rows;
        for (int y = 6; y < 15; ++y) {
            const std::string text = Text(y, 4, 33); // after the list's margin
            if (!text.empty()) rows.push_back(text);
        }
        return rows;
    }
    // The directory line's visible text.
    void SnapLine(std::string& into) {
        input.Then([this, &into] { into = Text(3, 4, 42); });
    }
    void SnapTree(std::vector<std::string>& into) {
        input.Then([this, &into] { into = TreeRows(); });
    }
    void SnapBox(std::string& into) {
        input.Then([this, &into] { into = Area(screen, 20, 7, 60, 15); });
    }
    // The tree as the dialog shows it for the directory PRACE/<sub>.
    std::vector<std::string> ExpectedTree(const std::string& sub = "") const {
        std::vector<std::string> rows = {"/"};
        std::string indent;
        std::string path = dir + sub;
        for (std::size_t start = 1; start < path.size();) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            rows.push_back(indent + "└─┬" + path.substr(start, end - start));
            indent += "  ";
            start = end + 1;
        }
        if (sub.empty()) {
            for (const char* s : {"├──a", "├──B", "└──c"})
                rows.push_back(indent + s);
        } else {
            // A directory without subdirectories ends the tree with a plain corner.
            rows.back().replace(rows.back().rfind("┬"), std::string("┬").size(), "─");
        }
        return rows;
    }

    // The snapshots show the directory as /tmp/cdlgXXXXXX, in the columns of such a name.
    TempDir tmp{"cdlg", "/tmp"};
    std::optional<WorkingDir> here;
    std::string base;
    std::string dir;
    PosixFileSystem fs;
    FileHistory history;
    MemoryScreen screen{80, 25};
    TestInput input;
    HelpRecordingApp app{screen, input};
};

TEST_F(ChDirDialogTest, DrawnWithTheTreeFromTheRoot) {
    std::string shot;
    std::uint8_t currentAttr = 0, otherAttr = 0;
    input.Then([&] {
        shot = Area(screen, kLeft, kTop, kLeft + 50, kTop + 16);
        currentAttr = screen.At(kLeft + 10, kTop + 9).attr; // PRACE
        otherAttr = screen.At(kLeft + 10, kTop + 10).attr;  // a
    });
    Run();
    // The temporary directory's name is random; the snapshot shows it as cdlgXXXXXX.
    const std::string random = base.substr(base.rfind('/') + 1);
    ASSERT_EQ(base, "/tmp/" + random);
    for (std::size_t at; (at = shot.find(random)) != std::string::npos;)
        shot.replace(at, random.size(), "cdlgXXXXXX");
    EXPECT_SCREEN(shot, {"╔═[■]════════════ Zmena adresare ════════════════╗",
                         "║                                                ║",
                         "║  Jmeno adresare                                ║",
                         "║   /tmp/cdlgXXXXXX/PRACE                  ▐↓▌   ║",
                         "║                                                ║",
                         "║  Adresare                                      ║",
                         "║   /                            ▲      OK     ▄ ║",
                         "║   └─┬tmp                       ░   ▀▀▀▀▀▀▀▀▀▀▀ ║",
                         "║     └─┬cdlgXXXXXX              ░   Zmen.adr. ▄ ║",
                         "║       └─┬PRACE                 ░   ▀▀▀▀▀▀▀▀▀▀▀ ║",
                         "║         ├──a                   ■     Zpet    ▄ ║",
                         "║         ├──B                   ░   ▀▀▀▀▀▀▀▀▀▀▀ ║",
                         "║         └──c                   ░     Help    ▄ ║",
                         "║                                ░   ▀▀▀▀▀▀▀▀▀▀▀ ║",
                         "║                                ▼               ║",
                         "║                                                ║",
                         "╚════════════════════════════════════════════════╝"});
    // The directory shown stands out in the tree although the line has the focus.
    EXPECT_EQ(currentAttr, 0x3E);
    EXPECT_EQ(otherAttr, 0x30);
    EXPECT_EQ(WorkingDirectory(), dir);
}

TEST_F(ChDirDialogTest, TreeRunsFromTheRootToTheDirectoryAndItsSubdirectories) {
    std::vector<std::string> tree;
    SnapTree(tree);
    Run();
    EXPECT_EQ(tree, ExpectedTree());
}

TEST_F(ChDirDialogTest, ConfirmingChangesTheWorkingDirectory) {
    const struct {
        std::string typed;
        std::string expected;
    } cases[] = {
        {"a", dir + "/a"}, {"  B  ", dir + "/B"}, {dir + "/c", dir + "/c"}, {"..", base},
        {"/", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(::chdir(dir.c_str()), 0);
        input.Type(c.typed).Key(Keys::kbEnter);
        Run();
        EXPECT_EQ(WorkingDirectory(), c.expected);
        EXPECT_TRUE(input.Empty());
    }
    EXPECT_EQ(history.Entries(hlDirectory).front(), "/");
}

TEST_F(ChDirDialogTest, InvalidDirectoryShowsSpatnyAdresarAndStays) {
    for (const std::string typed : {"nosuch", "file.txt", "   "}) {
        SCOPED_TRACE(typed);
        std::string box, title;
        input.Type(typed).Key(Keys::kbEnter);
        SnapBox(box);
        input.Key(Keys::kbEnter); // closes the box, the dialog is still there
        input.Then([&] { title = Area(screen, kLeft, kTop, kLeft + 50, kTop); });
        input.Key(Keys::kbEsc);
        Run();
        EXPECT_NE(box.find("═ Chyba ═"), std::string::npos) << box;
        EXPECT_NE(box.find("Spatny adresar"), std::string::npos) << box;
        EXPECT_NE(title.find("Zmena adresare"), std::string::npos) << title;
        EXPECT_EQ(WorkingDirectory(), dir);
        EXPECT_TRUE(input.Empty());
    }
    EXPECT_TRUE(history.Entries(hlDirectory).empty());
}

TEST_F(ChDirDialogTest, TreeMovesTheLineZmenAdrShowsAndZpetGoesBack) {
    std::string walked, changedLine, revertedLine;
    std::vector<std::string> changedTree, revertedTree;
    input.Key(Keys::kbTab).Key(Keys::kbDown); // the tree, on "a"
    SnapLine(walked);
    input.Key(Keys::Alt('Z'));
    SnapTree(changedTree);
    SnapLine(changedLine);
    input.Key(Keys::Alt('P'));
    SnapTree(revertedTree);
    SnapLine(revertedLine);
    input.Key(Keys::kbDown).Key(Keys::kbDown).Key(Keys::kbEnter); // Enter in the tree: "B"
    input.Key(Keys::Alt('K'));
    Run();
    EXPECT_EQ(walked, dir + "/a");
    EXPECT_EQ(changedTree, ExpectedTree("/a"));
    EXPECT_EQ(changedLine, dir + "/a");
    EXPECT_EQ(revertedTree, ExpectedTree());
    EXPECT_EQ(revertedLine, dir);
    EXPECT_EQ(WorkingDirectory(), dir + "/B");
}

TEST_F(ChDirDialogTest, CancelLeavesTheWorkingDirectory) {
    input.Key(Keys::kbTab).Key(Keys::kbDown).Key(Keys::Alt('Z')).Key(Keys::kbEsc);
    Run();
    input.Type("a").Key(Keys::kbEsc);
    Run();
    EXPECT_EQ(WorkingDirectory(), dir);
    EXPECT_TRUE(input.Empty());
}

TEST_F(ChDirDialogTest, HistoryOffersTheDirectoriesEnteredBefore) {
    input.Type("c").Key(Keys::kbEnter);
    Run();
    ASSERT_EQ(::chdir(dir.c_str()), 0);
    std::string shown;
    input.Key(Keys::kbDown);
    input.Then([&] { shown = Text(5, 1, 49); }); // the drop-down's only entry, below the line
    input.Key(Keys::kbEnter).Key(Keys::kbEnter);
    Run();
    EXPECT_NE(shown.find(dir + "/c"), std::string::npos) << shown;
    EXPECT_EQ(WorkingDirectory(), dir + "/c");
    EXPECT_EQ(history.Entries(hlDirectory), std::vector<std::string>{dir + "/c"});
}

TEST_F(ChDirDialogTest, HelpButtonAsksForHelpOnTheDialogsContext) {
    for (int i = 0; i < 5; ++i)
        input.Key(Keys::kbTab); // line, tree, OK, Zmen.adr., Zpet, Help
    input.Key(Keys::kbEnter).Key(Keys::kbEsc);
    Run();
    EXPECT_EQ(app.helpAsked, std::vector<THelpCtx>{hcChangeDirDialog});
    EXPECT_EQ(WorkingDirectory(), dir);
}

TEST(DirTreeLines, BranchesOnTheWayDownAndCornersAtTheEnds) {
    DirectoryTree tree;
    tree.entries = {{"/", "/", 0}, {"home", "/home", 1}, {"x", "/home/x", 2}};
    tree.current = 2;
    EXPECT_EQ(DirTreeLines(tree), (std::vector<std::string>{"/", "└─┬home", "  └──x"}));
    tree.entries = {{"/", "/", 0}, {"bin", "/bin", 1}, {"usr", "/usr", 1}};
    tree.current = 0;
    EXPECT_EQ(DirTreeLines(tree), (std::vector<std::string>{"/", "├──bin", "└──usr"}));
}

} // namespace
