// The shade index against trying every shade: for windows and shades of every orientation and
// size, scattered round each other, the shades it gives a window hold every shade in front.
#include "bim/ShadeIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace dvor;

namespace {

Point3 Plus(const Point3& a, const Point3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Point3 Times(const Point3& a, double f) {
    return {a.x * f, a.y * f, a.z * f};
}

// A rectangle of w x h about its centre, spanned by two unit vectors at right angles.
std::vector<Point3> Rectangle(const Point3& centre, const Point3& u, const Point3& v, double w,
                              double h) {
    return {Plus(centre, Plus(Times(u, -w / 2), Times(v, -h / 2))),
            Plus(centre, Plus(Times(u, w / 2), Times(v, -h / 2))),
            Plus(centre, Plus(Times(u, w / 2), Times(v, h / 2))),
            Plus(centre, Plus(Times(u, -w / 2), Times(v, h / 2)))};
}

// Two unit vectors at right angles, turned by the angles given (radians).
void Turned(double a, double b, Point3& u, Point3& v) {
    u = {std::cos(a), std::sin(a), 0};
    v = {-std::sin(a) * std::cos(b), std::cos(a) * std::cos(b), std::sin(b)};
}

TEST(ShadeIndex, TheShadesNearAWindowHoldEveryShadeInFrontOfItInTheirOrder) {
    std::mt19937 random(37);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto between = [&](double low, double high) { return low + (high - low) * unit(random); };
    constexpr double kPi = 3.141592653589793;

    std::vector<std::vector<Point3>> windows;
    std::vector<GbxmlSurface> surfaces;
    for (int i = 0; i < 300; ++i) {
        // Walls turned round the compass, a few tilted and a few skylights.
        const int kind = i % 10;
        const double tilt = kind < 7 ? kPi / 2 : kind < 9 ? between(0.2, 1.4) : 0.0;
        Point3 across, up;
        Turned(between(0, 2 * kPi), tilt, across, up);
        const Point3 centre = {between(-40, 40), between(-40, 40), between(0, 30)};
        windows.push_back(Rectangle(centre, across, up, between(0.3, 3), between(0.3, 3)));
        // Shades about it: plates, fins and odd ones, small to large, near and farther off.
        const Point3 normal = {across.y * up.z - across.z * up.y, across.z * up.x - across.x * up.z,
                               across.x * up.y - across.y * up.x};
        for (int k = 0; k < 4; ++k) {
            const Point3 at = Plus(
                centre, Plus(Times(across, between(-8, 8)),
                             Plus(Times(up, between(-8, 8)), Times(normal, between(-0.1, 5.5)))));
            Point3 u, v;
            Turned(between(0, 2 * kPi), between(0, kPi), u, v);
            const double size = k == 3 ? between(5, 40) : between(0.05, 3);
            GbxmlSurface shade;
            shade.id = "s" + std::to_string(surfaces.size());
            shade.polygon = Rectangle(at, u, v, size, between(0.05, 1) * size);
            surfaces.push_back(shade);
        }
    }
    GbxmlSurface empty; // in front of nothing
    surfaces.push_back(empty);
    std::vector<const GbxmlSurface*> shades;
    for (const GbxmlSurface& s : surfaces)
        shades.push_back(&s);
    const ShadeIndex index(shades);

    std::size_t inFront = 0, near = 0;
    for (const std::vector<Point3>& window : windows) {
        const auto frame = FrameOf(window);
        ASSERT_TRUE(frame);
        const std::vector<const GbxmlSurface*> found = index.Near(*frame);
        near += found.size();
        std::size_t at = 0; // found is a subsequence of shades
        for (const GbxmlSurface* shade : shades) {
            const bool here = at < found.size() && found[at] == shade;
            if (here) ++at;
            if (!LiesInFrontOf(shade->polygon, window)) continue;
            ++inFront;
            EXPECT_TRUE(here) << shade->id << " in front of a window is not near it";
            EXPECT_TRUE(FitShade(shade->polygon, window).inFront) << shade->id;
        }
        EXPECT_EQ(at, found.size()) << "the shades near a window are out of their order";
    }
    // The scatter puts shades in front of windows, and the index leaves most of the rest.
    EXPECT_GT(inFront, 200u);
    EXPECT_LT(near, windows.size() * shades.size() / 4);
}

TEST(ShadeIndex, AShadeOrWindowOfCoordinatesBeyondTheBoxesIsTriedAlways) {
    GbxmlSurface far, unknown;
    far.polygon = {{1e300, 0, 0}, {1e308, 0, 0}, {1e308, 1e308, 0}};
    unknown.polygon = {{NAN, 0, 2.7}, {1, -1, 2.7}, {3, -1, 2.7}, {3, 0, 2.7}};
    const std::vector<const GbxmlSurface*> shades = {&far, &unknown};
    const ShadeIndex index(shades);
    const std::vector<Point3> window = {{1, 0, 1}, {3, 0, 1}, {3, 0, 2.5}, {1, 0, 2.5}};
    EXPECT_EQ(index.Near(*FrameOf(window)), shades);
}

} // namespace
