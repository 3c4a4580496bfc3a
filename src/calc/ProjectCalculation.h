#pragma once

#include "calc/RoomCalculation.h"
#include "model/Project.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dvor {

// What a project's rooms calculated for their own month or for each month of a sweep give:
// the month that governs each room, and the building's coincident load.
//
// Every function here works on its arguments alone and returns its result, so rooms may be
// calculated on several threads at once.

// A load in W per m2 of floor; nothing when the floor area is unknown or not above 0.
std::optional<double> LoadPerArea(double load, std::optional<double> floorArea);

// What the month sweep and the building keep of a room calculated for one month.
struct RoomMonth {
    int month = 0;
    double maxLoad = 0.0;
    int maxHour = 0;
    bool accumulation = false;
    double designValue = 0.0; // RoomDesignValue
    int designHour = 0;       // its clock hour
    // The room's Qcelk at each clock hour 1 to 24 (index 0 unused); 0 outside the operating
    // hours, which operating marks.
    std::array<double, 25> loadAtClock{};
    std::array<bool, 25> operating{};
};

RoomMonth SummariseRoomMonth(const RoomResult& result);

// The month with the largest design value; ties go to the earliest. The index into months,
// which is non-empty and in ascending order of month.
std::size_t GoverningMonth(std::span<const RoomMonth> months);

// The months of a sweep: "7", "4-9", "1,7,9", a mix of these, or "all"; in ascending order,
// each once. Nothing for a malformed list or a month outside 1 to 12.
std::optional<std::vector<int>> ParseMonthList(std::string_view text);

// One month of the building: the rooms computed for that month added at the same clock hour.
struct BuildingMonth {
    int month = 0;
    std::array<double, 25> load{};    // clock hours 1 to 24; index 0 unused
    std::array<bool, 25> operating{}; // some room operates at that clock hour
    double peakLoad = 0.0;            // the largest load over the operating hours
    int peakHour = 0;                 // its clock hour, the earliest on a tie
    // The rooms' maxima for the month, added: each room's largest hourly total (before the
    // reduction for accumulation, as the peak is) over the hours the building operates, a room
    // counting 0 W at those it does not; so the peak never exceeds it.
    double sumOfRoomMaxima = 0.0;
    double sumOfRoomDesignLoads = 0.0; // the rooms' design values for the month, added
};

struct BuildingLoad {
    std::vector<BuildingMonth> months; // ascending
    int peakMonth = 0;
    int peakHour = 0;
    double peakLoad = 0.0;
    // Each room's maximum over its months (as in the months' sums), added.
    double sumOfRoomMaxima = 0.0;
    double sumOfRoomDesignLoads = 0.0; // each room's governing design value, added
    // peakLoad / sumOfRoomMaxima: both on the same basis, so at most 1; 0 when that sum is not
    // positive, since a ratio of negative loads says nothing of their coincidence.
    double diversity = 0.0;
};

// A room month's largest hourly total at the clock hours marked (those at which the building
// operates), 0 W at those it does not operate; 0 when no hour is marked.
double RoomMaximumOnTheBuildingsHours(const RoomMonth& month,
                                      const std::array<bool, 25>& buildingHours);

// The building from each room's months (in project order; each room's list ascending and
// non-empty). The sums are exact and rounded once (BuildingSums), so the result does not
// depend on how the rooms were scheduled or split.
BuildingLoad CoincidentLoad(std::span<const std::vector<RoomMonth>> rooms);

} // namespace dvor
