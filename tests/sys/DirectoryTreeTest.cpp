/*
 * Runs BuildDirectoryTree, the working directory calls and ProgramDirectory against real
 * directories through PosixFileSystem. The tree is a flat vector in display order: the path from
 * the root down to the requested directory, then that directory's subdirectories one level deeper,
 * with an index marking the requested one. Expected values are worked out from the temporary
 * directory's own path, so the tests hold wherever that directory lies. Tests that change the
 * working directory do so under a WorkingDir object.
 */
#include "sys/DirectoryTree.h"

#include "sys/PathText.h"
#include "sys/PosixFileSystem.h"

#include "DirectoryFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace dvor;

namespace {

// With the fixture at /tmp/ab the entries would be "/" at depth 0, "/tmp" at 1, "/tmp/ab" at 2 and
// its subdirectories at 3, with current equal to 2.
TEST(DirectoryTree, RunsFromTheRootDownAndThenTheSubdirectories) {
    DirectoryFixture f;
    PosixFileSystem fs;
    const DirectoryTree tree = BuildDirectoryTree(fs, f.dir.Path());
    ASSERT_TRUE(tree.ok) << tree.error;

    // The way down: "/", then each component of the path.
    std::vector<DirectoryTreeEntry> expected = {{"/", "/", 0}};
    std::string path = f.dir.Path();
    std::vector<std::string> components;
    // ParentPath walks upwards, so each path goes in at the front to get the order from the root
    // down. The loop stops before "/", which is already in the expected list.
    for (; path != "/"; path = ParentPath(path))
        components.insert(components.begin(), path);
    int depth = 0;
    for (const std::string& c : components)
        expected.push_back({LastPathComponent(c), c, ++depth});
    // Must be taken before the subdirectories are appended, while the requested directory is still
    // the last entry.
    const std::size_t current = expected.size() - 1;
    // Then the subdirectories, hidden ones left out, links to directories kept.
    for (const char* sub : {"Alpha", "DATA.M", "sub", "sublink"})
        expected.push_back({sub, f.dir.File(sub), depth + 1});

    // An assertion, since the loop below indexes both vectors by the expected size.
    ASSERT_EQ(tree.entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tree.entries[i].name, expected[i].name) << i;
        EXPECT_EQ(tree.entries[i].path, expected[i].path) << i;
        EXPECT_EQ(tree.entries[i].depth, expected[i].depth) << i;
    }
    EXPECT_EQ(tree.current, current);
}

TEST(DirectoryTree, TheRootAlone) {
    PosixFileSystem fs;
    const DirectoryTree tree = BuildDirectoryTree(fs, "/");
    ASSERT_TRUE(tree.ok);
    EXPECT_EQ(tree.current, 0u);
    EXPECT_EQ(tree.entries[0].name, "/");
    ASSERT_GT(tree.entries.size(), 1u);
    EXPECT_EQ(tree.entries[1].depth, 1);
}

TEST(DirectoryTree, AnUnreadableDirectoryKeepsItsPathAndReportsTheError) {
    DirectoryFixture f;
    PosixFileSystem fs;
    const DirectoryTree tree = BuildDirectoryTree(fs, f.dir.File("none"));
    EXPECT_FALSE(tree.ok);
    EXPECT_EQ(tree.error, "No such file or directory");
    EXPECT_EQ(tree.entries[tree.current].path, f.dir.File("none"));
    // Nothing follows the requested directory, as it has no subdirectories to list.
    EXPECT_EQ(tree.current + 1, tree.entries.size());
}

TEST(ChangeDirectory, ChangesTheWorkingDirectoryOrSaysWhyNot) {
    DirectoryFixture f;
    PosixFileSystem fs;
    WorkingDir keep(f.dir.Path());
    ASSERT_EQ(fs.CurrentDirectory(), f.dir.Path());

    const ChangeDirectoryResult ok = fs.ChangeDirectory(f.dir.File("sub"));
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(fs.CurrentDirectory(), f.dir.File("sub"));
    // A file saved by its plain name now lands there.
    TempDir::Write("VORKAN.DAT", "x");
    EXPECT_TRUE(std::filesystem::exists(f.dir.File("sub/VORKAN.DAT")));

    const std::pair<std::string, const char*> failures[] = {
        {f.dir.File("none"), "No such file or directory"},
        {f.dir.File("MISTN1.M"), "Not a directory"},
        {"", "No such file or directory"},
    };
    for (const auto& [path, reason] : failures) {
        const ChangeDirectoryResult bad = fs.ChangeDirectory(path);
        EXPECT_FALSE(bad.ok) << path;
        EXPECT_EQ(bad.error, reason) << path;
        EXPECT_EQ(fs.CurrentDirectory(), f.dir.File("sub")); // unchanged
    }
}

TEST(CurrentDirectory, IsEmptyWhenTheDirectoryWasRemoved) {
    TempDir dir;
    PosixFileSystem fs;
    std::filesystem::create_directory(dir.File("gone"));
    WorkingDir keep(dir.File("gone"));
    // The process is still inside the directory when it goes, so its working directory no longer
    // has a path.
    std::filesystem::remove(dir.File("gone"));
    EXPECT_EQ(fs.CurrentDirectory(), "");
    // The lists fall back to the root rather than fail on an unknown base.
    EXPECT_TRUE(BuildDirectoryTree(fs, ".").ok);
}

TEST(ProgramDirectory, IsTheDirectoryOfTheRunningProgram) {
    PosixFileSystem fs;
    const std::string dir = fs.ProgramDirectory();
    ASSERT_FALSE(dir.empty());
    // Both sides are made canonical so that symbolic links in either spelling do not matter.
    EXPECT_EQ(std::filesystem::canonical(dir),
              std::filesystem::canonical(std::string(DVOR_BINARY_DIR) + "/tests"));
}

} // namespace
