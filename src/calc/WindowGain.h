#pragma once

#include "calc/CalcState.h"
#include "calc/MonthTables.h"
#include "calc/SolarRadiation.h"
#include "model/Input.h"
#include "model/WindowFit.h"

namespace dvor {

// The window components of an outer facade: conduction and solar radiation through the glass
// with the shadows of an overhang and a fin.

// The share of the diffuse radiation that passes the glass.
double DiffuseShare();

// Area of all window openings including frames, m2 (of the record's own in model/WindowFit.h).
Real6 WindowOpeningArea(const Input& input);

// The glass of an element's windows, the same at every hour.
struct TWindowGlass {
    Real6 Count;     // of the windows
    Real6 GlassArea; // m2, of all windows
};
TWindowGlass WindowGlassOf(const TWindowData& window);

// The shadows on one window for the sun in front of the glass; dA is the difference of the
// sun's and the facade's azimuths.
TWindowShadow CalcWindowShadow(const Input& input, const TSun& sun, Real6 dA);
// The same on the facade of the aspect with the sine and cosine of the sun's altitude known.
TWindowShadow CalcWindowShadow(const TWindowData& window, const TFacadeAspect& aspect,
                               const TSunSky& sky, Real6 dA);

// Conduction through the windows of the opening area at one calculation hour (Qok).
TWindowConductionHour WindowConductionHour(const Input& input, const AirTables& air,
                                           Real6 openingArea, CalcHour hour);

// The sun through the windows at one calculation hour (Qor).
TWindowSunHour WindowSunHour(const Input& input, const SkyTables& sky, CalcHour hour);
// The same with the facade's aspect, the windows' glass and the facade's sun of the hour
// worked out.
TWindowSunHour WindowSunHour(const Input& input, const TFacadeAspect& aspect,
                             const TWindowGlass& glass, const TFacadeSunHour& sun);

} // namespace dvor
