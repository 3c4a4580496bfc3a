#pragma once

#include "study/PreparedProject.h"
#include "files/FileResult.h"
#include "reports/ReportFile.h"


namespace dvor {

// Calculates the rooms and writes the output asked for into the open file; the first failed
// write, or success.
FileResult WriteProjectOutput(ReportFile& file, const PreparedProject& prepared,
                              const ProjectRun& run);

} // namespace dvor
