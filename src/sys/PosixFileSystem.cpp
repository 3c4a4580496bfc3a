/*
 * Answers questions about directories, paths and the process's own location with POSIX calls, and
 * hands the results back as plain values. Directory listings and single lookups both build their
 * entries through EntryOf from stat data, so kind, size and time mean the same in both. When a
 * system call fails, reading or changing a directory carries the errno text, while the other
 * queries give nullopt or an empty string. The working directory belongs to the whole process, so
 * a successful ChangeDirectory alters how later relative paths resolve.
 */
#include "sys/PosixFileSystem.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dvor {

namespace {

FileTime LocalFileTime(const struct stat& st) {
    const std::time_t t = st.st_mtime;
    std::tm tm{};
    if (::localtime_r(&t, &tm) == nullptr) return {};
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

DirEntry EntryOf(std::string name, const struct stat& st) {
    DirEntry entry;
    entry.name = std::move(name);
    entry.kind = S_ISDIR(st.st_mode)   ? EntryKind::Directory
                 : S_ISREG(st.st_mode) ? EntryKind::File
                                       : EntryKind::Other;
    entry.size = entry.kind == EntryKind::File ? static_cast<std::uintmax_t>(st.st_size) : 0;
    entry.modified = LocalFileTime(st);
    return entry;
}

// Closes the directory stream on every path out.
class DirStream {
  public:
    explicit DirStream(const std::string& path) : dir_(::opendir(path.c_str())) {}
    DirStream(const DirStream&) = delete;
    DirStream& operator=(const DirStream&) = delete;
    ~DirStream() {
        if (dir_ != nullptr) ::closedir(dir_);
    }
    DIR* Get() const { return dir_; }

  private:
    DIR* dir_;
};

std::string LastComponent(const std::string& path) {
    std::string p = path;
    // The size check keeps a lone "/": "/a/b//" shrinks to "/a/b" and gives "b", while "//" gives
    // "/".
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const std::size_t slash = p.rfind('/');
    return slash == std::string::npos || p == "/" ? p : p.substr(slash + 1);
}

} // namespace

DirectoryListing PosixFileSystem::ReadDirectory(const std::string& path) const {
    DirectoryListing listing;
    if (path.empty()) {
        listing.error = std::strerror(ENOENT);
        return listing;
    }
    DirStream dir(path);
    if (dir.Get() == nullptr) {
        listing.error = std::strerror(errno);
        return listing;
    }
    // The descriptor belongs to the stream and is closed with it, so it must not be closed here.
    const int dirFd = ::dirfd(dir.Get());
    for (;;) {
        // readdir returns null both at the end and on an error; only errno tells them apart, and
        // the fstatat of the previous round may have left it set.
        errno = 0;
        const dirent* e = ::readdir(dir.Get());
        if (e == nullptr) {
            if (errno != 0) {
                listing.error = std::strerror(errno);
                return listing;
            }
            break;
        }
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // Flag 0 follows symbolic links, so a link to a directory is listed as a directory. A
        // dangling link, or an entry removed since readdir saw it, is left out without failing the
        // listing.
        if (::fstatat(dirFd, name.c_str(), &st, 0) != 0) continue;
        listing.entries.push_back(EntryOf(name, st));
    }
    listing.ok = true;
    return listing;
}

std::optional<DirEntry> PosixFileSystem::Examine(const std::string& path) const {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return EntryOf(LastComponent(path), st);
}

std::string PosixFileSystem::CurrentDirectory() const {
    std::string buffer(PATH_MAX, '\0');
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) {
            buffer.resize(std::strlen(buffer.c_str()));
            // Linux marks a working directory outside the process's root this way.
            return buffer.empty() || buffer.front() != '/' ? std::string() : buffer;
        }
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
}

ChangeDirectoryResult PosixFileSystem::ChangeDirectory(const std::string& path) {
    if (path.empty()) return {false, std::strerror(ENOENT)};
    if (::chdir(path.c_str()) != 0) return {false, std::strerror(errno)};
    return {true, {}};
}

std::string PosixFileSystem::ProgramDirectory() const {
    std::string buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink cuts a long target short without an error and adds no terminator, so a completely
    // filled buffer counts as a failure.
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return {};
    buffer.resize(static_cast<std::size_t>(n));
    // A program replaced while it runs reads "/dir/name (deleted)": the directory stands.
    const std::size_t slash = buffer.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : buffer.substr(0, slash);
}

} // namespace dvor
