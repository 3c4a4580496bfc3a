#pragma once

#include "reports/VariantFormats.h"

#include <string>

namespace dvor {

class MonoFont;
class PdfDocument;

// The variants of a project drawn for a designer on A4 portrait: the building's peak of the
// base and of each variant as bars with their difference, the hourly load of the base's peak
// month with every variant beside it, then the rooms' design values side by side.

// Draws the section from the document's current page, which is blank; the pages it takes
// after the first are added with NextPage, and its last page stays open for the caller.
// Throws RenderError when cairo fails.
void DrawVariantsSection(PdfDocument& pdf, const VariantComparison& c, const MonoFont& font);

// The section alone as a document.
std::string VariantsPdf(const VariantComparison& c, const MonoFont& font);

} // namespace dvor
