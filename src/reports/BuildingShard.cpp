/*
 * Writes the sums of a range of a project's rooms as the JSON member "shard" and reads that member
 * back with checks. On the way out, the Append functions walk the shard in a fixed order and add
 * to one shared output string. On the way in, the functions ending in At take a JSON value and
 * either give the typed value or throw Bad, which ParseShardJson turns into a message, so a caller
 * gets a whole shard or a reason. Sums travel as lists of partials, not as rounded numbers. Both
 * directions spell out the same keys and list lengths, so a change on one side needs its
 * counterpart on the other.
 */
#include "reports/BuildingShard.h"

#include "files/FaultMessages.h"
#include "files/ProjectSystems.h"
#include "model/FieldCheck.h"
#include "reports/JsonWriter.h"
#include "text/QuotedName.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <unordered_set>

namespace dvor {

namespace {

// ShardAt compares both for equality: a shard with another version is refused, not converted.
constexpr const char* kShardFormat = "dvor35-building-shard";
constexpr int kShardVersion = 3;

void Numbers(JsonWriter& w, std::span<const double> values) {
    w.Begin('[');
    for (const double v : values)
        w.Number(v);
    w.End(']');
}

// Writes the partials rather than the rounded Value(), because SumAt rebuilds the sum from them
// and rounding here would lose the exactness.
void Partials(JsonWriter& w, const char* key, const ExactSum& sum) {
    w.Key(key);
    Numbers(w, sum.Partials());
}

// Slot 0 of the array is unused so that hour h sits at index h; the JSON list has 24 elements,
// hour h at position h - 1. The values go straight to out between the writer's brackets, so w must
// write to that same string.
void Flags(std::string& out, JsonWriter& w, const char* key, const std::array<bool, 25>& flags) {
    w.Key(key).Begin('[');
    for (std::size_t h = 1; h <= 24; ++h)
        out += h > 1 ? (flags[h] ? ",true" : ",false") : (flags[h] ? "true" : "false");
    w.End(']');
}

// Bit h - 1 stands for hour h: bits 5 (binary 101) gives hours 1 and 3.
std::array<bool, 25> HourFlags(std::uint32_t bits) {
    std::array<bool, 25> flags{};
    for (std::size_t h = 1; h <= 24; ++h)
        flags[h] = (bits >> (h - 1)) & 1u;
    return flags;
}

// The inverse of HourFlags; slot 0 is ignored. Hours 8 and 9 set bits 7 and 8, which makes 128 +
// 256 = 384.
std::uint32_t HourBitsOf(const std::array<bool, 25>& flags) {
    std::uint32_t bits = 0;
    for (std::size_t h = 1; h <= 24; ++h)
        if (flags[h]) bits |= std::uint32_t{1} << (h - 1);
    return bits;
}

// Each group is keyed by its months with the operating hours as bits; the bits are spelled out as
// 24 booleans, which NegativeRoomsAt packs again.
void AppendNegativeRooms(std::string& out, JsonWriter& w, const NegativeRooms& rooms) {
    w.Key("negative_rooms").Begin('[');
    for (const auto& [key, sum] : rooms) {
        JsonWriter item(out);
        // The writer is new for each group and knows nothing of the earlier ones, so the comma is
        // set by hand: a last character '[' means the list has just been opened.
        if (out.back() != '[') out += ',';
        item.Begin('{');
        item.Key("months").Begin('[');
        for (const auto& [month, hours] : key) {
            JsonWriter m(out);
            if (out.back() != '[') out += ',';
            m.Begin('{');
            m.Key("month").Integer(month);
            Flags(out, m, "operating", HourFlags(hours));
            m.End('}');
        }
        item.End(']');
        Partials(item, "sum", sum);
        item.End('}');
    }
    w.End(']');
}

// Writes one month in the form MonthAt reads. The lists "hours" and "leaders" have 24 entries, and
// the position in them alone tells the hour.
void AppendMonth(std::string& out, JsonWriter& w, int month, const BuildingSumMonth& m) {
    w.Begin('{');
    w.Key("month").Integer(month);
    w.Key("hours").Begin('[');
    for (std::size_t h = 1; h <= 24; ++h) {
        JsonWriter item(out);
        if (h > 1) out += ',';
        Numbers(item, m.load[h].Partials());
    }
    w.End(']');
    Flags(out, w, "operating", m.operating);
    Partials(w, "sum_of_room_maxima", m.roomMaxima);
    w.Key("negative_maxima").Begin('[');
    for (const auto& [hours, sum] : m.negativeMaxima) {
        JsonWriter item(out);
        if (out.back() != '[') out += ',';
        item.Begin('{');
        Flags(out, item, "operating", HourFlags(hours));
        Partials(item, "sum", sum);
        item.End('}');
    }
    w.End(']');
    Partials(w, "sum_of_room_design_values", m.roomDesignValues);
    w.Key("leaders").Begin('[');
    // One inner list for each hour, holding pairs of room index and load. The index counts from 0
    // in the project, unlike the shard's "rooms", which count from 1.
    for (std::size_t h = 1; h <= 24; ++h) {
        if (h > 1) out += ',';
        out += '[';
        for (std::size_t i = 0; i < m.leaders[h].size(); ++i) {
            JsonWriter pair(out);
            if (i > 0) out += ',';
            pair.Begin('[');
            pair.Integer(static_cast<long long>(m.leaders[h][i].index));
            pair.Number(m.leaders[h][i].load);
            pair.End(']');
        }
        out += ']';
    }
    w.End(']');
    w.End('}');
}

// The index comes as its own argument because it is part of the key in the map of leaders, not a
// member of the room.
void AppendNamedRoom(std::string& out, JsonWriter& w, std::size_t index, const LeaderRoom& room) {
    const RoomMonth& m = room.month;
    std::array<double, 24> loads{};
    std::array<bool, 25> operating{};
    for (std::size_t h = 1; h <= 24; ++h) {
        // The loads move down by one, hour 1 to loads[0], since they are written as a plain run of
        // 24 numbers; the flags keep the hour as index because Flags expects that.
        loads[h - 1] = m.loadAtClock[h];
        operating[h] = m.operating[h];
    }
    w.Begin('{');
    w.Key("index").Integer(static_cast<long long>(index));
    w.Key("name").String(room.name);
    w.Key("month").Integer(m.month);
    w.Key("max_load").Number(m.maxLoad);
    w.Key("max_hour").Integer(m.maxHour);
    w.Key("accumulation").Bool(m.accumulation);
    w.Key("design_value").Number(m.designValue);
    w.Key("design_hour").Integer(m.designHour);
    w.Key("Qcelk").Numbers(loads.data(), loads.size());
    Flags(out, w, "operating", operating);
    w.End('}');
}

using Json = nlohmann::json;

// Reading: a malformed shard throws its reason, caught once below.
struct Bad {
    // The reason in words, which ParseShardJson returns as it stands.
    std::string what;
};

// Names the missing key in the reason. A member that is present but null is returned like another
// value, which "months" relies on. The reference points into the parsed document and must not
// outlive it.
const Json& At(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw Bad{std::string("no ") + key};
    return object.at(key);
}

// Whole numbers pass too and are converted to double.
double NumberAt(const Json& value) {
    if (!value.is_number()) throw Bad{"a number expected"};
    const double n = value.get<double>();
    if (!std::isfinite(n)) throw Bad{"a number out of range"};
    return n;
}

// Both limits are allowed values: for 1 to 12, month 12 passes and 13 throws. The type must be an
// integer in the JSON, so 3.0 is refused. Callers narrow the result to int or size_t after this
// check.
long long IntegerAt(const Json& value, long long low, long long high) {
    if (!value.is_number_integer()) throw Bad{"a whole number expected"};
    const long long n = value.get<long long>();
    if (n < low || n > high) throw Bad{"a number out of range"};
    return n;
}

// Rebuilds a sum from what Partials wrote. At most 64 partials are taken, and an empty list passes
// as a sum of none.
ExactSum SumAt(const Json& value) {
    if (!value.is_array() || value.size() > 64) throw Bad{"partial sums expected"};
    std::vector<double> partials;
    for (const Json& p : value)
        partials.push_back(NumberAt(p));
    ExactSum sum(std::move(partials));
    // Partials each finite may still add up beyond the largest number.
    if (!std::isfinite(sum.Value())) throw Bad{"a sum out of range"};
    return sum;
}

// Reads what Flags wrote: position h - 1 goes to slot h, and slot 0 stays false.
std::array<bool, 25> FlagsAt(const Json& value) {
    if (!value.is_array() || value.size() != 24) throw Bad{"24 hours expected"};
    std::array<bool, 25> flags{};
    for (std::size_t h = 1; h <= 24; ++h) {
        if (!value[h - 1].is_boolean()) throw Bad{"true or false expected"};
        flags[h] = value[h - 1].get<bool>();
    }
    return flags;
}

// A text as the field takes it: its length, the code page of the files, no control character.
std::string TextAt(const Json& value, FieldId field, const char* key) {
    if (!value.is_string()) throw Bad{std::string(key) + ": a text expected"};
    std::string text = value.get<std::string>();
    // The key serves just to say in the reason which text is at fault; the field decides what is
    // allowed.
    if (const std::optional<Fault> fault = TextFault(field, text))
        throw Bad{std::string(key) + ": " + FaultWhat(*fault)};
    return text;
}

// Reads one month as AppendMonth writes it. The month's number is left to the caller, which also
// runs the checks that compare months with other parts; projectRooms must be at least 1, as it
// bounds the leaders' indexes.
BuildingSumMonth MonthAt(const Json& m, std::size_t projectRooms) {
    BuildingSumMonth month;
    // Marks the month as present. Slots that no entry fills stay unused, and the later checks and
    // the writer go by this flag.
    month.used = true;
    const Json& hours = At(m, "hours");
    const Json& leaders = At(m, "leaders");
    if (!hours.is_array() || hours.size() != 24 || !leaders.is_array() || leaders.size() != 24)
        throw Bad{"24 hours expected"};
    month.operating = FlagsAt(At(m, "operating"));
    for (std::size_t h = 1; h <= 24; ++h) {
        month.load[h] = SumAt(hours[h - 1]);
        const Json& list = leaders[h - 1];
        // An hour may have fewer leaders than the limit, or none.
        if (!list.is_array() || list.size() > kRoomsNamedAtPeak) throw Bad{"too many leaders"};
        for (const Json& pair : list) {
            if (!pair.is_array() || pair.size() != 2) throw Bad{"a room and its load expected"};
            // The index may be 0 to projectRooms - 1 here: with 40 rooms, 39 passes and 40 throws.
            // Whether the room belongs to this shard is checked in ShardAt.
            month.leaders[h].push_back(
                {static_cast<std::size_t>(
                     IntegerAt(pair[0], 0, static_cast<long long>(projectRooms) - 1)),
                 NumberAt(pair[1])});
        }
    }
    month.roomMaxima = SumAt(At(m, "sum_of_room_maxima"));
    const Json& negative = At(m, "negative_maxima");
    if (!negative.is_array() || negative.size() > 10000) throw Bad{"negative_maxima: a list expected"};
    // Groups are added, not assigned: two entries with the same operating hours end up as one sum
    // instead of the later replacing the earlier.
    for (const Json& group : negative)
        month.negativeMaxima[HourBitsOf(FlagsAt(At(group, "operating")))].Add(
            SumAt(At(group, "sum")));
    month.roomDesignValues = SumAt(At(m, "sum_of_room_design_values"));
    return month;
}

LeaderRoom NamedRoomAt(const Json& r) {
    LeaderRoom room;
    room.name = TextAt(At(r, "name"), FieldId::RoomName, "named_rooms: name");
    RoomMonth& m = room.month;
    m.month = static_cast<int>(IntegerAt(At(r, "month"), 1, 12));
    m.maxLoad = NumberAt(At(r, "max_load"));
    // The hour may lie outside 1 to 24, negative values included; the limits keep the cast to int
    // within range.
    m.maxHour = static_cast<int>(IntegerAt(At(r, "max_hour"), -1000, 1000));
    // The type is tested first so that the reason says what was expected; a failing get would end
    // in the general message of ParseShardJson.
    if (!At(r, "accumulation").is_boolean()) throw Bad{"true or false expected"};
    m.accumulation = At(r, "accumulation").get<bool>();
    m.designValue = NumberAt(At(r, "design_value"));
    m.designHour = static_cast<int>(IntegerAt(At(r, "design_hour"), -1000, 1000));
    const Json& loads = At(r, "Qcelk");
    if (!loads.is_array() || loads.size() != 24) throw Bad{"24 hours expected"};
    for (std::size_t h = 1; h <= 24; ++h)
        m.loadAtClock[h] = NumberAt(loads[h - 1]);
    m.operating = FlagsAt(At(r, "operating"));
    return room;
}

// Reads the groups AppendNegativeRooms wrote and rebuilds the map's keys from their months and
// hours.
NegativeRooms NegativeRoomsAt(const Json& value) {
    if (!value.is_array()) throw Bad{"negative_rooms: a list expected"};
    NegativeRooms rooms;
    for (const Json& group : value) {
        const Json& months = At(group, "months");
        if (!months.is_array() || months.empty() || months.size() > 12)
            throw Bad{"negative_rooms: months expected"};
        NegativeRoomKey key;
        for (const Json& m : months) {
            const int month = static_cast<int>(IntegerAt(At(m, "month"), 1, 12));
            // Strictly ascending months give one set of months a single key and exclude a repeat:
            // 6, 7 passes, while 7, 6 and 6, 6 are refused.
            if (!key.empty() && month <= key.back().first)
                throw Bad{"negative_rooms: months in ascending order expected"};
            key.emplace_back(month, HourBitsOf(FlagsAt(At(m, "operating"))));
        }
        // Groups with an equal key are merged into one sum.
        rooms[key].Add(SumAt(At(group, "sum")));
    }
    return rooms;
}

// No hour's sum can exceed what the rooms give at most: a room adds its load at the hours it
// operates, never more than its maximum over them. The rooms at least 0 are summed in
// sum_of_room_maxima; those below 0 by their hours, and they add only at those hours. Exact
// sums compared after rounding, which keeps their order.
void CheckHoursWithinMaxima(const BuildingSumMonth& m, std::size_t month) {
    for (std::size_t h = 1; h <= 24; ++h) {
        // A fresh copy for each hour, since the groups below 0 that count differ from hour to
        // hour.
        ExactSum most = m.roomMaxima;
        // With roomMaxima 5000 and one group of -200 operating at hours 8 to 16, the limit is 4800
        // at hour 10 and 5000 at hour 20. A load equal to the limit passes.
        for (const auto& [hours, sum] : m.negativeMaxima)
            if ((hours >> (h - 1)) & 1u) most.Add(sum);
        if (m.load[h].Value() > most.Value())
            throw Bad{"by_month: month " + std::to_string(month) + ", hour " + std::to_string(h) +
                      ": the sum is above the sum of the rooms' maxima"};
    }
}

// The systems' sums of a month: each quantity's partials at the 24 hours, and the hours.
void AppendSystemMonth(std::string& out, JsonWriter& w, int month, const SystemSumMonth& m) {
    w.Begin('{');
    w.Key("month").Integer(month);
    Flags(out, w, "operating", m.operating);
    // The quantities below share one shape, 24 lists of partials in the order of the hours, which
    // HourSumsAt reads back.
    const auto hours = [&](const char* key, const std::array<ExactSum, 25>& sums) {
        w.Key(key).Begin('[');
        for (std::size_t h = 1; h <= 24; ++h) {
            JsonWriter item(out);
            if (h > 1) out += ',';
            Numbers(item, sums[h].Partials());
        }
        w.End(']');
    };
    hours("room_sensible", m.roomSensible);
    hours("room_latent", m.roomLatent);
    hours("outdoor_air_sensible", m.outdoorSensible);
    hours("outdoor_air_latent", m.outdoorLatent);
    hours("outdoor_air_flow", m.outdoorAirFlow);
    hours("supply_air_flow", m.supplyAirFlow);
    w.End('}');
}

// The sums, names and rooms are parallel lists: index i means the same system in all three.
void AppendSystemsShard(std::string& out, JsonWriter& w, const SystemsShard& s) {
    w.Key("systems").Begin('{');
    w.Key("outdoor_moisture").Number(s.parameters.OutdoorMoisture);
    w.Key("supply_temp_difference").Number(s.parameters.SupplyTempDifference);
    w.Key("list").Begin('[');
    for (std::size_t i = 0; i < s.sums.Systems().size(); ++i) {
        const SystemSum& sum = s.sums.Systems()[i];
        // Here the writer is told whether a value precedes it, so no comma is added by hand.
        JsonWriter item(out, i == 0 ? JsonPlace::First : JsonPlace::AfterValue);
        item.Begin('{');
        // Should the names be fewer than the sums, the system is written with an empty name; the
        // rooms below are guarded the same way, leaving an empty list.
        item.Key("name").String(i < s.names.size() ? s.names[i] : std::string());
        item.Key("rooms").Begin('[');
        if (i < s.rooms.size())
            for (const std::string& r : s.rooms[i])
                item.String(r);
        item.End(']');
        Partials(item, "sum_of_room_peaks", sum.roomPeaks);
        item.Key("by_month").Begin('[');
        for (std::size_t month = 1; month <= 12; ++month) {
            // Unused months are left out, so the list may be shorter than 12 or empty, and the
            // month's number has to be written with each entry.
            if (!sum.months[month].used) continue;
            if (out.back() != '[') out += ',';
            JsonWriter m(out);
            AppendSystemMonth(out, m, static_cast<int>(month), sum.months[month]);
        }
        item.End(']');
        item.End('}');
    }
    w.End(']');
    w.End('}');
}

// Hour h comes from position h - 1; slot 0 keeps its default sum.
std::array<ExactSum, 25> HourSumsAt(const Json& value) {
    if (!value.is_array() || value.size() != 24) throw Bad{"24 hours expected"};
    std::array<ExactSum, 25> sums{};
    for (std::size_t h = 1; h <= 24; ++h)
        sums[h] = SumAt(value[h - 1]);
    return sums;
}

// A number as the field takes it: finite and within the field's range.
double FieldNumberAt(const Json& value, FieldId field, const char* key) {
    // Type and finiteness come first, so the field's range is tested on a real number.
    const double n = NumberAt(value);
    if (const std::optional<Fault> fault = NumberFault(field, n))
        throw Bad{std::string(key) + ": " + FaultWhat(*fault)};
    return n;
}

// The systems' part, checked as the building's is: texts as the fields take them, the air's
// numbers in their fields' ranges, finite sums, each month once, and the systems' months
// those of the shard's building (every month of the sweep for a system with rooms, none for
// a system without).
SystemsShard SystemsShardAt(const Json& s, std::size_t roomCount,
                            const std::array<BuildingSumMonth, 13>& building, bool swept) {
    SystemsShard shard;
    shard.parameters.OutdoorMoisture = FieldNumberAt(
        At(s, "outdoor_moisture"), FieldId::OutdoorMoisture, "systems: outdoor_moisture");
    shard.parameters.SupplyTempDifference =
        FieldNumberAt(At(s, "supply_temp_difference"), FieldId::SupplyTempDifference,
                      "systems: supply_temp_difference");
    const Json& list = At(s, "list");
    if (!list.is_array() || list.empty() || list.size() > 100000)
        throw Bad{"systems: a list expected"};
    std::vector<SystemSum> sums;
    // Counts the rooms over all systems, to be compared with the shard's count after the loop.
    std::size_t rooms = 0;
    for (const Json& item : list) {
        const Json& name = At(item, "name");
        if (!name.is_string()) throw Bad{"systems: name: a text expected"};
        if (const std::optional<Fault> fault =
                TextFault(name.get<std::string>(), kMaxSystemNameChars))
            throw Bad{"systems: name: " + FaultWhat(*fault)};
        // Stored before the months are read, because their messages take the system's name from
        // names.back().
        shard.names.push_back(name.get<std::string>());
        const Json& names = At(item, "rooms");
        if (!names.is_array()) throw Bad{"systems: rooms expected"};
        // The reference holds for this pass of the loop; the next emplace_back may move the lists.
        std::vector<std::string>& of = shard.rooms.emplace_back();
        for (const Json& r : names)
            of.push_back(TextAt(r, FieldId::RoomName, "systems: rooms"));
        SystemSum sum;
        // The count is taken from the names read, not from a number in the JSON.
        sum.rooms = of.size();
        rooms += of.size();
        sum.roomPeaks = SumAt(At(item, "sum_of_room_peaks"));
        const Json& byMonth = At(item, "by_month");
        if (!byMonth.is_array()) throw Bad{"by_month: a list expected"};
        for (const Json& m : byMonth) {
            const auto number = static_cast<std::size_t>(IntegerAt(At(m, "month"), 1, 12));
            SystemSumMonth& month = sum.months[number];
            const std::string what = "systems: " + QuotedName(shard.names.back()) + ": month " +
                                     std::to_string(number);
            // Tested before the slot is filled, so a repeated month is refused instead of
            // overwriting the first.
            if (month.used) throw Bad{what + " twice"};
            // A system without rooms may have no months, and a system with rooms may have just
            // those the building's by_month has.
            if (!building[number].used || of.empty())
                throw Bad{what + " is not a month of the shard's rooms"};
            month.used = true;
            month.operating = FlagsAt(At(m, "operating"));
            month.roomSensible = HourSumsAt(At(m, "room_sensible"));
            month.roomLatent = HourSumsAt(At(m, "room_latent"));
            month.outdoorSensible = HourSumsAt(At(m, "outdoor_air_sensible"));
            month.outdoorLatent = HourSumsAt(At(m, "outdoor_air_latent"));
            month.outdoorAirFlow = HourSumsAt(At(m, "outdoor_air_flow"));
            month.supplyAirFlow = HourSumsAt(At(m, "supply_air_flow"));
        }
        sums.push_back(std::move(sum));
    }
    // For a shard of 40 rooms, systems with 25, 15 and 0 rooms pass; 25 and 14 do not.
    if (rooms != roomCount) throw Bad{"systems: the rooms do not match the shard's"};
    // The systems share out the shard's rooms, so their months are the building's: each
    // month of it in some system; with a sweep, in every system that has rooms.
    for (std::size_t month = 1; month <= 12; ++month) {
        if (!building[month].used) continue;
        // Say the building has months 7 and 8, and system A has just 7 while B has just 8. Without
        // a sweep that passes, since each month is in some system; with a sweep of 7 and 8, A is
        // refused for lacking 8.
        bool any = false;
        for (std::size_t i = 0; i < sums.size(); ++i) {
            const bool used = sums[i].months[month].used;
            any = any || used;
            if (swept && sums[i].rooms > 0 && !used)
                throw Bad{"systems: " + QuotedName(shard.names[i]) + ": month " +
                          std::to_string(month) + " of the sweep is missing"};
        }
        if (!any)
            throw Bad{"systems: month " + std::to_string(month) + " of the rooms is missing"};
    }
    // Moved last, as the checks above still read the sums.
    shard.sums = SystemSums(std::move(sums));
    return shard;
}

// Reads and cross-checks the whole shard. The order matters: project_rooms bounds the later
// indexes, by_month and named_rooms must both be read before the leaders are checked, and the
// systems are compared with the finished building sums.
BuildingShard ShardAt(const Json& s) {
    // Format and version are tested first, so another kind of document is refused for what it is
    // and not for some missing key.
    if (At(s, "format") != kShardFormat) throw Bad{"not a shard of a building"};
    if (At(s, "version") != kShardVersion) throw Bad{"a version this program does not read"};
    BuildingShard shard;
    shard.projectRooms =
        static_cast<std::size_t>(IntegerAt(At(s, "project_rooms"), 1, 100'000'000));
    const Json& range = At(s, "rooms");
    if (!range.is_array() || range.size() != 2) throw Bad{"rooms: first and last expected"};
    const auto n = static_cast<long long>(shard.projectRooms);
    // First and last are both included and count from 1; equal numbers make a shard of one room.
    shard.first = static_cast<std::size_t>(IntegerAt(range[0], 1, n));
    shard.last = static_cast<std::size_t>(IntegerAt(range[1], 1, n));
    if (shard.last < shard.first) throw Bad{"rooms: the last before the first"};
    // Null means no sweep and leaves the optional empty. The key itself is required, and an empty
    // list is refused, so the two cases stay distinct.
    if (const Json& months = At(s, "months"); !months.is_null()) {
        if (!months.is_array()) throw Bad{"months: a list expected"};
        shard.months.emplace();
        for (const Json& m : months)
            shard.months->push_back(static_cast<int>(IntegerAt(m, 1, 12)));
        if (shard.months->empty()) throw Bad{"months: none"};
        // The set drops repeats: 6, 7, 6 leaves 2 of 3 months and is refused.
        if (std::set<int>(shard.months->begin(), shard.months->end()).size() !=
            shard.months->size())
            throw Bad{"months: a month twice"};
    }
    const Json& job = At(s, "job");
    shard.job.JobName = TextAt(At(job, "JobName"), FieldId::JobName, "job: JobName");
    shard.job.JobNumber = TextAt(At(job, "JobNumber"), FieldId::JobNumber, "job: JobNumber");
    const Json& fingerprint = At(s, "fingerprint");
    // Anything but a text leaves the fingerprint empty, and the length test below then refuses it
    // with the same message.
    if (fingerprint.is_string()) shard.fingerprint = fingerprint.get<std::string>();
    // Just the digits 0-9 and lower-case a-f pass, so one fingerprint has one spelling and can be
    // compared as text.
    if (shard.fingerprint.size() != 32 ||
        !std::all_of(shard.fingerprint.begin(), shard.fingerprint.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
        throw Bad{"fingerprint: 32 hexadecimal digits expected"};
    shard.pageLength = static_cast<std::int32_t>(IntegerAt(At(s, "page_length"), 1, 100000));

    std::array<BuildingSumMonth, 13> months{};
    const Json& byMonth = At(s, "by_month");
    if (!byMonth.is_array()) throw Bad{"by_month: a list expected"};
    for (const Json& m : byMonth) {
        const auto month = static_cast<std::size_t>(IntegerAt(At(m, "month"), 1, 12));
        // Without this test a second entry for the month would replace the first.
        if (months[month].used) throw Bad{"by_month: month " + std::to_string(month) + " twice"};
        months[month] = MonthAt(m, shard.projectRooms);
        // Runs after the whole month is read, since it compares the hours with maxima that come
        // later in the JSON.
        CheckHoursWithinMaxima(months[month], month);
    }
    // Every room of a sweep has each of its months: each is in the shard.
    if (shard.months)
        for (std::size_t month = 1; month <= 12; ++month) {
            // The comparison works both ways: with a sweep of 6 and 7, an absent month 7 and a
            // present month 8 are both refused.
            const bool swept = std::find(shard.months->begin(), shard.months->end(),
                                         static_cast<int>(month)) != shard.months->end();
            if (swept != months[month].used)
                throw Bad{"by_month: month " + std::to_string(month) +
                          (swept ? " of the sweep is missing" : " is not in the sweep")};
        }
    std::map<std::pair<std::size_t, int>, LeaderRoom> named;
    const Json& rooms = At(s, "named_rooms");
    if (!rooms.is_array()) throw Bad{"named_rooms: a list expected"};
    for (const Json& r : rooms) {
        const auto index = static_cast<std::size_t>(IntegerAt(At(r, "index"), 0, n - 1));
        LeaderRoom room = NamedRoomAt(r);
        // Copied out before the move: the order in which arguments are evaluated is not fixed, so
        // the room must not be read in the call that moves it.
        const int month = room.month.month;
        // The key is the pair of index and month, so a room may appear once for each month it
        // leads in. If a pair comes again, emplace keeps the first.
        named.emplace(std::make_pair(index, month), std::move(room));
    }
    // Every leader is a named room of that month, one of the shard's own.
    for (std::size_t month = 1; month <= 12; ++month)
        for (const auto& list : months[month].leaders)
            for (const HourLeader& leader : list) {
                // The leader's index counts from 0 and the shard's range from 1, hence the + 1:
                // for rooms 11 to 20 the allowed indexes are 10 to 19.
                if (leader.index + 1 < shard.first || leader.index + 1 > shard.last)
                    throw Bad{"a leading room outside the shard's rooms"};
                if (!named.contains({leader.index, static_cast<int>(month)}))
                    throw Bad{"a leading room without its loads"};
            }
    // Built once the leaders are checked, because months and named are given away here and must
    // not be read afterwards.
    shard.sums = BuildingSums(
        static_cast<std::size_t>(IntegerAt(At(s, "room_count"), 0, n)),
        SumAt(At(s, "sum_of_room_design_loads")), SumAt(At(s, "sum_of_room_maxima")),
        NegativeRoomsAt(At(s, "negative_rooms")), std::move(months),
        std::move(named));
    // Both ends of the range count: rooms 11 to 20 need a room_count of 10.
    if (shard.sums.RoomCount() != shard.last - shard.first + 1)
        throw Bad{"room_count does not match rooms"};
    // The systems' part is optional, and its absence leaves shard.systems empty. It needs the
    // months of the sums built above.
    if (s.contains("systems"))
        shard.systems = SystemsShardAt(s.at("systems"), shard.sums.RoomCount(),
                                       shard.sums.Months(), shard.months.has_value());
    return shard;
}

} // namespace

// Appends to out and leaves what is already there. Nothing is checked here; the rules on the
// content are enforced when ParseShardJson reads it.
void AppendShardJson(std::string& out, const BuildingShard& shard) {
    JsonWriter w(out);
    w.Key("shard").Begin('{');
    w.Key("format").String(kShardFormat);
    w.Key("version").Integer(kShardVersion);
    w.Key("rooms").Begin('[');
    w.Integer(static_cast<long long>(shard.first));
    w.Integer(static_cast<long long>(shard.last));
    w.End(']');
    w.Key("project_rooms").Integer(static_cast<long long>(shard.projectRooms));
    w.Key("months");
    if (shard.months) {
        w.Begin('[');
        for (const int m : *shard.months)
            w.Integer(m);
        w.End(']');
    } else {
        // Null, not an empty list, stands for no sweep, as ShardAt expects.
        w.Null();
    }
    w.Key("job").Begin('{');
    w.Key("JobName").String(shard.job.JobName);
    w.Key("JobNumber").String(shard.job.JobNumber);
    w.End('}');
    w.Key("page_length").Integer(shard.pageLength);
    w.Key("fingerprint").String(shard.fingerprint);
    w.Key("room_count").Integer(static_cast<long long>(shard.sums.RoomCount()));
    Partials(w, "sum_of_room_design_loads", shard.sums.RoomDesignLoads());
    Partials(w, "sum_of_room_maxima", shard.sums.RoomMaxima());
    AppendNegativeRooms(out, w, shard.sums.NegativeRoomMaxima());
    w.Key("by_month").Begin('[');
    for (std::size_t month = 1; month <= 12; ++month) {
        // A month without sums is skipped; on reading, absence from the list is what leaves it
        // unused.
        if (!shard.sums.Months()[month].used) continue;
        if (out.back() != '[') out += ',';
        JsonWriter item(out);
        AppendMonth(out, item, static_cast<int>(month), shard.sums.Months()[month]);
    }
    w.End(']');
    w.Key("named_rooms").Begin('[');
    bool first = true;
    // The map's key gives the room's index; the month is written from the room's own data, and the
    // reader rebuilds the key from both.
    for (const auto& [key, room] : shard.sums.Leaders()) {
        if (!first) out += ',';
        first = false;
        JsonWriter item(out);
        AppendNamedRoom(out, item, key.first, room);
    }
    w.End(']');
    // The key is left out altogether when there is no systems' part, since the reader tests for
    // its presence.
    if (shard.systems) AppendSystemsShard(out, w, *shard.systems);
    w.End('}');
}

std::variant<BuildingShard, std::string> ParseShardJson(std::string_view text) {
    // A key given twice would be read as its last value alone: refused, as the project
    // reader refuses it.
    std::vector<std::unordered_set<std::string>> keys;
    std::string twice;
    // Keeps a stack with one set of keys for each object still open, so a key counts as repeated
    // just within its own object: {"a":{"x":1},"b":{"x":2}} passes, while {"x":1,"x":2} reports x.
    // The first repeat found is the one kept.
    const Json::parser_callback_t noteKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            keys.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            if (!keys.empty()) keys.pop_back();
        } else if (event == Json::parse_event_t::key && !keys.empty() && twice.empty() &&
                   !keys.back().insert(parsed.get<std::string>()).second) {
            twice = parsed.get<std::string>();
        }
        // True tells the parser to keep the value; the callback observes and filters nothing out.
        return true;
    };
    // The false turns off parse exceptions, so malformed text comes back as a discarded value.
    const Json doc = Json::parse(text, noteKeys, false);
    if (doc.is_discarded()) return std::string("not JSON");
    if (!twice.empty()) return "the key " + QuotedName(twice) + " given twice";
    try {
        // The document lives until the return, which the references handed out by At depend on;
        // the shard itself holds its own copies.
        return ShardAt(At(doc, "shard"));
    } catch (const Bad& bad) {
        return bad.what;
    } catch (const Json::exception&) {
        // Catches what the library throws itself, so its exceptions too become a message for the
        // caller.
        return std::string("not a shard of a building");
    }
}

} // namespace dvor
