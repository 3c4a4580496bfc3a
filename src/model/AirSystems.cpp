/*
 * Carries a room's new name, or its removal when after is empty, into the lists of room names that
 * the project's systems hold.
 */
#include "model/Project.h"

#include <algorithm>

namespace dvor {

// Call it once project.Rooms already shows the change: a room still bearing the old name stops it.
void KeepSystemsOfRenamedRoom(Project& project, const std::string& before,
                              const std::optional<std::string>& after) {
    if (after && *after == before) return;
    const auto hasRoom = [&](const std::string& name) {
        return std::any_of(project.Rooms.begin(), project.Rooms.end(),
                           [&](const ProjectRoom& r) { return r.Room.RoomName == name; });
    };
    // Another room of the old name keeps the systems as they are.
    if (hasRoom(before)) return;
    const auto named = [&](const std::string& name) {
        return std::any_of(project.Systems.begin(), project.Systems.end(), [&](const AirSystem& s) {
            return std::find(s.Rooms.begin(), s.Rooms.end(), name) != s.Rooms.end();
        });
    };
    // When a system already lists the new name, the old entry is erased, so no second one arises.
    const bool rename = after && !named(*after);
    for (AirSystem& s : project.Systems) {
        const auto at = std::find(s.Rooms.begin(), s.Rooms.end(), before);
        if (at == s.Rooms.end()) continue;
        if (rename)
            *at = *after;
        else
            s.Rooms.erase(at);
    }
}

} // namespace dvor
