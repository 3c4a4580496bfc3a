#include "text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace dvor {

namespace {

constexpr int kMaxDecimals = 20;

// True when value lies exactly halfway between two numbers of `decimals` decimals, that is
// when value * 2 * 10^decimals is an odd integer. The product and its rounding error are both
// exact (fma), so no decimal expansion is needed.
bool IsTie(double value, int decimals) {
    const double scale = 2.0 * std::pow(10.0, decimals); // exact up to 10^22
    const double product = value * scale;
    if (!std::isfinite(product)) return false;
    if (std::fma(value, scale, -product) != 0.0) return false;
    const double magnitude = std::fabs(product);
    // From 2^53 on every double is an even integer.
    if (magnitude >= 9007199254740992.0) return false;
    return std::fmod(magnitude, 2.0) == 1.0;
}

std::string PadLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace

std::string FixedText(double value, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (value == 0.0) value = 0.0; // a negative zero prints as zero
    // printf rounds the exact binary value correctly but sends ties to the even digit; the
    // next double away from zero lies beyond the tie and rounds away from zero.
    if (IsTie(value, decimals))
        value =
            std::nextafter(value, std::copysign(std::numeric_limits<double>::infinity(), value));
    char buffer[400]; // 309 integer digits, a sign, a point and the decimals
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return std::string(buffer, static_cast<std::size_t>(std::max(n, 0)));
}

std::string FixedTextZeroUnsigned(double value, int decimals) {
    std::string text = FixedText(value, decimals);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

int DecimalsTellingApart(double a, double b, int least) {
    int decimals = least;
    while (decimals < 6 && FixedText(a, decimals) == FixedText(b, decimals))
        ++decimals;
    return decimals;
}

std::string FixedField(double value, int width, int decimals) {
    return PadLeft(FixedText(value, decimals), width);
}

std::string IntField(std::int64_t value, int width) {
    return PadLeft(std::to_string(value), width);
}

} // namespace dvor
