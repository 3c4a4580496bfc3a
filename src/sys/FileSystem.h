#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dvor {

// The file system as the file dialog, the change-directory dialog and help need it. The
// real one is PosixFileSystem; tests of the dialogs give a fake.

// A modification time in local time, as the file dialog shows it.
struct FileTime {
    int year = 1980;
    int month = 1; // 1 to 12
    int day = 1;
    int hour = 0; // 0 to 23
    int minute = 0;

    bool operator==(const FileTime&) const = default;
};

enum class EntryKind { File, Directory, Other };

struct DirEntry {
    std::string name; // without the directory
    EntryKind kind = EntryKind::File;
    std::uintmax_t size = 0;
    FileTime modified;

    bool IsDirectory() const { return kind == EntryKind::Directory; }
    bool operator==(const DirEntry&) const = default;
};

struct DirectoryListing {
    bool ok = false;
    std::string error; // the system's reason when not ok
    std::vector<DirEntry> entries;
};

struct ChangeDirectoryResult {
    bool ok = false;
    std::string error; // the system's reason when not ok
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // The entries of a directory in no particular order, without "." and "..". Symbolic
    // links are followed; an entry that cannot be examined (a dangling link, no permission)
    // is left out.
    virtual DirectoryListing ReadDirectory(const std::string& path) const = 0;
    // What a path names, following symbolic links; nothing when it does not exist or cannot
    // be examined. The entry's name is the last component of the path.
    virtual std::optional<DirEntry> Examine(const std::string& path) const = 0;
    // The absolute working directory of the process; empty when it is unknown (removed).
    virtual std::string CurrentDirectory() const = 0;
    // Makes the path the working directory of the process.
    virtual ChangeDirectoryResult ChangeDirectory(const std::string& path) = 0;
    // The directory that holds the running program; empty when it is unknown.
    virtual std::string ProgramDirectory() const = 0;
};

} // namespace dvor
