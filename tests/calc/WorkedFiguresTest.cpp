// Every worked figure of the calculation, matched to the digits it is printed with.
#include "CalcTestInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace dvor;

namespace {

// One row of the table. The value is a closure, so building the table calculates nothing; the
// figure is worked out only when the test calls it. The printed figure stays text because its
// digits also set the tolerance: "0.00" is a stricter row than "0". The pointer is not owned, so
// it has to point at something that outlives the table, as a string literal does.
struct Figure {
    std::string what;    // the inputs and the quantity, shown when the row fails
    const char* printed; // the figure as printed, with its number of decimals
    std::function<double()> value;
};

// Counts the characters after the point, trailing zeros included: "60.35" gives 2, "0.00" gives 2,
// and "180", having no point, gives 0. An exponent or a unit after the digits would be counted as
// decimals too and tighten the tolerance, so rows need plain decimal notation.
int DecimalsOf(const char* printed) {
    const char* point = std::strchr(printed, '.');
    return point ? static_cast<int>(std::strlen(point + 1)) : 0;
}

// --- Sun position -------------------------------------------------------------------------

double DeclinationOf(int month) {
    Input input = ExampleInput();
    input.Room.Month = month;
    return PreparedRoom(input).inputs.sunDeclination;
}

enum class Sun { Altitude, Azimuth, Incidence };

// Returns degrees for the two angles but a bare cosine for the incidence, so the printed figure of
// a row must be in the matching unit. In here Sun:: names the enum above, while at.Sun is the
// member of the result.
double SunOf(int month, double t, Sun what) {
    Input input = ExampleInput();
    input.Room.Month = month;
    const TSunAndIncidence at = SunAndIncidenceAt(input, PreparedRoom(input), t);
    switch (what) {
    case Sun::Altitude:
        return Degrees(at.Sun.Altitude);
    case Sun::Azimuth:
        return Degrees(at.Sun.Azimuth);
    case Sun::Incidence:
        return at.CosIncidence;
    }
    // Reached only if the value is none of the enumerators; it gives every path a return value.
    return 0.0;
}

// --- Radiation ------------------------------------------------------------------------------

enum class Rad { AirMass, Direct, Diffuse };

// The intensities at noon in July, or at the sun altitude given.
double RadiationOf(double altitude, double slope, Rad what, double sunAltitude = -1.0) {
    Input input = ExampleInput();
    input.Room.Altitude = altitude;
    input.Facade.Slope = slope;
    const CalcState state = PreparedRoom(input);
    const Real6 sun =
        sunAltitude < 0.0 ? SunAltitudeAt(state.inputs.sunDeclination, 12.0) : Real6(sunAltitude);
    if (what == Rad::AirMass) return RelativeAirMass(input.Room.Altitude, sun);
    const TRadiation rad = RadiationAt(input, state.inputs, sun);
    return what == Rad::Direct ? rad.Direct : rad.Diffuse;
}

double SurfaceRadiationOf(double azimuth, double t) {
    Input input = ExampleInput();
    input.Facade.Azimuth = azimuth;
    CalcState state = PreparedRoom(input);
    return SurfaceRadiationAt(input, state.inputs, t);
}

// --- Window -----------------------------------------------------------------------------------

Input WindowOnly(std::function<void(Input&)> change = {}) {
    // The thickness is zeroed before the change runs, so a change may still override it. The
    // default argument is an empty std::function, and calling that would throw, hence the test
    // before the call.
    Input input = ExampleInput();
    input.Wall.Thickness = 0.0;
    if (change) change(input);
    return input;
}

double QorOf(const Input& input, int hour) {
    return CalculatedFacade(input).element.qor[static_cast<std::size_t>(hour)];
}

double QokOf(const Input& input, int hour) {
    return CalculatedFacade(input).element.qok[static_cast<std::size_t>(hour)];
}

// The shadow of an overhang 0.5 m deep at 0.2 m above the frame, at noon.
TWindowShadow OverhangShadowAtNoon() {
    const Input input = WindowOnly([](Input& in) {
        in.Window.ShadeDepthH = 0.5;
        in.Window.ShadeDistH = 0.2;
    });
    const TSunAndIncidence at = SunAndIncidenceAt(input, PreparedRoom(input), 12.0);
    // The facade azimuth is in degrees and the sun's in radians, so the facade is converted before
    // subtracting. For the south facade at noon both are 180 degrees and the difference is
    // practically 0, which leaves the shadow height dependent on the sun's altitude alone.
    const Real6 dA = std::fabs(at.Sun.Azimuth - DegToRad * input.Facade.Azimuth);
    return CalcWindowShadow(input, at.Sun, dA);
}

// --- Wall -------------------------------------------------------------------------------------

Input WallExample(std::function<void(Input&)> change = {}) {
    // Unlike WindowOnly this keeps the example's own wall thickness, the 0.1 m named in the rows,
    // and its window, which is why the net area is smaller than the wall.
    Input input = ExampleInput();
    if (change) change(input);
    return input;
}

double QskOf(const Input& input, int hour) {
    return CalculatedFacade(input).element.qsk[static_cast<std::size_t>(hour)];
}

TWallData WallOf(double thickness) {
    // Only the thickness is set; the other fields stay as the default initialisation of TWallData
    // leaves them.
    TWallData wall;
    wall.Thickness = thickness;
    return wall;
}

// --- Air temperature --------------------------------------------------------------------------

enum class Air { TeMax, Amplitude, Mean };

double AirOf(int month, double altitude, Air what) {
    Input input = ExampleInput();
    input.Room.Month = month;
    input.Room.Altitude = altitude;
    const AirTables air = PreparedMonth(input).air;
    switch (what) {
    case Air::TeMax:
        return air.teMax;
    case Air::Amplitude:
        return TeAmplitude(input);
    case Air::Mean:
        return air.teMax - TeAmplitude(input);
    }
    return 0.0;
}

double TeOf(int hour) {
    return PreparedMonth(ExampleInput()).air.te[static_cast<std::size_t>(hour)];
}

std::vector<Figure> Figures() {
    std::vector<Figure> f;

    const char* declinations[] = {"-20.35", "-11.75", "0.00", "11.75",  "20.35",  "23.50",
                                  "20.35",  "11.75",  "0.00", "-11.75", "-20.35", "-23.50"};
    for (int m = 1; m <= 12; ++m)
        f.push_back({"declination, month " + std::to_string(m), declinations[m - 1],
                     [m] { return DeclinationOf(m); }});

    f.push_back({"month 7, t 12: altitude", "60.35", [] { return SunOf(7, 12, Sun::Altitude); }});
    f.push_back({"month 7, t 12: azimuth", "180", [] { return SunOf(7, 12, Sun::Azimuth); }});
    f.push_back({"month 7, t 9: altitude", "43.83", [] { return SunOf(7, 9, Sun::Altitude); }});
    f.push_back({"month 7, t 9: azimuth", "113.21", [] { return SunOf(7, 9, Sun::Azimuth); }});
    f.push_back({"month 7, t 15: altitude", "43.83", [] { return SunOf(7, 15, Sun::Altitude); }});
    f.push_back({"month 7, t 15: azimuth", "246.79", [] { return SunOf(7, 15, Sun::Azimuth); }});
    f.push_back({"month 7, t 6: altitude", "15.45", [] { return SunOf(7, 6, Sun::Altitude); }});
    f.push_back({"month 7, t 6: azimuth", "76.59", [] { return SunOf(7, 6, Sun::Azimuth); }});
    f.push_back({"month 7, t 6: incidence cosine on a vertical south wall", "-0.2235",
                 [] { return SunOf(7, 6, Sun::Incidence); }});
    f.push_back({"month 6, t 0: altitude", "-16.5", [] { return SunOf(6, 0, Sun::Altitude); }});
    f.push_back({"month 12, t 12: altitude", "16.5", [] { return SunOf(12, 12, Sun::Altitude); }});

    f.push_back({"month 7, 200 m, noon: air mass", "1.1222",
                 [] { return RadiationOf(200, 90, Rad::AirMass); }});
    f.push_back({"month 7, 200 m, noon: DirectRad", "824.2",
                 [] { return RadiationOf(200, 90, Rad::Direct); }});
    f.push_back({"month 7, 200 m, noon: DiffuseRad on a vertical wall", "163.0",
                 [] { return RadiationOf(200, 90, Rad::Diffuse); }});
    f.push_back({"month 7, 200 m, noon: DiffuseRad on a roof", "152.3",
                 [] { return RadiationOf(200, 0, Rad::Diffuse); }});
    f.push_back(
        {"month 7, 0 m, noon: DirectRad", "816.0", [] { return RadiationOf(0, 90, Rad::Direct); }});
    f.push_back({"month 7, 200 m, sun at 0.1 rad: DirectRad", "83.2",
                 [] { return RadiationOf(200, 90, Rad::Direct, MinSunAltitude); }});
    f.push_back({"month 7, 200 m, sun at 0.1 rad: DiffuseRad on a vertical wall", "26.1",
                 [] { return RadiationOf(200, 90, Rad::Diffuse, MinSunAltitude); }});
    f.push_back({"month 7, north wall, noon: SurfaceRadiationAt (diffuse alone)", "163.0",
                 [] { return SurfaceRadiationOf(0, 12); }});
    f.push_back({"month 7, south wall, midnight: SurfaceRadiationAt", "0",
                 [] { return SurfaceRadiationOf(180, 0); }});

    f.push_back(
        {"south window: opening area", "1.21", [] { return WindowOpeningArea(WindowOnly()); }});
    f.push_back(
        {"south window, hour 12: FacadeQok", "10.3", [] { return QokOf(WindowOnly(), 12); }});
    f.push_back(
        {"south window, hour 12: FacadeQor", "227.1", [] { return QorOf(WindowOnly(), 12); }});
    f.push_back({"overhang 0.5 m at 0.2 m, hour 12: shadow height", "0.8784",
                 [] { return OverhangShadowAtNoon().OverhangShadow; }});
    f.push_back({"overhang 0.5 m at 0.2 m, hour 12: sunlit height", "0.3716",
                 [] { return OverhangShadowAtNoon().SunlitHeight; }});
    f.push_back({"overhang 0.5 m at 0.2 m, hour 12: FacadeQor", "136.6", [] {
                     return QorOf(WindowOnly([](Input& in) {
                                      in.Window.ShadeDepthH = 0.5;
                                      in.Window.ShadeDistH = 0.2;
                                  }),
                                  12);
                 }});
    f.push_back({"overhang 5 m at 0.2 m, hour 12: FacadeQor (diffuse only)", "83.1", [] {
                     return QorOf(WindowOnly([](Input& in) {
                                      in.Window.ShadeDepthH = 5.0;
                                      in.Window.ShadeDistH = 0.2;
                                  }),
                                  12);
                 }});
    f.push_back({"north window, hour 12: FacadeQor", "83.1",
                 [] { return QorOf(WindowOnly([](Input& in) { in.Facade.Azimuth = 0.0; }), 12); }});
    f.push_back({"three south windows, hour 12: FacadeQor", "681.3", [] {
                     return QorOf(WindowOnly([](Input& in) { in.Window.WindowCount = 3; }), 12);
                 }});
    f.push_back({"three south windows, hour 12: FacadeQok", "30.9", [] {
                     return QokOf(WindowOnly([](Input& in) { in.Window.WindowCount = 3; }), 12);
                 }});
    f.push_back({"east window, fin 0.3 m at the frame, hour 9: FacadeQor", "252.7", [] {
                     return QorOf(WindowOnly([](Input& in) {
                                      in.Facade.Azimuth = 90.0;
                                      in.Window.ShadeDepthV = 0.3;
                                      in.Window.ShadeDistV = 0.0;
                                  }),
                                  9);
                 }});

    f.push_back({"wall 0.1 m: time lag", "2.7", [] { return WallTimeLag(WallOf(0.1)); }});
    f.push_back({"wall 0.1 m: damping", "0.8049", [] { return WallDamping(WallOf(0.1)); }});
    f.push_back({"wall 0.45 m: time lag", "13.9", [] { return WallTimeLag(WallOf(0.45)); }});
    f.push_back({"wall 0.45 m: damping", "0.1307", [] { return WallDamping(WallOf(0.45)); }});
    f.push_back({"wall 0.1 m: WallNetArea", "4.79",
                 [] { return CalculatedFacade(WallExample()).element.breakdown.WallDay.NetArea; }});
    f.push_back({"wall 0.1 m: SolAirMean", "29.33", [] {
                     return CalculatedFacade(WallExample()).element.breakdown.WallDay.SolAirMean;
                 }});
    f.push_back({"month 7, 200 m: daily mean outdoor temperature", "23.69",
                 [] { return AirOf(7, 200, Air::Mean); }});
    f.push_back({"wall 0.1 m, hour 8: FacadeQsk", "-11.5", [] { return QskOf(WallExample(), 8); }});
    f.push_back(
        {"wall 0.1 m, hour 12: FacadeQsk", "23.0", [] { return QskOf(WallExample(), 12); }});
    f.push_back(
        {"wall 0.1 m, hour 16: FacadeQsk", "43.1", [] { return QskOf(WallExample(), 16); }});
    const auto thick = [](Input& in) { in.Wall.Thickness = 0.45; };
    f.push_back(
        {"wall 0.45 m, hour 8: FacadeQsk", "8.3", [=] { return QskOf(WallExample(thick), 8); }});
    f.push_back(
        {"wall 0.45 m, hour 12: FacadeQsk", "5.6", [=] { return QskOf(WallExample(thick), 12); }});
    f.push_back(
        {"wall 0.45 m, hour 16: FacadeQsk", "4.1", [=] { return QskOf(WallExample(thick), 16); }});
    const auto black = [](Input& in) { in.Wall.Absorptivity = 0.0; };
    f.push_back(
        {"absorptivity 0: SolAirMean", "23.69", [=] {
             return CalculatedFacade(WallExample(black)).element.breakdown.WallDay.SolAirMean;
         }});
    f.push_back({"absorptivity 0, wall 0.1 m, hour 8: FacadeQsk", "-16.7",
                 [=] { return QskOf(WallExample(black), 8); }});
    f.push_back({"north wall 0.1 m: SolAirMean", "26.39", [] {
                     return CalculatedFacade(
                                WallExample([](Input& in) { in.Facade.Azimuth = 0.0; }))
                         .element.breakdown.WallDay.SolAirMean;
                 }});
    const auto noWindow = [](Input& in) { in.Window.WindowCount = 0; };
    f.push_back(
        {"no window: WallNetArea", "6", [=] {
             return CalculatedFacade(WallExample(noWindow)).element.breakdown.WallDay.NetArea;
         }});
    f.push_back({"no window, wall 0.1 m, hour 12: FacadeQsk", "28.8",
                 [=] { return QskOf(WallExample(noWindow), 12); }});

    f.push_back({"month 7, 200 m: TeMax", "30.72", [] { return AirOf(7, 200, Air::TeMax); }});
    f.push_back(
        {"month 7, 200 m: TeAmplitude", "7.03", [] { return AirOf(7, 200, Air::Amplitude); }});
    f.push_back({"month 7, 200 m: te at hour 7", "20.17", [] { return TeOf(7); }});
    f.push_back({"month 7, 200 m: te at hour 12", "28.66", [] { return TeOf(12); }});
    f.push_back({"month 7, 200 m: te at hour 15", "30.72", [] { return TeOf(15); }});
    f.push_back({"month 7, 200 m: te at hour 17", "29.78", [] { return TeOf(17); }});
    f.push_back({"TeMax at 0 m less TeMax at 300 m", "2.1",
                 [] { return AirOf(7, 0, Air::TeMax) - AirOf(7, 300, Air::TeMax); }});
    f.push_back({"TeMax at 800 m less TeMax at 300 m", "-3.5",
                 [] { return AirOf(7, 800, Air::TeMax) - AirOf(7, 300, Air::TeMax); }});

    struct Month {
        const char* teMax;
        const char* amplitude;
        const char* mean;
    };
    const Month months[] = {
        {"13.98", "3.47", "10.51"}, {"14.49", "3.58", "10.91"}, {"17.01", "4.14", "12.87"},
        {"20.87", "5.00", "15.87"}, {"25.03", "5.92", "19.11"}, {"28.38", "6.67", "21.71"},
        {"30.02", "7.03", "22.99"}, {"29.51", "6.92", "22.59"}, {"26.99", "6.36", "20.63"},
        {"23.13", "5.50", "17.63"}, {"18.97", "4.58", "14.39"}, {"15.62", "3.83", "11.79"},
    };
    for (int m = 1; m <= 12; ++m) {
        const std::string month = "month " + std::to_string(m) + ", 300 m: ";
        const Month& row = months[m - 1];
        f.push_back({month + "TeMax", row.teMax, [m] { return AirOf(m, 300, Air::TeMax); }});
        f.push_back(
            {month + "TeAmplitude", row.amplitude, [m] { return AirOf(m, 300, Air::Amplitude); }});
        f.push_back({month + "daily mean", row.mean, [m] { return AirOf(m, 300, Air::Mean); }});
    }
    return f;
}

// Each figure may be off by half a unit of its last printed digit: 0.005 for "60.35", 0.5 for
// "180". EXPECT lets the loop go on after a failure, so one run reports every row that is off. A
// NaN fails as well, because comparing it is false.
TEST(WorkedFigures, EveryFigureMatchesItsPrintedDigits) {
    for (const Figure& figure : Figures()) {
        const double value = figure.value();
        const double printed = std::strtod(figure.printed, nullptr);
        const double halfDigit = 0.5 * std::pow(10.0, -DecimalsOf(figure.printed));
        EXPECT_LE(std::fabs(value - printed), halfDigit)
            << figure.what << ": printed " << figure.printed << ", calculated " << value;
    }
}

// The table row "0.00" would accept anything up to 0.005 degrees; this holds March and September
// to a far tighter bound.
TEST(WorkedFigures, EquinoxDeclinationIsPracticallyZero) {
    EXPECT_NEAR(DeclinationOf(3), 0.0, 1e-10);
    EXPECT_NEAR(DeclinationOf(9), 0.0, 1e-10);
}

} // namespace
