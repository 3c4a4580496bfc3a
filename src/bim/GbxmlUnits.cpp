/*
 * Turns gbXML unit names into multipliers to metric units, and converts temperatures and fractions
 * directly because an offset or a test of the value is involved. Area names reuse the length table
 * by squaring its factor. ReadUnits applies the length, area and temperature lookups to the file's
 * own units and stops at the first unknown name. The functions share only constants, so they can
 * be called in any order.
 */
#include "bim/GbxmlUnits.h"

#include <array>
#include <utility>

namespace dvor {

namespace {

// m, exactly, each written as its own decimal so that no product rounds.
constexpr double kFoot = 0.3048;
constexpr double kInch = 0.0254;
constexpr double kYard = 0.9144;
constexpr double kMile = 1609.344;

using Unit = std::pair<std::string_view, double>;

constexpr std::array<Unit, 8> kLengths = {{{"Meters", 1.0},
                                           {"Kilometers", 1000.0},
                                           {"Centimeters", 0.01},
                                           {"Millimeters", 0.001},
                                           {"Miles", kMile},
                                           {"Yards", kYard},
                                           {"Feet", kFoot},
                                           {"Inches", kInch}}};

template <std::size_t N>
std::optional<double> Find(const std::array<Unit, N>& units, std::string_view name) {
    // The match is exact and case-sensitive: "Feet" gives 0.3048, "feet" gives nothing.
    for (const auto& [unit, factor] : units)
        if (unit == name) return factor;
    return std::nullopt;
}

} // namespace

std::optional<double> MetresPer(std::string_view lengthUnit) {
    return Find(kLengths, lengthUnit);
}

std::optional<double> SquareMetresPer(std::string_view areaUnit) {
    constexpr std::string_view kSquare = "Square";
    if (!areaUnit.starts_with(kSquare)) return std::nullopt;
    // "SquareFeet" leaves "Feet", so the result is 0.3048 * 0.3048 = 0.09290304. "Square" alone
    // leaves an empty name, which the table does not hold.
    const auto metres = MetresPer(areaUnit.substr(kSquare.size()));
    if (!metres) return std::nullopt;
    return *metres * *metres;
}

// Converts a temperature reading, not a difference: 68 F, 293.15 K and 527.67 R all give 20.
std::optional<double> Celsius(double value, std::string_view unit) {
    if (unit == "C") return value;
    if (unit == "F") return (value - 32.0) * 5.0 / 9.0;
    if (unit == "K") return value - 273.15;
    if (unit == "R") return (value - 491.67) * 5.0 / 9.0;
    return std::nullopt;
}

// A degree Fahrenheit is 5/9 K, so a flow per degree grows by 9/5: one imperial unit comes to
// about 5.678 W/m2K.
std::optional<double> UValueFactor(std::string_view unit) {
    if (unit == "WPerSquareMeterK") return 1.0;
    // 1 Btu/h = 0.29307107 W; per square foot and degree Fahrenheit (5/9 K).
    if (unit == "BtuPerHourSquareFtF") return 0.29307107 / (kFoot * kFoot) * 9.0 / 5.0;
    return std::nullopt;
}

std::optional<double> PowerPerAreaFactor(std::string_view unit) {
    if (unit == "WattPerSquareMeter") return 1.0;
    if (unit == "WattPerSquareFoot") return 1.0 / (kFoot * kFoot);
    return std::nullopt;
}

std::optional<double> DensityFactor(std::string_view unit) {
    if (unit == "KgPerCubicM") return 1.0;
    if (unit == "GramsPerCubicCm") return 1000.0;
    // 1 lb = 0.45359237 kg, per cubic foot or cubic inch.
    if (unit == "LbsPerCubicFt") return 0.45359237 / (kFoot * kFoot * kFoot);
    if (unit == "LbsPerCubicIn") return 0.45359237 / (0.0254 * 0.0254 * 0.0254);
    return std::nullopt;
}

std::optional<double> ConductivityFactor(std::string_view unit) {
    if (unit == "WPerMeterK") return 1.0;
    // A degree Celsius and a kelvin are equal as differences, so only the centimetre counts.
    if (unit == "WPerCmC") return 100.0;
    // Btu/h per foot of thickness and degree Fahrenheit.
    if (unit == "BtuPerHourFtF") return 0.29307107 / kFoot * 9.0 / 5.0;
    return std::nullopt;
}

// The 5/9 stands upside down against UValueFactor because the degree is now in the numerator: one
// imperial unit is about 0.176 m2K/W, or 1 / 5.678.
std::optional<double> ResistanceFactor(std::string_view unit) {
    if (unit == "SquareMeterKPerW") return 1.0;
    // The inverse of a U-value in Btu/h ft2 F.
    if (unit == "HrSquareFtFPerBTU") return (kFoot * kFoot) * 5.0 / 9.0 / 0.29307107;
    return std::nullopt;
}

std::optional<double> Fraction(double value, std::string_view unit) {
    if (unit.empty() || unit == "Fraction") return value;
    // 70 becomes 0.7, while 0.7 and exactly 1 stay as they are.
    if (unit == "Percent") return value > 1.0 ? value / 100.0 : value;
    return std::nullopt;
}

// An empty name keeps that unit's default, independently of the others: lengths in feet with no
// area unit still leave areas in square metres.
GbxmlUnitsRead ReadUnits(std::string_view lengthUnit, std::string_view areaUnit,
                         std::string_view temperatureUnit) {
    GbxmlUnitsRead read;
    GbxmlUnits units;
    if (!lengthUnit.empty()) {
        const auto metres = MetresPer(lengthUnit);
        if (!metres) {
            read.fault = MakeFault(FaultKind::UnknownLengthUnit, {std::string(lengthUnit)});
            return read;
        }
        units.metres = *metres;
    }
    if (!areaUnit.empty()) {
        const auto squareMetres = SquareMetresPer(areaUnit);
        if (!squareMetres) {
            read.fault = MakeFault(FaultKind::UnknownAreaUnit, {std::string(areaUnit)});
            return read;
        }
        units.squareMetres = *squareMetres;
    }
    if (!temperatureUnit.empty()) {
        // The 0.0 is a dummy that only tests the name. The optional is checked for presence, so a
        // result of 0 degrees still counts as known.
        if (!Celsius(0.0, temperatureUnit)) {
            read.fault =
                MakeFault(FaultKind::UnknownTemperatureUnit, {std::string(temperatureUnit)});
            return read;
        }
        units.temperature = std::string(temperatureUnit);
    }
    // Set only after all three checks pass, so a caller gets either units or a fault, never
    // half-filled units.
    read.units = units;
    return read;
}

} // namespace dvor
