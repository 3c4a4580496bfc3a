#pragma once

#include "sys/FileSystem.h"

#include <string>

namespace dvor {

// What a name typed into the file dialog's name line means.
enum class FileNameKind {
    File,         // path: the file's full name
    Directory,    // path: a directory to move the dialog to
    Wildcard,     // path: the directory to list, wildcard: the new wildcard
    BadDirectory, // the directory part does not exist or is no directory
    BadName,      // empty, control characters, a wildcard inside a directory part, too long
};

struct ExpandedFileName {
    FileNameKind kind = FileNameKind::BadName;
    std::string path;
    std::string wildcard;
};

// Expands the typed name against the dialog's directory (absolute, or empty when the working
// directory no longer exists, so that only absolute names are taken): blanks around it are
// dropped, a relative name is taken in that directory, "." and ".." are resolved, and a name
// with no dot in its last component receives the wildcard's extension (MISTN1 with *.M in
// /work -> /work/MISTN1.M). A name that names an existing directory, as typed or with the
// extension, is a Directory; one that ends in '/' must be a directory.
ExpandedFileName ExpandFileName(const FileSystem& fs, const std::string& directory,
                                const std::string& typed, const std::string& wildcard);

} // namespace dvor
