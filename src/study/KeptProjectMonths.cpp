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
    const auto from = static_cast<std::ptrdiff_t>(front);
    const auto to = static_cast<std::ptrdiff_t>(before - back);
    rooms_.erase(rooms_.begin() + from, rooms_.begin() + to);
    rooms_.insert(rooms_.begin() + from, std::make_move_iterator(records.begin()),
                  std::make_move_iterator(records.end()));
    months_.erase(months_.begin() + from, months_.begin() + to);
    months_.insert(months_.begin() + from, std::make_move_iterator(fresh.begin()),
                   std::make_move_iterator(fresh.end()));
    parameters_ = parameters;
    // The blocks of the rooms that changed; from there on every block when rooms came or went,
    // since the rooms after them moved to other blocks; every block when the tree grew.
    const std::size_t blocks = (now.size() + kBlockRooms - 1) / kBlockRooms;
    std::size_t leaves = 1;
    while (leaves < blocks)
        leaves *= 2;
    const std::size_t last = now.size() - back;
    std::size_t firstBlock = std::min(front / kBlockRooms, leaves - 1);
    std::size_t endBlock = before == now.size() ? (last + kBlockRooms - 1) / kBlockRooms : leaves;
    endBlock = std::clamp(endBlock, firstBlock + 1, leaves);
    if (leaves != leaves_) {
        leaves_ = leaves;
        sums_.assign(2 * leaves, BuildingSums{});
        firstBlock = 0;
        endBlock = leaves;
    }
    for (std::size_t b = firstBlock; b < endBlock; ++b)
        SumBlock(b);
    // The sums above the blocks, level by level; the sums are exact, so the root is the sum of a
    // run over the whole project.
    for (std::size_t lo = firstBlock + leaves_, hi = endBlock - 1 + leaves_; lo > 1;
         lo /= 2, hi /= 2)
        for (std::size_t n = lo / 2; n <= hi / 2; ++n)
            SumAbove(n);
    building_ = sums_[1].Load();
    ++generation_;
}

void KeptProjectMonths::SumBlock(std::size_t b) {
    BuildingSums sums;
    for (std::size_t r = b * kBlockRooms; r < std::min(months_.size(), (b + 1) * kBlockRooms); ++r)
        sums.AddRoom(r, {}, months_[r]);
    sums_[leaves_ + b] = std::move(sums);
}

void KeptProjectMonths::SumAbove(std::size_t n) {
    BuildingSums sums = sums_[2 * n];
    sums.Add(sums_[2 * n + 1]);
    sums_[n] = std::move(sums);
}

} // namespace dvor
