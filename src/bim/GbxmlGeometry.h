#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace dvor {

// The plane geometry of gbXML polygons, in metres: a polygon's area and outward normal by
// Newell's method (the points run anticlockwise seen from outside), its orientation in the
// conventions of the records (azimuth clockwise from north, the y axis; slope from straight
// up) and the width and height of the element that keeps its area.

struct Point3 {
    double x = 0, y = 0, z = 0;
};

struct PolygonShape {
    double area = 0;           // m2
    Point3 normal;             // of length 1; straight up for a polygon of no area
    double verticalExtent = 0; // m, highest point less lowest
};

// Nothing for fewer than three points.
std::optional<PolygonShape> ShapeOf(std::span<const Point3> points);

// Degrees clockwise from north, 0 to below 360; 0 for a horizontal surface.
double AzimuthOf(const Point3& normal);
// Degrees from straight up: 0 a roof, 90 a wall, 180 a floor seen from below.
double SlopeOf(const Point3& normal);

struct ElementSize {
    double width = 0, height = 0; // m
};

// The height is the vertical extent, the width the area over it; a polygon flatter than
// 1 mm is taken as a square of its area.
ElementSize SizeKeepingArea(const PolygonShape& shape);

// A window's frame of reference, worked out once for all the shades tried against it: its
// centre, normal, a horizontal axis along it and the axis up it (for a skylight, the x axis
// and the one across it), and the window's extent along those two axes from its centre.
struct WindowFrame {
    Point3 centre, normal, across, up;
    double acrossLow = 0, acrossHigh = 0, upLow = 0, upHigh = 0; // m
};

// Nothing for a window of fewer than three points or of no area.
std::optional<WindowFrame> FrameOf(std::span<const Point3> window);

// A box along the world's axes.
struct Box3 {
    Point3 low{INFINITY, INFINITY, INFINITY}, high{-INFINITY, -INFINITY, -INFINITY};
    void Add(const Point3& p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
};

// The box around the region in front of the window where a shade in front of it must reach:
// within the shade's own size of it lies some point of every such shade (ShadeIndex relies
// on this to try only the shades near a window).
Box3 ReachOf(const WindowFrame& window);

// Whether a shading surface lies in front of a window: every point of it at most a few
// centimetres behind the window's plane, some point in front of it but no more than 5 m, and
// seen along the normal no farther to the side of, above or below the window than it reaches
// out from the wall.
bool LiesInFrontOf(std::span<const Point3> shade, std::span<const Point3> window);
bool LiesInFrontOf(std::span<const Point3> shade, const WindowFrame& window);

// What a shading surface in front of a window is to the method's model of it: an overhang, a
// fin at one side of the window (the side across the window's horizontal axis, which points
// to the right seen from outside), or neither, with the reason.
enum class ShadeRole { Overhang, FinLeft, FinRight };

struct ShadeFit {
    bool inFront = false;           // whether it lies in front of the window at all
    std::optional<ShadeRole> role;  // nothing: not a shape the model takes exactly
    double depth = 0, distance = 0; // m: how far it reaches out; its distance from the frame
    const char* reason = "";        // why it is not taken, when it lies in front
};

// An overhang: a horizontal plate (within 5 degrees) whose underside lies above the window's
// head, starting at most 5 cm from the wall plane and covering at least the window's width.
// A fin: a vertical plate perpendicular to the wall (within 5 degrees) beside the window,
// starting at most 5 cm from the wall plane and covering at least the window's height.
ShadeFit FitShade(std::span<const Point3> shade, std::span<const Point3> window);
ShadeFit FitShade(std::span<const Point3> shade, const WindowFrame& window);

} // namespace dvor
