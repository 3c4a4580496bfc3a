#pragma once

#include "model/Project.h"
#include "reports/LoadChart.h"

#include <optional>
#include <string>
#include <vector>

namespace dvor {

struct RoomResult;

// What the typeset project report shows of a room calculated for its governing month, as
// values: the hourly table, the maximum and the design value, the loads at the design hour
// by kind, the areas, and the chart. The document only sets them on its pages.

struct RoomHourRow {
    int clockHour = 0;
    double qor = 0.0, qok = 0.0, qsk = 0.0, qvnitr = 0.0, qcelk = 0.0; // W
};

// One kind of load at the design hour, W; a reduction is negative.
struct BreakdownLine {
    std::string label; // UTF-8, with its accents
    double load = 0.0;
};

// The room's loads at the hour of its design value by kind; they add up to the design value.
struct DesignBreakdown {
    int clockHour = 0;
    std::vector<BreakdownLine> lines;
};

// The room's areas, m2: the walls and roofs less their window openings, the glass of the
// windows, the floor when known, and the glass per floor area.
struct RoomAreas {
    double outerWalls = 0.0;
    double roofs = 0.0;
    double innerWalls = 0.0;
    double glass = 0.0;
    std::optional<double> floor;
    std::optional<double> glassToFloor; // -, when the floor area is known and above 0
};

struct RoomSheet {
    int month = 0;
    bool internalLoads = true; // whether the internal loads are calculated
    std::vector<RoomHourRow> hours;
    double maxLoad = 0.0; // W
    int maxHour = 0;
    bool accumulation = false;
    double reduction = 0.0;   // W, what the room's mass takes up of the sun's peak
    double designValue = 0.0; // W
    int designHour = 0;
    // The room's design load at the radiation peak, when the accumulation applies and the design
    // value lies elsewhere (another hour carries more once the radiation is cut).
    bool designLoadDiffers = false;
    double designLoad = 0.0; // W
    int designLoadHour = 0;
    std::optional<double> loadPerArea; // W/m2
    DesignBreakdown breakdown;
    RoomAreas areas;
    LoadChart chart;
};

// An element is a roof when it slopes less than kRoofSlopeBelow degrees.
bool IsRoof(const RoomElement& element);
// An outer element sloped more than 180 - kRoofSlopeBelow degrees faces down: a floor over the
// outside air, as an exposed floor of an imported building.
bool IsExposedFloor(const RoomElement& element);
// What the documents call the element in its room's list: "fasáda", "střecha", "podlaha" or
// "vnitřní stěna".
std::string ElementKindName(const RoomElement& element);

RoomAreas AreasOf(const ProjectRoom& room);

// The sheet of a room from its calculation for one month (the room's elements in the
// calculation's facade list, in order).
RoomSheet MakeRoomSheet(const ProjectRoom& room, const RoomResult& result);

} // namespace dvor
