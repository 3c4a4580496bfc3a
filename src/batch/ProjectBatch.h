#pragma once

#include "batch/BatchOptions.h"
#include "study/PreparedProject.h"
#include "files/FileResult.h"
#include "reports/ReportFile.h"


namespace dvor {

// The project file read and its parameters found; or its faults, one line each, at most
// kMaxProjectFaults of them.
BatchOr<PreparedProject> PrepareBatchProject(const ProjectRun& run);

// Calculates the rooms and writes the output asked for into the open file; the first failed
// write, or success.
FileResult WriteProjectOutput(ReportFile& file, const PreparedProject& prepared,
                              const ProjectRun& run);

} // namespace dvor
