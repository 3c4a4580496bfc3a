#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// Writes all the bytes to an open descriptor, retrying after interruptions; on failure error
// receives the system's reason.
bool WriteAll(int fd, std::string_view bytes, std::string* error = nullptr);

// Replaces the file with the bytes: they are written to a temporary file beside it, synced
// and renamed over the old one, so a failure never leaves a half-written file behind. A
// symbolic link is followed, so the file it names is replaced. The new file keeps the mode
// of the file it replaces. A device or a pipe is written in place instead, a directory is
// refused. On failure error receives the system's reason.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

} // namespace dvor
