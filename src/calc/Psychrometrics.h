#pragma once

namespace dvor {

// Moist air as an ideal mixture of dry air and water vapour, by the formulas of the ASHRAE
// Handbook of Fundamentals: pressures in Pa, temperatures in degrees C, moisture contents in
// kg of water per kg of dry air, enthalpies in kJ per kg of dry air.

// The standard atmosphere's pressure at an altitude z above sea level, Pa.
double PressureAtAltitude(double altitudeM);

// The saturation pressure of water vapour, Pa (Hyland and Wexler): over liquid water at 0
// degrees C and above, over ice below.
double SaturationPressure(double tC);

// The moisture content of air whose vapour has the partial pressure pw, at the total pressure p.
double MoistureContentOf(double pwPa, double pPa);

// The moisture content at a relative humidity (%), from the saturation pressure at t.
double MoistureContentAtRH(double tC, double rhPercent, double pPa);

// The enthalpy of moist air, kJ per kg of dry air.
double Enthalpy(double tC, double x);

// The volume of moist air per kg of dry air, m3/kg.
double SpecificVolume(double tC, double x, double pPa);

// The heat of moist air per kg of dry air and K, kJ/(kg K).
double MoistHeat(double x);

// The heat of evaporation of water at t, as the enthalpy formula has it, kJ/kg.
double EvaporationHeat(double tC);

} // namespace dvor
