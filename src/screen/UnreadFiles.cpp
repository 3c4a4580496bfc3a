/*
 * Remembers files that could not be loaded, each with the backup name promised to it. Note adds a
 * file, KeepFor turns the entry into an instruction for a save, and Saved drops it once the file
 * has been replaced.
 */
#include "screen/UnreadFiles.h"

#include "text/QuotedName.h"

#include <algorithm>
#include <sys/stat.h>

namespace dvor {

std::optional<std::string> UnreadFiles::Note(const std::string& path) {
    // Only a regular file is kept as a backup; a save refuses a named pipe or a device.
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as one.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const std::optional<FileIdentity> id = IdentityOf(path);
    if (!id) return std::nullopt;
    // Files are compared by identity, not by path, so two paths to the same file share one entry
    // and one backup name.
    const auto same = [&id](const Unread& u) { return u.file == *id; };
    if (std::any_of(files_.begin(), files_.end(), same)) return std::nullopt;
    std::vector<std::string> promised;
    for (const Unread& u : files_)
        promised.push_back(u.backup);
    files_.push_back({*id, BackupName(path, promised)});
    return files_.back().backup;
}

KeepOld UnreadFiles::KeepFor(const std::string& path) const {
    const std::optional<FileIdentity> id = IdentityOf(path);
    if (!id) return KeepOld::No();
    const auto it = std::find_if(files_.begin(), files_.end(),
                                 [&id](const Unread& u) { return u.file == *id; });
    return it == files_.end() ? KeepOld::No() : KeepOld::AsBackup(it->backup);
}

void UnreadFiles::Saved(const std::optional<FileIdentity>& before) {
    // Without a file before the save there is no entry to drop. Otherwise later saves of it no
    // longer ask for this backup.
    if (before) std::erase_if(files_, [&before](const Unread& u) { return u.file == *before; });
}

FileMessage KeptAsBackupMessage(const std::string& backup) {
    return {FileMessage::Kind::Information,
            std::string(1, kCentre) + "PUVODNI SOUBOR BUDE ZACHOVAN JAKO " + QuotedName(backup)};
}

} // namespace dvor
