#include "text/ShortestNumber.h"
#include "model/Real6.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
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

// Also checks that nothing is written beyond the room the function asks for, and that the
// text itself fits in 24 characters.
std::string Ours(double value) {
    char buffer[kShortestRoom + 16];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    char* end = ShortestChars(buffer, value);
    EXPECT_LE(end - buffer, 24) << value;
    for (const char* p = buffer + kShortestRoom; p < std::end(buffer); ++p)
        EXPECT_EQ(*p, '#') << "written past the room for " << value;
    return std::string(buffer, end);
}

int Mismatches(std::initializer_list<double> values) {
    int mismatches = 0;
    for (const double value : values)
        if (Ours(value) != Library(value) && ++mismatches < 10)
            ADD_FAILURE() << Library(value) << " written as " << Ours(value);
    return mismatches;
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

TEST(ShortestNumber, WritesWhatTheLibraryWritesAtTheEdges) {
    // Every power of ten and its neighbours, the edges of the forms and of the digit layout
    // (1e-5, 1e16, 2^53), subnormals, the extremes of the double and of the Real6 range.
    const double inf = std::numeric_limits<double>::infinity();
    const auto around = [inf](double value) {
        return std::array<double, 3>{std::nextafter(value, 0.0), value, std::nextafter(value, inf)};
    };
    int mismatches = 0;
    for (int exponent = -325; exponent <= 308; ++exponent) {
        const double power = std::strtod(("1e" + std::to_string(exponent)).c_str(), nullptr);
        for (const double value : around(power))
            mismatches += Mismatches({value, -value, 2 * value, 5 * value, 9.5 * value});
    }
    for (int bit = -1074; bit <= 1023; ++bit) {
        const double power = std::ldexp(1.0, bit);
        for (const double value : around(power))
            mismatches += Mismatches({value, -value, 3 * value});
    }
    const double edges[] = {1e-5,
                            1.5e-5,
                            9.999999999999999e-6,
                            0.0001,
                            0.00012345678901234567,
                            99999.5,
                            100000.0,
                            1e15,
                            1e16,
                            12345678901234567.0,
                            9007199254740991.0,
                            9007199254740992.0,
                            9007199254740994.0,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::epsilon(),
                            0.0,
                            -0.0,
                            inf,
                            -inf,
                            std::numeric_limits<double>::quiet_NaN(),
                            1.7014118346046e38,
                            2.9387358770557e-39,
                            0.1,
                            0.2,
                            0.30000000000000004,
                            2.0 / 3.0};
    for (const double value : edges)
        mismatches +=
            Mismatches({value, -value, std::nextafter(value, 0.0), std::nextafter(value, inf)});
    EXPECT_EQ(mismatches, 0);
}

TEST(ShortestNumber, WritesWhatTheLibraryWritesForEveryCountOfDigits) {
    // Decimals of 1 to 17 random digits at every position of the decimal point that the
    // layout treats on its own, read in from their text.
    std::mt19937_64 random(53);
    int mismatches = 0;
    for (int digits = 1; digits <= 17; ++digits)
        for (int exponent = -24; exponent <= 20; ++exponent)
            for (int i = 0; i < 40; ++i) {
                std::string text;
                for (int d = 0; d < digits; ++d)
                    text += static_cast<char>('0' + (d == 0 ? 1 + random() % 9 : random() % 10));
                const double value =
                    std::strtod((text + "e" + std::to_string(exponent)).c_str(), nullptr);
                mismatches += Mismatches({value, -value});
            }
    EXPECT_EQ(mismatches, 0);
}
