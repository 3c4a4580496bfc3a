#pragma once

#include "batch/BatchOptions.h"
#include "reports/RoomFormats.h"
#include "batch/ProjectBatch.h"

#include <string>
#include <variant>

namespace dvor {

// The drawn formats of the batch mode: PDF, SVG and PNG.

// The document of a drawn format: the reports as PDF with the room's chart after the room
// report, or the chart alone.
BatchOr<std::string> DrawnDocument(const BatchOptions& o, const BatchRoom& room);

// The project drawn: its reports as PDF followed by its month and building charts, or one
// of the charts alone.
BatchOr<std::string>
DrawnProject(const BatchOptions& o, const PreparedProject& prepared, const ProjectRun& run);

} // namespace dvor
