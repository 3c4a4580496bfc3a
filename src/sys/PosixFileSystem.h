#pragma once

#include "sys/FileSystem.h"

namespace dvor {

// The real file system of the process.
class PosixFileSystem : public FileSystem {
  public:
    DirectoryListing ReadDirectory(const std::string& path) const override;
    std::optional<DirEntry> Examine(const std::string& path) const override;
    std::string CurrentDirectory() const override;
    ChangeDirectoryResult ChangeDirectory(const std::string& path) override;
    // From /proc/self/exe.
    std::string ProgramDirectory() const override;
};

} // namespace dvor
