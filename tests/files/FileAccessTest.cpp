#include "files/FileAccess.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(FileAccess, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TempDir dir;
    const std::string f = dir.File("A.DAT");
    TempDir::Write(f, {9, 9, 9, 9, 9, 9, 9});
    ::chmod(f.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(f, "abc"));
    EXPECT_EQ(TempDir::Read(f), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(FileAccess, AtomicWriteThroughASymlinkReplacesItsTarget) {
    TempDir dir;
    const std::string target = dir.File("real.DAT");
    const std::string link = dir.File("link.DAT");
    TempDir::Write(target, {1});
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(WriteFileAtomically(link, "xy"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempDir::Read(target).size(), 2u);
}

TEST(FileAccess, FailuresAreReported) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(dir.File("none/x"), "a", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(WriteFileAtomically("", "a"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(dir.File("none")));
    EXPECT_TRUE(FileExists(dir.Path().string())); // a directory exists too
    EXPECT_FALSE(ReadFilePrefix(dir.File("none"), 10));
    TempDir::Write(dir.File("five"), {1, 2, 3, 4, 5});
    EXPECT_EQ(ReadFilePrefix(dir.File("five"), 3)->size(), 3u);
    EXPECT_EQ(ReadFilePrefix(dir.File("five"), 30)->size(), 5u);
    EXPECT_EQ(*FileSize(dir.File("five")), 5u);
}

} // namespace
