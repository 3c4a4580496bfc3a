/*
 * Builds a flat list that reads as a tree through the depth of its entries. The way down to the
 * directory shown comes from the text of the resolved path alone, so it is complete even when
 * reading that directory fails. The subdirectories follow only after a successful read.
 */
#include "sys/DirectoryTree.h"

#include "sys/FileList.h"
#include "sys/PathText.h"

#include <algorithm>

namespace dvor {

DirectoryTree BuildDirectoryTree(const FileSystem& fs, const std::string& directory) {
    DirectoryTree tree;
    std::string base = fs.CurrentDirectory();
    if (base.empty()) base = "/";
    const std::string shown = ResolvePath(base, directory);

    tree.entries.push_back({"/", "/", 0});
    std::string path;
    int depth = 0;
    // /usr/lib gives usr with path /usr at depth 1, then lib with path /usr/lib at depth 2. For
    // the root the loop does not run.
    for (std::size_t start = 1; start < shown.size();) {
        const std::size_t end = std::min(shown.find('/', start), shown.size());
        path += "/" + shown.substr(start, end - start);
        tree.entries.push_back({shown.substr(start, end - start), path, ++depth});
        start = end + 1;
    }
    // Taken before the subdirectories are appended, while the last entry is still the directory
    // shown.
    tree.current = tree.entries.size() - 1;

    const DirectoryListing listing = fs.ReadDirectory(shown);
    if (!listing.ok) {
        tree.error = listing.error;
        return tree;
    }
    std::vector<std::string> names;
    for (const DirEntry& e : listing.entries)
        if (e.IsDirectory() && !e.name.empty() && e.name.front() != '.') names.push_back(e.name);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int folded = CompareNamesIgnoringCase(a, b);
        return folded != 0 ? folded < 0 : a < b;
    });
    for (const std::string& name : names)
        tree.entries.push_back({name, JoinPath(shown, name), depth + 1});
    tree.ok = true;
    return tree;
}

} // namespace dvor
