/*
 * Reduces each room's months to one line from its governing month, adding up the columns as it
 * goes. The building's coincident load is worked out separately, from the same months.
 */
#include "reports/RoomSchedule.h"

namespace dvor {

RoomSchedule MakeRoomSchedule(std::span<const ProjectRoom> rooms,
                              std::span<const std::vector<RoomMonth>> months) {
    RoomSchedule s;
    s.building = CoincidentLoad(months);
    // An empty project has no total per area; otherwise one line without a load per area clears
    // the flag.
    s.allAreasKnown = !rooms.empty();
    for (std::size_t r = 0; r < rooms.size() && r < months.size(); ++r) {
        if (months[r].empty()) continue;
        const RoomMonth& g = months[r][GoverningMonth(months[r])];
        ScheduleLine line;
        line.room = rooms[r].Room.RoomName;
        line.floorArea = rooms[r].FloorArea;
        line.governingMonth = g.month;
        line.maxLoad = g.maxLoad;
        line.maxHour = g.maxHour;
        line.designValue = g.designValue;
        line.designHour = g.designHour;
        line.accumulation = g.accumulation;
        line.loadPerArea = LoadPerArea(g.designValue, line.floorArea);
        s.sumOfMaxLoads += line.maxLoad;
        s.sumOfDesignValues += line.designValue;
        if (line.loadPerArea)
            s.floorArea += *line.floorArea;
        else
            s.allAreasKnown = false;
        s.rooms.push_back(std::move(line));
    }
    // A ratio of sums: 1000 W on 10 m2 and 3000 W on 50 m2 give 66.7 W/m2, not the mean 80.
    if (s.allAreasKnown) s.loadPerArea = LoadPerArea(s.sumOfDesignValues, s.floorArea);
    return s;
}

} // namespace dvor
