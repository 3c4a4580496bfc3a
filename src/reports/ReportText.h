#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dvor {

// Small texts of the reports.

// The Czech name of the month 1 to 12 without diacritics; "Neznamy mesic" for any other value.
std::string MonthName(std::int32_t month);

// The text fitted to exactly `width` characters (0 to 255): a shorter one padded with blanks
// on the right; a longer one cut on the left to "..." and its last width - 3 characters, or
// to its last `width` characters when the width is 3 or less. Counts UTF-8 characters.
std::string FitText(std::string_view text, int width);

} // namespace dvor
