#pragma once

#include "reports/LoadChart.h"

#include <cstdint>
#include <string>

namespace dvor {

// The typeset documents speak Czech with its accents; the screen and the code-page reports
// keep their own texts. These turn the shared texts into the documents' ones.

// "Leden" to "Prosinec" with their accents ("Únor", "Září"), UTF-8.
std::string DocumentMonthName(std::int32_t month);

// The chart with its titles, axis and maximum in the documents' Czech: the month at the end of
// the title, "maxima měsíců", "měsíc". The job's and the room's names stay as typed.
LoadChart DocumentChart(LoadChart chart);

} // namespace dvor
