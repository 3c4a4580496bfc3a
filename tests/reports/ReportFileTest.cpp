#include "reports/ReportFile.h"
#include "reports/FacadeReport.h"
#include "reports/RoomReport.h"

#include "ReportFixtures.h"
#include "files/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace dvor;

namespace {

std::string ReadText(const std::string& path) {
    const auto bytes = TempDir::Read(path);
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
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ReadText(path), "abc\r\n\f");
    EXPECT_FALSE(file.IsOpen());
}

TEST(ReportFile, AFileThatCannotBeWrittenFailsAtClose) {
    TempDir dir;
    ReportFile file;
    file.OpenFile(dir.File("missing-dir/R.M"));
    file.Write("abc");
    EXPECT_FALSE(file.Close());
    EXPECT_TRUE(file.Failed());
    EXPECT_FALSE(file.Error().empty());
}

// A name that stands for a pipe or a device is written in place, not replaced by a file.
TEST(ReportFile, APipeIsWrittenInPlace) {
    TempDir dir;
    const std::string fifo = dir.File("printer");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        const int fd = ::open(fifo.c_str(), O_RDONLY);
        char buffer[256];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
    });
    ReportFile file;
    file.OpenFile(fifo);
    file.Write("report\f");
    const bool closed = file.Close();
    reader.join();
    EXPECT_TRUE(closed) << file.Error();
    EXPECT_EQ(received, "report\f");
    struct stat st {};
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(ReportFile, ADirectoryCannotBeWritten) {
    TempDir dir;
    ReportFile file;
    file.OpenFile(dir.Path().string());
    file.Write("x");
    EXPECT_FALSE(file.Close());
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
}

TEST(ReportFile, ADescriptorReceivesTheBytesAndStaysOpen) {
    TempDir dir;
    const std::string path = dir.File("out");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ReportFile file;
    file.OpenDescriptor(fd, "out");
    const std::string big(10000, 'x');
    file.Write(big);
    file.Write("end");
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(::write(fd, "!", 1), 1); // still open
    ::close(fd);
    EXPECT_EQ(ReadText(path), big + "end!");
}

// A report written to a full device stops at the write that failed and hands the failure
// to the caller.
TEST(ReportFile, AFullDeviceStopsTheReport) {
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0) GTEST_SKIP() << "no /dev/full";
    ReportFile file;
    file.OpenDescriptor(fd, "/dev/full");
    const ReportCase room = Room50Case(); // longer than one piece
    EXPECT_FALSE(WriteRoomReport(file, room.input, room.calc, room.room));
    EXPECT_TRUE(file.Failed());
    EXPECT_NE(file.Error().find("No space"), std::string::npos) << file.Error();
    EXPECT_FALSE(file.Close());
    EXPECT_THROW(file.Write("x"), ReportWriteError); // closed: nothing more is written

    // A short report is held until the close, which then fails.
    file.OpenDescriptor(fd, "/dev/full");
    const ReportCase c = OuterFacadeCase();
    EXPECT_TRUE(WriteFacadeReport(file, c.input, c.calc, true));
    EXPECT_FALSE(file.Close());
    EXPECT_TRUE(file.Failed());
    ::close(fd);
}

TEST(ReportFile, ARefusedPieceEndsTheWriting) {
    std::string received;
    int calls = 0;
    ReportFile file;
    file.OpenDevice(
        [&](std::string_view bytes, std::string& error) {
            ++calls;
            if (calls == 1) {
                error = "printer off";
                return false;
            }
            received.append(bytes);
            return true;
        },
        "prn");
    const ReportCase c = Room50Case(); // longer than one piece
    EXPECT_FALSE(WriteRoomReport(file, c.input, c.calc, c.room));
    EXPECT_EQ(calls, 1); // nothing was offered after the refused piece
    EXPECT_EQ(file.Error(), "printer off");
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(received.empty());
}

TEST(ReportFile, WritingToAClosedStreamFails) {
    ReportFile file;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_THROW(file.Write("x"), ReportWriteError);
    EXPECT_FALSE(file.Close());
    const ReportCase c = OuterFacadeCase();
    EXPECT_FALSE(WriteFacadeReport(file, c.input, c.calc, true));
}

} // namespace
