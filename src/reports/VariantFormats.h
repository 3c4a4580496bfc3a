#pragma once

#include "calc/ProjectCalculation.h"
#include "model/Records.h"
#include "reports/ReportFile.h"

#include <string>
#include <vector>

namespace dvor {

// The comparison of a project's design variants with the project as it is: each room's
// design value and governing month, the building's coincident peak, and the differences to
// the base; as a report, JSON and CSV.

struct ProjectOutcome {
    // In project order: the base's rooms each over the months, a variant's rooms each at its
    // governing month alone (the building holds the months), so that memory stays linear in
    // the number of variants.
    std::vector<std::vector<RoomMonth>> rooms;
    BuildingLoad building;
};

struct VariantOutcome {
    std::string name;
    ProjectOutcome outcome;
};

struct VariantComparison {
    TJobData job; // of the first room
    std::vector<std::string> roomNames;
    ProjectOutcome base;
    std::vector<VariantOutcome> variants;
};

// The difference of a variant's value to the base's in % of the base; 0 when the base is 0.
double PercentOf(double difference, double base);

// A room's governing month (the earliest of a tie) and its design value there.
const RoomMonth& GoverningOf(const std::vector<RoomMonth>& months);

// Per variant each room's design value with its month and its difference to the base, the
// building's peak with its month and hour and its difference; then the base's peak month
// hour by hour, the base and every variant side by side.
[[nodiscard]] FileResult WriteVariantsReport(ReportFile& file, const VariantComparison& c,
                                             std::int32_t pageLength);

// {"base": {the building's members, "rooms"}, "variants": [{"name", "rooms", "building"}]}.
std::string VariantsJson(const VariantComparison& c);

// One table: kind "room", "building" or "hour" (the base's peak month), for the base (an
// empty variant) and each variant.
std::string VariantsCsv(const VariantComparison& c);

} // namespace dvor
