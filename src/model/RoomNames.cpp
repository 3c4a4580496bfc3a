/*
 * Scans the rooms for an exact, case-sensitive match of a name; an empty except leaves no room
 * out.
 */
#include "model/RoomNames.h"

namespace dvor {

bool RoomNameTaken(const std::vector<ProjectRoom>& rooms, const std::string& name,
                   std::optional<std::size_t> except) {
    if (name.empty()) return false;
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (i != except && rooms[i].Room.RoomName == name) return true;
    return false;
}

} // namespace dvor
