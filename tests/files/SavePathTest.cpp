// Saves onto hostile targets: named pipes and sockets, protected and foreign files, hard and
// symbolic links, stale temporaries of killed saves and names as long as a name may be.
#include "files/Configuration.h"
#include "files/FileAccess.h"
#include "files/InputFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dvor;

namespace {

std::string Text(const std::string& path) {
    const auto bytes = TempDir::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

void Put(const std::string& path, const std::string& text) {
    TempDir::Write(path, {text.begin(), text.end()});
}

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

std::vector<std::string> Entries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A pipe without a reader, a pipe with one, and a socket are refused at once; nothing
// reaches a reader and the target stays what it was.
TEST(SavePath, PipesAndSocketsAreRefusedWithoutWaiting) {
    TempDir dir;
    const std::string fifo = dir.File("VORKAN.DAT");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(WriteFileAtomically(fifo, "abc").failed, FileStep::Refused);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(WriteFileAtomically(fifo, "abc").failed, FileStep::Refused);
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));

    const std::string socketName = dir.File("S.DAT");
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketName.size(), sizeof address.sun_path);
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(WriteFileAtomically(socketName, "abc").failed, FileStep::Refused);
    ::close(s);
    EXPECT_TRUE(S_ISSOCK(StatOf(socketName).st_mode));

    // A device that takes everything still does.
    EXPECT_TRUE(WriteFileAtomically("/dev/null", "abc").Ok());
}

// The input and the configuration saved onto a pipe give their write errors at once.
TEST(SavePath, SavingTheRecordsOntoAPipeGivesTheWriteError) {
    TempDir dir;
    const std::string dat = dir.File("VORKAN.DAT"), cfg = dir.File("VORKAN.CFG");
    ASSERT_EQ(::mkfifo(dat.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(cfg.c_str(), 0600), 0);
    const SaveOutcome saved = WriteInputFile(Input{}, dat);
    EXPECT_EQ(saved.result.failed, FileStep::Refused);
    ASSERT_TRUE(saved.message);
    EXPECT_EQ(saved.message->text, "\x03"
                                   "CHYBA PRI ZAPISU DATOVEHO SOUBORU");
    const ConfigOutcome config = WriteConfiguration(TParameters{}, cfg);
    EXPECT_EQ(config.result.failed, FileStep::Refused);
    ASSERT_TRUE(config.message);
    EXPECT_EQ(config.message->text, "\x03"
                                    "CHYBA PRI ZAPISU KONFIGURACNIHO SOUBORU");
}

// The links of the last component are followed to the file they name, which is replaced in
// its own directory; a dangling link creates its target; a loop is refused.
TEST(SavePath, SymbolicLinksAreFollowedToTheirTarget) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("sub"));
    const std::string dangling = dir.File("dang2.DAT");
    std::filesystem::create_symlink("sub/newfile", dangling);
    ASSERT_TRUE(WriteFileAtomically(dangling, "new").Ok());
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    EXPECT_EQ(Text(dir.File("sub/newfile")), "new");

    // A chain of links, relative to the directory of each link.
    std::filesystem::create_directory(dir.File("other"));
    Put(dir.File("other/real.DAT"), "old");
    std::filesystem::create_symlink("../other/real.DAT", dir.File("sub/hop"));
    std::filesystem::create_symlink("sub/hop", dir.File("first.DAT"));
    ASSERT_TRUE(WriteFileAtomically(dir.File("first.DAT"), "fresh").Ok());
    EXPECT_EQ(Text(dir.File("other/real.DAT")), "fresh");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("first.DAT")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("sub/hop")));
    EXPECT_EQ(Entries(dir.File("other")), std::vector<std::string>{"real.DAT"});

    std::filesystem::create_symlink("loop2.DAT", dir.File("loop1.DAT"));
    std::filesystem::create_symlink("loop1.DAT", dir.File("loop2.DAT"));
    EXPECT_EQ(WriteFileAtomically(dir.File("loop1.DAT"), "x"),
              FileResult::Failure(FileStep::Name, ELOOP));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("loop1.DAT")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("loop2.DAT")));
}

// A file with several names is written in place, so every name sees the new content; the old
// content is kept as NAME.BAK.
TEST(SavePath, AHardLinkedFileIsWrittenInPlaceAfterABackup) {
    TempDir dir;
    const std::string file = dir.File("ROOM.DAT");
    Put(file, "the old content");
    ::chmod(file.c_str(), 0640);
    ASSERT_EQ(::link(file.c_str(), dir.File("other name").c_str()), 0);
    const ino_t inode = StatOf(file).st_ino;
    ASSERT_TRUE(WriteFileAtomically(file, "new").Ok());
    EXPECT_EQ(Text(file), "new");
    EXPECT_EQ(Text(dir.File("other name")), "new");
    EXPECT_EQ(StatOf(file).st_ino, inode);
    EXPECT_EQ(StatOf(file).st_mode & 0777, 0640u);
    EXPECT_EQ(Text(dir.File("ROOM.BAK")), "the old content");
    EXPECT_EQ(StatOf(dir.File("ROOM.BAK")).st_mode & 0777, 0640u);

    // A longer content than before, then a second save: the backup is the content before it.
    ASSERT_TRUE(WriteFileAtomically(file, "a longer new content").Ok());
    EXPECT_EQ(Text(dir.File("other name")), "a longer new content");
    EXPECT_EQ(Text(dir.File("ROOM.BAK")), "new");
}

// The replacement keeps the old file's owner and mode (root can give any owner).
TEST(SavePath, TheReplacementKeepsOwnerAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    TempDir dir;
    const std::string file = dir.File("ROOM.DAT");
    Put(file, "old");
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    ASSERT_TRUE(WriteFileAtomically(file, "new").Ok());
    const struct stat st = StatOf(file);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(Text(file), "new");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"ROOM.DAT"});
}

// Asked for, the old file is kept under the first free backup name before it is replaced.
TEST(SavePath, TheOldFileCanBeKeptAsABackup) {
    TempDir dir;
    const std::string file = dir.File("VORKAN.DAT");
    Put(file, "one");
    EXPECT_EQ(BackupName(file), dir.File("VORKAN.BAK"));
    ASSERT_TRUE(WriteFileAtomically(file, "two", KeepOld::AsBackup()).Ok());
    ASSERT_TRUE(WriteFileAtomically(file, "three", KeepOld::AsBackup()).Ok());
    ASSERT_TRUE(WriteFileAtomically(file, "four", KeepOld::AsBackup()).Ok());
    EXPECT_EQ(Text(file), "four");
    EXPECT_EQ(Text(dir.File("VORKAN.BAK")), "one");
    EXPECT_EQ(Text(dir.File("VORKAN.BAK.1")), "two");
    EXPECT_EQ(Text(dir.File("VORKAN.BAK.2")), "three");
    EXPECT_EQ(BackupName("VORKAN.DAT"), "VORKAN.BAK");
    EXPECT_EQ(BackupName("a.b/NAME"), "a.b/NAME.BAK");
    EXPECT_EQ(BackupName(".hidden"), ".hidden.BAK");
    // A missing file has nothing to keep and is simply created.
    ASSERT_TRUE(WriteFileAtomically(dir.File("NEW.DAT"), "x", KeepOld::AsBackup()).Ok());
    EXPECT_FALSE(FileExists(dir.File("NEW.BAK")));
}

pid_t DeadProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A temporary is hidden, beside its file and named after it; one that a killed save left is
// removed by the next save of the same file, the others are left alone.
TEST(SavePath, StaleTemporariesOfTheSameFileAreRemoved) {
    TempDir dir;
    const std::string file = dir.File("ROOM.DAT");
    const auto leftover = [](std::string name) {
        name.replace(name.size() - 6, 6, "a1B2c3");
        Put(name, "partial");
        return std::filesystem::path(name).filename().string();
    };
    const std::string stale = leftover(TemporaryName(file, DeadProcess()));
    const std::string running = leftover(TemporaryName(file, ::getppid()));
    const std::string otherFile = leftover(TemporaryName(dir.File("OTHER.DAT"), DeadProcess()));
    EXPECT_EQ(stale.rfind(".ROOM.DAT.dv", 0), 0u) << stale;
    ASSERT_TRUE(WriteFileAtomically(file, "x").Ok());
    std::vector<std::string> expected{"ROOM.DAT", running, otherFile};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(dir.Path()), expected);
}

// Names up to the longest a directory holds can be saved: the temporary's name is cut and
// made unique by a hash, never longer than a name may be.
TEST(SavePath, TheLongestNamesCanBeSaved) {
    TempDir dir;
    for (const std::size_t length : {1u, 200u, 236u, 237u, 252u, 255u}) {
        const std::string name(length, 'n');
        const std::string temp = std::filesystem::path(TemporaryName(name, 4194304)).filename();
        EXPECT_LE(temp.size(), static_cast<std::size_t>(NAME_MAX)) << length;
        ASSERT_TRUE(WriteFileAtomically(dir.File(name), "abc").Ok()) << length;
        EXPECT_EQ(Text(dir.File(name)), "abc");
        ASSERT_TRUE(WriteFileAtomically(dir.File(name), "def").Ok()) << length;
        EXPECT_EQ(Text(dir.File(name)), "def");
    }
    // A file of the longest name with a second link is written in place; its backup's
    // name is cut to fit.
    const std::string longest(255, 'h');
    ASSERT_TRUE(WriteFileAtomically(dir.File(longest), "old").Ok());
    ASSERT_EQ(::link(dir.File(longest).c_str(), dir.File("second").c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(dir.File(longest), "new").Ok());
    EXPECT_EQ(Text(dir.File("second")), "new");
    EXPECT_EQ(Text(dir.File(std::string(247, 'h') + ".BAK")), "old");
    EXPECT_EQ(BackupName(dir.File(longest)), dir.File(std::string(247, 'h') + ".BAK.1"));
    ::unlink(dir.File(longest).c_str());
    ::unlink(dir.File("second").c_str());
    ::unlink(dir.File(std::string(247, 'h') + ".BAK").c_str());

    // Two long names that differ only at their end get different temporaries.
    const std::string a(250, 'a'), b = std::string(249, 'a') + "b";
    EXPECT_NE(TemporaryName(a, 1), TemporaryName(b, 1));
    EXPECT_EQ(Entries(dir.Path()).size(), 6u);
}

} // namespace
