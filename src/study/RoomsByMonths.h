#pragma once

#include "calc/ProjectCalculation.h"
#include "model/Project.h"
#include "study/ProjectMonths.h"

#include <span>
#include <vector>

namespace dvor {

// Rooms over months for the variants and the advisor: each room's RoomMonth for each month, in
// the order of the rooms, the same for any number of threads.

// The room over the months, ascending; with the run's shared tables when given.
std::vector<RoomMonth> MonthsOfRoom(const ProjectRoom& room, const TParameters& parameters,
                                    const std::vector<int>& months,
                                    SharedTables* shared = nullptr);

// Each room over the months, by the project's rooms-by-months function; rooms given by
// pointer, so that several projects' rooms share one pool. threads 0: all cores.
std::vector<std::vector<RoomMonth>> RoomsByMonths(std::span<const ProjectRoom* const> rooms,
                                                  const TParameters& parameters,
                                                  const std::vector<int>& months, unsigned threads);

} // namespace dvor
