/*
 * Remembers files by identity instead of by path, so that a later save can choose whether to keep
 * the old file as a backup.
 */
#include "app/UnreadFiles.h"

#include "text/QuotedName.h"

#include <algorithm>

namespace dvor {

bool UnreadFiles::Note(const std::string& path) {
    const std::optional<FileIdentity> id = IdentityOf(path);
    // True comes back only for the first note of a file; an unidentified or already noted one
    // gives false.
    if (!id || std::find(files_.begin(), files_.end(), *id) != files_.end()) return false;
    files_.push_back(*id);
    return true;
}

KeepOld UnreadFiles::KeepFor(const std::string& path) const {
    const std::optional<FileIdentity> id = IdentityOf(path);
    const bool unread = id && std::find(files_.begin(), files_.end(), *id) != files_.end();
    return unread ? KeepOld::AsBackup : KeepOld::No;
}

// Takes the identity from before the save, since that is what Note stored.
void UnreadFiles::Saved(const std::optional<FileIdentity>& before) {
    if (before) std::erase(files_, *before);
}

FileMessage KeptAsBackupMessage(const std::string& path) {
    return {FileMessage::Kind::Information, std::string(1, kCentre) +
                                                "PUVODNI SOUBOR BUDE ZACHOVAN JAKO " +
                                                QuotedName(BackupName(path))};
}

} // namespace dvor
