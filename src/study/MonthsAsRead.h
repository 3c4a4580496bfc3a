#pragma once

#include "calc/ProjectCalculation.h"
#include "calc/SharedTables.h"
#include "files/ProjectFile.h"
#include "model/Project.h"
#include "study/ProjectMonths.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace dvor {

// The rooms' months calculated beside the parse of the project file: each room goes to a pool
// as soon as it is read and checked, and the pool grows with the work read so far, about one
// thread per 500 element-months, so that a project of a few rooms starts none and is calculated
// on the reading thread once the rooms are read. Nothing is written here: the caller writes
// only once the whole file has been checked, and the months of a refused project are dropped.
class MonthsAsRead final : public ProjectRoomTaker {
  public:
    // The configuration's parameters, for a project without its own; nothing when they cannot
    // be read (the rooms are then left to the run).
    using Configured = std::function<std::optional<TParameters>()>;

    // Each room over `months` on `threads` (0: as many as the work needs, up to all cores).
    MonthsAsRead(std::vector<int> months, unsigned threads, Configured configured);
    MonthsAsRead(const MonthsAsRead&) = delete;
    MonthsAsRead& operator=(const MonthsAsRead&) = delete;
    ~MonthsAsRead() override;

    void Room(std::size_t index, const ProjectRoom& room, const TParameters* parameters) override;
    void Finished() override;

    // Each room's months in the project's order and the building's sums of them, when all
    // were calculated with the parameters the project is calculated with; moved out.
    std::optional<KnownMonths> Take(const Project& project);

  private:
    struct Slot {
        const ProjectRoom* room = nullptr;
        std::vector<RoomMonth> months;
    };

    // Hands the rooms read since the last time to the pool.
    void Publish();
    void Work();
    // Calculates rooms until none is left, adding them to the building; false when there may
    // be more to come.
    bool CalculateWaiting(std::unique_lock<std::mutex>& lock);

    std::vector<int> months_;
    unsigned threads_;
    unsigned most_; // the threads asked, or all cores
    Configured configured_;
    // The parameters of the first room, and whether they were the document's own.
    std::optional<TParameters> parameters_;
    bool ownParameters_ = false;
    bool off_ = false; // the configuration could not be read: nothing is calculated
    // A room could not be calculated here: the run calculates all.
    std::atomic<bool> failed_ = false;
    std::size_t read_ = 0;                    // the rooms taken from the reader
    std::vector<const ProjectRoom*> pending_; // those not yet handed to the pool
    std::size_t elementMonths_ = 0;
    std::optional<SharedTables> shared_;

    std::mutex mutex_;
    std::condition_variable more_;
    std::deque<Slot> slots_; // a room's slot stays where it is while others are added
    std::size_t next_ = 0;   // the first slot not yet taken
    bool finished_ = false;  // every room was read
    unsigned waiting_ = 0;   // workers waiting for rooms
    // The building's sums of the rooms calculated, in two stripes each with its lock: exact, so
    // added up in any order. The two are added in a fraction of a millisecond at the end; one
    // for each thread would take milliseconds, more than the reading beside gains.
    static constexpr std::size_t kStripes = 2;
    std::array<BuildingSums, kStripes> stripes_;
    std::array<std::mutex, kStripes> stripeLocks_;
    std::vector<std::jthread> pool_;
};

} // namespace dvor
