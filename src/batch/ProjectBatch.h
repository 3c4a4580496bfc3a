#pragma once

#include "batch/BatchOptions.h"
#include "batch/ProjectRun.h"
#include "study/PreparedProject.h"
#include "study/ProjectMonths.h"
#include "files/FileResult.h"
#include "reports/ReportFile.h"

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace dvor {

// The rooms a run calculates, as indexes from first to before end; or why the range of
// --rooms does not fit the project.
std::variant<std::pair<std::size_t, std::size_t>, std::string>
RoomsOfRun(const ProjectRun& run, std::size_t count);
// The project file read and its parameters found; or its faults, one line each, at most
// kMaxProjectFaults of them.
// Each sound room is handed to `taker` too as it is read, when there is one.
BatchOr<PreparedProject> PrepareBatchProject(const ProjectRun& run,
                                             ProjectRoomTaker* taker = nullptr);

// Calculates the rooms and writes the output asked for into the open file; the first failed
// write, or success. The rooms' months already calculated, when known, are not calculated
// again (see ProjectMonthsRun::known).
FileResult WriteProjectOutput(ReportFile& file, const PreparedProject& prepared,
                              const ProjectRun& run,
                              KnownMonths* known = nullptr);

} // namespace dvor
