#include "calc/WindowGain.h"

#include "calc/SolarRadiation.h"
#include "calc/SunPosition.h"

#include <cmath>
#include <cstddef>

namespace dvor {

namespace {

const double kGraze = R6(0.001); // the shadow denominator when the sun grazes the glass
// The glass's transmission of direct sunlight (dimensionless): kTauNormal at normal incidence,
// falling by kTauFall times (incidence angle in degrees / 100)^5 as the rays slant.
const double kTauNormal = R6(0.87);
const double kTauFall = R6(1.47);
// Dimensionless: the share of the diffuse radiation the glass lets through, at any angle.
const double kDiffuseShare = R6(0.85);

// The sunlit extent of the glass along one direction: the shadow of length e starts at the
// element, crosses the distance and the frame, then covers the glass.
Real6 SunlitExtent(Real6 glass, Real6 dist, Real6 frame, Real6 e) {
    if (dist + frame >= e) return glass; // includes a shadow pointing away (e negative)
    if ((glass + dist) + frame < e) return 0.0;
    return ((glass - e) + dist) + frame;
}

// The angle of incidence in radians from its cosine: 90 degrees less the arcsine of c. A value
// at or past an end point counts as the end point.
double IncidenceAngle(double c) {
    if (c >= 1.0) return 0.0;
    if (c <= -1.0) return DegToRad * 180.0;
    return DegToRad * 90.0 - std::atan(c / std::sqrt(1.0 - c * c));
}

} // namespace

double DiffuseShare() {
    return kDiffuseShare;
}

Real6 WindowOpeningArea(const Input& input) {
    return WindowOpeningArea(input.Window);
}

TWindowGlass WindowGlassOf(const TWindowData& window) {
    TWindowGlass glass;
    glass.Count = static_cast<double>(window.WindowCount);
    glass.GlassArea = (window.GlassWidth * window.GlassHeight) * glass.Count;
    return glass;
}

TWindowShadow CalcWindowShadow(const Input& input, const TSun& sun, Real6 dA) {
    const double hs = sun.Altitude;
    TSunSky sky;
    sky.SinAltitude = std::sin(hs);
    sky.CosAltitude = std::cos(hs);
    return CalcWindowShadow(input.Window, FacadeAspectOf(input.Facade), sky, dA);
}

TWindowShadow CalcWindowShadow(const TWindowData& w, const TFacadeAspect& aspect,
                               const TSunSky& sky, Real6 dA) {
    const double sinSlope = aspect.SinSlope;
    const double cosSlope = aspect.CosSlope;
    const double sinHs = sky.SinAltitude;
    const double cosHs = sky.CosAltitude;
    Real6 den = sinSlope * std::cos(dA) + (cosSlope * sinHs) / cosHs;
    if (den == 0.0) den = kGraze;
    TWindowShadow shadow;
    shadow.FinShadow = (std::sin(dA) * w.ShadeDepthV) / den;
    shadow.OverhangShadow =
        (((sinHs / cosHs) * sinSlope) - (cosSlope * std::cos(dA))) * w.ShadeDepthH / den;
    shadow.SunlitWidth = SunlitExtent(w.GlassWidth, w.ShadeDistV, w.FrameWidthV, shadow.FinShadow);
    shadow.SunlitHeight =
        SunlitExtent(w.GlassHeight, w.ShadeDistH, w.FrameWidthH, shadow.OverhangShadow);
    return shadow;
}

TWindowConductionHour WindowConductionHour(const Input& input, const AirTables& air,
                                           Real6 openingArea, CalcHour hour) {
    const std::size_t h = hour;
    TWindowConductionHour c;
    c.Te = air.te[h];
    c.Ti = air.ti[h];
    c.Qok = (input.Window.WindowU * openingArea) * (c.Te - c.Ti);
    return c;
}

TWindowSunHour WindowSunHour(const Input& input, const SkyTables& sky, CalcHour hour) {
    const TFacadeAspect aspect = FacadeAspectOf(input.Facade);
    return WindowSunHour(input, aspect, WindowGlassOf(input.Window),
                         FacadeSunHourAt(sky, aspect, hour));
}

TWindowSunHour WindowSunHour(const Input& input, const TFacadeAspect& aspect,
                             const TWindowGlass& glass, const TFacadeSunHour& sun) {
    TWindowSunHour s;
    s.Sun = sun.Sun;
    if (!sun.SunUp) {
        s.Qor = 0.0; // no diffuse part either
        return s;
    }
    const TWindowData& w = input.Window;
    const Real6 count = glass.Count;
    s.SunUp = true;
    s.AzimuthDifference = std::fabs(s.Sun.Azimuth - aspect.Normal);
    s.CosIncidence = sun.CosIncidence;
    const Real6 c = s.CosIncidence;
    const Real6 theta = IncidenceAngle(c);
    s.IncidenceDegrees = theta / DegToRad;

    s.SunlitArea = 0.0; // the sun is behind the glass above 90 degrees
    if (s.IncidenceDegrees <= 90.0) {
        s.SunInFront = true;
        s.Shadow = CalcWindowShadow(w, aspect, sun.Sky, s.AzimuthDifference);
        s.SunlitArea = (s.Shadow.SunlitWidth * s.Shadow.SunlitHeight) * count;
    }

    s.Radiation = sun.Radiation;
    s.Transmission = kTauNormal - Power(s.IncidenceDegrees / 100.0, 5.0) * kTauFall;
    s.SunlitIntensity =
        ((s.Radiation.Direct * c) * s.Transmission) + s.Radiation.Diffuse * kDiffuseShare;
    s.GlassArea = glass.GlassArea;
    // The cleanliness correction applies to the sunlit glass only.
    s.Qor = (((s.SunlitArea * s.SunlitIntensity) * input.Room.CleanCorr) +
             (((s.GlassArea - s.SunlitArea) * s.Radiation.Diffuse) * kDiffuseShare)) *
            w.ShadingCoef;
    return s;
}

} // namespace dvor
