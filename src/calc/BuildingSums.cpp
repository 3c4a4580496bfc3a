/*
 * Gathers the building's monthly and yearly peak loads from rooms added one at a time or as
 * partial sums. AddRoom folds a room into the month table, the sums over rooms and the leader
 * lists; Add merges another object's tables into the same places. Both leave rooms below 0 W
 * undecided, grouped by hour bits, because the building's operating hours are known only after the
 * last room. Load settles them in local values, so it can be called between additions. The map of
 * named rooms follows the leader lists: Offer changes the lists, and ForgetUnnamed later trims the
 * map to match.
 */
#include "calc/BuildingSums.h"

#include <algorithm>

namespace dvor {

namespace {

// Largest load first; on a tie the room earlier in the project.
bool Before(const HourLeader& a, const HourLeader& b) {
    // The index makes the order total for distinct rooms, so merged lists do not depend on which
    // part came first.
    return a.load > b.load || (a.load == b.load && a.index < b.index);
}

void FindMonthPeak(BuildingMonth& b) {
    bool found = false;
    for (std::size_t h = 1; h <= 24; ++h) {
        if (!b.operating[h]) continue;
        // The flag, not a start value of 0, lets a month of negative loads have a peak: -30 and
        // -10 W give -10 W. The strict comparison keeps the earliest hour on a tie.
        if (!found || b.load[h] > b.peakLoad) {
            b.peakLoad = b.load[h];
            b.peakHour = static_cast<int>(h);
            found = true;
        }
    }
}

// The clock hours marked, as bits: hour h is bit h - 1.
std::uint32_t HourBits(const std::array<bool, 25>& hours) {
    // Hours 8 to 10 set bits 7 to 9: 128 + 256 + 512 = 896. Equal sets of hours give equal
    // numbers, so the result can serve as a map key.
    std::uint32_t bits = 0;
    for (std::size_t h = 1; h <= 24; ++h)
        if (hours[h]) bits |= std::uint32_t{1} << (h - 1);
    return bits;
}

} // namespace

BuildingSums::BuildingSums(std::size_t rooms, ExactSum roomDesignLoads, ExactSum roomMaxima,
                           NegativeRooms negativeRooms, std::array<BuildingSumMonth, 13> months,
                           std::map<std::pair<std::size_t, int>, LeaderRoom> named)
    : rooms_(rooms), roomDesignLoads_(std::move(roomDesignLoads)),
      roomMaxima_(std::move(roomMaxima)), negativeRooms_(std::move(negativeRooms)),
      months_(std::move(months)), named_(std::move(named)) {}

void BuildingSums::Offer(BuildingSumMonth& m, std::size_t hour, HourLeader leader) {
    std::vector<HourLeader>& list = m.leaders[hour];
    if (list.size() == kRoomsNamedAtPeak && !Before(leader, list.back())) return;
    // The list must stay sorted for this search. With loads 500, 400 and 300, a later room's 400
    // goes in behind the earlier 400 and the 300 drops out.
    list.insert(std::upper_bound(list.begin(), list.end(), leader, Before), leader);
    if (list.size() > kRoomsNamedAtPeak) list.pop_back();
}

void BuildingSums::AddRoom(std::size_t index, const std::string& name,
                           std::span<const RoomMonth> months) {
    // A room without months still counts as a room but adds to no sum.
    ++rooms_;
    if (months.empty()) return;
    roomDesignLoads_.Add(months[GoverningMonth(months)].designValue);
    // The room's largest maximum: of its months at least 0, or else of all (all below 0).
    bool anyAtLeastZero = false;
    double largestAtLeastZero = 0.0;
    double largestBelowZero = 0.0;
    NegativeRoomKey key;
    for (const RoomMonth& m : months) {
        if (m.month < 1 || m.month > 12) continue;
        BuildingSumMonth& b = months_[static_cast<std::size_t>(m.month)];
        b.used = true;
        // The largest load at the room's own hours, W.
        const double own = RoomMaximumOnTheBuildingsHours(m, m.operating);
        const std::uint32_t hours = HourBits(m.operating);
        if (own >= 0.0) {
            b.roomMaxima.Add(own);
            if (!anyAtLeastZero || own > largestAtLeastZero) largestAtLeastZero = own;
            anyAtLeastZero = true;
        } else {
            b.negativeMaxima[hours].Add(own);
            // The key is still empty at the first valid month, which must be taken even though it
            // is below the starting 0. It is therefore extended only after this test.
            if (key.empty() || own > largestBelowZero) largestBelowZero = own;
        }
        key.emplace_back(m.month, hours);
        b.roomDesignValues.Add(m.designValue);
        bool named = false;
        for (std::size_t h = 1; h <= 24; ++h) {
            if (!m.operating[h]) continue;
            b.load[h].Add(m.loadAtClock[h]);
            b.operating[h] = true;
            const std::vector<HourLeader>& list = b.leaders[h];
            // The same test as in Offer, made here to learn whether the room enters a list and its
            // name and month must be stored.
            if (list.size() < kRoomsNamedAtPeak || Before({index, m.loadAtClock[h]}, list.back())) {
                Offer(b, h, {index, m.loadAtClock[h]});
                named = true;
            }
        }
        if (named) named_.try_emplace({index, m.month}, LeaderRoom{name, m});
    }
    if (anyAtLeastZero)
        roomMaxima_.Add(largestAtLeastZero);
    else if (!key.empty())
        negativeRooms_[key].Add(largestBelowZero);
    // Rooms pushed out of every list are forgotten from time to time.
    if (named_.size() > 4 * 12 * 24 * kRoomsNamedAtPeak) ForgetUnnamed();
}

// At most 12 * 24 * 3 = 864 entries can survive, while AddRoom calls this above 3456, so at least
// 2593 new entries separate two of its clean-ups. A room leading at several hours is inserted
// once.
void BuildingSums::ForgetUnnamed() {
    std::map<std::pair<std::size_t, int>, LeaderRoom> kept;
    for (std::size_t month = 1; month <= 12; ++month)
        for (const std::vector<HourLeader>& list : months_[month].leaders)
            for (const HourLeader& leader : list) {
                const auto key = std::make_pair(leader.index, static_cast<int>(month));
                if (auto found = named_.find(key); found != named_.end())
                    kept.insert(*found);
            }
    named_ = std::move(kept);
}

void BuildingSums::Add(const BuildingSums& other) {
    rooms_ += other.rooms_;
    roomDesignLoads_.Add(other.roomDesignLoads_);
    roomMaxima_.Add(other.roomMaxima_);
    for (const auto& [key, sum] : other.negativeRooms_)
        negativeRooms_[key].Add(sum);
    for (std::size_t month = 1; month <= 12; ++month) {
        BuildingSumMonth& b = months_[month];
        const BuildingSumMonth& o = other.months_[month];
        if (!o.used) continue;
        b.used = true;
        b.roomMaxima.Add(o.roomMaxima);
        for (const auto& [hours, sum] : o.negativeMaxima)
            b.negativeMaxima[hours].Add(sum);
        b.roomDesignValues.Add(o.roomDesignValues);
        // Each part's short list is enough: a room among the first three overall is also among the
        // first three of its own part.
        for (std::size_t h = 1; h <= 24; ++h) {
            b.load[h].Add(o.load[h]);
            b.operating[h] = b.operating[h] || o.operating[h];
            for (const HourLeader& leader : o.leaders[h])
                Offer(b, h, leader);
        }
    }
    for (const auto& [key, room] : other.named_)
        named_.try_emplace(key, room);
    // Trimming must wait until all lists are merged, since only then is it settled which rooms
    // they still name.
    ForgetUnnamed();
}

BuildingLoad BuildingSums::Load() const {
    BuildingLoad building;
    building.sumOfRoomDesignLoads = roomDesignLoads_.Value();
    std::array<std::uint32_t, 13> buildingHours{};
    for (std::size_t i = 1; i <= 12; ++i) {
        const BuildingSumMonth& s = months_[i];
        if (!s.used) continue;
        BuildingMonth b;
        b.month = static_cast<int>(i);
        for (std::size_t h = 1; h <= 24; ++h) {
            b.load[h] = s.load[h].Value();
            b.operating[h] = s.operating[h];
        }
        buildingHours[i] = HourBits(b.operating);
        // The rooms below 0 count only when they operate at all the building's hours.
        ExactSum maxima = s.roomMaxima;
        // Equality is enough to look for, because the building's hours are the union of its rooms'
        // hours. A room running 8 to 16 with a maximum of -50 W adds nothing if another runs until
        // 18.
        if (auto found = s.negativeMaxima.find(buildingHours[i]); found != s.negativeMaxima.end())
            maxima.Add(found->second);
        b.sumOfRoomMaxima = maxima.Value();
        b.sumOfRoomDesignLoads = s.roomDesignValues.Value();
        FindMonthPeak(b);
        // The first used month is taken even with a negative peak; later ones must exceed it, so a
        // tie keeps the earlier month.
        if (building.months.empty() || b.peakLoad > building.peakLoad) {
            building.peakLoad = b.peakLoad;
            building.peakMonth = b.month;
            building.peakHour = b.peakHour;
        }
        building.months.push_back(b);
    }
    // A room below 0 in every month gives its largest only when it operates at all the
    // building's hours in each of its months; else its largest is 0 W.
    ExactSum maxima = roomMaxima_;
    // This needs the hours of every used month, so it follows the month loop. One month with
    // differing hours leaves the whole group out.
    for (const auto& [key, sum] : negativeRooms_)
        if (std::all_of(key.begin(), key.end(), [&](const std::pair<int, std::uint32_t>& m) {
                return buildingHours[static_cast<std::size_t>(m.first)] == m.second;
            }))
            maxima.Add(sum);
    building.sumOfRoomMaxima = maxima.Value();
    // A peak of 900 W against maxima of 1200 W gives 0.75. When the sum is not positive, the field
    // keeps its default and no division by zero occurs.
    if (building.sumOfRoomMaxima > 0.0)
        building.diversity = building.peakLoad / building.sumOfRoomMaxima;
    return building;
}

} // namespace dvor
