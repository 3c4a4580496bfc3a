#pragma once

#include "render/DocumentFonts.h"

#include <string>

namespace dvor {

// The sizes of the typeset documents' texts, and their number formats.
namespace docstyle {

inline constexpr TextStyle kTitle{20.0, true};
inline constexpr TextStyle kHeading{13.0, true};
inline constexpr TextStyle kSubheading{10.0, true};
inline constexpr TextStyle kBody{9.0, false};
inline constexpr TextStyle kSmall{7.5, false};
// The space before a heading, in points.
inline constexpr double kHeadingSpace = 10.0;
// A chart's height on the page, in points, across the whole width: two fit on a page below a
// table of twelve months.
inline constexpr double kChartHeight = 262.0;

// A number with `decimals` decimals, "-" for none; one that rounds to zero has no minus.
std::string Number(double value, int decimals);

} // namespace docstyle

} // namespace dvor
