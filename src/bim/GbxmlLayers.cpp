#include "bim/GbxmlLayers.h"

#include <algorithm>
#include <cmath>

namespace dvor {

namespace {

// m2K/W, the surface resistances of EN ISO 6946: inside by the direction of the heat flow,
// outside always 0.04.
double InsideResistance(HeatFlow flow) {
    switch (flow) {
    case HeatFlow::Upward:
        return 0.10;
    case HeatFlow::Downward:
        return 0.17;
    case HeatFlow::Horizontal:
        break;
    }
    return 0.13;
}
constexpr double kOutsideResistance = 0.04;

// m: a wall thicker than this stores heat only within kWallStoringDepth of its face.
constexpr double kThickWall = 0.16;
constexpr double kWallStoringDepth = 0.08;

double Thickness(const GbxmlConstruction& c) {
    double total = 0;
    for (const GbxmlMaterial& m : c.materials)
        total += m.thickness.value_or(0.0);
    return total;
}

} // namespace

std::optional<double> LayersU(const GbxmlConstruction& c, HeatFlow flow, bool inner) {
    if (c.materials.empty() || !c.layersComplete) return std::nullopt;
    double layers = 0; // m2K/W
    for (const GbxmlMaterial& m : c.materials) {
        if (m.thickness && m.conductivity && *m.conductivity > 0)
            layers += *m.thickness / *m.conductivity;
        else if (m.resistance)
            layers += *m.resistance;
        else
            return std::nullopt;
    }
    const double rsi = InsideResistance(flow);
    const double total = rsi + layers + (inner ? rsi : kOutsideResistance);
    const double u = 1.0 / total;
    if (!std::isfinite(u)) return std::nullopt;
    return u;
}

double StoringMassPerArea(const GbxmlConstruction& c, StoringRule rule, bool fromLast) {
    const double thickness = Thickness(c);
    // m, how deep from the room's face the element stores heat for the room.
    const double depth = rule == StoringRule::Slab ? thickness / 2.0
                         : thickness > kThickWall  ? kWallStoringDepth
                                                   : thickness / 2.0;
    double mass = 0;  // kg/m2
    double reach = 0; // m, from the room's face to the start of the layer
    const std::size_t n = c.materials.size();
    for (std::size_t k = 0; k < n && reach < depth; ++k) {
        const GbxmlMaterial& m = c.materials[fromLast ? n - 1 - k : k];
        const double d = m.thickness.value_or(0.0);
        const double within = std::clamp(depth - reach, 0.0, d);
        if (m.density) mass += within * *m.density;
        reach += d;
    }
    return std::isfinite(mass) ? mass : 0.0;
}

bool HasLayerOfKnownMass(const GbxmlConstruction& c) {
    return std::any_of(c.materials.begin(), c.materials.end(),
                       [](const GbxmlMaterial& m) { return m.thickness && m.density; });
}

} // namespace dvor
