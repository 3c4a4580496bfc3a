#pragma once

#include "render/DocumentDate.h"
#include "study/PreparedProject.h"

#include <string>

namespace dvor {

// The project report of the run as PDF bytes: the rooms over the run's months (each room its
// own month when the run has no sweep), the building and its charts from the same months.
// `author` empty: the project's own. Throws RenderError when cairo fails.
std::string ProjectReportDocument(const PreparedProject& prepared, const ProjectRun& run,
                                  const std::string& author, const DocumentDate& date);

} // namespace dvor
