#pragma once

#include "batch/BatchOptions.h"
#include "calc/BuildingSums.h"
#include "reports/ProjectReports.h"

#include <cstddef>
#include <vector>

namespace dvor {

// The building's outputs from its sums: of a whole run, a shard, or shards added together.

// The rooms as the building report sees them: RoomCount places, from the room `first` of the
// project on, with their names and peak month where the sums name them, empty elsewhere. The
// report reads only the rooms that give most at the peak hour, which the sums keep.
std::vector<BuildingRoom> NamedBuildingRooms(const BuildingSums& sums, std::size_t first,
                                             int peakMonth);

// --merge-building: the shards read, checked to cover the project once, added, and written
// as the building of one run over the whole project.
int RunBuildingMerge(const BatchOptions& o, const BatchIo& io);

} // namespace dvor
