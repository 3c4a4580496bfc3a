#pragma once

#include "calc/ProjectCalculation.h"
#include "bim/GbxmlImport.h"
#include "model/Project.h"
#include "results/ListWindow.h"

#include <optional>

namespace dvor {

// The texts of the project's windows.

// One row per room: name, number of elements, own month, design value, governing month; from
// each room's months (in the project's order).
TListContent ProjectRoomsContent(const Project& project,
                                 const std::vector<std::vector<RoomMonth>>& months,
                                 std::optional<std::size_t> opened);

// One row per month: the building's peak and its hour, the sum of the rooms' design values and
// the diversity; the peak month marked.
TListContent BuildingContent(const BuildingLoad& building);

// The summary of a gbXML import, its lines wrapped to the width.
TListContent ImportSummaryContent(const GbxmlSummary& summary, int width);

} // namespace dvor
