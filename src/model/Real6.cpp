/*
 * Converts a Real6 to and from its six bytes and finds the shortest decimal for it. ToBytes relies
 * on the constructor having rounded the value, so cutting to 39 fraction bits loses nothing.
 * FromBytes assembles the double bit by bit and needs no rounding.
 */
#include "model/Real6.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dvor {

Real6::Bytes Real6::ToBytes() const {
    Bytes b{};
    if (value_ == 0.0) return b;
    int e = 0;
    const double m = std::frexp(std::fabs(value_), &e);
    // For 1.0, frexp gives m = 0.5 and e = 1, so q is 2^39, f is 0 and the exponent byte is 129.
    const auto q = static_cast<std::uint64_t>(std::ldexp(m, kFractionBits + 1));
    const std::uint64_t f = q - (std::uint64_t{1} << kFractionBits);
    b[0] = static_cast<std::uint8_t>(e - 1 + kBias);
    for (int i = 0; i < 5; ++i)
        b[1 + i] = static_cast<std::uint8_t>(f >> (8 * i));
    // The 39 fraction bits leave the top bit of the last byte free for the sign.
    b[5] = static_cast<std::uint8_t>((b[5] & 0x7F) | (value_ < 0.0 ? 0x80 : 0x00));
    return b;
}

Real6 Real6::FromBytes(const std::uint8_t* b) {
    Real6 r;
    if (b[0] == 0) return r;
    std::uint64_t f = 0;
    for (int i = 0; i < 5; ++i)
        f |= std::uint64_t{b[1 + i]} << (8 * i);
    f &= (std::uint64_t{1} << kFractionBits) - 1;
    // (1 + f / 2^39) * 2^(b[0] - 129) is a normal double for every exponent byte: its bits
    // are the exponent, the fraction moved up to the double's 52 bits, and the sign.
    constexpr int kDoubleBias = 1023;
    const std::uint64_t exponent = static_cast<std::uint64_t>(b[0] - kBias + kDoubleBias);
    const std::uint64_t sign = (b[5] & 0x80) ? std::uint64_t{1} << 63 : 0;
    r.value_ = std::bit_cast<double>(sign | (exponent << 52) | (f << (52 - kFractionBits)));
    return r;
}

double Real6::Shortest(double value) {
    // Up to 16 digits are tried; for the real nearest to 1.8, one digit gives 2 and fails, two
    // give 1.8.
    for (int digits = 1; digits < 17; ++digits) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        const double shorter = std::strtod(buffer, nullptr);
        if (Nearest(shorter) == value) return shorter;
    }
    return value;
}

} // namespace dvor
