/*
 * Adds the hourly loads and flows of rooms into exact sums per system and month, then turns these
 * sums into rounded loads with their peaks. A room's months are first reduced to a flat list of
 * operating hours, which AddRoom spreads over the sums of its system. Partial results merge by
 * index through Add, so every part must number the systems alike. Rounding happens only when Load
 * or Building reads the sums, which is why neither the order of rooms nor their split into parts
 * changes a result.
 */
#include "calc/SystemSums.h"

#include <algorithm>
#include <unordered_map>

namespace dvor {

namespace {

void AddMonth(SystemSumMonth& to, const SystemSumMonth& from) {
    to.used = true;
    for (std::size_t h = 1; h <= 24; ++h) {
        to.operating[h] = to.operating[h] || from.operating[h];
        to.roomSensible[h].Add(from.roomSensible[h]);
        to.roomLatent[h].Add(from.roomLatent[h]);
        to.outdoorSensible[h].Add(from.outdoorSensible[h]);
        to.outdoorLatent[h].Add(from.outdoorLatent[h]);
        to.outdoorAirFlow[h].Add(from.outdoorAirFlow[h]);
        to.supplyAirFlow[h].Add(from.supplyAirFlow[h]);
    }
}

// Unused months are skipped because AddMonth marks its target as used; merging them would make
// empty months appear in the loads.
void AddSystem(SystemSum& to, const SystemSum& from) {
    to.rooms += from.rooms;
    to.roomPeaks.Add(from.roomPeaks);
    for (std::size_t month = 1; month <= 12; ++month)
        if (from.months[month].used) AddMonth(to.months[month], from.months[month]);
}

// Every hour gets its values, but only operating hours compete for the peak. A peakHour of 0 means
// none found yet, so the first operating hour is taken even when its total is negative.
SystemMonth MonthOf(int month, const SystemSumMonth& s) {
    SystemMonth m;
    m.month = month;
    m.operating = s.operating;
    for (std::size_t h = 1; h <= 24; ++h) {
        SystemHour& hour = m.hours[h];
        hour.roomSensible = s.roomSensible[h].Value();
        hour.roomLatent = s.roomLatent[h].Value();
        hour.outdoorSensible = s.outdoorSensible[h].Value();
        hour.outdoorLatent = s.outdoorLatent[h].Value();
        // The four parts of every room added exactly, rounded once.
        ExactSum total = s.roomSensible[h];
        total.Add(s.roomLatent[h]);
        total.Add(s.outdoorSensible[h]);
        total.Add(s.outdoorLatent[h]);
        hour.total = total.Value();
        hour.outdoorAirFlow = s.outdoorAirFlow[h].Value();
        hour.supplyAirFlow = s.supplyAirFlow[h].Value();
        if (!m.operating[h]) continue;
        // The strict comparison keeps the earliest hour: totals of 500, 700 and 700 W at hours 10,
        // 14 and 16 give hour 14.
        if (m.peakHour == 0 || hour.total > m.peakLoad) {
            m.peakLoad = hour.total;
            m.peakHour = static_cast<int>(h);
        }
    }
    return m;
}

SystemLoad LoadOf(const SystemSum& s, std::string name) {
    SystemLoad load;
    load.name = std::move(name);
    load.rooms = s.rooms;
    for (std::size_t month = 1; month <= 12; ++month) {
        if (!s.months[month].used) continue;
        SystemMonth m = MonthOf(static_cast<int>(month), s.months[month]);
        // A month in which no room operates is still listed but cannot set the peak. On equal
        // peaks the earlier month stays.
        if (m.peakHour != 0 && (load.peakHour == 0 || m.peakLoad > load.peakLoad)) {
            load.peakLoad = m.peakLoad;
            load.peakMonth = m.month;
            load.peakHour = m.peakHour;
        }
        load.months.push_back(m);
    }
    load.sumOfRoomPeaks = s.roomPeaks.Value();
    // A system peak of 8000 W against room peaks adding up to 10000 W gives 0.8. The guard keeps
    // the default 0 instead of dividing by zero.
    if (load.sumOfRoomPeaks > 0.0) load.diversity = load.peakLoad / load.sumOfRoomPeaks;
    return load;
}

} // namespace

// The first system to name a room gets it, since try_emplace leaves an existing entry alone;
// likewise the first system with AllRooms is the one that counts.
std::vector<std::size_t> SystemOfRooms(const Project& project) {
    const std::size_t none = project.Systems.size();
    std::unordered_map<std::string, std::size_t> named;
    std::size_t all = none;
    for (std::size_t s = 0; s < project.Systems.size(); ++s) {
        if (project.Systems[s].AllRooms && all == none) all = s;
        for (const std::string& room : project.Systems[s].Rooms)
            named.try_emplace(room, s);
    }
    // Each room starts in the catch-all system, or at Systems.size() without one, and a system
    // that names it then overrides this. That last index matches the extra name SystemNames
    // appends.
    std::vector<std::size_t> of(project.Rooms.size(), all);
    for (std::size_t r = 0; r < project.Rooms.size(); ++r)
        if (auto found = named.find(project.Rooms[r].Room.RoomName); found != named.end())
            of[r] = found->second;
    return of;
}

std::vector<std::string> SystemNames(const Project& project) {
    std::vector<std::string> names;
    for (const AirSystem& s : project.Systems)
        names.push_back(s.Name);
    names.emplace_back(kRoomsInNoSystem);
    return names;
}

RoomSystemTerms::RoomSystemTerms(std::size_t months) : months_(months) {}

// A month outside 1 to 12 is dropped, as it would index past used_ and the sums. A valid month
// without operating hours still counts as used.
void RoomSystemTerms::AddMonth(const RoomAirMonth& m) {
    if (m.month < 1 || m.month > 12) return;
    used_[static_cast<std::size_t>(m.month)] = true;
    // A room operates at much the same hours in each month: as many for each month to come.
    if (hours_.empty())
        hours_.reserve(
            std::max<std::size_t>(months_, 1) *
            static_cast<std::size_t>(std::count(m.operating.begin(), m.operating.end(), true)));
    for (std::size_t h = 1; h <= 24; ++h) {
        if (!m.operating[h]) continue;
        const AirHour& a = m.hours[h];
        hours_.push_back({static_cast<std::uint8_t>(m.month), static_cast<std::uint8_t>(h),
                          a.roomSensible, a.roomLatent, a.outdoorAir.sensible, a.outdoorAir.latent,
                          a.outdoorAirFlow, m.supplyAirFlow});
    }
    // anyPeak_ lets the first peak count even when it is negative, which a comparison with the
    // initial 0 would reject.
    if (m.totalHour != 0 && (!anyPeak_ || m.totalPeak > peak_)) {
        peak_ = m.totalPeak;
        anyPeak_ = true;
    }
}

void SystemSums::AddRoom(std::size_t system, std::span<const RoomAirMonth> months) {
    RoomSystemTerms room(months.size());
    for (const RoomAirMonth& m : months)
        room.AddMonth(m);
    AddRoom(system, room);
}

// An index beyond the systems is ignored. The room is counted even when it brings no hours, and
// its peak is added once, whatever hour it fell on, so sumOfRoomPeaks can exceed the load at any
// one hour.
void SystemSums::AddRoom(std::size_t system, const RoomSystemTerms& room) {
    if (system >= systems_.size()) return;
    SystemSum& s = systems_[system];
    ++s.rooms;
    for (std::size_t month = 1; month <= 12; ++month)
        if (room.used_[month]) s.months[month].used = true;
    for (const RoomSystemTerms::Hour& t : room.hours_) {
        SystemSumMonth& b = s.months[t.month];
        b.operating[t.hour] = true;
        b.roomSensible[t.hour].Add(t.roomSensible);
        b.roomLatent[t.hour].Add(t.roomLatent);
        b.outdoorSensible[t.hour].Add(t.outdoorSensible);
        b.outdoorLatent[t.hour].Add(t.outdoorLatent);
        b.outdoorAirFlow[t.hour].Add(t.outdoorAirFlow);
        b.supplyAirFlow[t.hour].Add(t.supplyAirFlow);
    }
    if (room.anyPeak_) s.roomPeaks.Add(room.peak_);
}

void SystemSums::Add(const SystemSums& other) {
    // A default-constructed object grows here to the other's size, so it can serve as the start of
    // a merge.
    if (systems_.size() < other.systems_.size()) systems_.resize(other.systems_.size());
    for (std::size_t i = 0; i < other.systems_.size(); ++i)
        AddSystem(systems_[i], other.systems_[i]);
}

std::vector<SystemLoad> SystemSums::Load(const std::vector<std::string>& names) const {
    std::vector<SystemLoad> loads;
    for (std::size_t i = 0; i < systems_.size(); ++i)
        loads.push_back(LoadOf(systems_[i], i < names.size() ? names[i] : std::string()));
    return loads;
}

// Adds hour by hour before looking for a peak, so the building's peak is one that its systems
// reach together, not the sum of their separate peaks.
SystemLoad SystemSums::Building() const {
    SystemSum all;
    for (const SystemSum& s : systems_)
        AddSystem(all, s);
    return LoadOf(all, "budova");
}

} // namespace dvor
