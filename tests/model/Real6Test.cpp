#include "model/Real6.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

using namespace dvor;

namespace {

struct BytesCase {
    double value;
    Real6::Bytes bytes;
};

TEST(Real6, KnownBytePatterns) {
    const BytesCase cases[] = {
        {1.0, {0x81, 0, 0, 0, 0, 0}},      {26.0, {0x85, 0, 0, 0, 0, 0x50}},
        {-20.0, {0x85, 0, 0, 0, 0, 0xA0}}, {0.85, {0x80, 0x9A, 0x99, 0x99, 0x99, 0x59}},
        {0.0, {0, 0, 0, 0, 0, 0}},         {-0.0, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Real6(c.value).ToBytes(), c.bytes);
        EXPECT_EQ(Real6::FromBytes(c.bytes.data()).Value(), Real6(c.value).Value());
    }
}

TEST(Real6, DefaultsAreHeldAsTheirNearestValue) {
    const std::pair<double, double> cases[] = {
        {0.85, 0.8500000000003638},  {0.6, 0.6000000000003638},  {3.2, 3.2000000000007276},
        {0.05, 0.05000000000001137}, {0.1, 0.10000000000002274}, {1.8, 1.7999999999992724},
    };
    for (const auto& [decimal, held] : cases) {
        SCOPED_TRACE(decimal);
        EXPECT_NEAR(Real6(decimal).Value(), held, 1e-16);
        EXPECT_NE(Real6(decimal).Value(), decimal);
    }
}

TEST(Real6, RoundsHalfwayCasesAwayFromZero) {
    const double ulp = std::ldexp(1.0, -39); // one unit of the 40-bit significand at 1
    const double half = ulp / 2;
    const std::pair<double, double> cases[] = {
        {1.0 + half, 1.0 + ulp},
        {-(1.0 + half), -(1.0 + ulp)},
        {1.0 + half * 0.999, 1.0},
        {1.0 + 3 * half, 1.0 + 2 * ulp},
        {2.0 - half / 2, 2.0},                          // carry out of the significand
        {-(2.0 - half / 2), -2.0},                      // the same carry with a negative sign
        {std::ldexp(1.0, -128), std::ldexp(1.0, -128)}, // the smallest Real6
        {std::ldexp(1.0, -129), 0.0},                   // below it: zero
        {std::ldexp(1.5, -130), 0.0},
        {std::nan(""), 0.0},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(Real6::Nearest(in), out);
    }
}

TEST(Real6, ExponentZeroMeansZeroWhateverTheOtherBytes) {
    const Real6::Bytes b = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Real6::FromBytes(b.data()).Value(), 0.0);
}

TEST(Real6, HugeMagnitudesSaturateInsteadOfOverflowing) {
    const double top = Real6::Nearest(1e300);
    EXPECT_TRUE(std::isfinite(top));
    EXPECT_EQ(Real6(top).ToBytes()[0], 0xFF);
    EXPECT_EQ(Real6::Nearest(-INFINITY), -top);
}

TEST(Real6, EveryByteImageRoundTripsBitForBit) {
    std::mt19937_64 rng(42);
    for (int i = 0; i < 20000; ++i) {
        Real6::Bytes b;
        for (auto& x : b)
            x = static_cast<std::uint8_t>(rng());
        if (b[0] == 0) continue;
        const Real6 r = Real6::FromBytes(b.data());
        EXPECT_EQ(r.ToBytes(), b);
        EXPECT_EQ(Real6::Nearest(r.Value()), r.Value());
    }
}

// The value of a byte image by its definition: (1 + fraction / 2^39) * 2^(exponent byte - 129),
// negative with the top bit of the last byte; the smallest and largest exponents included.
TEST(Real6, ByteImagesHoldTheValueTheirFieldsDefine) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        Real6::Bytes b;
        for (auto& x : b)
            x = static_cast<std::uint8_t>(rng());
        b[0] = i < 3 ? static_cast<std::uint8_t>(std::array{1, 129, 255}[i]) : b[0];
        if (b[0] == 0) continue;
        std::uint64_t fraction = 0;
        for (int k = 0; k < 5; ++k)
            fraction |= std::uint64_t{b[1 + k]} << (8 * k);
        fraction &= (std::uint64_t{1} << 39) - 1;
        const double magnitude =
            std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction), -39), b[0] - 129);
        EXPECT_EQ(Real6::FromBytes(b.data()).Value(), (b[5] & 0x80) ? -magnitude : magnitude)
            << int{b[0]};
    }
}

// The rounding again, in integers only: the 53-bit significand of the double loses its 13 low
// bits with round-half-up on the magnitude, and the value is rebuilt from integer and exponent.
double IntegerNearest(double d) {
    if (d == 0.0 || std::isnan(d)) return 0.0;
    int e = 0;
    const double m = std::frexp(std::fabs(d), &e);
    std::uint64_t significand = static_cast<std::uint64_t>(std::ldexp(m, 53)); // exact
    int exponent = e - 53;
    std::uint64_t q = (significand + (std::uint64_t{1} << 12)) >> 13; // 40 bits, maybe 41
    exponent += 13;
    if (q >> 40) {
        q >>= 1;
        ++exponent;
    }
    // Value = q * 2^exponent with q in [2^39, 2^40): biased exponent is exponent + 39 + 129.
    const int biased = exponent + 39 + 129;
    if (biased < 1) return 0.0;
    const double magnitude = std::ldexp(static_cast<double>(q), exponent);
    return d < 0 ? -magnitude : magnitude;
}

TEST(Real6, RandomDoublesRoundAsTheIntegerReferenceSays) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int> exponents(-140, 120);
    std::uniform_real_distribution<double> unit(1.0, 2.0);
    for (int i = 0; i < 200000; ++i) {
        double d = std::ldexp(unit(rng), exponents(rng));
        if (rng() & 1) d = -d;
        if (i % 4 == 0) {
            // Exactly halfway between two Real6 values: the 14th bit below the 40 kept is set.
            const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
            d = std::bit_cast<double>((bits & ~std::uint64_t{0x1FFF}) | 0x1000);
        }
        ASSERT_EQ(Real6::Nearest(d), IntegerNearest(d)) << std::hexfloat << d;
    }
}

} // namespace
