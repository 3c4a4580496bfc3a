/*
 * Finds the help file by trying two directories in turn and stopping at the first hit. Within a
 * directory the exact name wins, and the listing is read only when that fails. A match that
 * ignores case in the working directory therefore comes before an exact one in the program's
 * directory.
 */
#include "sys/HelpFileName.h"

#include "sys/FileList.h"
#include "sys/PathText.h"

#include <optional>

namespace dvor {

namespace {

std::optional<std::string> FindIn(const FileSystem& fs, const std::string& dir,
                                  const std::string& name) {
    // An unknown directory is skipped, since joining the name to an empty text would give a path
    // in the root.
    if (dir.empty()) return std::nullopt;
    const std::string exact = JoinPath(dir, name);
    if (const auto e = fs.Examine(exact); e && e->kind == EntryKind::File) return exact;
    // Of several names that differ only in case, the same one every time.
    std::optional<std::string> found;
    for (const DirEntry& e : fs.ReadDirectory(dir).entries)
        if (e.kind == EntryKind::File && CompareNamesIgnoringCase(e.name, name) == 0 &&
            (!found || e.name < *found))
            found = e.name;
    if (!found) return std::nullopt;
    return JoinPath(dir, *found);
}

} // namespace

std::string HelpFileName(const FileSystem& fs, const std::string& helpName) {
    if (helpName.empty()) return {};
    if (auto found = FindIn(fs, fs.CurrentDirectory(), helpName)) return *found;
    if (auto found = FindIn(fs, fs.ProgramDirectory(), helpName)) return *found;
    return {};
}

} // namespace dvor
