#pragma once

#include "model/Project.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dvor {

// A room's name is what the variants and the designer call it by, so on the screen it names one
// room of the project. Rooms without a name are not compared.

// Whether a room of the project other than the one at except has the name.
bool RoomNameTaken(const std::vector<ProjectRoom>& rooms, const std::string& name,
                   std::optional<std::size_t> except = std::nullopt);

} // namespace dvor
