#include "dialogs/NumberSyntax.h"
#include "dialogs/FloorAreaDialog.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

using namespace dvor;

namespace {

struct RealCase {
    const char* text;
    std::optional<double> value; // the Real6 expected, nullopt: not a number
};

std::string Show(std::optional<double> v) {
    if (!v) return "not a number";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", *v);
    return buffer;
}

TEST(NumberSyntax, RealTexts) {
    const std::optional<double> no;
    const double largest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
    const RealCase cases[] = {
        {"26", 26.0},
        {" 26", 26.0}, // leading blanks are skipped
        {"   -2.5", -2.5},
        {"26 ", no}, // not even a blank may follow
        {"12a", no},
        {"1,5", no}, // never a comma
        {"5", 5.0},
        {"5.", 5.0},
        {".5", 0.5},
        {".", 0.0}, // a lone point is 0
        {"-.", 0.0},
        {"+", no}, // a lone sign is not a number
        {"-", no},
        {"", no},
        {"   ", no},
        {"-0", 0.0},
        {"+7", 7.0},
        {"--5", no},
        {"+-5", no},
        {"5-", no},
        {"1.5.2", no},
        {"1 000", no},
        {"\t5", no}, // only blanks are skipped
        {"$A", no},  // hexadecimal is for integers
        {"0x10", no},
        {"60.00", 60.0},
        {"6E1", 60.0},
        {"6e+1", 60.0},
        {"6E-1", Real6::Nearest(0.6)},
        {".5e1", 5.0},
        {".E1", 0.0},
        {"1E", no}, // an exponent needs digits
        {"1E+", no},
        {"E5", no},
        {"1E5x", no},
        {"0.85", 0.8500000000003638}, // the nearest Real6, not the nearest double
        {"0.853", Real6::Nearest(0.853)},
        {"000123.4500", Real6::Nearest(123.45)},
        {"0E99999", 0.0}, // zero stays zero whatever the exponent
        {"1e99999999999999999999", no},
        {"1e38", Real6::Nearest(1e38)},
        {"1.7e38", Real6::Nearest(1.7e38)},
        {"1.8e38", no}, // above the largest Real6
        {"1e39", no},
        {"-1e39", no},
        {"1e-38", Real6::Nearest(1e-38)},
        {"3e-39", Real6::Nearest(3e-39)},
        {"1e-39", no}, // below the smallest Real6
        {"-1e-39", no},
        // Halfway between the largest Real6 and the next power of two rounds out of range;
        // one less rounds to the largest.
        {"170141183460391860479231967448702910464", no},
        {"170141183460391860479231967448702910463", largest},
        // 1 + 2^-40 lies halfway between the Real6 values 1 and 1 + 2^-39. Texts just
        // below and above it have that same nearest double, but not the same nearest Real6.
        {"1.0000000000009094947017729282379150390625", 1.0 + std::ldexp(1.0, -39)},
        {"1.000000000000909493834411190249511491856537759304046630859375", 1.0},
        {"1.000000000000909495569134666226318586268462240695953369140625",
         1.0 + std::ldexp(1.0, -39)},
        {"-1.000000000000909493834411190249511491856537759304046630859375", -1.0},
        {"10\xC2\xB0", no}, // a degree sign after the number
    };
    for (const RealCase& c : cases) {
        const std::optional<Real6> got = ParseRealText(c.text);
        const std::optional<double> value =
            got ? std::optional<double>(got->Value()) : std::nullopt;
        EXPECT_EQ(value.has_value(), c.value.has_value())
            << "\"" << c.text << "\" gave " << Show(value) << ", expected " << Show(c.value);
        if (value && c.value) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*value + 0.0),
                      std::bit_cast<std::uint64_t>(*c.value + 0.0))
                << "\"" << c.text << "\" gave " << Show(value) << ", expected " << Show(c.value);
        }
    }
}

struct IntCase {
    const char* text;
    std::optional<std::int32_t> value;
};

TEST(NumberSyntax, IntegerTexts) {
    const std::optional<std::int32_t> no;
    const IntCase cases[] = {
        {"10", 10},
        {" 26", 26},
        {"26 ", no},
        {"12a", no},
        {"+5", 5},
        {"-0", 0},
        {"-7", -7},
        {"00012", 12},
        {"", no},
        {"  ", no},
        {"-", no},
        {"$A", 10},
        {"$a", 10},
        {"-$A", -10},
        {" $1f", 31},
        {"$", no},
        {"$G", no},
        {"$ A", no},
        {"1.0", no}, // no point in an integer
        {"1e1", no},
        {"2147483647", 2147483647},
        {"2147483648", no}, // outside the 32-bit range
        {"-2147483648", INT32_MIN},
        {"-2147483649", no},
        {"99999999999999999999999", no},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", no},
        {"-$80000000", INT32_MIN},
        {"$FFFFFFFF", no},
        {"$00000000000000000001", 1},
    };
    for (const IntCase& c : cases) {
        const std::optional<std::int32_t> got = ParseIntText(c.text);
        EXPECT_EQ(got, c.value) << "\"" << c.text << "\"";
    }
}

} // namespace

TEST(FloorAreaText, EmptyIsNoneAndOnlyAreasAreTaken) {
    for (const char* empty : {"", "   ", "0", "0,0"}) {
        const auto none = ParseFloorArea(empty);
        ASSERT_TRUE(none.has_value()) << empty; // an answer: no area
        EXPECT_FALSE(none->has_value()) << empty;
    }
    for (const auto& [text, area] : std::vector<std::pair<const char*, double>>{
             {"24,5", 24.5}, {" 12.25  ", 12.25}, {"100000", 100000.0}}) {
        const auto typed = ParseFloorArea(text);
        ASSERT_TRUE(typed.has_value() && typed->has_value()) << text;
        EXPECT_EQ(**typed, area) << text;
    }
    for (const char* bad : {"abc", "-1", "100001", "1e9", "2 m2"})
        EXPECT_FALSE(ParseFloorArea(bad).has_value()) << bad;
}
