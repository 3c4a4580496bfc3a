#include "model/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace {

using u128 = unsigned __int128;

std::string PadLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// When |value| * 10^decimals lies exactly halfway between two integers, the integer away
// from zero; otherwise 0 (no tie).
bool HalfwayRoundedAway(double magnitude, int decimals, u128& rounded) {
    int e = 0;
    const double m = std::frexp(magnitude, &e); // magnitude = m * 2^e
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    const int shift = e - 53; // magnitude = mantissa * 2^shift
    u128 scaled = mantissa;
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    // A tie needs scaled * 2^shift = k + 1/2, that is scaled * 2^(shift + 1) odd.
    const int down = -(shift + 1);
    if (down < 0 || down >= 120) return false;
    const u128 mask = (u128{1} << down) - 1;
    if ((scaled & mask) != 0) return false;
    const u128 twice = scaled >> down;
    if ((twice & 1) == 0) return false;
    rounded = (twice + 1) / 2;
    return true;
}

std::string DigitsWithPoint(u128 n, int decimals) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    if (decimals > 0) {
        if (static_cast<int>(digits.size()) <= decimals)
            digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    return digits;
}

} // namespace

std::string FormatFixed(double value, int width, int decimals) {
    if (!std::isfinite(value)) value = 0.0;
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    if (value == 0.0) value = 0.0; // drops the sign of -0
    const double magnitude = std::fabs(value);
    std::string text;
    u128 rounded = 0;
    if (magnitude != 0.0 && magnitude < 1e20 && HalfwayRoundedAway(magnitude, decimals, rounded)) {
        text = (value < 0 ? "-" : "") + DigitsWithPoint(rounded, decimals);
    } else {
        // The C library rounds the exact binary value correctly; only exact ties differ.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        text = buffer;
    }
    return PadLeft(text, width);
}

std::string FormatInt(std::int64_t value, int width) {
    return PadLeft(std::to_string(value), width);
}
