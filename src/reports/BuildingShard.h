#pragma once

#include "calc/BuildingSums.h"
#include "calc/SystemSums.h"
#include "model/Records.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dvor {

// A shard: the building's sums of a range of a project's rooms, calculated apart (on another
// machine) and added to the other shards' afterwards. Its JSON form keeps the sums exactly,
// as their partials, so the shards added give the building of the whole project to the last
// bit.
// The systems' part of a shard: the systems' names (the rooms in none last), the shard's rooms
// of each by name, the outdoor moisture and supply air, and the exact sums.
struct SystemsShard {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rooms;
    TAirParameters parameters;
    SystemSums sums;
};

struct BuildingShard {
    std::size_t first = 1, last = 1; // the rooms, counted from 1 in project order
    std::size_t projectRooms = 0;    // the project's whole count
    std::optional<std::vector<int>> months; // the sweep; nothing: each room its own month
    TJobData job;                           // the project's first room's, for the titles
    std::int32_t pageLength = 65;
    // Of the project and of what shapes its building (the rooms, the parameters, the
    // months): the shards of one calculation have the same.
    std::string fingerprint;
    BuildingSums sums;
    // With --report systems: the systems' sums too.
    std::optional<SystemsShard> systems = std::nullopt;
};

// The member "shard" of a shard's building JSON (without the comma before it).
void AppendShardJson(std::string& out, const BuildingShard& shard);

// A shard read back from the JSON of a shard's building: the shard, or what is wrong with it.
// It is checked as the project reader checks a file: no key twice, texts as the fields take
// them, finite numbers, every month of its sweep once, and sums that can be: at no hour more
// than the rooms' maxima.
std::variant<BuildingShard, std::string> ParseShardJson(std::string_view text);

} // namespace dvor
