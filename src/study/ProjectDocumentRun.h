#pragma once

#include "render/DocumentDate.h"
#include "study/PreparedProject.h"

#include <optional>
#include <string>
#include <vector>

namespace dvor {

// The project report as PDF bytes, for the batch mode and the screen alike: the rooms over the
// months asked (all twelve when none were), the building, its charts and the variants from the
// same months. threads 0: all cores; the bytes do not depend on it. `author` empty: the
// project's own. Throws RenderError when cairo fails.
std::string ProjectReportDocument(const PreparedProject& prepared,
                                  const std::optional<std::vector<int>>& months, unsigned threads,
                                  const std::string& author, const DocumentDate& date);

} // namespace dvor
