#pragma once

#include "model/Real6.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace dvor {

// The number syntax of the numeric input lines. Leading blanks are skipped; then comes an
// optional sign "+" or "-" and the number; nothing may follow, not even a blank.

// A real: decimal digits, optionally a point (never a comma) and more digits, optionally an
// exponent "E" or "e" with an optional sign and at least one digit. Either run of digits may
// be empty ("5", "5." and ".5"; a lone point is 0), but a lone sign is not a number. The
// answer is the Real6 nearest to the decimal value; a non-zero value beyond the largest
// Real6 or below the smallest one is not a number.
std::optional<Real6> ParseRealText(std::string_view text);

// An integer: decimal digits, or "$" followed by hexadecimal digits. A value outside the
// 32-bit signed range is not a number.
std::optional<std::int32_t> ParseIntText(std::string_view text);

} // namespace dvor
