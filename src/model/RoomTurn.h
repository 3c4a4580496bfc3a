#pragma once

#include "model/Project.h"

#include <string>

namespace dvor {

// A copy of a project's room under a new name, turned about the vertical by 0, 90, 180 or
// 270 degrees clockwise: every wall's and window's azimuth turns, and the roofs (facades
// sloped less than RoofSlopeBelow degrees) stay as they are. Inner walls have no azimuth.

inline constexpr double kRoofSlopeBelow = 45.0;

// Whether the turn is one a copy may take.
bool IsRoomTurn(int degrees);

ProjectRoom TurnedCopy(const ProjectRoom& room, const std::string& name, int degrees);

} // namespace dvor
