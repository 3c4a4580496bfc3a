#pragma once

#include "model/Project.h"
#include "render/DocumentDate.h"
#include "render/DocumentFonts.h"
#include "reports/VariantFormats.h"

#include <string>

namespace dvor {

// The variants of a project as a typeset A4 document: a title block with the job, who made it
// and the date, then the variants section the project report ends with (each variant's
// changes in words, the building's peaks and differences, the hourly comparison as a chart
// and tables, each variant's rooms), with the report's running header and footer.
// Throws RenderError when cairo fails.
std::string VariantsPdf(const VariantComparison& c, const Project& project,
                        const std::string& author, const DocumentDate& date,
                        const DocumentFonts& fonts);

} // namespace dvor
