#pragma once

#include "sys/FileSystem.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dvor {

// The tree of the change-directory dialog: the root "/" (this system has no drives), each
// directory on the way down to the directory shown, then its subdirectories one level
// deeper, sorted by name ignoring case. Hidden subdirectories (a leading dot) are left out.
struct DirectoryTreeEntry {
    std::string name; // "/" for the root, else the last component
    std::string path; // absolute
    int depth = 0;    // 0 for the root
};

struct DirectoryTree {
    bool ok = false;   // false: the subdirectories could not be read (the path is still there)
    std::string error; // the system's reason when not ok
    std::vector<DirectoryTreeEntry> entries;
    std::size_t current = 0; // the index of the directory shown
};

// directory is taken against the process's working directory when relative.
DirectoryTree BuildDirectoryTree(const FileSystem& fs, const std::string& directory);

} // namespace dvor
