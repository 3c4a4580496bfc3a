#include "reports/ReportFile.h"
#include "reports/FacadeReport.h"
#include "reports/RoomReport.h"

#include "ReportFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dvor;

namespace {

std::string ReadText(const std::string& path) {
    const auto bytes = TempDir::ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(ReportFile, AFileIsReplacedWholeAtClose) {
    TempDir dir;
    const std::string path = dir.File("R.M");
    TempDir::Write(path, {'o', 'l', 'd'});
    ReportFile file;
    file.OpenFile(path);
    file.Write("abc");
    file.Write("\r\n\f");
    EXPECT_EQ(ReadText(path), "old"); // nothing is visible before the close
    ASSERT_TRUE(file.Close().Ok());
    EXPECT_EQ(ReadText(path), "abc\r\n\f");
    EXPECT_FALSE(file.IsOpen());
}

// A large report goes on to the temporary file beside the target as it is written, so it is
// not held in memory; the target keeps its old bytes until the close renames the file.
TEST(ReportFile, AFileReceivesItsBytesAsTheyComeAndIsReplacedAtClose) {
    TempDir dir;
    const std::string path = dir.File("BIG.JSON");
    TempDir::Write(path, {'o', 'l', 'd'});
    ReportFile file;
    file.OpenFile(path);
    const std::string piece(100000, 'x');
    for (int i = 0; i < 20; ++i)
        file.Write(piece);
    std::uintmax_t onDisk = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path() != path) onDisk += entry.file_size();
    EXPECT_GE(onDisk, 1'500'000u); // all but the last piece is in the temporary file
    EXPECT_EQ(ReadText(path), "old");
    ASSERT_TRUE(file.Close().Ok());
    EXPECT_EQ(std::filesystem::file_size(path), 2'000'000u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1); // no temporary is left
}

// A stream abandoned without a close, as after a failed calculation, leaves the old file
// and no temporary.
TEST(ReportFile, AnAbandonedFileKeepsTheOldBytes) {
    TempDir dir;
    const std::string path = dir.File("R.M");
    TempDir::Write(path, {'o', 'l', 'd'});
    {
        ReportFile file;
        file.OpenFile(path);
        file.Write(std::string(600000, 'x'));
    }
    EXPECT_EQ(ReadText(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(ReportFile, AFileThatCannotBeWrittenFailsAtClose) {
    TempDir dir;
    ReportFile file;
    file.OpenFile(dir.File("missing-dir/R.M"));
    file.Write("abc");
    EXPECT_FALSE(file.Close().Ok());
    EXPECT_EQ(file.Result().failed, FileStep::Create);
    EXPECT_EQ(file.Result().error, ENOENT);
}

// A name that stands for a named pipe is refused at once, whether or not a process reads
// it: a save never waits on another process. The pipe stays a pipe.
TEST(ReportFile, APipeIsRefusedWithoutWaiting) {
    TempDir dir;
    const std::string fifo = dir.File("printer");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ReportFile file;
    file.OpenFile(fifo);
    file.Write("report\f");
    EXPECT_EQ(file.Close().failed, FileStep::Refused);

    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    file.OpenFile(fifo);
    file.Write("report\f");
    EXPECT_EQ(file.Close().failed, FileStep::Refused);
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0); // nothing reached the reader
    ::close(reader);
    struct stat st {};
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(ReportFile, ADirectoryCannotBeWritten) {
    TempDir dir;
    ReportFile file;
    file.OpenFile(dir.Path().string());
    file.Write("x");
    EXPECT_FALSE(file.Close().Ok());
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
}

TEST(ReportFile, ADescriptorReceivesTheBytesAndStaysOpen) {
    TempDir dir;
    const std::string path = dir.File("out");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ReportFile file;
    file.OpenDescriptor(fd, "out");
    // Large pieces go out as they come, small ones wait: the order stays.
    const std::string big(10000, 'x');
    const std::string other(5000, 'y');
    file.Write(big);
    file.Write("head");
    file.Write(other);
    file.Write("end");
    ASSERT_TRUE(file.Close().Ok());
    EXPECT_EQ(::write(fd, "!", 1), 1); // still open
    ::close(fd);
    EXPECT_EQ(ReadText(path), big + "head" + other + "end!");
}

// A report written to a full device stops at the write that failed and hands the failure
// to the caller.
TEST(ReportFile, AFullDeviceStopsTheReport) {
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0) GTEST_SKIP() << "no /dev/full";
    ReportFile file;
    file.OpenDescriptor(fd, "/dev/full");
    const ReportCase room = Room50Case(); // longer than one piece
    EXPECT_EQ(WriteRoomReport(file, room.input, room.calc, room.room),
              FileResult::Failure(FileStep::Write, ENOSPC));
    EXPECT_EQ(FileResultText(file.Result()), "write: No space left on device");
    EXPECT_FALSE(file.Close().Ok());
    file.Write("x"); // closed: nothing more is written, the failure stays
    EXPECT_EQ(file.Result(), FileResult::Failure(FileStep::Write, ENOSPC));

    // A short report is held until the close, which then fails.
    file.OpenDescriptor(fd, "/dev/full");
    const ReportCase c = OuterFacadeCase();
    EXPECT_TRUE(WriteFacadeReport(file, c.input, c.calc, ElementKind::Facade).Ok());
    EXPECT_EQ(file.Close(), FileResult::Failure(FileStep::Write, ENOSPC));
    ::close(fd);
}

TEST(ReportFile, ARefusedPieceEndsTheWriting) {
    std::string received;
    int calls = 0;
    ReportFile file;
    file.OpenDevice(
        [&](std::string_view bytes) {
            ++calls;
            if (calls == 1) return FileResult::Failure(FileStep::Device, EIO);
            received.append(bytes);
            return FileResult::Success();
        },
        "prn");
    const ReportCase c = Room50Case(); // longer than one piece
    EXPECT_FALSE(WriteRoomReport(file, c.input, c.calc, c.room).Ok());
    EXPECT_EQ(calls, 1); // nothing was offered after the refused piece
    EXPECT_EQ(file.Result(), FileResult::Failure(FileStep::Device, EIO));
    EXPECT_FALSE(file.Close().Ok());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(received.empty());
}

TEST(ReportFile, WritingToAClosedStreamFails) {
    ReportFile file;
    EXPECT_FALSE(file.IsOpen());
    file.Write("x");
    EXPECT_EQ(file.Result().failed, FileStep::Write);
    EXPECT_FALSE(file.Close().Ok());
    const ReportCase c = OuterFacadeCase();
    EXPECT_FALSE(WriteFacadeReport(file, c.input, c.calc, ElementKind::Facade).Ok());
}

} // namespace
