#pragma once

#include "calc/WallGain.h"
#include "files/FileResult.h"
#include "model/Project.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The project file: a JSON document of format "dvor35-project", version 1, whose keys are the
// records' field names (see docs/project.md and docs/project.schema.json).

inline constexpr const char* kProjectFormat = "dvor35-project";
inline constexpr int kProjectVersion = 1;
// The reader stops collecting faults after this many.
inline constexpr std::size_t kMaxProjectFaults = 20;

// The keys of the values that no record holds.
inline constexpr std::string_view kFloorAreaKey = "FloorArea";
inline constexpr std::string_view kAuthorKey = "Author";

// A room's optional floor area, m2: above 0 and at most that of a very large hall; the
// parameters' optional Author, a text of at most this many characters.
inline constexpr double kMaxFloorArea = 100000.0;
inline constexpr int kMaxAuthorChars = 60;

// The largest project file read, 1 GB: far more rooms than a building has, and every file the
// program writes. Whoever reads a project file itself refuses a larger one as the reader does.
inline constexpr std::uintmax_t kMaxProjectBytes = std::uintmax_t{1} << 30;

// The fault of a project that did not fit in memory, which the batch mode tells by its exit.
inline constexpr std::string_view kProjectOutOfMemory =
    "out of memory: the project is too large for the memory available";

// A project read from bytes: the project when it is sound, else one line per fault, each
// "JSON pointer: what is wrong", in the order of the document.
struct ProjectReadResult {
    std::optional<Project> project;
    std::vector<std::string> faults;
    bool notJson = false;     // the bytes are no JSON document (the first fault says why)
    bool outOfMemory = false; // the memory ran out while the project was read
};

// What takes each room of a project as soon as it is read and checked, while the reader has
// found no fault: to calculate it while the rest of the document is read. The rooms come on
// the reader's thread, in their order, with the document's parameters when they came before
// the room (nothing: none so far). A room stays where it is until Finished has returned, which
// the reader calls once the last room was read, before the document's last checks: a project
// refused after its rooms have been taken gives no project all the same.
class ProjectRoomTaker {
  public:
    virtual ~ProjectRoomTaker() = default;
    virtual void Room(std::size_t index, const ProjectRoom& room,
                      const TParameters* parameters) = 0;
    virtual void Finished() = 0;
};

// Reads a whole document from its bytes; works on the bytes alone, in time linear in their
// number. A project may have no rooms. Omitted fields take the records' defaults, the internal
// loads' hours default to the operating time and an inner wall's size to that of the room's first
// facade. Numbers become the nearest Real6, as when typed; ranges are those of the field table.
// Each sound room is handed to `taker` too, when there is one.
ProjectReadResult ParseProject(std::string_view bytes, ProjectRoomTaker* taker = nullptr);

// The file read whole, then parsed; a file that cannot be read or is larger than 1 GB gives one
// fault naming it. A file that is no JSON document, beside the backup of a save in place that
// was cut short, is told so first.
ProjectReadResult ReadProjectFile(const std::string& path, ProjectRoomTaker* taker = nullptr);

// The backup (NAME.BAK) that a save in place, cut short, left beside a file that is no JSON
// document: made at most ten minutes before the file last changed, and a sound project.
std::optional<std::string> CutSaveBackup(const std::string& path);

// The document of a project, every field written, in the records' order (a room's FloorArea
// after its fields, the Author last in the parameters, each only when known); ends with a line
// feed. Indented up to 4 MB, compact above. ParseProject reads it back to an equal project.
std::string ProjectJson(const Project& project);

// Writes the document, replacing the file atomically.
FileResult WriteProjectFile(const std::string& path, const Project& project);

} // namespace dvor
