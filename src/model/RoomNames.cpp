#include "model/RoomNames.h"

#include <algorithm>

namespace dvor {

bool RoomNameTaken(const std::vector<ProjectRoom>& rooms, const std::string& name,
                   std::optional<std::size_t> except) {
    if (name.empty()) return false;
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (i != except && rooms[i].Room.RoomName == name) return true;
    return false;
}

std::vector<std::string> AmbiguousRoomNames(const Variant& variant,
                                            const std::vector<ProjectRoom>& rooms) {
    std::vector<std::string> pointers;
    for (std::size_t c = 0; c < variant.changes.size(); ++c) {
        const VariantChange& change = variant.changes[c];
        if (change.allRooms) continue;
        for (std::size_t r = 0; r < change.rooms.size(); ++r) {
            const std::string& name = change.rooms[r];
            const auto named = std::count_if(rooms.begin(), rooms.end(), [&](const ProjectRoom& p) {
                return p.Room.RoomName == name;
            });
            if (named > 1)
                pointers.push_back("/changes/" + std::to_string(c) + "/rooms/" + std::to_string(r));
        }
    }
    return pointers;
}

} // namespace dvor
