#pragma once

#include <string>
#include <vector>

namespace dvor {

// The room names: each space's name cut to the field; a name already given takes the
// suffix ~2, ~3, ..., the name cut shorter first so that the whole still fits.
std::vector<std::string> UniqueRoomNames(const std::vector<std::string>& wanted, int maxChars);

} // namespace dvor
