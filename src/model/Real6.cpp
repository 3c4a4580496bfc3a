#include "model/Real6.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr double kFractionScale = 549755813888.0; // 2^39

} // namespace

double Real6::Nearest(double d) {
    if (std::isnan(d) || d == 0.0) return 0.0;
    const bool negative = std::signbit(d);
    double magnitude = std::fabs(d);
    if (std::isinf(magnitude)) magnitude = std::ldexp(2.0 - 1.0 / kFractionScale, 126);

    int e = 0;
    const double m = std::frexp(magnitude, &e); // magnitude = m * 2^e, 0.5 <= m < 1
    int exponent = e - 1;                       // magnitude = s * 2^exponent, 1 <= s < 2
    // s * 2^39 lies in [2^39, 2^40) and is exact; adding one half is exact too, so the
    // floor gives rounding to nearest with ties away from zero.
    double q = std::floor(std::ldexp(m, kFractionBits + 1) + 0.5);
    if (q >= 2.0 * kFractionScale) { // the carry out of the significand
        q /= 2.0;
        ++exponent;
    }
    const int biased = exponent + kBias;
    if (biased < 1) return 0.0;
    double result = biased > 255 ? std::ldexp(2.0 - 1.0 / kFractionScale, 126)
                                 : std::ldexp(q, exponent - kFractionBits);
    return negative ? -result : result;
}

Real6::Bytes Real6::ToBytes() const {
    Bytes b{};
    if (value_ == 0.0) return b;
    int e = 0;
    const double m = std::frexp(std::fabs(value_), &e);
    const auto q = static_cast<std::uint64_t>(std::ldexp(m, kFractionBits + 1));
    const std::uint64_t f = q - (std::uint64_t{1} << kFractionBits);
    b[0] = static_cast<std::uint8_t>(e - 1 + kBias);
    for (int i = 0; i < 5; ++i)
        b[1 + i] = static_cast<std::uint8_t>(f >> (8 * i));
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
    const double s = 1.0 + static_cast<double>(f) / kFractionScale;
    const double v = std::ldexp(s, b[0] - kBias);
    r.value_ = (b[5] & 0x80) ? -v : v;
    return r;
}
