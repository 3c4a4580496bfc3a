#pragma once

#include "calc/AirValues.h"
#include "model/Project.h"
#include "render/PageFlow.h"
#include "render/TextMeasure.h"
#include "reports/AirReports.h"
#include "reports/LoadChart.h"

#include <span>
#include <vector>

namespace dvor {

// The project report's section "Vzduchotechnika": the outdoor state, each room's flows and
// peaks, and a table of each system with its chart.

struct AirSectionInput {
    const Project& project;
    // Each room's air of its months, in project order.
    std::span<const std::vector<RoomAirMonth>> rooms;
    const SystemsReport& systems;
    // Each system's chart, in the order of systems, then the building's.
    const std::vector<LoadChart>& charts;
};

void FlowAirSection(PageFlow& flow, const TextMeasure& measure, const AirSectionInput& in);

} // namespace dvor
