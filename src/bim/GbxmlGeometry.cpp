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
constexpr double kFromWall = 0.05; // m: an overhang or fin starts at most this far out
constexpr double kCover = 0.01;    // m: how much short of the window's edge still covers it
// Within 5 degrees of a direction: the cosine of 5 degrees, and its sine.
const double kAlong = std::cos(5.0 / kRadToDeg);
const double kAcross = std::sin(5.0 / kRadToDeg);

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

namespace {

// The shade and the window seen in the window's axes.
struct ShadeView {
    PlaneAxes axes;
    Range out, shadeAcross, shadeUp, windowAcross, windowUp;
};

std::optional<ShadeView> ViewOf(std::span<const Point3> shade, std::span<const Point3> window) {
    const auto axes = AxesOf(window);
    if (!axes || shade.empty()) return std::nullopt;
    ShadeView v;
    v.axes = *axes;
    for (const Point3& p : shade) {
        const Point3 d = Minus(p, axes->centre);
        v.out.Add(Dot(d, axes->normal));
        v.shadeAcross.Add(Dot(d, axes->across));
        v.shadeUp.Add(Dot(d, axes->up));
    }
    for (const Point3& p : window) {
        const Point3 d = Minus(p, axes->centre);
        v.windowAcross.Add(Dot(d, axes->across));
        v.windowUp.Add(Dot(d, axes->up));
    }
    return v;
}

bool InFront(const ShadeView& v) {
    if (v.out.low < -kBehindAllowed || v.out.high < kInFront || v.out.high > kFarthestShade)
        return false;
    return v.shadeAcross.Overlaps(v.windowAcross, v.out.high) &&
           v.shadeUp.Overlaps(v.windowUp, v.out.high);
}

bool Covers(const Range& shade, const Range& window) {
    return shade.low <= window.low + kCover && shade.high >= window.high - kCover;
}

} // namespace

ShadeFit FitShade(std::span<const Point3> shade, std::span<const Point3> window) {
    ShadeFit fit;
    const std::optional<ShadeView> view = ViewOf(shade, window);
    if (!view || !InFront(*view)) return fit;
    fit.inFront = true;
    const ShadeView& v = *view;
    const auto shape = ShapeOf(shade);
    if (!shape || shape->area <= 0) {
        fit.reason = "a shade of no area";
        return fit;
    }
    if (std::abs(v.axes.normal.z) > kAcross) {
        fit.reason = "in front of a window that is not vertical";
        return fit;
    }
    const Point3& n = shape->normal;
    const double facing = std::abs(Dot(n, v.axes.normal));
    fit.depth = v.out.high;
    if (std::abs(n.z) >= kAlong) {
        if (v.shadeUp.high <= v.windowUp.low + kCover) {
            fit.reason = "a sill below the window";
        } else if (v.shadeUp.low < v.windowUp.high - kCover) {
            fit.reason = "a horizontal plate not above the window's head";
        } else if (v.out.low > kFromWall) {
            fit.reason = "it starts more than 5 cm from the wall";
        } else if (!Covers(v.shadeAcross, v.windowAcross)) {
            fit.reason = "it covers only part of the window's width";
        } else {
            fit.role = ShadeRole::Overhang;
            fit.distance = std::max(0.0, v.shadeUp.low - v.windowUp.high);
        }
        return fit;
    }
    if (std::abs(n.z) <= kAcross && facing <= kAcross) {
        const double at = (v.shadeAcross.low + v.shadeAcross.high) / 2.0;
        if (v.out.low > kFromWall) {
            fit.reason = "it starts more than 5 cm from the wall";
        } else if (!Covers(v.shadeUp, v.windowUp)) {
            fit.reason = "it covers only part of the window's height";
        } else if (at <= v.windowAcross.low + kCover) {
            fit.role = ShadeRole::FinLeft;
            fit.distance = std::max(0.0, v.windowAcross.low - at);
        } else if (at >= v.windowAcross.high - kCover) {
            fit.role = ShadeRole::FinRight;
            fit.distance = std::max(0.0, at - v.windowAcross.high);
        } else {
            fit.reason = "a vertical plate across the window";
        }
        return fit;
    }
    fit.reason = facing >= kAlong ? "a screen parallel to the window" : "a tilted shade";
    return fit;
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
