#pragma once

#include "calc/ProjectCalculation.h"
#include "model/Project.h"
#include "model/VariantEdit.h"
#include "reports/VariantFormats.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dvor {

// The project and its design variants calculated over the months, on every core, the
// results the same for any number of threads.

// The project with the variant's changes: a new project value; the faults name the variant
// by its place in the project ("/variants/2/changes/0: selects nothing").
struct AppliedVariant {
    std::optional<Project> project;
    std::vector<std::string> faults;
};
AppliedVariant ApplyVariant(const Project& project, std::size_t variant);

// The base and the variants named (all of them when names is empty), over the months asked
// (all twelve when none); or the lines for the user: an unknown name, a project without
// variants, a variant that cannot be applied. threads 0: all cores. base: the project's rooms
// over those months when the caller has them already, each room's months in project order;
// else they are calculated.
std::variant<VariantComparison, std::vector<std::string>>
CompareVariants(const Project& project, const TParameters& parameters,
                const std::vector<std::string>& names,
                const std::optional<std::vector<int>>& months, unsigned threads,
                const std::vector<std::vector<RoomMonth>>* base = nullptr);

} // namespace dvor
