#pragma once

#include "model/Project.h"
#include "model/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace dvor {

// The fingerprint of everything that shapes a project run's building and systems: the rooms
// as the project file writes them, in their order, the parameters of the calculation (the
// page length among them), the outdoor air and the systems, and the months of the sweep
// (nothing: each room its own month). 32 hex digits of a 128-bit hash; runs of different
// projects or settings differ in it, so that the parts of one calculation are known from the
// parts of another. It is a check against mix-ups, not a seal: whoever edits a part can
// write any fingerprint.
std::string ProjectFingerprint(const Project& project, const TParameters& parameters,
                               const std::optional<std::vector<int>>& months);

} // namespace dvor
