#include "model/Real6.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace dvor {

namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr double kFractionScale = 549755813888.0; // 2^39

} // namespace

double Real6::Nearest(double d) {
    // Works on the bits of the double: the calculation converts to Real6 after nearly every
    // step, so this has to be cheap. A double has 52 fraction bits, a Real6 39; adding half of
    // the lowest kept bit to the magnitude and cutting the 13 dropped bits rounds to nearest
    // with ties away from zero, and a carry out of the fraction moves into the exponent.
    constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
    constexpr std::uint64_t kInfinity = std::uint64_t{0x7FF} << 52;
    constexpr int kDropped = 52 - kFractionBits;
    constexpr int kDoubleBias = 1023;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    const std::uint64_t sign = bits & kSignBit;
    std::uint64_t magnitude = bits & ~kSignBit;
    if (magnitude == 0 || magnitude > kInfinity) return 0.0; // zero and NaN

    // The largest Real6: exponent 126 (biased 255), every fraction bit set.
    const double largest =
        std::bit_cast<double>((std::uint64_t{126 + kDoubleBias} << 52) |
                              (((std::uint64_t{1} << kFractionBits) - 1) << kDropped));
    if (magnitude == kInfinity) return sign ? -largest : largest;

    magnitude += std::uint64_t{1} << (kDropped - 1);
    magnitude &= ~((std::uint64_t{1} << kDropped) - 1);
    const int exponent = static_cast<int>(magnitude >> 52) - kDoubleBias;
    if (exponent + kBias < 1) return 0.0; // underflow
    if (exponent + kBias > 255) return sign ? -largest : largest;
    return std::bit_cast<double>(sign | magnitude);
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

} // namespace dvor
