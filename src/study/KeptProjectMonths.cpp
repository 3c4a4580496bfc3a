#include "study/KeptProjectMonths.h"

#include "study/ProjectMonths.h"

#include <algorithm>
#include <iterator>

namespace dvor {

bool KeptProjectMonths::Same(const Calculated& kept, const ProjectRoom& room) {
    return kept.room == room.Room && kept.loads == room.Loads && kept.elements == room.Elements;
}

void KeptProjectMonths::Follow(const Project& project, const TParameters& parameters) {
    const std::vector<ProjectRoom>& now = project.Rooms;
    const std::size_t before = rooms_.size();
    // The rooms that stayed at the front and at the back; those between them changed, came or
    // went. Other parameters change every room.
    std::size_t front = 0, back = 0;
    if (parameters_ && *parameters_ == parameters) {
        const std::size_t common = std::min(before, now.size());
        while (front < common && Same(rooms_[front], now[front]))
            ++front;
        while (back < common - front && Same(rooms_[before - 1 - back], now[now.size() - 1 - back]))
            ++back;
        if (front == before && front == now.size()) return;
    }
    // The rooms between, calculated over the year on the pool.
    std::vector<const ProjectRoom*> changed;
    for (std::size_t i = front; i < now.size() - back; ++i)
        changed.push_back(&now[i]);
    ProjectMonthsRun run{StudyMonths(std::nullopt), 0};
    run.buildingSums = false;
    std::vector<std::vector<RoomMonth>> fresh =
        CalculateProjectMonths(RoomsByPointer(changed), parameters, run).rooms;

    std::vector<Calculated> records;
    for (const ProjectRoom* room : changed)
        records.push_back({room->Room, room->Loads, room->Elements});
    const auto first = static_cast<std::ptrdiff_t>(front);
    const auto last = static_cast<std::ptrdiff_t>(before - back);
    rooms_.erase(rooms_.begin() + first, rooms_.begin() + last);
    rooms_.insert(rooms_.begin() + first, std::make_move_iterator(records.begin()),
                  std::make_move_iterator(records.end()));
    months_.erase(months_.begin() + first, months_.begin() + last);
    months_.insert(months_.begin() + first, std::make_move_iterator(fresh.begin()),
                   std::make_move_iterator(fresh.end()));
    parameters_ = parameters;
    // The building's sums are exact: added again from every room, they are those of a run
    // over the whole project.
    building_ = CoincidentLoad(months_);
    ++generation_;
}

} // namespace dvor
