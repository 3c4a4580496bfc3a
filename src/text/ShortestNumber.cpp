#include "text/ShortestNumber.h"

// The full table of powers of ten (about 10 KB) instead of the compressed one, which would
// have to be multiplied out for every number.
#define FMT_USE_FULL_CACHE_DRAGONBOX 1
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dvor {

namespace {

// Between these the fixed form of the shortest digits is exact: below 2^53 a double that is a
// whole number has no shorter digits than its own. Outside them the library writes the text.
constexpr double kFastLow = 1e-5;
constexpr double kFastHigh = 9007199254740992.0; // 2^53

int FixedLength(int digits, int exponent) {
    const int point = digits + exponent; // digits before the decimal point
    if (exponent >= 0) return digits + exponent;
    if (point > 0) return digits + 1;
    return 2 - point + digits; // "0." and the zeros after the point
}

int ExponentLength(int digits, int exponent) {
    const int power = digits + exponent - 1;
    const int powerDigits = (power >= 100 || power <= -100) ? 3 : 2;
    return digits + (digits > 1 ? 1 : 0) + 2 + powerDigits; // "d.ddd", "e+" and the power
}

char* Fixed(char* p, const char* digits, int count, int exponent) {
    const int point = count + exponent;
    if (exponent >= 0) {
        p = std::copy(digits, digits + count, p);
        return std::fill_n(p, exponent, '0');
    }
    if (point > 0) {
        p = std::copy(digits, digits + point, p);
        *p++ = '.';
        return std::copy(digits + point, digits + count, p);
    }
    *p++ = '0';
    *p++ = '.';
    p = std::fill_n(p, -point, '0');
    return std::copy(digits, digits + count, p);
}

char* Exponent(char* p, const char* digits, int count, int exponent) {
    *p++ = digits[0];
    if (count > 1) {
        *p++ = '.';
        p = std::copy(digits + 1, digits + count, p);
    }
    int power = count + exponent - 1;
    *p++ = 'e';
    *p++ = power < 0 ? '-' : '+';
    if (power < 0) power = -power;
    if (power < 10) *p++ = '0';
    return std::to_chars(p, p + 3, power).ptr;
}

} // namespace

char* ShortestChars(char* out, double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= kFastLow && magnitude < kFastHigh))
        return std::to_chars(out, out + 24, value).ptr; // zero, tiny, huge, infinite, NaN

    const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
    char digits[20];
    const int count = static_cast<int>(
        std::to_chars(digits, digits + sizeof digits, decimal.significand).ptr - digits);
    if (value < 0.0) *out++ = '-';
    if (FixedLength(count, decimal.exponent) <= ExponentLength(count, decimal.exponent))
        return Fixed(out, digits, count, decimal.exponent);
    return Exponent(out, digits, count, decimal.exponent);
}

} // namespace dvor
