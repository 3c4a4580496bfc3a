#pragma once

#include "model/Levers.h"
#include "model/Records.h"
#include "reports/ReportFile.h"

#include <optional>
#include <string>
#include <vector>

namespace dvor {

// What each lever brings: the reduction of a room's design value, or of the building's
// coincident peak, each lever recalculated; as the report "Co nejvic snizi navrhovou
// zatez", JSON and CSV.

inline constexpr const char* kAdviceTitle = "Co nejvic snizi navrhovou zatez";
// The entries the report lists of each room and of the building.
inline constexpr std::size_t kAdviceListed = 10;

struct LeverEffect {
    Lever lever = Lever::ShadingCoef;
    int element = 0;         // the element's number from 1; 0 for the room's own levers
    std::string elementName; // its facade or wall name
    double reduction = 0.0;  // W, the value before less the value after
    double percent = 0.0;    // of the value before
    int month = 0;           // the governing (or peak) month after the change
    int hour = 0;            // the building's peak hour after the change
};

struct RoomAdvice {
    std::string name;
    int governingMonth = 0;
    double designValue = 0.0;
    std::vector<LeverEffect> levers; // largest reduction first
};

struct BuildingAdvice {
    double peakLoad = 0.0;
    int peakMonth = 0;
    int peakHour = 0;
    std::vector<LeverEffect> levers; // largest reduction first
};

struct Advice {
    TJobData job;
    std::vector<RoomAdvice> rooms;
    std::optional<BuildingAdvice> building; // a project's
};

// Each room's ten largest reductions, then the building's; each entry names its lever, the
// element, the reduction in W and %, and the month after the change when it moved.
[[nodiscard]] FileResult WriteAdviceReport(ReportFile& file, const Advice& advice,
                                           std::int32_t pageLength);

// {"rooms": [{"name", "governing_month", "design_value", "levers": [...]}], "building":
// {"levers": [...]}}, every lever that applies, largest first.
std::string AdviceJson(const Advice& advice);

// One row per lever: room (empty for the building), lever, element, element name,
// reduction, percent, month after.
std::string AdviceCsv(const Advice& advice);

} // namespace dvor
