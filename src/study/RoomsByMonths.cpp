/*
 * Reduces rooms to one RoomMonth per month, either one room in a plain loop or many rooms through
 * CalculateProjectMonths.
 */
#include "study/RoomsByMonths.h"

#include "study/ProjectMonths.h"

namespace dvor {

std::vector<RoomMonth> MonthsOfRoom(const ProjectRoom& room, const TParameters& parameters,
                                    const std::vector<int>& months, SharedTables* shared) {
    std::vector<RoomMonth> out;
    out.reserve(months.size());
    // The results follow the order of months; a month listed twice is calculated twice.
    for (const int m : months)
        out.push_back(
            SummariseRoomMonth(CalculateRoom(room, parameters, m, KeepElements::No, shared)));
    return out;
}

std::vector<std::vector<RoomMonth>> RoomsByMonths(std::span<const ProjectRoom* const> rooms,
                                                  const TParameters& parameters,
                                                  const std::vector<int>& months,
                                                  unsigned threads) {
    // The rooms of several projects as the rooms of one, for the one rooms-by-months pool.
    Project all;
    all.Rooms.reserve(rooms.size());
    // Each pointer is dereferenced and its room copied, so none may be null and the caller's rooms
    // stay unchanged.
    for (const ProjectRoom* room : rooms)
        all.Rooms.push_back(*room);
    return CalculateProjectMonths(all, parameters, {months, threads}).rooms;
}

} // namespace dvor
