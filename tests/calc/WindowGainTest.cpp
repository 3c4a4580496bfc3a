#include "CalcTestInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

using namespace dvor;

namespace {

// Before sunrise, after sunset and while the sun is below 0.1 rad (June, hours 4 and 20) the
// glass gets nothing, diffuse part included, while the convection follows te - ti.
TEST(WindowGain, NoRadiationWhileTheSunIsDownOrLow) {
    for (int month : {6, 7}) {
        Input input = ExampleInput();
        input.Room.Month = month;
        input.Wall.Thickness = 0.0;
        const CalcState state = CalculatedFacade(input);
        const AirTables air = PreparedMonth(input).air;
        for (std::size_t h : {0u, 1u, 2u, 3u, 4u, 20u, 21u, 22u, 23u}) {
            SCOPED_TRACE(testing::Message() << "month " << month << ", hour " << h);
            EXPECT_EQ(state.element.qor[h], 0.0);
            EXPECT_NEAR(state.element.qok[h], 3.2 * 1.21 * (air.te[h] - 26.0), 1e-9);
        }
        EXPECT_GT(state.element.qor[12], 0.0);
    }
}

// The low-sun hours of June are above the horizon but below 0.1 rad.
TEST(WindowGain, TheLowSunHoursOfJuneAreAboveTheHorizon) {
    Input input = ExampleInput();
    input.Room.Month = 6;
    const SkyTables sky = PreparedMonth(input).sky;
    for (int h : {4, 20}) {
        const TSun sun = SunAtWholeHour(sky, h);
        EXPECT_GT(sun.Altitude, 0.0) << h;
        EXPECT_LT(sun.Altitude, MinSunAltitude) << h;
    }
}

// Glass turned straight at the noon sun: the incidence cosine is 1 or a hair below, the angle
// 0 and the whole glass sunlit.
TEST(WindowGain, GlassFacingTheSunGetsTheFullAngleFactor) {
    Input input = ExampleInput();
    input.Wall.Thickness = 0.0;
    const CalcState probe = PreparedRoom(input);
    input.Facade.Slope = 90.0 - Degrees(SunAltitudeAt(probe.inputs.sunDeclination, 12.0));
    const TWindowSunHour sun = WindowSunHour(input, PreparedMonth(input).sky, 12);
    const double qor = sun.Qor;
    ASSERT_TRUE(std::isfinite(qor));
    EXPECT_NEAR(sun.CosIncidence, 1.0, 1e-9);
    EXPECT_EQ(CalculatedFacade(input).element.qor[12].Value(), qor);
    // The whole glass in the sun with tau 0.87 at normal incidence.
    const double expected =
        ((sun.Radiation.Direct * 0.87 + sun.Radiation.Diffuse * 0.85) * 0.85) * 0.6;
    EXPECT_NEAR(qor, expected, 1e-6);
}

// A window bigger than its wall gives a negative net wall area; the wall load changes sign
// but stays finite.
TEST(WindowGain, WindowsLargerThanTheWallGiveANegativeNetArea) {
    Input input = ExampleInput();
    input.Window.WindowCount = 10;
    const CalcState state = CalculatedFacade(input);
    EXPECT_NEAR(state.element.breakdown.WallDay.NetArea, 6.0 - 12.1, 1e-9);
    EXPECT_TRUE(std::isfinite(state.element.qsk[12]));
}

} // namespace
