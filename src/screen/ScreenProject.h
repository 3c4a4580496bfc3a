#pragma once

#include "model/Project.h"

#include <cstddef>
#include <optional>
#include <string>

namespace dvor {

// The project the screen works on: its rooms, the file it belongs to and whether it changed
// since it was read or saved. (The room the current one came from is the room memory's.)
struct ScreenProject {
    Project project;
    // The file the project is saved into, or is proposed to be (an import's, named after its
    // XML file); empty for a new project.
    std::string fileName;
    // Whether fileName is the project's own file: the one it was read from or last saved to.
    // Until then a save asks for the name, and before replacing a file that is there.
    bool ownFile = false;
    bool changed = false;
};

// The file a project without a name is saved into when the terminal hangs up, when no file
// has that name; else VORKAN1.JSON, VORKAN2.JSON ...
inline constexpr const char* kDefaultProjectFile = "VORKAN.JSON";
// The note of that save for the next start: the file's path on one line.
inline constexpr const char* kHangupNoteFile = "VORKAN.HUP";

} // namespace dvor
