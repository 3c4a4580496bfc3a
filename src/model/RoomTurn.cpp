#include "model/RoomTurn.h"

#include <cmath>

namespace dvor {

bool IsRoomTurn(int degrees) {
    return degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270;
}

ProjectRoom TurnedCopy(const ProjectRoom& room, const std::string& name, int degrees) {
    ProjectRoom copy = room;
    copy.Room.RoomName = name;
    for (RoomElement& e : copy.Elements) {
        if (!e.IsFacade() || e.Facade.Slope < kRoofSlopeBelow) continue;
        // Degrees clockwise from north, 0 to below 360: a wall turned from 270 by 90 faces 0.
        const double turned = std::fmod(e.Facade.Azimuth + degrees, 360.0);
        e.Facade.Azimuth = Real6(turned);
    }
    return copy;
}

} // namespace dvor
