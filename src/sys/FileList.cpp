/*
 * Lists a directory for the file dialog in a fixed order. The names are filtered first, the parent
 * entry is added by hand, and one sort with FileDialogOrder then places everything, so the order
 * of insertion does not matter. The comparison that ignores case also stands alone for other
 * callers.
 */
#include "sys/FileList.h"

#include "sys/PathText.h"
#include "sys/Wildcard.h"

#include <algorithm>

namespace dvor {

namespace {

int Group(const DirEntry& e) {
    if (e.name == "..") return 0;
    return e.IsDirectory() ? 1 : 2;
}

char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

int CompareNamesIgnoringCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so that bytes above 0x7F sort after the ASCII letters whether or
        // not char is signed.
        const auto x = static_cast<unsigned char>(Fold(a[i]));
        const auto y = static_cast<unsigned char>(Fold(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

bool FileDialogOrder(const DirEntry& a, const DirEntry& b) {
    if (Group(a) != Group(b)) return Group(a) < Group(b);
    const int folded = CompareNamesIgnoringCase(a.name, b.name);
    if (folded != 0) return folded < 0;
    // Places README before readme, so the result does not depend on the order in which the
    // directory was read.
    return a.name < b.name;
}

FileList ListFileDialogEntries(const FileSystem& fs, const std::string& directory,
                               const std::string& wildcard) {
    FileList list;
    // A working directory that was removed is shown as it is, empty, never as the root.
    const std::string base = fs.CurrentDirectory();
    if (base.empty() && (directory.empty() || directory.front() != '/')) {
        list.error = "the working directory no longer exists";
        return list;
    }
    list.directory = ResolvePath(base, directory);

    DirectoryListing listing = fs.ReadDirectory(list.directory);
    if (!listing.ok) {
        list.error = listing.error;
        return list;
    }
    for (DirEntry& e : listing.entries) {
        if (e.name.empty() || e.name.front() == '.') continue;
        // The wildcard applies to files only; entries of kind Other are dropped.
        if (e.IsDirectory() || (e.kind == EntryKind::File && MatchesWildcard(e.name, wildcard)))
            list.entries.push_back(std::move(e));
    }
    if (list.directory != "/") {
        // When the parent cannot be examined a default entry stands in, so the way up is still
        // offered.
        DirEntry up = fs.Examine(ParentPath(list.directory)).value_or(DirEntry{});
        up.name = "..";
        up.kind = EntryKind::Directory;
        up.size = 0;
        list.entries.push_back(up);
    }
    std::sort(list.entries.begin(), list.entries.end(), FileDialogOrder);
    list.ok = true;
    return list;
}

} // namespace dvor
