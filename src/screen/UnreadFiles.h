#pragma once

#include "files/FileAccess.h"
#include "files/FileMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace dvor {

// The files that exist but failed to load in this run. The program could not read them, so
// it must not destroy them: a save that replaces one keeps the old file as a backup first.
// Each file's backup name is decided when it is noted, apart from the names promised to the
// others (VORKAN.CFG and VORKAN.DAT both back up as VORKAN.BAK...), so that what the start-up
// says is the name the save gives.
class UnreadFiles {
  public:
    // Notes a regular file that failed to load; nothing happens for one that is gone, noted or
    // no regular file (a named pipe, a device).
    // Answers the backup name it will get when it was newly noted.
    std::optional<std::string> Note(const std::string& path);

    // How a save of path treats the file there now.
    KeepOld KeepFor(const std::string& path) const;

    // After a successful save of path, whose file was `before` (IdentityOf before the save).
    void Saved(const std::optional<FileIdentity>& before);

  private:
    struct Unread {
        FileIdentity file;
        std::string backup;
    };
    std::vector<Unread> files_;
};

// The start-up's note that the old file will be kept: "PUVODNI SOUBOR BUDE ZACHOVAN JAKO
// VORKAN.BAK".
FileMessage KeptAsBackupMessage(const std::string& backup);

} // namespace dvor
