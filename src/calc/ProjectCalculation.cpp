/*
 * Turns rooms calculated month by month into the figures a project needs. SummariseRoomMonth moves
 * a room's hourly loads from calculation hours to clock hours; GoverningMonth then compares such
 * summaries by design value, and CoincidentLoad feeds them to BuildingSums. The functions share no
 * state, so what links them is the clock-hour indexing of RoomMonth.
 */
#include "calc/ProjectCalculation.h"

#include "calc/BuildingSums.h"
#include "calc/DesignValue.h"
#include "calc/FacadeCalculation.h"

#include <algorithm>
#include <charconv>

namespace dvor {

std::optional<double> LoadPerArea(double load, std::optional<double> floorArea) {
    // The negated comparison also turns away a NaN area, which a plain test for <= 0 would let
    // through.
    if (!floorArea || !(*floorArea > 0.0)) return std::nullopt;
    return load / *floorArea; // W / m2
}

RoomMonth SummariseRoomMonth(const RoomResult& result) {
    const CalcState& c = result.calc;
    RoomMonth m;
    m.month = result.input.Room.Month;
    m.maxLoad = c.room.maxLoad;
    m.maxHour = c.room.maxHour;
    m.accumulation = c.room.accumulationOn;
    const DesignPoint design = RoomDesignValue(c);
    m.designValue = design.value;
    m.designHour = design.hour;
    for (int h = FirstHour(c); h <= LastHour(c); ++h) {
        const int clock = ClockHour(c, static_cast<std::uint8_t>(h));
        // In summer time calculation hour 8 lands at clock hour 9, while hour 24 would become 25
        // and is dropped; index 0 stays unused.
        if (clock < 1 || clock > 24) continue;
        const auto at = static_cast<std::size_t>(clock);
        m.loadAtClock[at] = c.room.qcelk[static_cast<std::size_t>(h)];
        m.operating[at] = true;
    }
    return m;
}

std::size_t GoverningMonth(std::span<const RoomMonth> months) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < months.size(); ++i)
        if (months[i].designValue > months[best].designValue) best = i;
    return best;
}

namespace {

std::optional<int> MonthNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is no digit, so "7x" is caught by ptr rather
    // than by ec.
    if (text.empty() || ec != std::errc() || ptr != end || value < 1 || value > 12)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::vector<int>> ParseMonthList(std::string_view text) {
    std::array<bool, 13> chosen{};
    if (text == "all") {
        chosen.fill(true);
    } else {
        while (true) {
            const std::size_t comma = text.find(',');
            const std::string_view item = text.substr(0, comma);
            const std::size_t dash = item.find('-');
            const std::optional<int> first = MonthNumber(item.substr(0, dash));
            const std::optional<int> last =
                dash == std::string_view::npos ? first : MonthNumber(item.substr(dash + 1));
            // "4-6,5" yields 4, 5, 6; "10-3" is refused, and so is "7,", whose trailing comma
            // leaves an empty item.
            if (!first || !last || *last < *first) return std::nullopt;
            for (int m = *first; m <= *last; ++m)
                chosen[static_cast<std::size_t>(m)] = true;
            if (comma == std::string_view::npos) break;
            text.remove_prefix(comma + 1);
        }
    }
    std::vector<int> months;
    for (int m = 1; m <= 12; ++m)
        if (chosen[static_cast<std::size_t>(m)]) months.push_back(m);
    return months;
}

double RoomMaximumOnTheBuildingsHours(const RoomMonth& month,
                                      const std::array<bool, 25>& buildingHours) {
    bool found = false;
    double largest = 0.0;
    for (std::size_t h = 1; h <= 24; ++h) {
        if (!buildingHours[h]) continue;
        // Outside its operating hours the room adds nothing to the building: 0 W.
        const double load = month.operating[h] ? month.loadAtClock[h] : 0.0;
        // The first marked hour is taken whatever its sign: loads of -50 and -20 W give -20, not
        // the initial 0.
        if (!found || load > largest) largest = load;
        found = true;
    }
    return largest;
}

BuildingLoad CoincidentLoad(std::span<const std::vector<RoomMonth>> rooms) {
    BuildingSums sums;
    for (std::size_t i = 0; i < rooms.size(); ++i)
        sums.AddRoom(i, {}, rooms[i]);
    return sums.Load();
}

} // namespace dvor
