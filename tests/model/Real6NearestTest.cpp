/*
 * Compares Real6::Nearest bit for bit with a slower reference that does the rounding in plain
 * floating-point steps. Both tests send their values through ExpectSameBits: one uses random bit
 * patterns, the other the places where rounding, carry, underflow and saturation change the
 * result. The generators have fixed seeds, so a failing value comes back on the next run.
 */
#include "model/Real6.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

using namespace dvor;

namespace {

// Rounding to the nearest Real6 written the slow, plain way: scale the significand to 40 bits,
// round half away from zero, then check the exponent range.
double ReferenceNearest(double d) {
    // -0.0 == 0.0 holds, so both zeros leave here as +0.0.
    if (std::isnan(d) || d == 0.0) return 0.0;
    const double largest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
    double magnitude = std::fabs(d);
    if (std::isinf(magnitude)) magnitude = largest;
    int e = 0;
    const double m = std::frexp(magnitude, &e);
    // frexp returns m in [0.5, 1), so the exponent of the 1.x form is one less: 1.0 gives m = 0.5,
    // e = 1 and exponent 0.
    int exponent = e - 1;
    double q = std::floor(std::ldexp(m, 40) + 0.5);
    // Rounding can carry to 2^40, one bit too many. For 2 - 2^-41 the scaled value 2^40 - 0.25
    // rounds to 2^40, is halved to 2^39, and the result is 2.0.
    if (q >= std::ldexp(1.0, 40)) {
        q /= 2.0;
        ++exponent;
    }
    // Must come after the carry: a value just below 2^-128 can round up to it and is then kept.
    if (exponent + 129 < 1) return 0.0; // underflow gives zero without a sign
    const double result = exponent + 129 > 255 ? largest : std::ldexp(q, exponent - 39);
    return std::signbit(d) ? -result : result;
}

void ExpectSameBits(double d) {
    const double fast = Real6::Nearest(d);
    const double reference = ReferenceNearest(d);
    // Comparing bits tells -0.0 from +0.0, which == would not.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(reference))
        << std::hexfloat << d;
}

TEST(Real6Nearest, AgreesWithThePlainRoundingOnRandomBitPatterns) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 200000; ++i)
        ExpectSameBits(std::bit_cast<double>(rng()));
}

TEST(Real6Nearest, AgreesAtTheRoundingBoundaryOfEveryExponent) {
    std::mt19937_64 rng(11);
    // A double has 52 fraction bits and Real6 keeps 39, so the low 13 are dropped. Among them 1 <<
    // 12 is the exact tie, tested with its neighbours on both sides.
    const std::uint64_t dropped = (std::uint64_t{1} << 13) - 1;
    // Goes past both ends of the Real6 range, -128 to 126, to reach underflow and saturation as
    // well.
    for (int e = -135; e <= 130; ++e) {
        for (std::uint64_t low :
             {std::uint64_t{0}, std::uint64_t{1} << 12, (std::uint64_t{1} << 12) - 1,
              (std::uint64_t{1} << 12) + 1, dropped}) {
            for (bool allOnes : {false, true}) {
                // With all kept bits set, rounding up carries through the whole significand into
                // the exponent.
                std::uint64_t fraction = allOnes ? (std::uint64_t{1} << 52) - 1 : rng();
                fraction = (fraction & ((std::uint64_t{1} << 52) - 1) & ~dropped) | low;
                const std::uint64_t bits = (static_cast<std::uint64_t>(e + 1023) << 52) | fraction;
                ExpectSameBits(std::bit_cast<double>(bits));
                ExpectSameBits(-std::bit_cast<double>(bits));
            }
        }
    }
    const double specials[] = {INFINITY, -INFINITY, NAN, 0.0, -0.0, 5e-324, -5e-324, 1e300, -1e300};
    for (double d : specials)
        ExpectSameBits(d);
    // NaNs whose rounding carry runs into the sign bit or past it.
    for (std::uint64_t bits :
         {std::uint64_t{0x7FFFFFFFFFFFFFFF}, std::uint64_t{0x7FFFFFFFFFFFF000},
          std::uint64_t{0xFFFFFFFFFFFFFFFF}, std::uint64_t{0xFFFFFFFFFFFFF000},
          std::uint64_t{0x7FF0000000000001}, std::uint64_t{0xFFF0000000001000}})
        ExpectSameBits(std::bit_cast<double>(bits));
}

} // namespace
