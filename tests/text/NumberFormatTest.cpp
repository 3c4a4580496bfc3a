#include "text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dvor;

namespace {

struct FixedCase {
    double value;
    int width;
    int decimals;
    const char* text;
};

// Rounding to nearest of the exact binary value, ties away from zero, widening fields, and
// the sign of zero.
TEST(NumberFormat, FixedFields) {
    const FixedCase cases[] = {
        {26.0, 4, 1, "26.0"},
        {5.0, 4, 1, " 5.0"},
        {0.85, 4, 2, "0.85"},
        {180.0, 3, 0, "180"},
        {200.0, 4, 0, " 200"},
        {1234567.0, 4, 0, "1234567"},   // widens, nothing is cut
        {-1234.5678, 6, 2, "-1234.57"}, // widens with the sign
        {0.5, 3, 0, "  1"},             // exact tie: away from zero (printf gives 0)
        {1.5, 3, 0, "  2"},
        {2.5, 3, 0, "  3"}, // printf gives 2
        {-2.5, 4, 0, "  -3"},
        {-0.5, 3, 0, " -1"},
        {0.125, 0, 2, "0.13"}, // exact binary tie with decimals
        {-0.125, 0, 2, "-0.13"},
        {0.375, 0, 2, "0.38"},
        {2.675, 0, 2, "2.67"},           // binary value lies below the tie
        {1.005, 0, 2, "1.00"},           // binary value lies below the tie
        {1.015, 0, 2, "1.01"},           // below as well
        {0.45, 0, 1, "0.5"},             // 0.450000000000000011..., above
        {0.35, 0, 1, "0.3"},             // 0.34999999999999997..., below
        {2.4999999999999996, 0, 0, "2"}, // just below a tie
        {2.5000000000000004, 0, 0, "3"},
        {0.0, 12, 0, "           0"},
        {-0.0, 12, 0, "           0"}, // a negative zero has no sign
        {-0.0, 0, 2, "0.00"},
        {-0.004, 0, 2, "-0.00"}, // not an exact zero: the sign stays
        {-0.3, 12, 0, "          -0"},
        {999999.95, 8, 1, "999999.9"}, // binary value 999999.94999...
        {123.0, 8, 1, "   123.0"},
        {4.5, 3, 1, "4.5"},
        {1e15 + 0.5, 0, 0, "1000000000000001"}, // a tie near the end of the integer range
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(FixedField(c.value, c.width, c.decimals), c.text)
            << "value " << c.value << " (" << c.width << "." << c.decimals << ")";
    }
}

// For a reader: a value that rounds to zero shows no minus, whatever its sign; one that
// rounds to something else keeps it.
TEST(NumberFormat, ZeroWithoutItsSignForAReader) {
    const FixedCase cases[] = {
        {-0.04, 0, 1, "0.0"},     {-0.3, 0, 0, "0"},       {-0.004, 0, 2, "0.00"},
        {-0.0, 0, 1, "0.0"},      {0.04, 0, 1, "0.0"},     {-0.05, 0, 1, "-0.1"},
        {-0.5, 0, 0, "-1"},       {-12.34, 0, 1, "-12.3"}, {-100.0, 0, 0, "-100"},
        {-0.0004, 0, 3, "0.000"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FixedTextZeroUnsigned(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberFormat, IntegerFields) {
    EXPECT_EQ(IntField(8, 4), "   8");
    EXPECT_EQ(IntField(18, 2), "18");
    EXPECT_EQ(IntField(1234, 2), "1234"); // widens
    EXPECT_EQ(IntField(-5, 3), " -5");
    EXPECT_EQ(IntField(0, 3), "  0");
    EXPECT_EQ(IntField(7, 0), "7");
}

TEST(NumberFormat, HugeValuesAreWrittenWhole) {
    // The exact binary value, every digit of it.
    EXPECT_EQ(FixedText(std::ldexp(1.0, 127), 0), "170141183460469231731687303715884105728");
    EXPECT_EQ(FixedText(1.7e38, 1), "169999999999999998061923293023115935744.0");
}

} // namespace
