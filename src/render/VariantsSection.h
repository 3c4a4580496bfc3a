#pragma once

#include "model/Project.h"
#include "render/PageFlow.h"
#include "reports/VariantFormats.h"

#include <string>
#include <vector>

namespace dvor {

// The variants of a project as the typeset documents set them: the building's peak of the base
// and of each variant with its difference, each variant's changes in words and its rooms, and
// the base's peak month hour by hour beside the variants, as a table and as a chart whose axis
// spans the loads shown. The project report and the variants' own document flow the same.

struct VariantsContent {
    const VariantComparison* comparison = nullptr; // none: the faults say why
    const std::vector<std::string>& faults;
    const Project& project; // the variants' changes and the values they change
};

void FlowVariantsSection(PageFlow& flow, const TextMeasure& measure, const VariantsContent& in);

} // namespace dvor
