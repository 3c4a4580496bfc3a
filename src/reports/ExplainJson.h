#pragma once

#include "reports/Explanation.h"

#include <string>
#include <vector>

namespace dvor {

// The explanation of the batch mode's JSON: an array with one object per calculation hour, in
// the order of the "hours" array: "hour" (the clock hour), "solar_time", then one object per
// link of the chain under its key, the room's elements as the array "elements". Numbers are
// in shortest round-trip form, yes/no values are booleans. The keys and their units are
// listed in docs/explain.md.
std::string ExplainJson(const std::vector<TExplanation>& hours);

// The chain of one hour of a month as one such object, led by "month": a project's room
// explained at its design hour.
std::string ExplainHourJson(const TExplanation& hour, int month);

} // namespace dvor
