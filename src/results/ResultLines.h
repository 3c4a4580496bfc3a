#pragma once

#include "calc/CalcState.h"

#include <string>
#include <vector>

namespace dvor {

// The text lines of the two result windows. An empty line is an empty string and is drawn
// as a blank row. A list holds nine fixed lines and one line per calculation hour.
using TResultLines = std::vector<std::string>;

TResultLines BuildFacadeResultLines(const CalcState& calc);
TResultLines BuildRoomResultLines(const CalcState& calc);

// The number texts of the windows, each cut to its field: a load in W as 8 characters, the
// accumulation reduction as 6, the hour of a maximum as 3.
std::string LoadText(double watts);
std::string ReductionText(double watts);
std::string MaxHourText(int hour);

} // namespace dvor
