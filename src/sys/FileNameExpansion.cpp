/*
 * Decides what a typed name means through a chain of tests, where the first one that fits settles
 * the answer. The name is trimmed and split into a directory part and a last component. Wildcards
 * are dealt with before the name is looked up as a directory, and the extension is added last,
 * only to a name that is no existing directory.
 */
#include "sys/FileNameExpansion.h"

#include "sys/PathText.h"
#include "sys/Wildcard.h"

#include <climits>

namespace dvor {

namespace {

std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool HasControlChars(const std::string& text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

bool IsDirectory(const FileSystem& fs, const std::string& path) {
    const auto entry = fs.Examine(path);
    return entry && entry->IsDirectory();
}

ExpandedFileName Result(FileNameKind kind, std::string path = {}, std::string wildcard = {}) {
    return {kind, std::move(path), std::move(wildcard)};
}

} // namespace

ExpandedFileName ExpandFileName(const FileSystem& fs, const std::string& directory,
                                const std::string& typed, const std::string& wildcard) {
    const std::string name = TrimBlanks(typed);
    // PATH_MAX counts the closing null byte, so a name of exactly that length is already too long.
    if (name.empty() || HasControlChars(name) || name.size() >= PATH_MAX)
        return Result(FileNameKind::BadName);
    // Without a directory (the working directory was removed) a relative name names nothing.
    if (directory.empty() && name.front() != '/') return Result(FileNameKind::BadDirectory);

    // The last component as typed decides between a name, a directory and a wildcard;
    // ".." and "." as the last component always name directories.
    std::string stripped = name;
    // Stops at one character, so that the root stays "/" and does not become empty.
    while (stripped.size() > 1 && stripped.back() == '/')
        stripped.pop_back();
    const bool endsInSlash = stripped.size() != name.size();
    const std::size_t slash = stripped.rfind('/');
    const std::string dirPart =
        slash == std::string::npos ? std::string() : stripped.substr(0, slash + 1);
    const std::string last = stripped.substr(dirPart.size());
    if (HasWildcardChars(dirPart)) return Result(FileNameKind::BadName);

    const std::string full = ResolvePath(directory, name);
    if (HasWildcardChars(last)) {
        if (endsInSlash) return Result(FileNameKind::BadName);
        // The last component of full is still the wildcard, so its parent is the directory to
        // list.
        const std::string dir = ParentPath(full);
        if (!IsDirectory(fs, dir)) return Result(FileNameKind::BadDirectory);
        return Result(FileNameKind::Wildcard, dir, last);
    }
    if (IsDirectory(fs, full)) return Result(FileNameKind::Directory, full);
    // The path is known to be no directory by now, and these forms cannot stand for a file.
    if (endsInSlash || last == "." || last == ".." || full == "/")
        return Result(FileNameKind::BadDirectory);
    if (last.size() > NAME_MAX) return Result(FileNameKind::BadName);

    if (!IsDirectory(fs, ParentPath(full))) return Result(FileNameKind::BadDirectory);
    std::string file = full;
    if (last.find('.') == std::string::npos) {
        file += WildcardExtension(wildcard);
        // Checked again, because the extension can push a name that fitted over the limit.
        if (LastPathComponent(file).size() > NAME_MAX) return Result(FileNameKind::BadName);
        if (IsDirectory(fs, file)) return Result(FileNameKind::Directory, file);
    }
    return Result(FileNameKind::File, file);
}

} // namespace dvor
