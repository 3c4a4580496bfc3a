#pragma once

#include "model/Fault.h"

#include <optional>
#include <string>
#include <string_view>

namespace dvor {

// The units of a gbXML file and of its values, converted to the units of the records:
// metres, square metres, degrees Celsius, W/m2K, W/m2 and fractions. Each function answers
// nothing for a unit name it does not know.

// Metres in one unit of lengthUnit (and of a Thickness's unit): "Feet" gives 0.3048.
std::optional<double> MetresPer(std::string_view lengthUnit);
// Square metres in one unit of areaUnit.
std::optional<double> SquareMetresPer(std::string_view areaUnit);
// A temperature in degrees Celsius from the unit "C", "F", "K" or "R".
std::optional<double> Celsius(double value, std::string_view unit);
// W/m2K in one unit of a U-value: "WPerSquareMeterK" or "BtuPerHourSquareFtF".
std::optional<double> UValueFactor(std::string_view unit);
// W/m2 in one unit of a power per area: "WattPerSquareMeter" or "WattPerSquareFoot".
std::optional<double> PowerPerAreaFactor(std::string_view unit);
// kg/m3 in one unit of a Density: "KgPerCubicM", "GramsPerCubicCm", "LbsPerCubicFt" or
// "LbsPerCubicIn".
std::optional<double> DensityFactor(std::string_view unit);
// W/mK in one unit of a Conductivity: "WPerMeterK", "WPerCmC" or "BtuPerHourFtF".
std::optional<double> ConductivityFactor(std::string_view unit);
// m2K/W in one unit of an R-value: "SquareMeterKPerW" or "HrSquareFtFPerBTU".
std::optional<double> ResistanceFactor(std::string_view unit);
// A fraction given as "Fraction" or "Percent". A value in Percent of at most 1 is taken as a
// fraction already: some exports write 0.7 with the unit Percent.
std::optional<double> Fraction(double value, std::string_view unit);

// The file's own units, from the gbXML element's attributes (their defaults when absent).
struct GbxmlUnits {
    double metres = 1.0;       // per unit of length
    double squareMetres = 1.0; // per unit of area
    std::string temperature = "C";
};

// The file's units, or the line that names the unit it does not know.
struct GbxmlUnitsRead {
    std::optional<GbxmlUnits> units;
    std::optional<Fault> fault;
};
GbxmlUnitsRead ReadUnits(std::string_view lengthUnit, std::string_view areaUnit,
                         std::string_view temperatureUnit);

} // namespace dvor
