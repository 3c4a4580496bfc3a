#pragma once

#include "model/Project.h"
#include "model/Variants.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dvor {

// A room's name is what the variants and the designer call it by, so within a project it
// names one room. Rooms without a name are not compared.

// Whether a room of the project other than the one at except has the name.
bool RoomNameTaken(const std::vector<ProjectRoom>& rooms, const std::string& name,
                   std::optional<std::size_t> except = std::nullopt);

// The fault of a variant's room name that more than one room of the project has.
inline constexpr const char* kNamesTwoRooms = "names two rooms";

// The pointers, below the variant's own, of the room names of its changes that more than one
// room of the project has ("/changes/0/rooms/1").
std::vector<std::string> AmbiguousRoomNames(const Variant& variant,
                                            const std::vector<ProjectRoom>& rooms);

} // namespace dvor
