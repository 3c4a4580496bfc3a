#pragma once

#include "calc/ExactSum.h"
#include "calc/RoomAir.h"
#include "model/Project.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dvor {

// The systems of rooms (air-handling units) and the building: at each clock hour of each month
// swept, their rooms' loads, outdoor air loads and flows added. The sums are exact, as the
// building's are, so the rooms may come in any order and in parts (shards) and still add up to
// the last bit.

// Each room's system: its place in project.Systems, or Systems.size() for a room in none.
// A system of "*" takes the rooms no other system names; the reader has checked the names.
std::vector<std::size_t> SystemOfRooms(const Project& project);

// The names of the systems, with "ostatni" last.
std::vector<std::string> SystemNames(const Project& project);

struct SystemSumMonth {
    bool used = false;
    std::array<bool, 25> operating{}; // some room operates at that clock hour
    // W at clock hours 1 to 24; index 0 unused.
    std::array<ExactSum, 25> roomSensible{};
    std::array<ExactSum, 25> roomLatent{};
    std::array<ExactSum, 25> outdoorSensible{};
    std::array<ExactSum, 25> outdoorLatent{};
    // m3/h
    std::array<ExactSum, 25> outdoorAirFlow{};
    std::array<ExactSum, 25> supplyAirFlow{};
};

struct SystemSum {
    std::size_t rooms = 0;
    ExactSum roomPeaks; // each room's largest total over its months, added
    std::array<SystemSumMonth, 13> months{}; // months 1 to 12; index 0 unused
};

// One clock hour of a system, W and m3/h.
struct SystemHour {
    double roomSensible = 0.0;
    double roomLatent = 0.0;
    double outdoorSensible = 0.0;
    double outdoorLatent = 0.0;
    double total = 0.0; // the four added: the source of cold's load
    double outdoorAirFlow = 0.0;
    double supplyAirFlow = 0.0;
};

struct SystemMonth {
    int month = 0;
    std::array<SystemHour, 25> hours{};
    std::array<bool, 25> operating{};
    double peakLoad = 0.0; // of the total over the operating hours
    int peakHour = 0;      // the earliest on a tie; 0 when no room operates
};

struct SystemLoad {
    std::string name;
    std::size_t rooms = 0;
    std::vector<SystemMonth> months; // ascending
    int peakMonth = 0;
    int peakHour = 0;
    double peakLoad = 0.0;
    double sumOfRoomPeaks = 0.0;
    // peakLoad / sumOfRoomPeaks; 0 when that sum is not above 0.
    double diversity = 0.0;
};

// What one room adds to its system: at each operating clock hour of each of its months its
// loads and flows, and its largest total over the months. Taken month by month as each month's
// air is worked out, so that no month's whole air need be kept, and small enough to be handed
// from the worker that made it to the one that adds it.
class RoomSystemTerms {
  public:
    // Room for this many months without growing.
    explicit RoomSystemTerms(std::size_t months = 0);
    void AddMonth(const RoomAirMonth& month);

  private:
    friend class SystemSums;
    // One operating clock hour of a month, W and m3/h.
    struct Hour {
        std::uint8_t month = 0;
        std::uint8_t hour = 0;
        double roomSensible = 0.0;
        double roomLatent = 0.0;
        double outdoorSensible = 0.0;
        double outdoorLatent = 0.0;
        double outdoorAirFlow = 0.0;
        double supplyAirFlow = 0.0; // the room's in that month
    };
    std::size_t months_ = 0;      // how many months are to come
    std::array<bool, 13> used_{}; // months 1 to 12; index 0 unused
    std::vector<Hour> hours_;     // months ascending, then hours
    bool anyPeak_ = false;
    double peak_ = 0.0; // W, the largest total over the months
};

class SystemSums {
  public:
    SystemSums() = default;
    // Systems 0 to count - 1, the last of them the rooms in none.
    explicit SystemSums(std::size_t count) : systems_(count) {}
    explicit SystemSums(std::vector<SystemSum> systems) : systems_(std::move(systems)) {}

    // One room of a system, its months ascending.
    void AddRoom(std::size_t system, std::span<const RoomAirMonth> months);
    // The same from what the room's months add.
    void AddRoom(std::size_t system, const RoomSystemTerms& room);
    // Another part's rooms, none of them also here; the same systems.
    void Add(const SystemSums& other);

    const std::vector<SystemSum>& Systems() const { return systems_; }
    // Each system under its name (names in the systems' order).
    std::vector<SystemLoad> Load(const std::vector<std::string>& names) const;
    // All the systems added: the building.
    SystemLoad Building() const;

  private:
    std::vector<SystemSum> systems_;
};

} // namespace dvor
