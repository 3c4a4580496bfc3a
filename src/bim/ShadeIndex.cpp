#include "bim/ShadeIndex.h"

#include <algorithm>
#include <cmath>

namespace dvor {

namespace {

// m, and a share of the coordinates' size: the rounding of the window's axes and of the
// projections on them stays far below this, so the boxes never miss a shade by it.
constexpr double kMargin = 1e-3;
constexpr double kRelativeMargin = 1e-9;

bool Finite(const Point3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool Finite(const WindowFrame& w) {
    return Finite(w.centre) && Finite(w.normal) && Finite(w.across) && Finite(w.up) &&
           std::isfinite(w.acrossLow) && std::isfinite(w.acrossHigh) && std::isfinite(w.upLow) &&
           std::isfinite(w.upHigh);
}

double Magnitude(const Box3& b) {
    return std::max({std::abs(b.low.x), std::abs(b.low.y), std::abs(b.low.z), std::abs(b.high.x),
                     std::abs(b.high.y), std::abs(b.high.z)});
}

Box3 Widened(const Box3& b, double by) {
    return {{b.low.x - by, b.low.y - by, b.low.z - by},
            {b.high.x + by, b.high.y + by, b.high.z + by}};
}

// Where the reach box of a window must come for the shade to lie in front of it. Such a
// shade has a point p whose distances out of the wall and along it lie in the window's reach
// (its ranges along each axis are intervals that overlap the reach's), but for the third
// axis, which is off by at most the shade's size D; the centre of the shade's box lies
// within D/2 of p. So that centre is within 1.5 D of the reach box.
Box3 ReachOfShade(std::span<const Point3> polygon) {
    Box3 box;
    for (const Point3& p : polygon)
        box.Add(p);
    const double dx = box.high.x - box.low.x, dy = box.high.y - box.low.y,
                 dz = box.high.z - box.low.z;
    const double size = std::sqrt(dx * dx + dy * dy + dz * dz);
    const Point3 centre = {(box.low.x + box.high.x) / 2, (box.low.y + box.high.y) / 2,
                           (box.low.z + box.high.z) / 2};
    Box3 reach;
    reach.Add(centre);
    return Widened(reach, 1.5 * size + kMargin + kRelativeMargin * (Magnitude(box) + size));
}

// Per shade, where its window's reach box must come; not finite for a shade that is in front
// of no window (no polygon) or whose box cannot be worked out.
std::vector<Box3> ReachesOf(std::span<const GbxmlSurface* const> shades) {
    std::vector<Box3> reach(shades.size());
    for (std::size_t i = 0; i < shades.size(); ++i) {
        const std::vector<Point3>& polygon = shades[i]->polygon;
        if (polygon.empty()) continue;
        reach[i] = ReachOfShade(polygon);
        bool finite = Finite(reach[i]);
        for (const Point3& p : polygon)
            finite = finite && Finite(p);
        if (!finite) reach[i] = Box3();
    }
    return reach;
}

} // namespace

ShadeIndex::ShadeIndex(std::span<const GbxmlSurface* const> shades)
    : shades_(shades), tree_(ReachesOf(shades)) {
    for (std::size_t i = 0; i < shades.size(); ++i)
        if (tree_.Holds(i))
            kept_.push_back(i);
        else if (!shades[i]->polygon.empty())
            always_.push_back(i); // its box cannot be worked out: tried always
}

std::vector<const GbxmlSurface*> ShadeIndex::Near(const WindowFrame& window) const {
    const Box3 reach = ReachOf(window);
    std::vector<std::size_t> found = always_;
    if (!Finite(reach) || !Finite(window)) {
        // A window the boxes cannot place tries every shade.
        found.insert(found.end(), kept_.begin(), kept_.end());
    } else {
        const Box3 query = Widened(reach, kMargin + kRelativeMargin * Magnitude(reach));
        const std::vector<std::size_t> near = tree_.Overlapping(query);
        found.insert(found.end(), near.begin(), near.end());
    }
    // In the given order, as when every shade was tried: of two shades alike in depth the
    // first is kept, and the notes name them in the file's order.
    std::sort(found.begin(), found.end());
    std::vector<const GbxmlSurface*> near;
    near.reserve(found.size());
    for (const std::size_t i : found)
        near.push_back(shades_[i]);
    return near;
}

} // namespace dvor
