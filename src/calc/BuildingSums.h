#pragma once

#include "calc/ExactSum.h"
#include "calc/ProjectCalculation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace dvor {

// The building's coincident load gathered room by room: for each month the rooms' loads added
// at each clock hour, the sums of their maxima and design values, and the rooms that give most
// at each hour.
//
// A room's maximum counts over the building's hours, 0 W at those the room does not operate:
// so a room whose largest load at its own hours is at least 0 gives that, whatever the
// building's hours; a room whose largest is below 0 gives it only when it operates at every
// hour the building does, else 0. The negative ones are therefore kept grouped by the room's
// hours, and settled once all rooms are in. The sums are exact, so the rooms may come in any order and in parts: the
// parts of a project calculated apart (shards, on other machines) add up to the building of
// the whole project, to the last bit.

// The rooms named at the peak hour: as many as the building report's table shows.
constexpr std::size_t kRoomsNamedAtPeak = 3;

// A room that gives much at one hour of a month: its place in the project (from 0) and load.
struct HourLeader {
    std::size_t index = 0;
    double load = 0.0;
};

struct BuildingSumMonth {
    bool used = false;
    std::array<ExactSum, 25> load{};  // clock hours 1 to 24; index 0 unused
    std::array<bool, 25> operating{}; // some room operates at that clock hour
    ExactSum roomMaxima;              // the rooms' maxima of the month at least 0
    // The rooms' maxima below 0, by the room's operating hours (bit h-1 for clock hour h).
    std::map<std::uint32_t, ExactSum> negativeMaxima;
    ExactSum roomDesignValues;        // the rooms' design values of the month
    // At each clock hour the rooms operating then with the largest loads, largest first, the
    // earlier room on a tie; at most kRoomsNamedAtPeak.
    std::array<std::vector<HourLeader>, 25> leaders{};
};

// A room named among the leaders: its name and its month.
// The rooms whose every month's maximum is below 0, by their months and hours: their largest
// maxima, added. Each key lists the room's months ascending with its operating hours then.
using NegativeRoomKey = std::vector<std::pair<int, std::uint32_t>>;
using NegativeRooms = std::map<NegativeRoomKey, ExactSum>;

struct LeaderRoom {
    std::string name;
    RoomMonth month;
};

class BuildingSums {
  public:
    // One room: its place in the project (from 0), its name and its months (ascending).
    void AddRoom(std::size_t index, const std::string& name, std::span<const RoomMonth> months);
    // Another part's rooms, none of them also here.
    void Add(const BuildingSums& other);

    // The building as CoincidentLoad gives it.
    BuildingLoad Load() const;

    std::size_t RoomCount() const { return rooms_; }
    // Each room's governing design value, added; each room's largest maximum, added, of the
    // rooms with a month's maximum at least 0; the other rooms' largest maxima.
    const ExactSum& RoomDesignLoads() const { return roomDesignLoads_; }
    const ExactSum& RoomMaxima() const { return roomMaxima_; }
    const NegativeRooms& NegativeRoomMaxima() const { return negativeRooms_; }
    // Months 1 to 12; index 0 unused.
    const std::array<BuildingSumMonth, 13>& Months() const { return months_; }
    // The rooms the leaders name, by their place and month.
    const std::map<std::pair<std::size_t, int>, LeaderRoom>& Leaders() const { return named_; }

    // A part read back: the counts and sums as Months, RoomDesignLoads ... gave them.
    BuildingSums(std::size_t rooms, ExactSum roomDesignLoads, ExactSum roomMaxima,
                 NegativeRooms negativeRooms, std::array<BuildingSumMonth, 13> months,
                 std::map<std::pair<std::size_t, int>, LeaderRoom> named);
    BuildingSums() = default;

  private:
    void Offer(BuildingSumMonth& m, std::size_t hour, HourLeader leader);
    void ForgetUnnamed();

    std::size_t rooms_ = 0;
    ExactSum roomDesignLoads_;
    ExactSum roomMaxima_;
    NegativeRooms negativeRooms_;
    std::array<BuildingSumMonth, 13> months_{};
    std::map<std::pair<std::size_t, int>, LeaderRoom> named_;
};

} // namespace dvor
