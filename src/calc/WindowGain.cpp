#include "calc/WindowGain.h"

#include "calc/SolarRadiation.h"
#include "calc/SunPosition.h"

#include <cmath>
#include <cstddef>

namespace dvor {

namespace {

const double kGraze = R6(0.001); // the shadow denominator when the sun grazes the glass
const double kTauNormal = R6(0.87);
const double kTauFall = R6(1.47);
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

Real6 WindowOpeningArea(const Input& input) {
    const TWindowData& w = input.Window;
    return ((2.0 * w.FrameWidthV + w.GlassWidth) * (2.0 * w.FrameWidthH + w.GlassHeight)) *
           static_cast<double>(w.WindowCount);
}

TWindowShadow CalcWindowShadow(const Input& input, const CalcState& state, Real6 dA) {
    const TWindowData& w = input.Window;
    const double slope = DegToRad * input.Facade.Slope;
    const double hs = state.SunAltitude;
    Real6 den = std::sin(slope) * std::cos(dA) + (std::cos(slope) * std::sin(hs)) / std::cos(hs);
    if (den == 0.0) den = kGraze;
    TWindowShadow shadow;
    shadow.FinShadow = (std::sin(dA) * w.ShadeDepthV) / den;
    shadow.OverhangShadow =
        (((std::sin(hs) / std::cos(hs)) * std::sin(slope)) - (std::cos(slope) * std::cos(dA))) *
        w.ShadeDepthH / den;
    shadow.SunlitWidth = SunlitExtent(w.GlassWidth, w.ShadeDistV, w.FrameWidthV, shadow.FinShadow);
    shadow.SunlitHeight =
        SunlitExtent(w.GlassHeight, w.ShadeDistH, w.FrameWidthH, shadow.OverhangShadow);
    return shadow;
}

void CalcWindowConvHour(const Input& input, CalcState& state, std::uint8_t hour) {
    const std::size_t h = hour;
    state.FacadeQok[h] =
        (input.Window.WindowU * WindowOpeningArea(input)) * (state.TeTable[h] - state.TiTable[h]);
}

void CalcWindowRadHour(const Input& input, CalcState& state, std::uint8_t hour) {
    const TWindowData& w = input.Window;
    const std::size_t h = hour;
    const Real6 count = static_cast<double>(w.WindowCount);

    SunAtWholeHour(state, hour); // SunAltitudeAt and SunAzimuthAt of t = hour
    if (state.SunAltitude < MinSunAltitude) {
        state.FacadeQor[h] = 0.0; // no diffuse part either
        return;
    }
    // Not reduced to 0..180 degrees: a difference of 340 degrees stays 340.
    const Real6 dA = std::fabs(state.SunAzimuth - DegToRad * input.Facade.Azimuth);
    CalcIncidence(input, state);
    const Real6 c = state.CosIncidence;
    const Real6 theta = IncidenceAngle(c);
    const Real6 thetaDeg = theta / DegToRad;

    Real6 sunlit = 0.0; // the sun is behind the glass above 90 degrees
    if (thetaDeg <= 90.0) {
        const TWindowShadow shadow = CalcWindowShadow(input, state, dA);
        sunlit = (shadow.SunlitWidth * shadow.SunlitHeight) * count;
    }

    CalcRadiation(input, state);
    const Real6 tau = kTauNormal - Power(thetaDeg / 100.0, 5.0) * kTauFall;
    const Real6 onSunlit = ((state.DirectRad * c) * tau) + state.DiffuseRad * kDiffuseShare;
    const Real6 glass = (w.GlassWidth * w.GlassHeight) * count;
    // The cleanliness correction applies to the sunlit glass only.
    state.FacadeQor[h] = (((sunlit * onSunlit) * input.Room.CleanCorr) +
                          (((glass - sunlit) * state.DiffuseRad) * kDiffuseShare)) *
                         w.ShadingCoef;
}

} // namespace dvor
