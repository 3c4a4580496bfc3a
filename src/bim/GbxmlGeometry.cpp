#include "bim/GbxmlGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dvor {

namespace {

constexpr double kFlat = 0.001;         // m: a polygon lower than this is flat
constexpr double kBehindAllowed = 0.05; // m: a shade may start this far inside the plane
constexpr double kInFront = 0.01;       // m: a shade must reach out at least this far
constexpr double kFarthestShade = 5.0;  // m
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

Point3 Minus(const Point3& a, const Point3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double Dot(const Point3& a, const Point3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Point3 Cross(const Point3& a, const Point3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(const Point3& a) {
    return std::sqrt(Dot(a, a));
}

Point3 Scaled(const Point3& a, double f) {
    return {a.x * f, a.y * f, a.z * f};
}

// The window's frame of reference: its centre, normal, a horizontal axis along it and the
// axis up it (for a skylight, the x axis and the one across it).
struct PlaneAxes {
    Point3 centre, normal, across, up;
};

std::optional<PlaneAxes> AxesOf(std::span<const Point3> window) {
    const auto shape = ShapeOf(window);
    if (!shape || shape->area <= 0) return std::nullopt;
    PlaneAxes axes;
    for (const Point3& p : window)
        axes.centre = {axes.centre.x + p.x, axes.centre.y + p.y, axes.centre.z + p.z};
    axes.centre = Scaled(axes.centre, 1.0 / static_cast<double>(window.size()));
    axes.normal = shape->normal;
    Point3 across = Cross({0, 0, 1}, axes.normal);
    if (Length(across) < 1e-9) across = {1, 0, 0};
    axes.across = Scaled(across, 1.0 / Length(across));
    axes.up = Cross(axes.normal, axes.across);
    return axes;
}

struct Range {
    double low = INFINITY, high = -INFINITY;
    void Add(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    bool Overlaps(const Range& other, double margin) const {
        return low <= other.high + margin && other.low - margin <= high;
    }
};

} // namespace

std::optional<PolygonShape> ShapeOf(std::span<const Point3> points) {
    if (points.size() < 3) return std::nullopt;
    // Newell's method: twice the area vector from the edges; the points are taken relative
    // to the first so that far-off coordinates lose no digits.
    const Point3 origin = points.front();
    Point3 n;
    double low = points.front().z, high = low;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point3 a = Minus(points[i], origin);
        const Point3 b = Minus(points[(i + 1) % points.size()], origin);
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
        low = std::min(low, points[i].z);
        high = std::max(high, points[i].z);
    }
    PolygonShape shape;
    const double twice = Length(n);
    shape.area = twice / 2.0;
    shape.normal = twice > 0 ? Scaled(n, 1.0 / twice) : Point3{0, 0, 1};
    shape.verticalExtent = high - low;
    return shape;
}

double AzimuthOf(const Point3& normal) {
    if (std::hypot(normal.x, normal.y) < 1e-9) return 0.0;
    const double degrees = std::atan2(normal.x, normal.y) * kRadToDeg;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

double SlopeOf(const Point3& normal) {
    return std::acos(std::clamp(normal.z, -1.0, 1.0)) * kRadToDeg;
}

ElementSize SizeKeepingArea(const PolygonShape& shape) {
    ElementSize size;
    if (shape.area <= 0) return size;
    size.height = shape.verticalExtent < kFlat ? std::sqrt(shape.area) : shape.verticalExtent;
    size.width = shape.area / size.height;
    return size;
}

bool LiesInFrontOf(std::span<const Point3> shade, std::span<const Point3> window) {
    const auto axes = AxesOf(window);
    if (!axes || shade.empty()) return false;
    Range out, shadeAcross, shadeUp, windowAcross, windowUp;
    for (const Point3& p : shade) {
        const Point3 d = Minus(p, axes->centre);
        out.Add(Dot(d, axes->normal));
        shadeAcross.Add(Dot(d, axes->across));
        shadeUp.Add(Dot(d, axes->up));
    }
    for (const Point3& p : window) {
        const Point3 d = Minus(p, axes->centre);
        windowAcross.Add(Dot(d, axes->across));
        windowUp.Add(Dot(d, axes->up));
    }
    if (out.low < -kBehindAllowed || out.high < kInFront || out.high > kFarthestShade) return false;
    return shadeAcross.Overlaps(windowAcross, out.high) && shadeUp.Overlaps(windowUp, out.high);
}

} // namespace dvor
