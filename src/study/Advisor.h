#pragma once

#include "model/Levers.h"
#include "model/Project.h"
#include "reports/AdviceFormats.h"

#include <optional>
#include <vector>

namespace dvor {

// The advisor: for each room, at its governing month, what each lever brings, every lever
// recalculated with the same calculation as the room itself (never estimated); for the
// building, each lever pulled in every room at once and ranked by the coincident peak.

// The room's levers over the months (all twelve when none are asked), largest reduction
// first; the earlier element and lever on a tie.
RoomAdvice AdviseRoom(const ProjectRoom& room, const TParameters& parameters,
                      const std::optional<std::vector<int>>& months);

// Every room of the project and the building, on every core (threads 0), the same for any
// number of threads.
Advice AdviseProject(const Project& project, const TParameters& parameters,
                     const std::optional<std::vector<int>>& months, unsigned threads);

// A lever as a variant of the project that changes exactly what the lever changes: the
// room's element (or the room, element 0) named by room, or, when room is empty, every
// element of every room that the advisor's building lever pulls it on. Nothing when the lever
// does not apply there.
std::optional<Variant> LeverVariant(const Project& project, const std::string& room, Lever lever,
                                    int element);

} // namespace dvor
