#include "model/NumberFormat.h"

#include "model/Real6.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Case {
    double value;
    int width;
    int decimals;
    const char* text;
};

TEST(NumberFormat, FixedPointTexts) {
    const Case cases[] = {
        {26.0, 3, 1, "26.0"},
        {200.0, 7, 1, "  200.0"},
        {0.85, 3, 2, "0.85"},
        {Real6::Nearest(0.85), 3, 2, "0.85"},
        {0.0, 7, 1, "    0.0"},
        {-0.0, 3, 1, "0.0"},    // an exact zero shows no minus
        {-20.0, 3, 1, "-20.0"}, // widens, never cut
        {1234567.0, 7, 1, "1234567.0"},
        {1234.6, 8, 0, "    1235"},
        {-250.0, 8, 0, "    -250"},
        {0.5, 0, 0, "1"}, // exact ties go away from zero
        {-0.5, 0, 0, "-1"},
        {2.5, 0, 0, "3"},
        {1.25, 0, 1, "1.3"},
        {-1.25, 0, 1, "-1.3"},
        {0.125, 0, 2, "0.13"},
        {1.15, 0, 1, "1.1"}, // 1.15 is below the tie in binary
        {1.35, 0, 1, "1.4"}, // 1.35 is above it
        {-0.3, 0, 0, "-0"},  // not an exact zero
        {123456789.0, 8, 0, "123456789"},
        {NAN, 4, 1, " 0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text)
            << c.value << " as " << c.width << "." << c.decimals;
    }
}

TEST(NumberFormat, IntegerTexts) {
    EXPECT_EQ(FormatInt(14, 3), " 14");
    EXPECT_EQ(FormatInt(-5, 2), "-5");
    EXPECT_EQ(FormatInt(12345, 3), "12345");
}

} // namespace
