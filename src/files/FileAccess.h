#pragma once

#include "files/FileResult.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <time.h>
#include <utility>
#include <vector>

namespace dvor {

// Whole-file access of the input, configuration and report files.

// True when a file or directory of that name exists.
bool FileExists(const std::string& path);

// The size of a regular file, or nothing when it cannot be examined.
std::optional<std::uintmax_t> FileSize(const std::string& path);

// Reads at most maxBytes from the start of a regular file; nothing when it is no regular file
// or cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadFilePrefix(const std::string& path,
                                                        std::size_t maxBytes);
// The same into a buffer of the caller: the number of bytes read, at most the buffer's size.
std::optional<std::size_t> ReadFilePrefix(const std::string& path, std::span<std::uint8_t> buffer);
// The first bytes of a file whose size the caller knows, into the whole buffer: one open, one
// read at offset 0 (a file a few bytes long is read at once) and one close. False when the
// file cannot be opened or read or is shorter; a named pipe, a socket or a terminal cannot be
// read at an offset, so they are refused as before without a stat of the file.
bool ReadFileStart(const std::string& path, std::span<std::uint8_t> buffer);

// A whole regular file, read at once into a buffer of its size, or why it was not.
struct WholeFile {
    enum class Fault { None, Missing, Directory, NotRegular, TooLarge, Unreadable };
    Fault fault = Fault::None;
    int error = 0;           // errno of Unreadable
    std::uintmax_t size = 0; // the file's size, also of one too large
    std::unique_ptr<char[]> bytes;
    std::string_view Bytes() const { return {bytes.get(), static_cast<std::size_t>(size)}; }
};
// Files larger than maxBytes are refused before anything is read.
WholeFile ReadWholeFile(const std::string& path, std::uintmax_t maxBytes);

// The start of a file that may be missing: missingOrEmpty when stat finds no file of that name
// or a regular file of size 0 (FileExists and FileSize would say so), else what ReadFilePrefix
// reads. Where the file is there, one open and one fstat tell it all.
struct FilePrefix {
    bool missingOrEmpty = false;
    std::optional<std::size_t> size;
};
FilePrefix ReadFilePrefixIfPresent(const std::string& path, std::span<std::uint8_t> buffer);

// Why a file cannot be read as an input, in a few words: "there is no such file", "it is a
// directory", "it is a named pipe", "it is a device", "it is a socket", or the system's
// reason (such as "Permission denied").
std::string UnreadableReason(const std::string& path);

// Which file a name stands for (symbolic links followed): the same device and inode is the
// same file, whatever the name.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOf(const std::string& path);

// Writes all the bytes to an open descriptor, retrying after interruptions.
FileResult WriteAll(int fd, std::string_view bytes);

// The first free name of NAME.BAK, NAME.BAK.1, NAME.BAK.2 ... beside the file, NAME being
// the file's name without its extension.
// Names in `taken` count as used: they are promised to other files.
std::string BackupName(const std::string& path, const std::vector<std::string>& taken = {});

// The name of the temporary file a save of path writes before it replaces path: hidden, in
// the same directory, "XXXXXX" at the end for mkstemp, and never longer than a file name may
// be. A stale one, left by a killed process, is recognised by the process id in it.
std::string TemporaryName(const std::string& path, long pid);

// The backup a save that writes the file in place keeps beside it (NAME.BAK, symbolic links
// followed), and when it was last changed; nothing when there is none.
struct InPlaceBackup {
    std::string path;
    struct timespec changed {};
};
std::optional<InPlaceBackup> InPlaceBackupOf(const std::string& path);

// Whether a save keeps the file it replaces, and under which name: the one decided beforehand
// while it is still free, else the first free BackupName(path) at the save.
struct KeepOld {
    bool asBackup = false;
    std::string name;
    static KeepOld No() { return {}; }
    static KeepOld AsBackup(std::string decided = {}) { return {true, std::move(decided)}; }
};

// Replaces the file with the bytes. A regular file is replaced atomically: the bytes go to a
// temporary file beside it, which is synced, given the old file's mode and owner and renamed
// over it, so a failure or a kill never leaves a half-written file. Where a rename cannot
// keep the owner or the other hard links, the old content is copied to NAME.BAK and the file
// is written in place. A symbolic link is followed, also a dangling one (its target is
// created); a loop is refused. A terminal or another character device is written in place;
// a named pipe, a socket or a directory is refused, and nothing waits on another process.
// A file the user may not write is refused. Stale temporaries of the same file are removed.
FileResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                               KeepOld keep = KeepOld::No());

// The same replacement, its bytes given in pieces: each piece goes on at once to the temporary
// file (or the device), so a large output is never held in memory; the file is replaced at
// Commit. Where the file must be written in place (other hard links, an owner a rename cannot
// keep) the pieces are held until Commit. A refusal is known at construction and answered by
// every Write and by Commit. Destroyed without Commit, it leaves the old file as it was.
class FileReplacement {
  public:
    explicit FileReplacement(const std::string& path, KeepOld keep = KeepOld::No());
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The first failure so far, or success.
    FileResult Write(std::string_view bytes);
    // Replaces the file; the first failure of the writing or of the replacement. Once only.
    FileResult Commit();
    const FileResult& Result() const;

    struct State; // the way the bytes go; in the source

  private:
    std::unique_ptr<State> state_;
};

} // namespace dvor
