#include "study/MonthsAsRead.h"

#include "calc/OrderedParallel.h"

#include <utility>

namespace dvor {

namespace {

// As the run shares the month tables and lagged days from about 40 rooms over the year on;
// the tables are taken at their largest, since how many rooms follow is not known yet.
constexpr std::size_t kSharedFromRoomMonths = 480;
constexpr std::size_t kSharedRoomMonths = 2048;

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
    std::unique_lock lock(mutex_);
    if (index != slots_.size()) { // not the next room: the run calculates them all
        off_ = failed_ = true;
        return;
    }
    slots_.push_back({&room, {}});
    elementMonths_ += room.Elements.size() * months_.size();
    if (!shared_ && slots_.size() * months_.size() >= kSharedFromRoomMonths)
        shared_.emplace(kSharedRoomMonths);
    // The reading thread calculates too, once the rooms are read; the pool takes the rest.
    const unsigned threads = threads_ == 0 ? ThreadsForWork(elementMonths_, most_) : threads_;
    lock.unlock();
    more_.notify_one();
    while (pool_.size() + 1 < threads) {
        try {
            pool_.emplace_back([this] { Work(); });
        } catch (...) {
            break; // out of threads: those running and the reading thread do the rest
        }
    }
}

bool MonthsAsRead::CalculateWaiting(std::unique_lock<std::mutex>& lock) {
    while (next_ < slots_.size()) {
        Slot& slot = slots_[next_++];
        SharedTables* shared = shared_ ? &*shared_ : nullptr;
        lock.unlock();
        std::vector<RoomMonth> months;
        bool calculated = true;
        try {
            months.reserve(months_.size());
            for (const int month : months_)
                months.push_back(SummariseRoomMonth(CalculateRoomForMonth(
                    *slot.room, *parameters_, month, KeepElements::No, shared)));
        } catch (...) {
            calculated = false; // the run calculates it again and tells what went wrong
        }
        lock.lock();
        if (calculated)
            slot.months = std::move(months);
        else
            failed_ = true;
    }
    return finished_;
}

void MonthsAsRead::Work() {
    std::unique_lock lock(mutex_);
    while (!CalculateWaiting(lock))
        more_.wait(lock, [&] { return finished_ || next_ < slots_.size(); });
}

void MonthsAsRead::Finished() {
    {
        std::unique_lock lock(mutex_);
        if (finished_) return;
        finished_ = true;
        more_.notify_all();
        if (!off_) CalculateWaiting(lock);
    }
    pool_.clear(); // joins
}

std::optional<std::vector<std::vector<RoomMonth>>> MonthsAsRead::Take(const Project& project) {
    Finished();
    // Calculated with the configuration's parameters, of a project that turned out to have
    // its own (after its rooms), or the other way round: the run calculates them again.
    if (off_ || failed_ || !parameters_ || ownParameters_ != project.Parameters.has_value() ||
        slots_.size() != project.Rooms.size())
        return std::nullopt;
    std::vector<std::vector<RoomMonth>> rooms;
    rooms.reserve(slots_.size());
    for (Slot& slot : slots_)
        rooms.push_back(std::move(slot.months));
    slots_.clear();
    return rooms;
}

} // namespace dvor
