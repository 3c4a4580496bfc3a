#pragma once

#include "reports/LoadChart.h"

#include "calc/ProjectCalculation.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dvor {

// The typeset documents speak Czech with its accents; the screen and the code-page reports
// keep their own texts. These turn the shared texts into the documents' ones.

// "Leden" to "Prosinec" with their accents ("Únor", "Září"), UTF-8.
std::string DocumentMonthName(std::int32_t month);

// The head over the governing months of a sweep with its accents: "měsíc", "rozhodující
// měsíc", "rozhodující měsíc (6-8)".
std::string DocumentGoverningMonthHead(std::span<const int> months);

// The months of a sweep: those of any room's, since a sweep gives every room the same; none
// for no room.
std::vector<int> SweptMonths(std::span<const std::vector<RoomMonth>> rooms);

// The chart with its titles, axis and maximum in the documents' Czech: the month at the end of
// the title, "maxima měsíců", "měsíc". The job's and the room's names stay as typed.
LoadChart DocumentChart(LoadChart chart);

} // namespace dvor
