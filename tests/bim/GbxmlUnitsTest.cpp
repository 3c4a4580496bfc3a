/*
 * Checks the unit conversions against factors written out by hand, and that unit names which are
 * not known are refused. The single converters return an optional value, which is empty for an
 * unknown name. ReadUnits combines a file's three unit names into one result, holding either the
 * units or a fault that names the bad attribute.
 */
#include "bim/GbxmlUnits.h"
#include "files/FaultMessages.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

TEST(GbxmlUnits, LengthsAndAreasInMetres) {
    const struct {
        const char* unit;
        double metres;
    } lengths[] = {{"Meters", 1.0},        {"Feet", 0.3048},       {"Inches", 0.0254},
                   {"Yards", 0.9144},      {"Millimeters", 0.001}, {"Centimeters", 0.01},
                   {"Kilometers", 1000.0}, {"Miles", 1609.344}};
    for (const auto& l : lengths) {
        ASSERT_TRUE(MetresPer(l.unit)) << l.unit;
        EXPECT_NEAR(*MetresPer(l.unit), l.metres, 1e-12 * l.metres) << l.unit;
        // Area units are the length names with a prefix, so each expected factor is the square of
        // the length factor: Feet gives 0.3048 x 0.3048 = 0.09290304.
        const std::string area = std::string("Square") + l.unit;
        ASSERT_TRUE(SquareMetresPer(area)) << area;
        EXPECT_NEAR(*SquareMetresPer(area), l.metres * l.metres, 1e-12 * l.metres * l.metres);
    }
    EXPECT_FALSE(MetresPer("Furlongs"));
    // Names are matched with their case.
    EXPECT_FALSE(MetresPer("meters"));
    EXPECT_FALSE(SquareMetresPer("Meters"));
}

TEST(GbxmlUnits, TemperaturesInDegreesCelsius) {
    EXPECT_DOUBLE_EQ(*Celsius(77.0, "F"), 25.0);
    EXPECT_DOUBLE_EQ(*Celsius(25.0, "C"), 25.0);
    EXPECT_DOUBLE_EQ(*Celsius(298.15, "K"), 25.0);
    // 536.67 / 1.8 is 298.15 K, which is 25 degrees; the tolerance allows for rounding.
    EXPECT_NEAR(*Celsius(536.67, "R"), 25.0, 1e-9);
    EXPECT_FALSE(Celsius(25.0, "Celsius"));
}

TEST(GbxmlUnits, UValuesPowersAndFractions) {
    // 1 Btu/h ft2 F is 5.678 W/m2K; 1 W/ft2 is 10.764 W/m2.
    EXPECT_NEAR(*UValueFactor("BtuPerHourSquareFtF"), 5.678263, 1e-6);
    EXPECT_EQ(*UValueFactor("WPerSquareMeterK"), 1.0);
    EXPECT_NEAR(*PowerPerAreaFactor("WattPerSquareFoot"), 10.7639104, 1e-7);
    EXPECT_EQ(*PowerPerAreaFactor("WattPerSquareMeter"), 1.0);
    EXPECT_EQ(*Fraction(0.7, "Fraction"), 0.7);
    // 70 is divided by 100, while 0.7 under the same unit below stays as it is.
    EXPECT_EQ(*Fraction(70.0, "Percent"), 0.7);
    EXPECT_EQ(*Fraction(0.7, "Percent"), 0.7); // one export writes fractions as Percent
    EXPECT_FALSE(Fraction(0.7, "Ratio"));
}

TEST(GbxmlUnits, TheFileUnitsDefaultToMetresAndDegreesCelsius) {
    const GbxmlUnitsRead none = ReadUnits("", "", "");
    ASSERT_TRUE(none.units);
    EXPECT_EQ(none.units->metres, 1.0);
    EXPECT_EQ(none.units->temperature, "C");
    const GbxmlUnitsRead yards = ReadUnits("Yards", "SquareMeters", "F");
    ASSERT_TRUE(yards.units);
    EXPECT_EQ(yards.units->metres, 0.9144);
    EXPECT_EQ(yards.units->squareMetres, 1.0);
    // The other two names are left empty, so the fault can only come from the one under test.
    EXPECT_EQ(FaultWhat(ReadUnits("Furlongs", "", "").fault), "unknown lengthUnit \"Furlongs\"");
    EXPECT_EQ(FaultWhat(ReadUnits("", "Acres", "").fault), "unknown areaUnit \"Acres\"");
    EXPECT_EQ(FaultWhat(ReadUnits("", "", "Reaumur").fault), "unknown temperatureUnit \"Reaumur\"");
}

} // namespace
