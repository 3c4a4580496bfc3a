#include "render/DocumentPage.h"

#include <gtest/gtest.h>

using namespace dvor;

// The axis spans the values shown in round steps, so that lines a few per cent apart are
// apart on the page; it starts at 0 only when the values do.
TEST(LineChartAxis, SpansTheValuesInRoundSteps) {
    struct Case {
        double low, high;
        double min, max, step;
    };
    for (const Case c : {Case{92434, 103723, 90000, 105000, 5000}, // a 4 % difference
                         Case{0, 1000, 0, 1000, 200}, Case{-260, 740, -400, 800, 200},
                         // all equal: 5 % of the value over five steps, 12.3 W, gives 20 W
                         Case{1234, 1234, 1220, 1240, 20}, Case{0, 0, 0, 1, 1}, // no finer than 1 W
                         Case{0.2, 0.6, 0, 1, 1}}) {
        PageLineChart chart;
        FitLineAxis(chart, c.low, c.high);
        EXPECT_DOUBLE_EQ(chart.min, c.min) << c.low << " " << c.high;
        EXPECT_DOUBLE_EQ(chart.max, c.max) << c.low << " " << c.high;
        EXPECT_DOUBLE_EQ(chart.step, c.step) << c.low << " " << c.high;
        EXPECT_LE(chart.min, c.low);
        EXPECT_GE(chart.max, c.high);
    }
}
