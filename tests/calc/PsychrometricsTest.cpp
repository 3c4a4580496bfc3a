#include "calc/Psychrometrics.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// Within 0.1 % of the published value.
void ExpectNear(double value, double published) {
    EXPECT_NEAR(value, published, 0.001 * std::abs(published)) << published;
}

// The saturation pressure of water: ASHRAE Handbook, Fundamentals, chapter Psychrometrics,
// the table of the thermodynamic properties of water at saturation (pws, kPa).
TEST(Psychrometrics, SaturationPressureMatchesTheAshraeTable) {
    const struct {
        double t;   // degrees C
        double pws; // kPa
    } table[] = {{20.0, 2.3392}, {26.0, 3.3629}, {32.0, 4.7574}, {0.01, 0.61165}, {-10.0, 0.25987}};
    for (const auto& row : table)
        ExpectNear(SaturationPressure(row.t) / 1000.0, row.pws);
}

// The standard atmosphere (the same chapter's table of the pressure with altitude): 101.325 kPa
// at sea level, 95.461 kPa at 500 m, 89.875 kPa at 1000 m.
TEST(Psychrometrics, PressureFollowsTheStandardAtmosphere) {
    ExpectNear(PressureAtAltitude(0.0), 101325.0);
    ExpectNear(PressureAtAltitude(500.0), 95461.0);
    ExpectNear(PressureAtAltitude(1000.0), 89875.0);
}

// 26 degrees C and 50 % at 101.325 kPa, worked by hand from the table's pws = 3.3629 kPa:
//   pw = 0.5 x 3362.9 = 1681.45 Pa
//   x  = 0.621945 x 1681.45 / (101325 - 1681.45) = 0.0104951 kg/kg
//   h  = 1.006 x 26 + 0.0104951 x (2501 + 1.86 x 26) = 26.156 + 26.755 = 52.911 kJ/kg
// The psychrometric chart reads the same point as 10.5 g/kg and 52.9 kJ/kg.
TEST(Psychrometrics, MoistureContentAndEnthalpyAt26DegreesAnd50Percent) {
    const double x = MoistureContentAtRH(26.0, 50.0, 101325.0);
    ExpectNear(x, 0.0104951);
    ExpectNear(Enthalpy(26.0, x), 52.911);
}

// 32 degrees C with 10 g/kg: 1.006 x 32 + 0.010 x (2501 + 1.86 x 32) = 32.192 + 25.605
// = 57.797 kJ/kg (the chart: about 58 kJ/kg).
TEST(Psychrometrics, EnthalpyAt32DegreesWith10Grams) {
    ExpectNear(Enthalpy(32.0, 0.010), 57.797);
}

// Dry air at 20 degrees C and sea level: 287.042 x 293.15 / 101325 = 0.83046 m3/kg; the
// table of the chapter gives 0.8301 m3/kg for dry air at 20 degrees C.
TEST(Psychrometrics, SpecificVolumeOfDryAir) {
    ExpectNear(SpecificVolume(20.0, 0.0, 101325.0), 0.8301);
    // Moist air takes more room: 1 + 1.607858 x 0.010 = 1.01608 times as much.
    EXPECT_NEAR(SpecificVolume(20.0, 0.010, 101325.0) / SpecificVolume(20.0, 0.0, 101325.0),
                1.01607858, 1e-9);
}

} // namespace
