/*
 * Measures gbXML polygons and decides how a shade stands to a window. ShapeOf turns points into
 * area, normal and vertical extent, and the orientation, size and frame functions work from its
 * results. For shading, FrameOf gives the window its own axes, ViewOf projects the shade onto
 * them, and InFront rejects shades out of reach before FitShade chooses a role or a reason. No
 * state is kept between calls, so a caller with many shades can build one WindowFrame and pass it
 * to the overloads that take it.
 */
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
// Both limits are compared with dot products of unit vectors: an absolute value of at least kAlong
// (about 0.996) means nearly parallel, one of at most kAcross (about 0.087) nearly perpendicular.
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

// Starts inverted, so the first Add sets both ends and a range without values overlaps nothing.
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

// The order of the points decides the sign of the normal: (0,0), (1,0), (1,1), (0,1) at one height
// sums to n.z = 2, so the area is 1 and the normal points up; reversed, it points down.
std::optional<PolygonShape> ShapeOf(std::span<const Point3> points) {
    if (points.size() < 3) return std::nullopt;
    // Newell's method: twice the area vector from the edges; the points are taken relative
    // to the first so that far-off coordinates lose no digits.
    const Point3 origin = points.front();
    Point3 n;
    double low = points.front().z, high = low;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point3 a = Minus(points[i], origin);
        // The remainder joins the last point back to the first; without that edge the sum would
        // not be the area.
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
    // A horizontal surface has no direction to take, and rounding noise in x and y would otherwise
    // give an arbitrary azimuth.
    if (std::hypot(normal.x, normal.y) < 1e-9) return 0.0;
    // The arguments are x, then y, so that the angle runs clockwise from the y axis: (1, 0) gives
    // 90, and (-1, 0) gives -90, which becomes 270.
    const double degrees = std::atan2(normal.x, normal.y) * kRadToDeg;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

double SlopeOf(const Point3& normal) {
    // Rounding can leave a unit normal's z slightly beyond 1, where acos would return NaN.
    return std::acos(std::clamp(normal.z, -1.0, 1.0)) * kRadToDeg;
}

// A gable of 10 m2 that is 4 m high becomes 2.5 by 4 m; a flat polygon of 9 m2 becomes 3 by 3 m.
// No area gives a size of zero, which also keeps the division below from a zero height.
ElementSize SizeKeepingArea(const PolygonShape& shape) {
    ElementSize size;
    if (shape.area <= 0) return size;
    size.height = shape.verticalExtent < kFlat ? std::sqrt(shape.area) : shape.verticalExtent;
    size.width = shape.area / size.height;
    return size;
}

namespace {

Range AcrossOf(const WindowFrame& w) {
    return {w.acrossLow, w.acrossHigh};
}

Range UpOf(const WindowFrame& w) {
    return {w.upLow, w.upHigh};
}

// The shade and the window seen in the window's axes.
struct ShadeView {
    Range out, shadeAcross, shadeUp, windowAcross, windowUp;
};

// The shade is measured from the window's centre because the frame's own extents are, so the
// ranges compare directly.
std::optional<ShadeView> ViewOf(std::span<const Point3> shade, const WindowFrame& w) {
    if (shade.empty()) return std::nullopt;
    ShadeView v;
    for (const Point3& p : shade) {
        const Point3 d = Minus(p, w.centre);
        v.out.Add(Dot(d, w.normal));
        v.shadeAcross.Add(Dot(d, w.across));
        v.shadeUp.Add(Dot(d, w.up));
    }
    v.windowAcross = AcrossOf(w);
    v.windowUp = UpOf(w);
    return v;
}

bool InFront(const ShadeView& v) {
    if (v.out.low < -kBehindAllowed || v.out.high < kInFront || v.out.high > kFarthestShade)
        return false;
    // The margin grows with the reach: a plate reaching out 1 m still counts when its lower edge
    // is 0.9 m above the window's head, but not at 1.1 m.
    return v.shadeAcross.Overlaps(v.windowAcross, v.out.high) &&
           v.shadeUp.Overlaps(v.windowUp, v.out.high);
}

bool Covers(const Range& shade, const Range& window) {
    return shade.low <= window.low + kCover && shade.high >= window.high - kCover;
}

} // namespace

ShadeFit FitShade(std::span<const Point3> shade, std::span<const Point3> window) {
    const auto frame = FrameOf(window);
    return frame ? FitShade(shade, *frame) : ShadeFit();
}

ShadeFit FitShade(std::span<const Point3> shade, const WindowFrame& window) {
    ShadeFit fit;
    const std::optional<ShadeView> view = ViewOf(shade, window);
    if (!view || !InFront(*view)) return fit;
    // Set before the shape is judged, so every return from here on reports a shade in front, with
    // either a role or a reason.
    fit.inFront = true;
    const ShadeView& v = *view;
    const auto shape = ShapeOf(shade);
    if (!shape || shape->area <= 0) {
        fit.reason = "stineni nulove plochy";
        return fit;
    }
    // The tests below take the up axis as practically vertical, which holds only while the
    // window's normal is within 5 degrees of horizontal.
    if (std::abs(window.normal.z) > kAcross) {
        fit.reason = "pred oknem, ktere neni svisle";
        return fit;
    }
    const Point3& n = shape->normal;
    const double facing = std::abs(Dot(n, window.normal));
    fit.depth = v.out.high;
    // A nearly vertical normal means a horizontal plate. Its place is tested before its fit, so a
    // plate below the window is reported as a sill even if it also starts too far out or is too
    // short.
    if (std::abs(n.z) >= kAlong) {
        if (v.shadeUp.high <= v.windowUp.low + kCover) {
            fit.reason = "parapet pod oknem";
        } else if (v.shadeUp.low < v.windowUp.high - kCover) {
            fit.reason = "vodorovna deska ne nad horni hranou okna";
        } else if (v.out.low > kFromWall) {
            fit.reason = "zacina dale nez 5 cm od steny";
        } else if (!Covers(v.shadeAcross, v.windowAcross)) {
            fit.reason = "kryje jen cast sirky okna";
        } else {
            fit.role = ShadeRole::Overhang;
            // With the head 0.75 m above the centre and the underside at 1.00 m, the distance is
            // 0.25 m. The tolerance admits an underside up to 1 cm below the head, which would
            // come out negative without the clamp.
            fit.distance = std::max(0.0, v.shadeUp.low - v.windowUp.high);
        }
        return fit;
    }
    // Both conditions are needed: the first makes the plate upright, the second sets it square to
    // the wall, which a screen parallel to the window would fail.
    if (std::abs(n.z) <= kAcross && facing <= kAcross) {
        // The fin's place is the middle of its extent across the window: from -0.8 to -0.7 m it
        // stands at -0.75, so a window edge at -0.6 gives a distance of 0.15 m.
        const double at = (v.shadeAcross.low + v.shadeAcross.high) / 2.0;
        if (v.out.low > kFromWall) {
            fit.reason = "zacina dale nez 5 cm od steny";
        } else if (!Covers(v.shadeUp, v.windowUp)) {
            fit.reason = "kryje jen cast vysky okna";
        } else if (at <= v.windowAcross.low + kCover) {
            fit.role = ShadeRole::FinLeft;
            fit.distance = std::max(0.0, v.windowAcross.low - at);
        } else if (at >= v.windowAcross.high - kCover) {
            fit.role = ShadeRole::FinRight;
            fit.distance = std::max(0.0, at - v.windowAcross.high);
        } else {
            fit.reason = "svisla deska napric oknem";
        }
        return fit;
    }
    fit.reason = facing >= kAlong ? "clona rovnobezna s oknem" : "sikme stineni";
    return fit;
}

bool LiesInFrontOf(std::span<const Point3> shade, std::span<const Point3> window) {
    const auto frame = FrameOf(window);
    return frame && LiesInFrontOf(shade, *frame);
}

bool LiesInFrontOf(std::span<const Point3> shade, const WindowFrame& window) {
    const std::optional<ShadeView> view = ViewOf(shade, window);
    return view && InFront(*view);
}

std::optional<WindowFrame> FrameOf(std::span<const Point3> window) {
    const auto shape = ShapeOf(window);
    if (!shape || shape->area <= 0) return std::nullopt;
    WindowFrame w;
    for (const Point3& p : window)
        w.centre = {w.centre.x + p.x, w.centre.y + p.y, w.centre.z + p.z};
    // This is the average of the corners, not the centroid of the area, so the extents on either
    // side of it may differ.
    w.centre = Scaled(w.centre, 1.0 / static_cast<double>(window.size()));
    w.normal = shape->normal;
    // For a window facing south, normal (0, -1, 0), this gives (1, 0, 0), east, and the up axis
    // becomes (0, 0, 1).
    Point3 across = Cross({0, 0, 1}, w.normal);
    // For a horizontal window the product vanishes, and scaling it to length 1 would divide by
    // zero.
    if (Length(across) < 1e-9) across = {1, 0, 0};
    w.across = Scaled(across, 1.0 / Length(across));
    w.up = Cross(w.normal, w.across);
    Range alongAcross, alongUp;
    for (const Point3& p : window) {
        const Point3 d = Minus(p, w.centre);
        alongAcross.Add(Dot(d, w.across));
        alongUp.Add(Dot(d, w.up));
    }
    w.acrossLow = alongAcross.low;
    w.acrossHigh = alongAcross.high;
    w.upLow = alongUp.low;
    w.upHigh = alongUp.high;
    return w;
}

// Takes the box of the eight corners of a block set along the window's axes. For a window turned
// from the world's axes the box is larger than the block, so meeting it doesn't prove that a shade
// is in front; InFront decides that.
Box3 ReachOf(const WindowFrame& w) {
    // A shade in front reaches out at most kFarthestShade, so its ranges along the window's
    // plane overlap the window's widened by at most as much.
    const double across[2] = {w.acrossLow - kFarthestShade, w.acrossHigh + kFarthestShade};
    const double up[2] = {w.upLow - kFarthestShade, w.upHigh + kFarthestShade};
    const double out[2] = {-kBehindAllowed, kFarthestShade};
    Box3 box;
    for (const double a : across)
        for (const double u : up)
            for (const double o : out) {
                const Point3 p = {w.centre.x + a * w.across.x + u * w.up.x + o * w.normal.x,
                                  w.centre.y + a * w.across.y + u * w.up.y + o * w.normal.y,
                                  w.centre.z + a * w.across.z + u * w.up.z + o * w.normal.z};
                box.Add(p);
            }
    return box;
}

} // namespace dvor
