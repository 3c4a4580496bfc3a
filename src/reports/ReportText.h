#pragma once

#include "text/CodePage.h"
#include "text/NumberFormat.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dvor {

// Small texts of the reports.

// The short names of the report lines' pieces: F makes one, Fix and Int are the number
// fields of the W.D and integer formats.
namespace report {
using F = std::string;
inline F Fix(double value, int width, int decimals) {
    return FixedField(value, width, decimals);
}
inline F Int(std::int64_t value, int width) {
    return IntField(value, width);
}
} // namespace report

// The Czech name of the month 1 to 12 without diacritics; "Neznamy mesic" for any other value.
std::string MonthName(std::int32_t month);
// The month 1 to 12 in three letters, as the Czech abbreviations go ("Cvn" June, "Cvc" July);
// "???" for any other value.
std::string MonthAbbreviation(std::int32_t month);

// The text fitted to exactly `width` characters, a longer one cut at its end: a room's name
// begins with its number, which names it.
std::string FitTextStart(std::string_view text, int width);

// The head over the governing months of a sweep: "mesic" when one month was swept (it governs
// by itself), "rozhodujici mesic" over the whole year, else with the months swept beside it
// as --months writes them: "rozhodujici mesic (6-8)", "rozhodujici mesic (1,7,9)". The months
// are in ascending order.
std::string GoverningMonthHead(std::span<const int> months);

// The text fitted to exactly `width` characters (0 to 255): a shorter one padded with blanks
// on the right; a longer one cut on the left to "..." and its last width - 3 characters, or
// to its last `width` characters when the width is 3 or less. Counts UTF-8 characters.
std::string FitText(std::string_view text, int width);

} // namespace dvor
