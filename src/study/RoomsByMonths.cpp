#include "study/RoomsByMonths.h"

#include "calc/OrderedParallel.h"

namespace dvor {

std::vector<int> StudyMonths(const std::optional<std::vector<int>>& asked) {
    if (asked) return *asked;
    std::vector<int> all;
    for (int m = 1; m <= 12; ++m)
        all.push_back(m);
    return all;
}

std::vector<RoomMonth> MonthsOfRoom(const ProjectRoom& room, const TParameters& parameters,
                                    const std::vector<int>& months) {
    std::vector<RoomMonth> out;
    out.reserve(months.size());
    for (const int m : months)
        out.push_back(
            SummariseRoomMonth(CalculateRoomForMonth(room, parameters, m, KeepElements::No)));
    return out;
}

std::vector<std::vector<RoomMonth>> RoomsByMonths(std::span<const ProjectRoom* const> rooms,
                                                  const TParameters& parameters,
                                                  const std::vector<int>& months,
                                                  unsigned threads) {
    std::vector<std::vector<RoomMonth>> out(rooms.size());
    OrderedParallel(
        rooms.size(), threads == 0 ? AllCores() : threads,
        [&](std::size_t i) { return MonthsOfRoom(*rooms[i], parameters, months); },
        [&](std::size_t i, std::vector<RoomMonth>&& m) {
            out[i] = std::move(m);
            return true;
        });
    return out;
}

} // namespace dvor
