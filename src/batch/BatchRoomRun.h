#pragma once

#include "batch/BatchOptions.h"
#include "reports/RoomFormats.h"
#include "files/FileResult.h"

#include <string>

namespace dvor {

class ReportFile;

// The reports in the form the interactive program writes them to a file.
FileResult WriteReports(ReportFile& file, ReportKind report, const BatchRoom& room);

// Those reports' bytes.
std::string ReportBytes(ReportKind report, const BatchRoom& room);

// The room of the files, calculated and written as the options ask: printed, drawn, or as
// reports, JSON or CSV. Answers the exit status.
int RunRoom(const BatchOptions& o, const BatchIo& io);

} // namespace dvor
