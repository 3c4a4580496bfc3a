#include "bim/SpacesAbove.h"

#include <boost/geometry.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace dvor {

namespace {

namespace bg = boost::geometry;
using PlanPoint = bg::model::d2::point_xy<double>;
using PlanPolygon = bg::model::polygon<PlanPoint>;
using PlanArea = bg::model::multi_polygon<PlanPolygon>;

constexpr double kBelowAllowed = 0.05; // m: a floor over a roof may lie this much lower

Box3 BoxOf(const std::vector<Point3>& polygon) {
    Box3 box;
    for (const Point3& p : polygon)
        box.Add(p);
    return box;
}

// Horizontal: the normal within 45 degrees of vertical, as the storing mass takes a slab.
bool Level(const std::vector<Point3>& polygon) {
    const std::optional<PolygonShape> shape = ShapeOf(polygon);
    return shape && shape->area > 0 && std::abs(shape->normal.z) >= std::sqrt(0.5);
}

// The polygon projected on the level; nothing when that is not a valid polygon of some area
// (a wall seen from above, a loop that crosses itself, a point not finite).
std::optional<PlanPolygon> PlanOf(const std::vector<Point3>& polygon) {
    PlanPolygon plan;
    for (const Point3& p : polygon) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
        bg::append(plan.outer(), PlanPoint(p.x, p.y));
    }
    bg::correct(plan);
    if (!bg::is_valid(plan) || !(bg::area(plan) > 0)) return std::nullopt;
    return plan;
}

} // namespace

SpacesAbove::SpacesAbove(std::span<const GbxmlSurface> surfaces,
                         std::unordered_set<std::string> spaces)
    : surfaces_(surfaces), spaces_(std::move(spaces)), tree_([&] {
          std::vector<Box3> boxes;
          for (std::size_t i = 0; i < surfaces.size(); ++i)
              if (!surfaces[i].spaces.empty() && Level(surfaces[i].polygon)) {
                  level_.push_back(i);
                  boxes.push_back(BoxOf(surfaces[i].polygon));
              }
          return boxes;
      }()) {}

std::optional<SpaceAbove> SpacesAbove::Over(const GbxmlSurface& surface,
                                            const std::string& own) const {
    // Bad geometry of the file is no fault here: such a surface lies under nothing.
    try {
        const std::optional<PlanPolygon> plan = PlanOf(surface.polygon);
        if (!plan) return std::nullopt;
        const Box3 box = BoxOf(surface.polygon);
        const double lowest = box.high.z - kBelowAllowed;
        Box3 query = box;
        query.low.z = lowest;
        query.high.z = INFINITY;
        // The plan under each surface over it, by the surface's height. The floors of one level
        // (heights within 5 cm) do not overlap, so what they cover adds; a floor and a ceiling
        // of two levels may cover the same plan twice, so levels are not added: the share is
        // that of the level that covers most, and the space over it the one that covers most
        // at one level. (A union of the polygons would add the levels too, but the overlay of
        // edges that nearly coincide, a floor and the ceiling over it, is not robust.)
        struct Piece {
            double height = 0, area = 0;
            const GbxmlSurface* floor = nullptr;
        };
        std::vector<Piece> pieces;
        for (const std::size_t k : tree_.Overlapping(query)) {
            const GbxmlSurface& floor = surfaces_[level_[k]];
            const Box3 floorBox = BoxOf(floor.polygon);
            if (&floor == &surface || floorBox.low.z < lowest) continue;
            if (std::none_of(floor.spaces.begin(), floor.spaces.end(), [&](const std::string& id) {
                    return id != own && spaces_.count(id) != 0;
                }))
                continue;
            const std::optional<PlanPolygon> other = PlanOf(floor.polygon);
            if (!other) continue;
            PlanArea common;
            bg::intersection(*plan, *other, common);
            const double area = bg::area(common);
            if (!(area > 0)) continue;
            pieces.push_back({floorBox.low.z, area, &floor});
        }
        if (pieces.empty()) return std::nullopt;
        std::sort(pieces.begin(), pieces.end(),
                  [](const Piece& a, const Piece& b) { return a.height < b.height; });
        SpaceAbove above;
        double most = 0;                     // m2, the largest plan of one space at one level
        std::map<std::string, double> space; // m2 of each space at the level
        double level = 0;                    // m2 of the level
        const double whole = bg::area(*plan);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            level += pieces[i].area;
            for (const std::string& id : pieces[i].floor->spaces)
                if (id != own && spaces_.count(id) != 0) space[id] += pieces[i].area;
            const bool last =
                i + 1 == pieces.size() || pieces[i + 1].height - pieces[i].height > kBelowAllowed;
            if (!last) continue;
            above.covered = std::max(above.covered, std::min(1.0, level / whole));
            for (const auto& [id, area] : space)
                if (area > most) {
                    most = area;
                    above.space = id;
                }
            level = 0;
            space.clear();
        }
        return above;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace dvor
