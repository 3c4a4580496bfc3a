#include "text/ShortestNumber.h"
#include "model/Real6.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

using namespace dvor;

namespace {

// The reference is the standard library's own shortest form.
std::string Library(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string Ours(double value) {
    char buffer[64];
    return std::string(buffer, ShortestChars(buffer, value));
}

} // namespace

TEST(ShortestNumber, TheFormChosenAtEachLength) {
    // Around the lengths where the exponent form starts to be shorter, and the edges of the
    // range the digits are laid out for.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12345.678, "12345.678"},
        {100000.0, "1e+05"},
        {-100000.0, "-1e+05"},
        {123456.0, "123456"},
        {1200000.0, "1200000"},
        {12000000.0, "1.2e+07"},
        {0.001, "0.001"},
        {0.0001, "1e-04"},
        {0.00012, "0.00012"},
        {0.000123, "0.000123"},
        {1e-05, "1e-05"},
        {1.5e-05, "1.5e-05"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {9007199254740991.0, "9007199254740991"},
        {9007199254740992.0, "9007199254740992"},
        {1e300, "1e+300"},
        {0.0, "0"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ours(c.value), c.text) << c.value;
        EXPECT_EQ(Ours(c.value), Library(c.value)) << c.value;
    }
}

TEST(ShortestNumber, WritesWhatTheLibraryWritesForRealsOfEveryMagnitude) {
    // The calculation's values are Real6 numbers; random ones over all the magnitudes that
    // occur and far beyond, and random doubles of any bit pattern.
    std::mt19937_64 random(20261224);
    std::uniform_real_distribution<double> power(-12.0, 20.0);
    std::uniform_real_distribution<double> sign(-1.0, 1.0);
    int mismatches = 0;
    for (int i = 0; i < 300000; ++i) {
        const double real =
            Real6::Nearest(std::copysign(std::pow(10.0, power(random)), sign(random)));
        const double any = std::bit_cast<double>(random());
        const double whole = std::round(std::pow(10.0, power(random)));
        for (const double value : {real, any, whole})
            if (Ours(value) != Library(value) && ++mismatches < 10)
                ADD_FAILURE() << Library(value) << " written as " << Ours(value);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ShortestNumber, WritesWhatTheLibraryWritesForDecimalsOfFewDigits) {
    // Short decimals are where a shortest form has a choice of lengths and trailing zeros.
    int mismatches = 0;
    for (int digits = 1; digits < 100000; digits += 7)
        for (int exponent = -12; exponent <= 17; ++exponent) {
            const double value = digits * std::pow(10.0, exponent);
            if (Ours(value) != Library(value) && ++mismatches < 10)
                ADD_FAILURE() << Library(value) << " written as " << Ours(value);
        }
    EXPECT_EQ(mismatches, 0);
}
