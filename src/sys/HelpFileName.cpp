/*
 * Tries one directory after another and stops at the first hit. Within a directory the exact name
 * is tried before the listing is compared without regard to case, so a near match in an earlier
 * directory wins over an exact one in a later directory. The overload without data folders takes
 * them from DataDirectories.
 */
#include "sys/HelpFileName.h"

#include "sys/FileList.h"
#include "sys/PathText.h"

#include <cstdlib>
#include <optional>

namespace dvor {

namespace {

std::optional<std::string> FindIn(const FileSystem& fs, const std::string& dir,
                                  const std::string& name) {
    // An empty dir means the working or program directory is unknown; the search then goes on with
    // the next place.
    if (dir.empty()) return std::nullopt;
    const std::string exact = JoinPath(dir, name);
    if (const auto e = fs.Examine(exact); e && e->kind == EntryKind::File) return exact;
    // Of several names that differ only in case, the same one every time.
    std::optional<std::string> found;
    // ReadDirectory gives no fixed order, so the smallest name by bytes wins: of Help.hlp and
    // HELP.HLP, HELP.HLP is taken.
    for (const DirEntry& e : fs.ReadDirectory(dir).entries)
        if (e.kind == EntryKind::File && CompareNamesIgnoringCase(e.name, name) == 0 &&
            (!found || e.name < *found))
            found = e.name;
    if (!found) return std::nullopt;
    return JoinPath(dir, *found);
}

} // namespace

std::string InstalledDataDirectory() {
    return DVOR_DATA_DIR;
}

std::vector<std::string> DataDirectories() {
    std::vector<std::string> dirs{InstalledDataDirectory()};
    if (const char* data = std::getenv("DVOR35_DATA"); data && *data) dirs.emplace_back(data);
    return dirs;
}

std::string HelpFileName(const FileSystem& fs, const std::string& helpName,
                         const std::vector<std::string>& dataDirectories) {
    if (helpName.empty()) return {};
    if (auto found = FindIn(fs, fs.CurrentDirectory(), helpName)) return *found;
    if (auto found = FindIn(fs, fs.ProgramDirectory(), helpName)) return *found;
    for (const std::string& dir : dataDirectories)
        if (auto found = FindIn(fs, dir, helpName)) return *found;
    return {};
}

std::string HelpFileName(const FileSystem& fs, const std::string& helpName) {
    return HelpFileName(fs, helpName, DataDirectories());
}

} // namespace dvor
