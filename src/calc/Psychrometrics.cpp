#include "calc/Psychrometrics.h"

#include <cmath>

namespace dvor {

namespace {

constexpr double kZeroCelsius = 273.15;   // K
constexpr double kSeaLevel = 101325.0;    // Pa, the standard atmosphere
constexpr double kVapourRatio = 0.621945; // the molar masses of water and dry air
constexpr double kDryAirHeat = 1.006;     // kJ/(kg K)
constexpr double kVapourHeat = 1.86;      // kJ/(kg K)
constexpr double kEvaporation = 2501.0;   // kJ/kg at 0 degrees C
constexpr double kDryAirGas = 287.042;    // J/(kg K), the gas constant of dry air
constexpr double kVapourVolume = 1.607858; // the molar masses of dry air and water

} // namespace

double PressureAtAltitude(double altitudeM) {
    return kSeaLevel * std::pow(1.0 - 2.25577e-5 * altitudeM, 5.2559);
}

double SaturationPressure(double tC) {
    const double t = tC + kZeroCelsius; // K
    if (tC < 0.0) {
        // Over ice, -100 to 0 degrees C.
        const double ln = -5.6745359e3 / t + 6.3925247 - 9.6778430e-3 * t + 6.2215701e-7 * t * t +
                          2.0747825e-9 * t * t * t - 9.4840240e-13 * t * t * t * t +
                          4.1635019 * std::log(t);
        return std::exp(ln);
    }
    // Over liquid water, 0 to 200 degrees C.
    const double ln = -5.8002206e3 / t + 1.3914993 - 4.8640239e-2 * t + 4.1764768e-5 * t * t -
                      1.4452093e-8 * t * t * t + 6.5459673 * std::log(t);
    return std::exp(ln);
}

double MoistureContentOf(double pwPa, double pPa) {
    return kVapourRatio * pwPa / (pPa - pwPa);
}

double MoistureContentAtRH(double tC, double rhPercent, double pPa) {
    return MoistureContentOf(rhPercent / 100.0 * SaturationPressure(tC), pPa);
}

double Enthalpy(double tC, double x) {
    return kDryAirHeat * tC + x * EvaporationHeat(tC);
}

double SpecificVolume(double tC, double x, double pPa) {
    return kDryAirGas * (tC + kZeroCelsius) * (1.0 + kVapourVolume * x) / pPa;
}

double MoistHeat(double x) {
    return kDryAirHeat + kVapourHeat * x;
}

double EvaporationHeat(double tC) {
    return kEvaporation + kVapourHeat * tC;
}

} // namespace dvor
