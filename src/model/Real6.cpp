#include "model/Real6.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dvor {

namespace {

constexpr double kFractionScale = 549755813888.0; // 2^39

} // namespace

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

double Real6::Shortest(double value) {
    for (int digits = 1; digits < 17; ++digits) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        const double shorter = std::strtod(buffer, nullptr);
        if (Nearest(shorter) == value) return shorter;
    }
    return value;
}

} // namespace dvor
