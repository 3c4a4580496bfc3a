#pragma once

#include "calc/ProjectCalculation.h"
#include "render/DocumentDate.h"
#include "study/PreparedProject.h"

#include <string>
#include <vector>

namespace dvor {

// Each room over the run's months, or its own month when the run has no sweep, in project
// order: what the schedule and the building are made of.
std::vector<std::vector<RoomMonth>> RunRoomMonths(const PreparedProject& prepared,
                                                  const ProjectRun& run);

// The project report of the run as PDF bytes: the rooms over the run's months, the building
// and its charts from the same months. `author` empty: the project's own. Throws RenderError
// when cairo fails.
std::string ProjectReportDocument(const PreparedProject& prepared, const ProjectRun& run,
                                  const std::string& author, const DocumentDate& date);

} // namespace dvor
