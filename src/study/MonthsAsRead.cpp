#include "study/MonthsAsRead.h"

#include "calc/OrderedParallel.h"

#include <algorithm>
#include <utility>

namespace dvor {

namespace {

// As the run shares the month tables and lagged days from about 40 rooms over the year on;
// the tables are taken at their largest, since how many rooms follow is not known yet.
constexpr std::size_t kSharedFromRoomMonths = 480;
constexpr std::size_t kSharedRoomMonths = 2048;
// A room is read some twenty times faster than it is calculated: the rooms go to the pool a
// few at a time, so that the reading thread and the workers meet less often over the lock.
constexpr std::size_t kRoomsPerWake = 16;
constexpr std::size_t kMostThreads = 1024; // as the run's pool

} // namespace

MonthsAsRead::MonthsAsRead(std::vector<int> months, unsigned threads, Configured configured)
    : months_(std::move(months)), threads_(threads), most_(threads == 0 ? AllCores() : threads),
      configured_(std::move(configured)) {}

MonthsAsRead::~MonthsAsRead() {
    Finished();
}

void MonthsAsRead::Room(std::size_t index, const ProjectRoom& room, const TParameters* parameters) {
    if (off_) return;
    if (!parameters_) {
        ownParameters_ = parameters != nullptr;
        parameters_ = parameters ? std::optional<TParameters>(*parameters) : configured_();
        if (!parameters_) {
            off_ = true;
            return;
        }
    }
    if (index != read_) { // not the next room: the run calculates them all
        off_ = true;
        failed_ = true;
        return;
    }
    ++read_;
    pending_.push_back(&room);
    elementMonths_ += room.Elements.size() * months_.size();
    if (pending_.size() >= kRoomsPerWake) Publish();
    // The reading thread calculates too, once the rooms are read; the pool takes the rest.
    // Asked for: no more threads than rooms so far, as the run would start.
    const std::size_t threads = std::min<std::size_t>(
        {threads_ == 0 ? ThreadsForWork(elementMonths_, most_) : threads_, read_, kMostThreads});
    while (pool_.size() + 1 < threads) {
        try {
            pool_.emplace_back([this] { Work(); });
        } catch (...) {
            // Out of threads: the run starts its own and tells the failure as it does.
            off_ = true;
            failed_ = true;
            return;
        }
    }
}

void MonthsAsRead::Publish() {
    std::unique_lock lock(mutex_);
    for (const ProjectRoom* room : pending_)
        slots_.push_back({room, {}});
    if (!shared_ && slots_.size() * months_.size() >= kSharedFromRoomMonths)
        shared_.emplace(kSharedRoomMonths);
    const std::size_t wake = std::min<std::size_t>(waiting_, pending_.size());
    pending_.clear();
    lock.unlock();
    for (std::size_t i = 0; i < wake; ++i)
        more_.notify_one();
}

bool MonthsAsRead::CalculateWaiting(std::unique_lock<std::mutex>& lock) {
    while (next_ < slots_.size()) {
        const std::size_t index = next_++;
        // The slot stays where it is while others are added, and is this thread's alone.
        Slot& slot = slots_[index];
        SharedTables* shared = shared_ ? &*shared_ : nullptr;
        lock.unlock();
        try {
            std::vector<RoomMonth> months;
            months.reserve(months_.size());
            for (const int month : months_)
                months.push_back(SummariseRoomMonth(CalculateRoom(
                    *slot.room, *parameters_, month, KeepElements::No, shared)));
            {
                const std::size_t stripe = index % kStripes;
                std::lock_guard added(stripeLocks_[stripe]);
                stripes_[stripe].AddRoom(index, slot.room->Room.RoomName, months);
            }
            slot.months = std::move(months);
        } catch (...) {
            failed_ = true; // the run calculates the rooms again and tells what went wrong
        }
        lock.lock();
    }
    return finished_;
}

void MonthsAsRead::Work() {
    std::unique_lock lock(mutex_);
    while (!CalculateWaiting(lock)) {
        ++waiting_;
        more_.wait(lock, [&] { return finished_ || next_ < slots_.size(); });
        --waiting_;
    }
}

void MonthsAsRead::Finished() {
    if (!off_) Publish();
    {
        std::unique_lock lock(mutex_);
        if (finished_) return;
        finished_ = true;
        more_.notify_all();
        if (!off_) CalculateWaiting(lock);
    }
    pool_.clear(); // joins
}

std::optional<KnownMonths> MonthsAsRead::Take(const Project& project) {
    Finished();
    // Calculated with the configuration's parameters, of a project that turned out to have
    // its own (after its rooms), or the other way round: the run calculates them again.
    if (off_ || failed_ || !parameters_ || ownParameters_ != project.Parameters.has_value() ||
        slots_.size() != project.Rooms.size())
        return std::nullopt;
    KnownMonths known;
    known.rooms.reserve(slots_.size());
    for (Slot& slot : slots_)
        known.rooms.push_back(std::move(slot.months));
    slots_.clear();
    known.sums = std::move(stripes_[0]);
    for (std::size_t s = 1; s < kStripes; ++s)
        known.sums.Add(stripes_[s]);
    return known;
}

} // namespace dvor
