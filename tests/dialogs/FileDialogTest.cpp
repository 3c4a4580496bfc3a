/*
 * Drives the file name dialog with scripted input against real files in a temporary directory and
 * checks both the drawn screen and the name it returns. A test first queues keys, clicks and
 * snapshot callbacks, and nothing happens until the prompt runs and works through that queue in
 * order; the captured strings are compared after it returns. The fixture's screen, input, history
 * and file system are shared by successive prompts within one test, so a script has to use up its
 * own keys before the next prompt starts. The last two tests need no screen and call the
 * information pane and the history directly.
 */
#include "dialogs/FileDialog.h"
#include "dialogs/FileHistory.h"
#include "dialogs/FileInfoPane.h"
#include "dialogs/FileListView.h"
#include "sys/PosixFileSystem.h"
#include "tv/Application.h"
#include "tv/InputLine.h"
#include "tv/TvTestSupport.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace dvor;

namespace {

namespace fsys = std::filesystem;

// The real file system, with a working directory of its own (so the tests leave the
// process's alone) and directories that can be made unreadable (root reads every directory).
class TestFileSystem : public PosixFileSystem {
  public:
    std::string cwd;
    // Matched as exact strings, so a path has to be spelled just as the dialog passes it, without
    // a trailing slash or "..".
    std::set<std::string> unreadable;

    DirectoryListing ReadDirectory(const std::string& path) const override {
        // Only the listing fails. Other questions about the same path still reach the real
        // directory, so it exists but cannot be read.
        if (unreadable.count(path)) return {false, "Permission denied", {}};
        return PosixFileSystem::ReadDirectory(path);
    }
    std::string CurrentDirectory() const override { return cwd; }
};

// 8 January 2024, 15:07 local time.
void SetTime(const std::string& path, int hour = 15, int minute = 7) {
    std::tm tm{};
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 8;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative value makes mktime work out whether summer time applies, so the hour is the local
    // one in whatever zone the tests run.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    const struct timespec times[2] = {{t, 0}, {t, 0}};
    // In a helper an ASSERT returns from the helper alone; the calling test goes on with the
    // failure recorded.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

void WriteFile(const std::string& path, std::size_t size) {
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before SetTime stamps the file; a later write would move the time again.
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

// A screen of 80 by 25 without a menu bar: the desktop takes rows 0 to 23, and the dialog
// (50 by 20) is centred on it.
class FileDialogTest : public ::testing::Test {
  protected:
    // The corner follows from the centring: (80 - 50) / 2 = 15 columns and (24 - 20) / 2 = 2 rows.
    // The snapshots and click positions are counted from it, so a change of the dialog's size has
    // to be carried over here.
    static constexpr int kLeft = 15;
    static constexpr int kTop = 2;

    void SetUp() override {
        base = tmp.Path().string();
        dir = base + "/PRACE";
        fsys::create_directory(dir);
        WriteFile(dir + "/MISTN1.M", 1234);
        WriteFile(dir + "/room2.m", 5);
        WriteFile(dir + "/notes.txt", 10);
        // Matches "*.M" but is expected in no listing, because its name starts with a dot.
        WriteFile(dir + "/.hidden.M", 1);
        fsys::create_directory(dir + "/sub");
        fsys::create_directory(dir + "/Alpha");
        // Times are set once everything has been created, since making an entry in a directory
        // renews that directory's own modification time.
        for (const char* name : {"/MISTN1.M", "/room2.m", "/notes.txt", "/sub", "/Alpha"})
            SetTime(dir + name);
        SetTime(dir, 9, 30);
        // The parent gets a time different from the rest so that the ".." line can be recognised:
        // 0:05 has to appear as 12:05am, which also covers the midnight hour of the 12-hour clock.
        SetTime(base, 0, 5);
        fs.cwd = dir;
    }

    // Runs the prompt for room results.
    bool Prompt(std::string& name, const std::string& wildcard = "*.M") {
        // Returns after the dialog closes, so the whole script has to be queued beforehand. On
        // cancel the tests expect false and an untouched name.
        return PromptFileName(app, fs, "Kam ulozit vysledky mistnosti ?", name, wildcard, history);
    }
    // The right column is exclusive and the bottom row inclusive: 15 to 65 gives 50 columns, 2 to
    // 21 gives 20 rows.
    std::string DialogArea() const { return Area(screen, kLeft, kTop, kLeft + 50, kTop + 19); }
    // The message box of 40 by 9, centred on the desktop (rows 0 to 23 without a menu bar).
    std::string BoxArea() const { return Area(screen, 20, 7, 60, 15); }
    // One row of the dialog's interior, without the blanks at its end.
    std::string Row(int row) const {
        std::string text = Area(screen, kLeft + 1, kTop + row, kLeft + 49, kTop + row);
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
        // empty string.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    // Snapshots taken when the program next waits for a key (the screen is repainted then).
    void SnapDialog(std::string& into) {
        // The callback keeps a reference to the caller's string, which therefore has to live until
        // the prompt has returned.
        input.Then([this, &into] { into = DialogArea(); });
    }
    void SnapBox(std::string& into) {
        input.Then([this, &into] { into = BoxArea(); });
    }
    void SnapRow(std::string& into, int row) {
        input.Then([this, &into, row] { into = Row(row); });
    }
    // Rows are counted from the dialog's top frame line, which is row 0.
    static constexpr int kNameRow = 3;
    static constexpr int kPathRow = 17;
    static constexpr int kInfoRow = 18;

    TempDir tmp{"fdlg", "/tmp"}; // a name as long as the snapshots' /tmp/fdlgXXXXXX
    std::string base;            // the temporary directory
    std::string dir;             // PRACE in it, where the dialog starts
    TestFileSystem fs;
    FileHistory history;
    MemoryScreen screen{80, 25};
    TestInput input;
    // Declared after the screen and the input because it is built on them; members are destroyed
    // in reverse order, so it also goes before them.
    TApplication app{screen, input};
};

std::string Padded(std::string text, std::size_t width) {
    // Counts bytes and also cuts a longer text, so it suits plain ASCII that fits the width.
    text.resize(width, ' ');
    return text;
}

TEST_F(FileDialogTest, DrawnWithNameLineListButtonsAndInformation) {
    std::string shot;
    SnapDialog(shot);
    std::string name;
    EXPECT_FALSE(Prompt(name));
    // The temporary directory's name differs from run to run, so this row is built here while the
    // others are fixed text.
    const std::string path = "║" + Padded(" " + dir + "/*.M", 48) + "║";
    // The list has ".." first, then the directories, then the files, each group by name. "room2.m"
    // shows that the mask ignores case, and notes.txt is filtered out. The bottom line describes
    // the focused "..", with the parent's time.
    EXPECT_SCREEN(shot, {"╔═[■]═══ Kam ulozit vysledky mistnosti ? ════════╗",
                         "║                                                ║",
                         "║  Jmeno                                         ║",
                         "║   *.M                          ▐↓▌    OK    ▄  ║",
                         "║                                     ▀▀▀▀▀▀▀▀▀  ║",
                         "║  Soubor                                        ║",
                         "║   ../                          ▲     Unik   ▄  ║",
                         "║   Alpha/                       ■    ▀▀▀▀▀▀▀▀▀  ║",
                         "║   sub/                         ░               ║",
                         "║   MISTN1.M                     ░               ║",
                         "║   room2.m                      ░               ║",
                         "║                                ░               ║",
                         "║                                ░               ║",
                         "║                                ░               ║",
                         "║                                ░               ║",
                         "║                                ▼               ║",
                         "║                                                ║",
                         path.c_str(),
                         "║ ..           Directory Jan  8, 2024  12:05am   ║",
                         "╚════════════════════════════════════════════════╝"});
}

TEST_F(FileDialogTest, WildcardStartsSelectedAndTheLineFollowsTheList) {
    bool selected = false;
    // Column 4 holds the first character of the wildcard. This is queued ahead of the keys because
    // moving or typing would end the initial selection.
    input.Then([&] { selected = screen.At(kLeft + 4, kTop + kNameRow).attr == 0x2F; });
    std::string nameRow, infoRow, dirName, dirInfo;
    // Tab goes to the list, where ".." has the focus; two steps down pass Alpha and reach sub, and
    // the third, further on, reaches MISTN1.M.
    input.Key(Keys::kbTab).Key(Keys::kbDown).Key(Keys::kbDown);
    SnapRow(dirName, kNameRow);
    SnapRow(dirInfo, kInfoRow);
    input.Key(Keys::kbDown);
    SnapRow(nameRow, kNameRow);
    SnapRow(infoRow, kInfoRow);
    input.Key(Keys::kbEsc);
    std::string name;
    EXPECT_FALSE(Prompt(name));
    EXPECT_TRUE(selected);
    // A directory is put in the line together with the wildcard, a file by its bare name.
    EXPECT_EQ(dirName, "   sub/*.M                      ▐↓▌    OK    ▄");
    EXPECT_EQ(dirInfo, " sub          Directory Jan  8, 2024   3:07pm");
    EXPECT_EQ(nameRow, "   MISTN1.M                     ▐↓▌    OK    ▄");
    EXPECT_EQ(infoRow, " MISTN1.M     1234      Jan  8, 2024   3:07pm");
}

TEST_F(FileDialogTest, TypedNameBecomesFullPathWithTheWildcardsExtension) {
    // An extension is added only to a name without one: "MISTN1" gains ".M" while "report.txt"
    // stays as typed. Blanks around the name are dropped, relative parts are resolved against the
    // starting directory, and "*.*" has no extension to give.
    const struct {
        std::string typed;
        std::string wildcard;
        std::string expected;
    } cases[] = {
        {"MISTN1", "*.M", dir + "/MISTN1.M"},     {"  MISTN2  ", "*.M", dir + "/MISTN2.M"},
        {"fasada", "*.FAS", dir + "/fasada.FAS"}, {"report.txt", "*.M", dir + "/report.txt"},
        {"sub/X", "*.DAT", dir + "/sub/X.DAT"},   {"../Y", "*.M", base + "/Y.M"},
        {base + "/Z", "*.M", base + "/Z.M"},      {"noext", "*.*", dir + "/noext"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + " with " + c.wildcard);
        // The line starts with its wildcard selected, so the typed text replaces it instead of
        // being appended.
        input.Type(c.typed).Key(Keys::kbEnter);
        std::string name = "before";
        EXPECT_TRUE(Prompt(name, c.wildcard));
        EXPECT_EQ(name, c.expected);
        // A key left over would be read by the next case's prompt and spoil it.
        EXPECT_TRUE(input.Empty());
    }
}

TEST_F(FileDialogTest, ChoosingAFileInTheListTakesIt) {
    // With End the focus lands on room2.m, the last entry. The second case shows that a space
    // chooses just as Enter does, the third that OK takes the name the list has put in the line.
    const struct {
        std::vector<std::uint16_t> keys;
        std::string expected;
    } cases[] = {
        {{Keys::kbTab, Keys::kbEnd, Keys::kbEnter}, dir + "/room2.m"},
        {{Keys::kbTab, Keys::kbEnd, Keys::kbUp, ' '}, dir + "/MISTN1.M"},
        {{Keys::kbTab, Keys::kbDown, Keys::kbDown, Keys::kbDown, Keys::kbTab, Keys::kbEnter},
         dir + "/MISTN1.M"}, // walk the list, then the OK button
    };
    for (const auto& c : cases) {
        // Only the space carries a character; the other keys are given by code alone.
        for (std::uint16_t key : c.keys)
            input.Key(key, key == ' ' ? U' ' : 0);
        std::string name;
        EXPECT_TRUE(Prompt(name));
        EXPECT_EQ(name, c.expected);
    }
}

TEST_F(FileDialogTest, ChoosingDotDotMovesUp) {
    std::string path;
    input.Key(Keys::kbTab).Key(Keys::kbEnter); // ".." has the focus
    SnapRow(path, kPathRow);
    // Alt+J brings the focus back from the list to the name line, where Q replaces the old text.
    input.Key(Keys::Alt('J')).Type("Q").Key(Keys::kbEnter);
    std::string name;
    EXPECT_TRUE(Prompt(name));
    EXPECT_EQ(path, " " + base + "/*.M");
    EXPECT_EQ(name, base + "/Q.M");
}

TEST_F(FileDialogTest, ClickingADirectoryTwiceMovesThere) {
    const int x = kLeft + 6;
    // The list starts on row 6 with "..", followed by Alpha on row 7 and sub on row 8.
    const int subRow = kTop + 8;
    std::string path, list;
    input.Click(x, subRow).Click(x, subRow);
    SnapRow(path, kPathRow);
    SnapRow(list, 6);
    input.Key(Keys::kbEsc);
    std::string name;
    EXPECT_FALSE(Prompt(name));
    EXPECT_EQ(path, " " + dir + "/sub/*.M");
    EXPECT_EQ(list, "   ../                          ▲     Unik   ▄");
}

TEST_F(FileDialogTest, TypedDirectoryMovesThereAndKeepsTheWildcard) {
    std::string path, line;
    input.Type("sub").Key(Keys::kbEnter);
    SnapRow(path, kPathRow);
    SnapRow(line, kNameRow);
    // Gives X.M and not "*.MX", so after the move the wildcard is selected again.
    input.Type("X").Key(Keys::kbEnter);
    std::string name;
    EXPECT_TRUE(Prompt(name));
    EXPECT_EQ(path, " " + dir + "/sub/*.M");
    EXPECT_EQ(line, "   *.M                          ▐↓▌    OK    ▄");
    EXPECT_EQ(name, dir + "/sub/X.M");
}

TEST_F(FileDialogTest, TypedWildcardBecomesTheMask) {
    std::string path, first, second;
    input.Type("*.txt").Key(Keys::kbEnter);
    SnapRow(path, kPathRow);
    // The mask filters files, not directories, so the first file is still on row 9; the blank row
    // 10 shows that notes.txt is the only match.
    SnapRow(first, 9); // after "..", Alpha and sub
    SnapRow(second, 10);
    // The extension now comes from the typed mask, giving readme.txt although the prompt was
    // opened with "*.M".
    input.Type("readme").Key(Keys::kbEnter);
    std::string name;
    EXPECT_TRUE(Prompt(name));
    EXPECT_EQ(path, " " + dir + "/*.txt");
    EXPECT_EQ(first, "   notes.txt                    ░");
    EXPECT_EQ(second, "                                ░");
    EXPECT_EQ(name, dir + "/readme.txt");
}

TEST_F(FileDialogTest, BadNamesGiveErrorBoxesAndTheDialogStays) {
    // In order: a directory that does not exist, a file used as a directory, a wildcard in the
    // directory part, and a name of 300 characters, beyond the 255 that common file systems allow.
    const struct {
        std::string typed;
        std::string message;
    } cases[] = {
        {"nosuch/X", "Spatny drive nebo adresar."},
        {"MISTN1.M/X", "Spatny drive nebo adresar."},
        {"a*/b", "Spatne jmeno souboru."},
        {std::string(300, 'a'), "Spatne jmeno souboru."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string box, path;
        input.Type(c.typed).Key(Keys::kbEnter);
        SnapBox(box);
        input.Key(Keys::kbEnter); // closes the box
        // Taken once the box is gone, to show that the refused name did not move the dialog to
        // another directory.
        SnapRow(path, kPathRow);
        input.Key(Keys::kbEsc);
        std::string name = "before";
        EXPECT_FALSE(Prompt(name));
        EXPECT_EQ(name, "before");
        EXPECT_NE(box.find("═ Chyba ═"), std::string::npos) << box;
        EXPECT_NE(box.find(c.message), std::string::npos) << box;
        EXPECT_EQ(path, " " + dir + "/*.M");
    }
}

TEST_F(FileDialogTest, UnreadableDirectoryIsRefusedAndTheDialogStays) {
    fs.unreadable = {dir + "/sub"};
    std::string typedBox, listBox, path;
    input.Type("sub").Key(Keys::kbEnter);
    SnapBox(typedBox);
    input.Key(Keys::kbEnter);
    // Tries the same directory through the list. Two steps down reach sub only if the first
    // refusal left the old list and its focus on ".." in place.
    input.Key(Keys::kbTab).Key(Keys::kbDown).Key(Keys::kbDown).Key(Keys::kbEnter);
    SnapBox(listBox);
    input.Key(Keys::kbEnter);
    SnapRow(path, kPathRow);
    input.Key(Keys::kbEsc);
    std::string name;
    EXPECT_FALSE(Prompt(name));
    EXPECT_NE(typedBox.find("Spatny drive nebo adresar."), std::string::npos) << typedBox;
    EXPECT_NE(listBox.find("Spatny drive nebo adresar."), std::string::npos) << listBox;
    EXPECT_EQ(path, " " + dir + "/*.M");
}

TEST_F(FileDialogTest, UnreadableStartingDirectoryIsReportedOverTheDialog) {
    fs.unreadable = {dir};
    std::string box, title, path;
    // No key comes before this snapshot: the box has to appear by itself when the dialog opens.
    SnapBox(box);
    input.Key(Keys::kbEnter);
    input.Then([&] { title = Area(screen, kLeft, kTop, kLeft + 50, kTop); });
    SnapRow(path, kPathRow);
    // A file can still be named in it.
    input.Type("MISTN1").Key(Keys::kbEnter);
    std::string name;
    EXPECT_TRUE(Prompt(name));
    EXPECT_NE(box.find("Spatny drive nebo adresar."), std::string::npos) << box;
    EXPECT_NE(title.find("Kam ulozit vysledky mistnosti ?"), std::string::npos) << title;
    EXPECT_EQ(path, " " + dir + "/*.M");
    EXPECT_EQ(name, dir + "/MISTN1.M");
}

// With the working directory removed the dialog says so, lists nothing and shows no
// directory; a relative name is refused, never taken in the root; an absolute one still works.
TEST_F(FileDialogTest, ARemovedWorkingDirectoryIsShownAsItIs) {
    fs.cwd = ""; // what the system answers for a removed working directory
    std::string startBox, typedBox, path, list;
    SnapBox(startBox);
    input.Key(Keys::kbEnter);
    SnapRow(path, kPathRow);
    SnapRow(list, 6);
    input.Type("x").Key(Keys::kbEnter);
    SnapBox(typedBox);
    input.Key(Keys::kbEnter);
    // Backspace removes the refused "x" first, so the absolute path does not end up behind it.
    input.Key(Keys::kbBack).Type(dir + "/ABS").Key(Keys::kbEnter);
    std::string name;
    EXPECT_TRUE(Prompt(name));
    EXPECT_NE(startBox.find("Spatny drive nebo adresar."), std::string::npos) << startBox;
    EXPECT_NE(typedBox.find("Spatny drive nebo adresar."), std::string::npos) << typedBox;
    EXPECT_EQ(path, " *.M");
    // Row 6 is the first line of the list, where ".." would otherwise stand.
    EXPECT_EQ(list.find(".."), std::string::npos) << list;
    EXPECT_EQ(name, dir + "/ABS.M");
    EXPECT_FALSE(fsys::exists("/x.M"));
}

TEST_F(FileDialogTest, TooManyEntriesWarnsAndListsTheFirstThousand) {
    fsys::create_directory(dir + "/big");
    // Runs to 1000 inclusive, which makes 1001 files, F0000.M to F1000.M; with ".." that is more
    // than the dialog keeps.
    for (int i = 0; i <= 1000; ++i) {
        char file[16];
        std::snprintf(file, sizeof file, "/F%04d.M", i);
        WriteFile(dir + "/big" + file, 0);
    }
    std::string box;
    input.Type("big").Key(Keys::kbEnter);
    SnapBox(box);
    input.Key(Keys::kbEnter).Key(Keys::kbEsc);
    // Built directly instead of through Prompt, so that its entries and directory can still be
    // read after it has closed.
    TFileDialog dialog(app, fs, history, "Odkud cist zadani ?", "*.M");
    EXPECT_EQ(app.ExecuteDialog(dialog), cmCancel);

    EXPECT_NE(box.find("═ Pozor ═"), std::string::npos) << box;
    EXPECT_NE(box.find("Prilis mnoho souboru."), std::string::npos) << box;
    EXPECT_NE(box.find("OK"), std::string::npos) << box;
    // An ASSERT, because front and back below may not be called on an empty list.
    ASSERT_EQ(dialog.Entries().size(), TFileDialog::kMaxEntries);
    EXPECT_EQ(dialog.Entries().front().name, "..");
    // ".." takes one of the thousand places, leaving 999 for files: F0000.M to F0998.M.
    EXPECT_EQ(dialog.Entries().back().name, "F0998.M");
    // Unlike a directory that cannot be read, one that is too large is entered despite the box.
    EXPECT_EQ(dialog.Directory(), dir + "/big");
}

TEST_F(FileDialogTest, CancelLeavesTheNameUnchanged) {
    // The button's face starts at column 37 of the dialog; three columns further the click falls
    // on its label.
    const int unikX = kLeft + 37 + 3;
    const int unikY = kTop + 6;
    // Kept as functions so that each script is queued just before its own prompt. The ways out are
    // Esc at once, Esc after typing, a click on the button, the button reached by three Tabs
    // (list, OK, Unik), and Esc after a refused name.
    const std::vector<std::function<void()>> scripts = {
        [&] { input.Key(Keys::kbEsc); },
        [&] { input.Type("MISTN1").Key(Keys::kbEsc); },
        [&] { input.Click(unikX, unikY); },
        [&] { input.Key(Keys::kbTab).Key(Keys::kbTab).Key(Keys::kbTab).Key(Keys::kbEnter); },
        [&] { input.Type("a*/b").Key(Keys::kbEnter).Key(Keys::kbEnter).Key(Keys::kbEsc); },
    };
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        SCOPED_TRACE(i);
        scripts[i]();
        std::string name = "before";
        EXPECT_FALSE(Prompt(name));
        EXPECT_EQ(name, "before");
        EXPECT_TRUE(input.Empty());
    }
    // Neither the cancelled names nor the refused one may be remembered.
    EXPECT_TRUE(history.Entries(hlFileName).empty());
}

TEST_F(FileDialogTest, HistoryOffersTheNamesChosenBefore) {
    input.Type("MISTN2").Key(Keys::kbEnter);
    std::string first;
    ASSERT_TRUE(Prompt(first));

    // Down opens the list; Esc closes only the list; then the entry is taken and confirmed.
    std::string shown, line;
    input.Key(Keys::kbDown);
    SnapRow(shown, 5);
    // The first Esc has to close the history list alone; if it closed the dialog too, the prompt
    // would return false and the remaining keys would go unused.
    input.Key(Keys::kbEsc).Key(Keys::kbDown).Key(Keys::kbEnter);
    SnapRow(line, kNameRow);
    input.Key(Keys::kbEnter);
    std::string second;
    // Opened with another wildcard on purpose: the remembered name has its own extension, so
    // ".FAS" is not added.
    EXPECT_TRUE(Prompt(second, "*.FAS"));
    EXPECT_EQ(second, dir + "/MISTN2.M");
    EXPECT_NE(shown.find(dir + "/MISTN2.M"), std::string::npos) << shown;
    // Looks for the file name only, since the full path of 30 characters may be scrolled in the
    // line.
    EXPECT_NE(line.find("MISTN2.M"), std::string::npos) << line;
    // Confirming the same name a second time leaves one entry, not two.
    EXPECT_EQ(history.Entries(hlFileName), std::vector<std::string>{dir + "/MISTN2.M"});
}

TEST(FileInfoPane, LongTextsAreFittedAndControlCharactersShownAsQuestionMarks) {
    TFileInfoPane pane(TRect(0, 0, 48, 2));
    DirEntry entry{
        "a_rather_long_file_name_of_a_room.M", EntryKind::File, 1234, {2024, 1, 8, 15, 7}};
    pane.SetEntry(entry);
    // The size, date and time columns with their blanks take 32 characters and the leading blank
    // one, so 48 - 33 = 15 remain for the name.
    EXPECT_EQ(pane.EntryLine(48), U" a_rather_long_f 1234      Jan  8, 2024   3:07pm");
    // The escape character becomes "?" and the rest stays plain text, so a file name cannot send a
    // control sequence to the terminal.
    entry.name = "a\x1b[2Jb.M";
    pane.SetEntry(entry);
    EXPECT_EQ(pane.EntryLine(48), U" a?[2Jb.M     1234      Jan  8, 2024   3:07pm");
    pane.SetDirectory("/home/projekty/klimatizace/budova_c/patro_3", "*.M");
    EXPECT_EQ(pane.PathLine(48), U" /home/projekty/klimatizace/budova_c/patro_3/*.M");
    // A path that is too long loses its start: the blank, three dots and the last 26 characters
    // make 30.
    EXPECT_EQ(pane.PathLine(30), U" ...izace/budova_c/patro_3/*.M");
}

TEST(FileHistory, RecentFirstWithoutRepeatsAndLimited) {
    FileHistory h;
    h.Add(hlFileName, "a");
    h.Add(hlFileName, "b");
    // Adding "a" again moves it to the front rather than listing it twice, and the empty text that
    // follows is ignored.
    h.Add(hlFileName, "a");
    h.Add(hlFileName, "");
    h.Add(hlDirectory, "/tmp");
    EXPECT_EQ(h.Entries(hlFileName), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(h.Entries(hlDirectory), std::vector<std::string>{"/tmp"});
    for (int i = 0; i < 30; ++i)
        h.Add(hlFileName, std::to_string(i));
    ASSERT_EQ(h.Entries(hlFileName).size(), FileHistory::kMaxEntries);
    // The newest entry is kept at the front, so it is the oldest ones that drop out at the limit.
    EXPECT_EQ(h.Entries(hlFileName).front(), "29");
    // An id under which nothing was added gives an empty list, not an error.
    EXPECT_TRUE(h.Entries(7).empty());
}

} // namespace
