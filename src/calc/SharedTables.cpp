#include "calc/SharedTables.h"

#include "calc/FacadeCalculation.h"
#include "calc/WallGain.h"

#include <algorithm>
#include <bit>

namespace dvor {

namespace {

// At most some thousands of distinct tables of either kind: a few hundred month tables and a
// thousand or two lagged days are usual for a large project over the year. A small run gets
// slots for every room-month, so as not to clear more than it can use.
constexpr std::size_t kMostMonthSlots = 4096;
constexpr std::size_t kLaggedDaysPerMonth = 4; // slots, for the walls of several thicknesses

std::size_t MonthSlotsFor(std::size_t roomMonths) {
    return std::bit_ceil(std::clamp<std::size_t>(2 * roomMonths, 16, kMostMonthSlots));
}

} // namespace

SharedTables::SharedTables(std::size_t roomMonths)
    : months_(MonthSlotsFor(roomMonths)),
      laggedDays_(kLaggedDaysPerMonth * MonthSlotsFor(roomMonths)) {}

const MonthTables* SharedTables::Month(const Input& input, const RoomInputs& room) {
    // The air follows from the month, the site's altitude, the indoor temperature or rise and
    // the hours; the sky from the declination, the pollution and the site's altitude.
    const TRoomData& r = input.Room;
    const auto hours = static_cast<std::uint64_t>(FirstHour(room)) << 32 |
                       static_cast<std::uint32_t>(LastHour(room));
    return months_.Find({static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.Month)),
                         KeyBits(r.Altitude), KeyBits(r.IndoorRise), KeyBits(r.IndoorTemp), hours,
                         KeyBits(room.sunDeclination), KeyBits(room.pollution), 0},
                        [&] { return MonthTablesOf(input, room); });
}

const TLaggedDay* SharedTables::LaggedDay(const Input& input, const RoomInputs& room,
                                          const AirTables& air) {
    // Everything LaggedDayOf reads is in the day's own key.
    const TLaggedDayKey key = LaggedDayKeyOf(input, room, air);
    const auto hours = static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.FirstHour)) << 32 |
                       static_cast<std::uint32_t>(key.LastHour);
    return laggedDays_.Find({KeyBits(key.TimeLag), KeyBits(key.Declination),
                             KeyBits(key.SiteAltitude), KeyBits(key.Pollution), KeyBits(key.TeMax),
                             static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.Month)),
                             hours, 0},
                            [&] { return LaggedDayOf(input, room, air); });
}

} // namespace dvor
