/*
 * Lists real directories with ListFileDialogEntries and checks which entries appear, in what order
 * and with what size and time. The wildcard filters files only; directories stay whatever their
 * names. Separate tests sort a hand-made vector with FileDialogOrder and check the path functions
 * on plain text, without touching the disk. Failures must come back as an error text with no
 * entries.
 */
#include "sys/FileList.h"

#include "sys/DirectoryTree.h"

#include "sys/PathText.h"
#include "sys/PosixFileSystem.h"

#include "DirectoryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

using namespace dvor;

namespace {

// Keeps the list's order, so comparing the result checks the sorting as well as the contents.
std::vector<std::string> Names(const FileList& list) {
    std::vector<std::string> names;
    for (const DirEntry& e : list.entries)
        names.push_back(e.name);
    return names;
}

// The pointer refers into list.entries and is good only while that list lives unchanged. A name
// that is absent gives null.
const DirEntry* Find(const FileList& list, const std::string& name) {
    for (const DirEntry& e : list.entries)
        if (e.name == name) return &e;
    return nullptr;
}

TEST(FileList, ListsMatchingFilesAndDirectoriesSorted) {
    DirectoryFixture f;
    PosixFileSystem fs;
    const FileList list = ListFileDialogEntries(fs, f.dir.Path(), "*.M");
    ASSERT_TRUE(list.ok) << list.error;
    EXPECT_EQ(list.directory, f.dir.Path());
    // Not the pipe, the dangling link, hidden entries or the other extensions.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"..", "Alpha", "DATA.M", "sub", "sublink",
                                                     "b.m", "link.M", "MISTN1.M"}));
    const DirEntry* report = Find(list, "MISTN1.M");
    // Stops the test here if the entry is absent, before the pointer is used.
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->IsDirectory());
    EXPECT_EQ(report->size, 5u);
    // The fixture set this as local time, so the listing has to convert back to local time too.
    EXPECT_EQ(report->modified, (FileTime{2024, 1, 8, 15, 7}));
    EXPECT_EQ(Find(list, "link.M")->size, 5u); // the link's target
    EXPECT_TRUE(Find(list, "..")->IsDirectory());
    EXPECT_TRUE(Find(list, "sublink")->IsDirectory());
}

TEST(FileList, OtherWildcardsAndRelativeDirectories) {
    DirectoryFixture f;
    PosixFileSystem fs;
    WorkingDir here(f.dir.Path());
    const FileList fas = ListFileDialogEntries(fs, ".", "*.fas");
    EXPECT_EQ(fas.directory, f.dir.Path());
    EXPECT_EQ(Names(fas),
              (std::vector<std::string>{"..", "Alpha", "DATA.M", "sub", "sublink", "C.FAS"}));
    // The directory is reported in resolved form, without the detour through "..". It is empty, so
    // just the parent entry remains.
    const FileList sub = ListFileDialogEntries(fs, "sub/../sub", "*.*");
    EXPECT_EQ(sub.directory, f.dir.File("sub"));
    EXPECT_EQ(Names(sub), (std::vector<std::string>{".."}));
}

TEST(FileList, TheRootHasNoParentEntry) {
    PosixFileSystem fs;
    const FileList list = ListFileDialogEntries(fs, "/", "*.M");
    ASSERT_TRUE(list.ok);
    EXPECT_EQ(Find(list, ".."), nullptr);
    EXPECT_NE(Find(list, "tmp"), nullptr);
}

TEST(FileList, UnreadableDirectoriesGiveAnError) {
    DirectoryFixture f;
    PosixFileSystem fs;
    // One path does not exist and the other is a regular file.
    for (const std::string& bad : {f.dir.File("none"), f.dir.File("MISTN1.M")}) {
        const FileList list = ListFileDialogEntries(fs, bad, "*.M");
        EXPECT_FALSE(list.ok) << bad;
        EXPECT_FALSE(list.error.empty());
        EXPECT_TRUE(list.entries.empty());
    }
    // Root can read a directory of mode 0, so the checks below would fail for it. The skip ends
    // the test before the mode is changed.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    ::chmod(f.dir.File("sub").c_str(), 0);
    const FileList locked = ListFileDialogEntries(fs, f.dir.File("sub"), "*.M");
    EXPECT_FALSE(locked.ok);
    EXPECT_EQ(locked.error, "Permission denied");
    EXPECT_FALSE(BuildDirectoryTree(fs, f.dir.File("sub")).ok);
    const ChangeDirectoryResult into = fs.ChangeDirectory(f.dir.File("sub"));
    EXPECT_FALSE(into.ok);
    EXPECT_EQ(into.error, "Permission denied");
}

TEST(FileList, OrderPutsParentThenDirectoriesThenFilesIgnoringCase) {
    std::vector<DirEntry> entries = {
        {"b.M", EntryKind::File, 0, {}},       {"A.M", EntryKind::File, 0, {}},
        {"a.M", EntryKind::File, 0, {}},       {"zed", EntryKind::Directory, 0, {}},
        {"Beta", EntryKind::Directory, 0, {}}, {"..", EntryKind::Directory, 0, {}},
    };
    // std::sort is not stable, so "A.M" before "a.M" cannot rest on the input order:
    // FileDialogOrder itself has to separate names that differ only in case.
    std::sort(entries.begin(), entries.end(), FileDialogOrder);
    std::vector<std::string> names;
    for (const DirEntry& e : entries)
        names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"..", "Beta", "zed", "A.M", "a.M", "b.M"}));
}

TEST(PathText, ResolvesAgainstABase) {
    // Each case is base, path and result. An absolute path ignores the base, an empty one gives
    // the base without its trailing slash, and surplus ".." steps stop at the root: "/w" with
    // "../../.." gives "/".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/w", "MISTN1.M", "/w/MISTN1.M"},
        {"/w", "/x/y", "/x/y"},
        {"/w/a", "..", "/w"},
        {"/w", "../../..", "/"},
        {"/w", "a//b/./c/", "/w/a/b/c"},
        {"/", "", "/"},
        {"/w/", "", "/w"},
    };
    for (const auto& [base, path, resolved] : cases)
        EXPECT_EQ(ResolvePath(base, path), resolved) << base << " + " << path;
    EXPECT_EQ(ParentPath("/w/a"), "/w");
    EXPECT_EQ(ParentPath("/w"), "/");
    EXPECT_EQ(ParentPath("/"), "/");
    EXPECT_EQ(LastPathComponent("/w/a/"), "a");
    // The root already ends in a slash, so no second one is added.
    EXPECT_EQ(JoinPath("/", "tmp"), "/tmp");
    EXPECT_EQ(JoinPath("/w", "x"), "/w/x");
}

} // namespace
