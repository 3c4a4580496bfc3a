#include "files/FileAccess.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dvor;

namespace {

TEST(FileAccess, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TempDir dir;
    const std::string f = dir.File("A.DAT");
    // The old contents are longer than the new, so a tail left behind would show.
    TempDir::Write(f, {9, 9, 9, 9, 9, 9, 9});
    ::chmod(f.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(f, "abc").Ok());
    EXPECT_EQ(TempDir::ReadBytes(f), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    // A replaced file is a new one and would get default rights, 0644 under the common umask 022;
    // the mode of the old file has to be carried over.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    int entries = 0;
    // Counting the entries finds a leftover temporary file whatever its name is.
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
    ASSERT_TRUE(WriteFileAtomically(link, "xy").Ok());
    // Renaming a new file onto the link's own path would turn the link into a regular file and
    // leave the target with its one old byte.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempDir::ReadBytes(target).size(), 2u);
}

TEST(FileAccess, FailuresAreReported) {
    TempDir dir;
    EXPECT_EQ(WriteFileAtomically(dir.File("none/x"), "a"),
              FileResult::Failure(FileStep::Create, ENOENT));
    EXPECT_FALSE(WriteFileAtomically("", "a").Ok());
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(dir.File("none")));
    EXPECT_TRUE(FileExists(dir.Path().string())); // a directory exists too
    EXPECT_FALSE(ReadFilePrefix(dir.File("none"), 10));
    TempDir::Write(dir.File("five"), {1, 2, 3, 4, 5});
    // The limit is a maximum: of five bytes a limit of 3 gives 3 and a limit of 30 gives 5.
    EXPECT_EQ(ReadFilePrefix(dir.File("five"), 3)->size(), 3u);
    EXPECT_EQ(ReadFilePrefix(dir.File("five"), 30)->size(), 5u);
    EXPECT_EQ(*FileSize(dir.File("five")), 5u);
}

// The one open of a file that may be missing says what FileExists and FileSize say of it.
TEST(FileAccess, ReadingAFileThatMayBeMissingTellsMissingAndEmptyApart) {
    TempDir dir;
    TempDir::Write(dir.File("empty"), {});
    TempDir::Write(dir.File("five"), {1, 2, 3, 4, 5});
    std::filesystem::create_symlink(dir.File("none"), dir.File("dangling"));
    std::filesystem::create_symlink(dir.File("five"), dir.File("link"));
    // A plain open of a fifo for reading waits until a writer comes, so a reader that does not
    // guard against this would hang the test.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // The two members tell three outcomes apart: nothing to read, something there that cannot be
    // read as a file, and a number of bytes read. That number is 3 for the five-byte file because
    // the buffer holds 3.
    struct Case {
        std::string path;
        bool missingOrEmpty;
        std::optional<std::size_t> size;
    };
    const Case cases[] = {
        {"", true, std::nullopt},
        {dir.File("none"), true, std::nullopt},
        {dir.File("none/deeper"), true, std::nullopt},
        {dir.File("five/deeper"), true, std::nullopt}, // not a directory
        {dir.File("dangling"), true, std::nullopt},
        {dir.File("empty"), true, std::nullopt},
        {dir.File("five"), false, 3},
        {dir.File("link"), false, 3},
        {dir.Path().string(), false, std::nullopt}, // a directory is there but no file
        {dir.File("fifo"), false, std::nullopt},    // neither hangs nor is read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<std::uintmax_t> size = FileSize(c.path);
        // The table itself is first checked against FileExists and FileSize, so that the reader is
        // measured by what they say.
        EXPECT_EQ(!FileExists(c.path) || (size && *size == 0), c.missingOrEmpty);
        std::uint8_t buffer[3];
        const FilePrefix prefix = ReadFilePrefixIfPresent(c.path, buffer);
        EXPECT_EQ(prefix.missingOrEmpty, c.missingOrEmpty);
        EXPECT_EQ(prefix.size, c.size);
    }
}

TEST(FileAccess, DevicesAreWrittenInPlaceAndNeverReplaced) {
    // /dev/full can be opened but fails each write with ENOSPC, so the step reported is the write
    // and not the creation.
    EXPECT_EQ(FileResultText(WriteFileAtomically("/dev/full", "abc")),
              "write: No space left on device");
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    // A rename over the path would have left a regular file in place of the device.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(WriteFileAtomically("/dev/null", "abc").Ok());
    TempDir dir;
    EXPECT_EQ(WriteFileAtomically(dir.Path().string(), "abc"),
              FileResult::Failure(FileStep::Create, EISDIR));
}

// A save on a full file system fails, and the previous file stays byte for byte with no
// temporary file beside it. The file system is a small tmpfs mounted for the test.
TEST(FileAccess, FailedSaveOnAFullDiskKeepsThePreviousFile) {
    TempDir dir;
    const std::string mountPoint = dir.File("small");
    std::filesystem::create_directory(mountPoint);
    const std::string mount = "mount -t tmpfs -o size=16k tmpfs '" + mountPoint + "' 2>/dev/null";
    // Mounting needs rights that a test run may lack. Going on without the mount would write to
    // the ordinary disk, which is not full.
    if (std::system(mount.c_str()) != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    const std::string file = mountPoint + "/VORKAN.DAT";
    const std::vector<std::uint8_t> previous(395, 0x5A);
    TempDir::Write(file, previous);
    // Fill the rest of the file system.
    {
        std::ofstream filler(mountPoint + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        // The loop offers up to 256 KiB to a file system of 16 KiB and ends when the stream fails;
        // the flush makes that failure show at the block that caused it.
        for (int i = 0; i < 64 && filler; ++i)
            filler << block << std::flush;
    }
    const std::string big(64 * 1024, 'y');
    // 64 KiB would not fit even into the empty file system. The checks from here on are not fatal,
    // so the test still reaches the unmount before TempDir removes the directory.
    EXPECT_EQ(WriteFileAtomically(file, big).error, ENOSPC);
    EXPECT_EQ(TempDir::ReadBytes(file), previous);
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(mountPoint)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2); // the file and the filler, no temporary
    (void)std::system(("umount '" + mountPoint + "'").c_str());
}

} // namespace

namespace {

// A file with another hard link is written in place. A kill while its new, longer content is
// written leaves the old beginning or the new one, never a length the bytes have not reached
// yet: the kill comes the moment the file shows its full new length.
TEST(FileAccess, AKillDuringAnInPlaceWriteLeavesNoZeroBytes) {
    TempDir dir;
    const std::string file = dir.File("T.json");
    const std::string other = dir.File("T2.json");
    std::ofstream(file, std::ios::binary) << std::string(4096, 'a');
    ASSERT_EQ(::link(file.c_str(), other.c_str()), 0);
    const std::string content(48u << 20, 'b');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        (void)WriteFileAtomically(file, content);
        ::_exit(0);
    }
    for (;;) {
        struct stat st {};
        if (::stat(file.c_str(), &st) == 0 && st.st_size == static_cast<off_t>(content.size())) {
            ::kill(child, SIGKILL);
            break;
        }
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) break;
    }
    ::waitpid(child, nullptr, 0);
    std::ifstream in(file, std::ios::binary);
    const std::string left{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(left.find('\0'), std::string::npos)
        << "a zero byte at " << left.find('\0') << " of " << left.size();
}

} // namespace
