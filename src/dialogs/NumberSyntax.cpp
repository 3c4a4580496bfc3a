#include "dialogs/NumberSyntax.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace dvor {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A non-zero decimal value: significant digits without leading or trailing zeros, the value
// being 0.digits times 10^order.
struct Decimal {
    std::string digits;
    long order = 0;
};

// Compares two decimals by magnitude: negative, zero or positive.
int Compare(const Decimal& x, const Decimal& y) {
    if (x.order != y.order) return x.order < y.order ? -1 : 1;
    const std::size_t n = std::max(x.digits.size(), y.digits.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char a = i < x.digits.size() ? x.digits[i] : '0';
        const char b = i < y.digits.size() ? y.digits[i] : '0';
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

// The exact decimal value of a positive double (the C library prints it digit for digit).
Decimal ExactDecimal(double d) {
    char buffer[1100];
    const int n = std::snprintf(buffer, sizeof buffer, "%.900e", d);
    const std::string_view text(buffer, static_cast<std::size_t>(n));
    const std::size_t e = text.find('e');
    Decimal out;
    for (char c : text.substr(0, e))
        if (IsDigit(c)) out.digits += c;
    while (!out.digits.empty() && out.digits.back() == '0')
        out.digits.pop_back();
    out.order = std::stol(std::string(text.substr(e + 1))) + 1;
    return out;
}

// Whether d lies exactly halfway between two neighbouring Real6 values: of its 52 fraction
// bits, the 13 that a Real6 drops are 1 followed by zeros.
bool IsReal6Tie(double d) {
    constexpr std::uint64_t kDropped = (std::uint64_t{1} << 13) - 1;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    return (bits & kDropped) == (std::uint64_t{1} << 12);
}

// Beyond the largest Real6, (2 - 2^-39) * 2^126: from the point halfway between it and 2^127
// up.
constexpr double kOverflow = 0x1p127 - 0x1p86;

// Digits of significance well past the Real6 range decide nothing more.
constexpr long kOrderLimit = 100;

std::optional<Real6> NearestReal6(const Decimal& x, bool negative) {
    if (x.order > kOrderLimit || x.order < -kOrderLimit) return std::nullopt;
    const std::string text = "0." + x.digits + "e" + std::to_string(x.order);
    double d = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    // The double is the nearest to the decimal; when it is itself halfway between two Real6
    // values, rounding it again could go the wrong way, so it moves one step towards the
    // decimal value first.
    if (IsReal6Tie(d)) {
        const int side = Compare(x, ExactDecimal(d));
        if (side != 0) d = std::nextafter(d, side < 0 ? 0.0 : HUGE_VAL);
    }
    if (d >= kOverflow) return std::nullopt;
    const double r = Real6::Nearest(d);
    if (r == 0.0) return std::nullopt; // below the smallest Real6
    return Real6(negative ? -r : r);
}

} // namespace

std::optional<Real6> ParseRealText(std::string_view text) {
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    while (at(i) == ' ')
        ++i;
    bool negative = false;
    if (at(i) == '+' || at(i) == '-') negative = text[i++] == '-';

    std::string mantissa; // every digit of both runs
    long pointShift = 0;  // digits after the point
    while (IsDigit(at(i)))
        mantissa += text[i++];
    const bool point = at(i) == '.';
    if (point) {
        ++i;
        while (IsDigit(at(i))) {
            mantissa += text[i++];
            ++pointShift;
        }
    }
    if (mantissa.empty() && !point) return std::nullopt;

    long exponent = 0;
    if (at(i) == 'E' || at(i) == 'e') {
        ++i;
        bool negativeExponent = false;
        if (at(i) == '+' || at(i) == '-') negativeExponent = text[i++] == '-';
        if (!IsDigit(at(i))) return std::nullopt;
        while (IsDigit(at(i))) {
            // Saturates: such an exponent is far outside the range anyway.
            if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    const std::size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos) return Real6(0.0); // every zero, whatever the exponent
    const std::size_t last = mantissa.find_last_not_of('0');
    Decimal x;
    x.digits = mantissa.substr(first, last - first + 1);
    x.order = static_cast<long>(mantissa.size() - first) - pointShift + exponent;
    return NearestReal6(x, negative);
}

std::optional<std::int32_t> ParseIntText(std::string_view text) {
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    while (at(i) == ' ')
        ++i;
    bool negative = false;
    if (at(i) == '+' || at(i) == '-') negative = text[i++] == '-';
    const bool hex = at(i) == '$';
    if (hex) ++i;
    const int base = hex ? 16 : 10;

    constexpr std::uint64_t kLimit = std::uint64_t{1} << 31; // the magnitude of the minimum
    std::uint64_t magnitude = 0;
    std::size_t digits = 0;
    for (int v; (v = hex ? HexValue(at(i)) : (IsDigit(at(i)) ? at(i) - '0' : -1)) >= 0; ++i) {
        magnitude =
            std::min(magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(v),
                     kLimit + 1);
        ++digits;
    }
    if (digits == 0 || i != text.size()) return std::nullopt;
    if (magnitude > (negative ? kLimit : kLimit - 1)) return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace dvor
