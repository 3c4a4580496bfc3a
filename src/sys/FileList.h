#pragma once

#include "sys/FileSystem.h"

#include <string>
#include <vector>

namespace dvor {

// What the file dialog lists for a directory: ".." (except in "/"), the subdirectories, then
// the regular files whose names match the wildcard. Names that begin with a dot (hidden on
// this system) are left out.
struct FileList {
    bool ok = false;
    std::string error;     // the system's reason when the directory cannot be read
    std::string directory; // the directory listed, absolute and without "." or ".."
    std::vector<DirEntry> entries;
};

// directory is taken against the process's working directory when relative.
FileList ListFileDialogEntries(const FileSystem& fs, const std::string& directory,
                               const std::string& wildcard);

// The order of the list: ".." first, then directories, then files; within each group by
// name ignoring the case of letters, names that differ only in case by their bytes.
bool FileDialogOrder(const DirEntry& a, const DirEntry& b);

// Comparison of names ignoring the case of ASCII letters: negative, zero or positive.
int CompareNamesIgnoringCase(const std::string& a, const std::string& b);

} // namespace dvor
