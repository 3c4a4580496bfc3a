#pragma once

#include "reports/LoadChart.h"

#include <string>
#include <string_view>
#include <vector>

namespace dvor {

class MonoFont;

// The pages of a text report: its code-page bytes cut at the form feeds, each page cut into
// lines at CR LF, the lines in UTF-8 (the degree sign 0xF8 becomes "°"). A form feed ends a
// page; text after the last one is a page of its own.
std::vector<std::vector<std::string>> ReportPages(std::string_view reportBytes);

// The font size in points at which `columns` characters fit the width and `lines` lines fit
// the height of an A4 portrait page inside its margins.
double ReportFontSize(std::size_t columns, std::size_t lines);

// The report as a PDF on A4 portrait: the same pages with the same lines, in the monospace
// font at the size that fits the longest line and the page length (or the longest page,
// when one is longer), then one page for each chart. Throws RenderError when cairo fails.
std::string ReportPdf(std::string_view reportBytes, int pageLength,
                      const std::vector<LoadChart>& charts, const MonoFont& font);

} // namespace dvor
