// Saves by an ordinary user onto files whose protection or owner forbids a plain
// replacement. The program runs in batch mode as the user nobody (through setpriv), so the
// suite has to run as root; otherwise the tests are skipped.
#include "files/Configuration.h"
#include "files/InputFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dvor;

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

std::string Text(const std::string& path) {
    const auto bytes = TempDir::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

class ForeignFileSave : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "running the program as another user needs root";
        if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv";
        // The directory is world-writable, as /tmp is.
        ::chmod(dir_.Path().c_str(), 0777);
        Input room;
        room.Room.Month = 8;
        room.Room.OperFrom = 6;
        room.Room.OperTo = 22;
        room.Facade.Azimuth = 270.0;
        CopyOperatingHours(room);
        ASSERT_TRUE(WriteInputFile(room, dir_.File("ROOM.DAT")).result.Ok());
        TParameters p;
        SetParameterDefaults(p);
        ASSERT_TRUE(WriteConfiguration(p, dir_.File("ROOM.CFG")).result.Ok());
        ::chmod(dir_.File("ROOM.DAT").c_str(), 0644);
        ::chmod(dir_.File("ROOM.CFG").c_str(), 0644);
    }

    // The batch run as nobody, its report going to -o target; answers the exit status.
    int SaveAsNobody(const std::string& target) const {
        const std::string program = std::string(DVOR_BINARY_DIR) + "/dvor35";
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(dir_.Path().c_str()) != 0) ::_exit(127);
            ::freopen("/dev/null", "w", stderr);
            ::execl("/usr/bin/setpriv", "setpriv", "--reuid=nobody", "--regid=nogroup",
                    "--clear-groups", program.c_str(), "--batch", "--config", "ROOM.CFG", "-o",
                    target.c_str(), "ROOM.DAT", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Make(const std::string& name, uid_t uid, gid_t gid, mode_t mode) const {
        const std::string path = dir_.File(name);
        TempDir::Write(path, {'o', 'l', 'd'});
        EXPECT_EQ(::chown(path.c_str(), uid, gid), 0);
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        return path;
    }

    static struct stat StatOf(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st;
    }

    TempDir dir_;
};

TEST_F(ForeignFileSave, AReadOnlyFileOfOnesOwnIsNotReplaced) {
    const std::string file = Make("R.M", kNobody, kNogroup, 0444);
    EXPECT_EQ(SaveAsNobody("R.M"), 1);
    EXPECT_EQ(Text(file), "old");
    EXPECT_EQ(StatOf(file).st_mode & 0777, 0444u);
}

TEST_F(ForeignFileSave, AnotherUsersFileInAWorldWritableDirectoryIsNotTaken) {
    const std::string file = Make("R.M", 0, 0, 0644);
    EXPECT_EQ(SaveAsNobody("R.M"), 1);
    EXPECT_EQ(Text(file), "old");
    EXPECT_EQ(StatOf(file).st_uid, 0u);
}

// A file the user may write but whose group the user cannot give keeps its owner: it is
// written in place after its old content went to NAME.BAK.
TEST_F(ForeignFileSave, AnOwnerThatCannotBeGivenIsKeptByWritingInPlace) {
    const std::string file = Make("R.M", kNobody, 0, 0664);
    const ino_t inode = StatOf(file).st_ino;
    EXPECT_EQ(SaveAsNobody("R.M"), 0);
    const struct stat st = StatOf(file);
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(st.st_gid, 0u);
    EXPECT_NE(Text(file).find("VYPOCET"), std::string::npos);
    EXPECT_EQ(Text(dir_.File("R.BAK")), "old");
}

// The owner and the mode of a file of one's own survive the save.
TEST_F(ForeignFileSave, OnesOwnFileKeepsItsMode) {
    const std::string file = Make("R.M", kNobody, kNogroup, 0640);
    EXPECT_EQ(SaveAsNobody("R.M"), 0);
    const struct stat st = StatOf(file);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

} // namespace
