#include "bim/ShadeIndex.h"

#include <algorithm>
#include <cmath>

namespace dvor {

namespace {

constexpr std::size_t kLeaf = 8; // shades in a leaf of the tree

// m, and a share of the coordinates' size: the rounding of the window's axes and of the
// projections on them stays far below this, so the boxes never miss a shade by it.
constexpr double kMargin = 1e-3;
constexpr double kRelativeMargin = 1e-9;

bool Finite(const Box3& b) {
    return std::isfinite(b.low.x) && std::isfinite(b.low.y) && std::isfinite(b.low.z) &&
           std::isfinite(b.high.x) && std::isfinite(b.high.y) && std::isfinite(b.high.z);
}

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

bool Overlap(const Box3& a, const Box3& b) {
    return a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.y <= b.high.y &&
           b.low.y <= a.high.y && a.low.z <= b.high.z && b.low.z <= a.high.z;
}

double Centre(const Box3& b, int axis) {
    return axis == 0   ? (b.low.x + b.high.x) / 2
           : axis == 1 ? (b.low.y + b.high.y) / 2
                       : (b.low.z + b.high.z) / 2;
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

} // namespace

ShadeIndex::ShadeIndex(std::span<const GbxmlSurface* const> shades) : shades_(shades) {
    reach_.resize(shades.size());
    for (std::size_t i = 0; i < shades.size(); ++i) {
        const std::vector<Point3>& polygon = shades[i]->polygon;
        if (polygon.empty()) continue; // in front of no window
        reach_[i] = ReachOfShade(polygon);
        bool finite = Finite(reach_[i]);
        for (const Point3& p : polygon)
            finite = finite && Finite(p);
        (finite ? order_ : always_).push_back(i);
    }
    if (!order_.empty()) {
        nodes_.reserve(2 * (order_.size() / kLeaf + 1));
        Build(0, order_.size());
    }
}

std::size_t ShadeIndex::Build(std::size_t begin, std::size_t end) {
    const std::size_t at = nodes_.size();
    nodes_.push_back({});
    Box3 box, centres;
    for (std::size_t i = begin; i < end; ++i) {
        const Box3& r = reach_[order_[i]];
        box.Add(r.low);
        box.Add(r.high);
        centres.Add({Centre(r, 0), Centre(r, 1), Centre(r, 2)});
    }
    nodes_[at].box = box;
    nodes_[at].begin = begin;
    nodes_[at].end = end;
    if (end - begin <= kLeaf) return at;
    // Split at the median along the axis where the centres spread most.
    const double spread[3] = {centres.high.x - centres.low.x, centres.high.y - centres.low.y,
                              centres.high.z - centres.low.z};
    const int axis = static_cast<int>(std::max_element(spread, spread + 3) - spread);
    const std::size_t middle = begin + (end - begin) / 2;
    std::nth_element(order_.begin() + static_cast<std::ptrdiff_t>(begin),
                     order_.begin() + static_cast<std::ptrdiff_t>(middle),
                     order_.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](std::size_t a, std::size_t b) {
                         return Centre(reach_[a], axis) < Centre(reach_[b], axis);
                     });
    const std::size_t left = Build(begin, middle);
    const std::size_t right = Build(middle, end);
    nodes_[at].left = left;
    nodes_[at].right = right;
    return at;
}

std::vector<const GbxmlSurface*> ShadeIndex::Near(const WindowFrame& window) const {
    const Box3 reach = ReachOf(window);
    std::vector<std::size_t> found = always_;
    if (!Finite(reach) || !Finite(window)) {
        // A window the boxes cannot place tries every shade.
        found = order_;
        found.insert(found.end(), always_.begin(), always_.end());
    } else if (!nodes_.empty()) {
        const Box3 query = Widened(reach, kMargin + kRelativeMargin * Magnitude(reach));
        std::vector<std::size_t> stack = {0};
        while (!stack.empty()) {
            const Node& n = nodes_[stack.back()];
            stack.pop_back();
            if (!Overlap(n.box, query)) continue;
            if (n.left != n.right) {
                stack.push_back(n.left);
                stack.push_back(n.right);
                continue;
            }
            for (std::size_t i = n.begin; i < n.end; ++i)
                if (Overlap(reach_[order_[i]], query)) found.push_back(order_[i]);
        }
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
