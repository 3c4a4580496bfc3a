#include "files/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dvor {

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

std::optional<std::uintmax_t> FileSize(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(st.st_size);
}

namespace {

// Reads up to the buffer's size from the start of an open file.
std::optional<std::size_t> ReadPrefix(int fd, std::span<std::uint8_t> buffer) {
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n =
            ::pread(fd, buffer.data() + got, buffer.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

std::optional<std::vector<std::uint8_t>> ReadPrefix(int fd, std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes(maxBytes);
    const std::optional<std::size_t> got = ReadPrefix(fd, std::span(bytes));
    if (!got) return std::nullopt;
    bytes.resize(*got);
    return bytes;
}

// Not blocking at the open, and only regular files: a named pipe or a device given as an
// input file must not hang the program.
int OpenForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

} // namespace

std::string UnreadableReason(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? "there is no such file" : std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "it is a directory";
    if (S_ISFIFO(st.st_mode)) return "it is a named pipe";
    if (S_ISSOCK(st.st_mode)) return "it is a socket";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device";
    const int fd = OpenForReading(path);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return "a read error";
}

std::optional<std::size_t> ReadFilePrefix(const std::string& path, std::span<std::uint8_t> buffer) {
    const int fd = OpenForReading(path);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::size_t> got;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) got = ReadPrefix(fd, buffer);
    ::close(fd);
    return got;
}

bool ReadFileStart(const std::string& path, std::span<std::uint8_t> buffer) {
    const int fd = OpenForReading(path);
    if (fd < 0) return false;
    const std::optional<std::size_t> got = ReadPrefix(fd, buffer);
    ::close(fd);
    return got == buffer.size();
}

std::optional<std::vector<std::uint8_t>> ReadFilePrefix(const std::string& path,
                                                        std::size_t maxBytes) {
    // Room for the file as it stands and one byte more, not for the largest file read: the
    // zeros of a buffer of many megabytes cost more than reading a small file. A file that has
    // grown since fills the room, and is read again into the whole of it.
    std::size_t room = maxBytes;
    if (const auto size = FileSize(path); size && *size < maxBytes)
        room = static_cast<std::size_t>(*size) + 1;
    std::vector<std::uint8_t> bytes(room);
    std::optional<std::size_t> got = ReadFilePrefix(path, std::span(bytes));
    if (got && *got == room && room < maxBytes) {
        bytes.resize(maxBytes);
        got = ReadFilePrefix(path, std::span(bytes));
    }
    if (!got) return std::nullopt;
    bytes.resize(*got);
    return bytes;
}

WholeFile ReadWholeFile(const std::string& path, std::uintmax_t maxBytes) {
    WholeFile file;
    const int fd = path.empty() ? -1 : OpenForReading(path);
    if (fd < 0) {
        const int error = path.empty() ? ENOENT : errno;
        file.fault = error == ENOENT ? WholeFile::Fault::Missing : WholeFile::Fault::Unreadable;
        file.error = error;
        return file;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        file.fault = WholeFile::Fault::Unreadable;
        file.error = errno;
    } else if (S_ISDIR(st.st_mode)) {
        file.fault = WholeFile::Fault::Directory;
    } else if (!S_ISREG(st.st_mode)) {
        file.fault = WholeFile::Fault::NotRegular;
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        file.fault = WholeFile::Fault::TooLarge;
        file.size = static_cast<std::uintmax_t>(st.st_size);
    } else {
        // Only the file's own size: no buffer of the largest size is filled for a small file.
        const auto size = static_cast<std::size_t>(st.st_size);
        file.bytes = std::make_unique_for_overwrite<char[]>(size == 0 ? 1 : size);
        const std::optional<std::size_t> got =
            ReadPrefix(fd, std::span(reinterpret_cast<std::uint8_t*>(file.bytes.get()), size));
        if (!got) {
            file.fault = WholeFile::Fault::Unreadable;
            file.error = errno;
            file.bytes.reset();
        } else {
            file.size = *got; // a file cut shorter meanwhile is what it now holds
        }
    }
    ::close(fd);
    return file;
}

FilePrefix ReadFilePrefixIfPresent(const std::string& path, std::span<std::uint8_t> buffer) {
    if (path.empty()) return {true, std::nullopt};
    const int fd = OpenForReading(path);
    // A file that cannot be opened is missing only if stat does not find it either.
    if (fd < 0) return {!FileExists(path), std::nullopt};
    FilePrefix prefix;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (st.st_size == 0)
            prefix.missingOrEmpty = true;
        else
            prefix.size = ReadPrefix(fd, buffer);
    }
    ::close(fd);
    return prefix;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

FileResult WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return FileResult::Failure(FileStep::Write, n == 0 ? EIO : errno);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return FileResult::Success();
}

namespace {

FileResult Failure(FileStep step) {
    return FileResult::Failure(step, errno);
}

// The directory part of a path with its slash ("" for a bare name), and the last component.
std::string DirectoryPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
std::string LastComponent(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save writes: the symbolic links of the last component followed to their end,
// also to a target that does not exist yet. Nothing, with errno set, for a loop.
std::optional<std::string> FollowLinks(std::string path) {
    constexpr int kMaxLinks = 40; // as the kernel allows
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return std::nullopt;
        target.resize(static_cast<std::size_t>(n));
        if (target.empty()) {
            errno = ENOENT;
            return std::nullopt;
        }
        path = target.front() == '/' ? target : DirectoryPart(path) + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

// The temporary's name: "." + the file's name + ".dv" + process id + "-XXXXXX". A name too
// long for that is cut and given a hash of the whole name, so that it stays its own.
constexpr std::size_t kTempTail = 3 + 10 + 1 + 6; // ".dv", the widest pid, "-", "XXXXXX"

std::string TemporaryStem(const std::string& name) {
    constexpr std::size_t kHash = 9; // "~" and eight hex digits
    if (1 + name.size() + kTempTail <= NAME_MAX) return "." + name + ".dv";
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : name)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    char hex[10];
    std::snprintf(hex, sizeof hex, "~%08x", hash);
    return "." + name.substr(0, NAME_MAX - 1 - kTempTail - kHash) + hex + ".dv";
}

bool ProcessIsGone(long pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the temporaries of this file that a killed process left: its own stem, a process
// id that no longer runs, six characters.
void RemoveStaleTemporaries(const std::string& target) {
    const std::string dirName = DirectoryPart(target).empty() ? "." : DirectoryPart(target);
    const std::string stem = TemporaryStem(LastComponent(target));
    DIR* dir = ::opendir(dirName.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() <= stem.size() + 8 || name.substr(0, stem.size()) != stem) continue;
        const std::string_view rest = name.substr(stem.size());
        const std::size_t dash = rest.size() - 7;
        if (rest[dash] != '-' || dash > 10) continue;
        long pid = 0;
        bool digits = true;
        for (const char c : rest.substr(0, dash)) {
            digits = digits && c >= '0' && c <= '9';
            pid = pid * 10 + (c - '0');
        }
        struct stat st {};
        if (!digits || ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || !ProcessIsGone(pid))
            continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A temporary file beside the target, removed again unless Commit renamed it.
class Temporary {
  public:
    explicit Temporary(const std::string& target) : name_(TemporaryName(target, ::getpid())) {
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
    }
    ~Temporary() {
        if (fd_ >= 0) ::close(fd_);
        if (!committed_) ::unlink(name_.c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int Fd() const { return fd_; }
    FileResult SyncAndClose() {
        if (::fsync(fd_) != 0) return Failure(FileStep::Sync);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return Failure(FileStep::Sync);
        return FileResult::Success();
    }
    FileResult Commit(const std::string& target) {
        if (::rename(name_.c_str(), target.c_str()) != 0) return Failure(FileStep::Rename);
        committed_ = true;
        return FileResult::Success();
    }

  private:
    std::string name_;
    int fd_ = -1;
    bool committed_ = false;
};

// The directory entry of a rename is made durable too; a failure here changes nothing the
// user could act on, so it is not reported.
void SyncDirectoryOf(const std::string& target) {
    const std::string dirName = DirectoryPart(target).empty() ? "." : DirectoryPart(target);
    const int fd = ::open(dirName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A new file, or a plain replacement, written under a temporary name and renamed.
FileResult WriteByRename(const std::string& target, std::string_view bytes, mode_t mode) {
    Temporary temp(target);
    if (temp.Fd() < 0) return Failure(FileStep::Create);
    if (::fchmod(temp.Fd(), mode) != 0) return Failure(FileStep::Owner);
    if (const FileResult r = WriteAll(temp.Fd(), bytes); !r.Ok()) return r;
    if (const FileResult r = temp.SyncAndClose(); !r.Ok()) return r;
    if (const FileResult r = temp.Commit(target); !r.Ok()) return r;
    SyncDirectoryOf(target);
    return FileResult::Success();
}

// Keeps the old file under the backup name: a second hard link where the file system has
// them, else a copy.
FileResult KeepBackup(const std::string& target, const std::string& backup, mode_t mode) {
    if (backup.empty()) return FileResult::Failure(FileStep::Backup, EEXIST);
    if (::link(target.c_str(), backup.c_str()) == 0) return FileResult::Success();
    const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failure(FileStep::Backup);
    struct stat st {};
    std::optional<std::vector<std::uint8_t>> old;
    if (::fstat(fd, &st) == 0) old = ReadPrefix(fd, static_cast<std::size_t>(st.st_size));
    const int readError = errno;
    ::close(fd);
    if (!old) return FileResult::Failure(FileStep::Backup, readError);
    const FileResult r = WriteByRename(
        backup, std::string_view(reinterpret_cast<const char*>(old->data()), old->size()), mode);
    return r.Ok() ? r : FileResult::Failure(FileStep::Backup, r.error);
}

// No file, directory or link of that name exists.
bool IsFreeName(const std::string& name) {
    struct stat st {};
    return ::lstat(name.c_str(), &st) != 0 && errno == ENOENT;
}

// The backup of a file written in place: NAME.BAK, replaced by each such save, unless the
// caller asked for a fresh one.
std::string InPlaceBackupName(const std::string& target, const std::string& requested) {
    if (!requested.empty()) return requested;
    std::string base = LastComponent(target);
    const std::size_t dot = base.rfind('.');
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    // Cut so that NAME.BAK.999 still fits in a name.
    constexpr std::size_t kSuffix = 8; // ".BAK" and ".999"
    if (base.size() + kSuffix > NAME_MAX) base.resize(NAME_MAX - kSuffix);
    return DirectoryPart(target) + base + ".BAK";
}

// Writes all the bytes from the start of an open file.
FileResult WriteFrom0(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return FileResult::Failure(FileStep::Write, n == 0 ? EIO : errno);
        done += static_cast<std::size_t>(n);
    }
    return FileResult::Success();
}

// The file keeps its inode, so its owner and its other names stay: the old content is copied
// to the backup first, then the file is emptied and written anew. Writing over the old bytes
// could not be atomic either; this way a kill leaves the old content, the new one or a
// beginning of the new one (which a reader finds cut short), never a mix of both nor a tail of
// zero bytes. The room is reserved without being shown in the file, so a full disk fails before
// the first byte, and a failed write puts the old content back.
FileResult WriteInPlace(const std::string& target, std::string_view bytes, const struct stat& old,
                        const std::string& backup) {
    const int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failure(FileStep::Create);
    struct stat st {};
    FileResult result;
    std::optional<std::vector<std::uint8_t>> content;
    std::string kept;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_ino != old.st_ino ||
        st.st_dev != old.st_dev) {
        result = FileResult::Failure(FileStep::Refused, 0);
    } else {
        content = ReadPrefix(fd, static_cast<std::size_t>(st.st_size));
        if (!content) result = Failure(FileStep::Read);
        if (result.Ok()) {
            kept = InPlaceBackupName(target, backup);
            if (kept == target) kept = BackupName(target); // a file named NAME.BAK itself
            const FileResult r = WriteByRename(
                kept,
                std::string_view(reinterpret_cast<const char*>(content->data()), content->size()),
                old.st_mode & 0777);
            if (!r.Ok()) result = FileResult::Failure(FileStep::Backup, r.error);
        }
        bool emptied = false;
        if (result.Ok()) {
            emptied = ::ftruncate(fd, 0) == 0;
            if (!emptied) result = Failure(FileStep::Write);
        }
        if (result.Ok()) {
            const int e = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size()));
            if (e != 0 && errno != EOPNOTSUPP && errno != EINVAL && errno != ENOSYS)
                result = Failure(FileStep::Write);
        }
        if (result.Ok()) result = WriteFrom0(fd, bytes);
        if (result.Ok() && ::fsync(fd) != 0) result = Failure(FileStep::Sync);
        if (!result.Ok() && emptied) {
            // The old content is put back: the space it took is free again.
            const std::string_view before(reinterpret_cast<const char*>(content->data()),
                                          content->size());
            if (::ftruncate(fd, 0) == 0 && WriteFrom0(fd, before).Ok()) ::fsync(fd);
        }
    }
    if (::close(fd) != 0 && result.Ok()) result = Failure(FileStep::Sync);
    return result;
}

bool MayWrite(const std::string& path) {
    // Root may write any file; its saves still carry the owner and the mode over.
    return ::geteuid() == 0 || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

} // namespace

std::string BackupName(const std::string& path, const std::vector<std::string>& taken) {
    const std::string first = InPlaceBackupName(path, "");
    std::string name = first;
    for (int n = 1; n < 1000; ++n) {
        if (IsFreeName(name) && std::find(taken.begin(), taken.end(), name) == taken.end())
            return name;
        name = first + "." + std::to_string(n);
    }
    return "";
}

std::optional<InPlaceBackup> InPlaceBackupOf(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const std::optional<std::string> target = FollowLinks(path);
    if (!target) return std::nullopt;
    InPlaceBackup backup{InPlaceBackupName(*target, ""), {}};
    struct stat st {};
    if (backup.path == *target || ::stat(backup.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    backup.changed = st.st_mtim;
    return backup;
}

std::string TemporaryName(const std::string& path, long pid) {
    return DirectoryPart(path) + TemporaryStem(LastComponent(path)) + std::to_string(pid) +
           "-XXXXXX";
}

// How a replacement goes: where its bytes go as they come, and what Commit does.
struct FileReplacement::State {
    enum class Way { Refused, Temporary, Device, InPlace };
    Way way = Way::Refused;
    std::string target;
    std::optional<Temporary> temp; // Way::Temporary
    int fd = -1;                   // Way::Device
    std::string held;              // Way::InPlace: written whole at Commit
    struct stat old {};            // the file replaced, when there was one
    bool replacing = false;
    std::string backup;
    FileResult result;

    ~State() {
        if (fd >= 0) ::close(fd);
    }
    void Refuse(FileResult r) {
        way = Way::Refused;
        result = r;
        temp.reset();
    }
};

namespace {

// The way to a file that exists: its checks, then a new inode with its mode and owner; where
// the owner cannot be given or other hard links would keep the old content, in place.
void StartReplacing(FileReplacement::State& s) {
    using Way = FileReplacement::State::Way;
    s.replacing = true;
    if (s.old.st_nlink > 1) {
        s.way = Way::InPlace;
        return;
    }
    s.temp.emplace(s.target);
    if (s.temp->Fd() < 0) return s.Refuse(Failure(FileStep::Create));
    struct stat made {};
    if (::fstat(s.temp->Fd(), &made) != 0) return s.Refuse(Failure(FileStep::Create));
    if ((made.st_uid != s.old.st_uid || made.st_gid != s.old.st_gid) &&
        ::fchown(s.temp->Fd(), s.old.st_uid, s.old.st_gid) != 0) {
        s.temp.reset();
        s.way = Way::InPlace;
        return;
    }
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(s.temp->Fd(), s.old.st_mode & 07777) != 0)
        return s.Refuse(Failure(FileStep::Owner));
    s.way = Way::Temporary;
}

// A terminal or a device such as /dev/null takes the bytes as they come.
void StartDevice(FileReplacement::State& s) {
    const int fd = ::open(s.target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return s.Refuse(Failure(FileStep::Create));
    s.fd = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode))
        return s.Refuse(FileResult::Failure(FileStep::Refused, 0));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    s.way = FileReplacement::State::Way::Device;
}

// The checks of WriteFileAtomically, and the way its bytes will go.
void Start(FileReplacement::State& s, const std::string& path, KeepOld keep) {
    using State = FileReplacement::State;
    if (path.empty()) return s.Refuse(FileResult::Failure(FileStep::Name, ENOENT));
    const std::optional<std::string> followed = FollowLinks(path);
    if (!followed) return s.Refuse(Failure(FileStep::Name));
    s.target = *followed;
    const std::string name = LastComponent(s.target);
    if (name.empty() || name == "." || name == "..")
        return s.Refuse(FileResult::Failure(FileStep::Create, EISDIR));

    if (::lstat(s.target.c_str(), &s.old) != 0) {
        if (errno != ENOENT) return s.Refuse(Failure(FileStep::Name));
        // A link that only the kernel can follow, such as /dev/stdout on a pipe, whose
        // /proc/self/fd/1 reads "pipe:[N]", reaches no file of a name: no dangling link.
        if (struct stat reached{}; ::stat(path.c_str(), &reached) == 0)
            return s.Refuse(FileResult::Failure(FileStep::Refused, 0));
        RemoveStaleTemporaries(s.target);
        s.temp.emplace(s.target);
        if (s.temp->Fd() < 0) return s.Refuse(Failure(FileStep::Create));
        if (::fchmod(s.temp->Fd(), NewFileMode()) != 0) return s.Refuse(Failure(FileStep::Owner));
        s.way = State::Way::Temporary;
        return;
    }
    if (S_ISDIR(s.old.st_mode)) return s.Refuse(FileResult::Failure(FileStep::Create, EISDIR));
    if (S_ISCHR(s.old.st_mode)) return StartDevice(s);
    if (!S_ISREG(s.old.st_mode)) return s.Refuse(FileResult::Failure(FileStep::Refused, 0));
    if (!MayWrite(s.target)) return s.Refuse(Failure(FileStep::Create));
    RemoveStaleTemporaries(s.target);
    if (keep.asBackup)
        s.backup = !keep.name.empty() && IsFreeName(keep.name) ? keep.name : BackupName(s.target);
    if (keep.asBackup && s.backup.empty())
        return s.Refuse(FileResult::Failure(FileStep::Backup, EEXIST));
    StartReplacing(s);
}

} // namespace

FileReplacement::FileReplacement(const std::string& path, KeepOld keep)
    : state_(std::make_unique<State>()) {
    Start(*state_, path, keep);
}

FileReplacement::~FileReplacement() = default;

const FileResult& FileReplacement::Result() const {
    return state_->result;
}

FileResult FileReplacement::Write(std::string_view bytes) {
    State& s = *state_;
    if (!s.result.Ok()) return s.result;
    switch (s.way) {
    case State::Way::Refused:
        break;
    case State::Way::Temporary:
        s.result = WriteAll(s.temp->Fd(), bytes);
        break;
    case State::Way::Device:
        s.result = WriteAll(s.fd, bytes);
        break;
    case State::Way::InPlace:
        s.held.append(bytes);
        break;
    }
    if (!s.result.Ok()) s.temp.reset();
    return s.result;
}

FileResult FileReplacement::Commit() {
    State& s = *state_;
    if (!s.result.Ok()) return s.result;
    switch (s.way) {
    case State::Way::Refused:
        break;
    case State::Way::Temporary:
        s.result = s.temp->SyncAndClose();
        if (s.result.Ok() && !s.backup.empty())
            s.result = KeepBackup(s.target, s.backup, s.old.st_mode & 0777);
        if (s.result.Ok()) s.result = s.temp->Commit(s.target);
        if (s.result.Ok()) SyncDirectoryOf(s.target);
        s.temp.reset();
        break;
    case State::Way::Device: {
        const int fd = s.fd;
        s.fd = -1;
        if (::close(fd) != 0) s.result = Failure(FileStep::Write);
        break;
    }
    case State::Way::InPlace:
        s.result = WriteInPlace(s.target, s.held, s.old, s.backup);
        s.held = std::string();
        break;
    }
    const FileResult result = s.result;
    s.Refuse(result.Ok() ? FileResult::Failure(FileStep::Write, EBADF) : result); // written once
    return result;
}

FileResult WriteFileAtomically(const std::string& path, std::string_view bytes, KeepOld keep) {
    FileReplacement file(path, keep);
    file.Write(bytes);
    return file.Commit();
}

} // namespace dvor
