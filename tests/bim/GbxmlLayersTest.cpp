#include "bim/GbxmlLayers.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace dvor;

namespace {

GbxmlMaterial Layer(std::optional<double> thickness, std::optional<double> density,
                    std::optional<double> conductivity = std::nullopt,
                    std::optional<double> resistance = std::nullopt) {
    return {thickness, density, conductivity, resistance};
}

GbxmlConstruction Of(std::vector<GbxmlMaterial> materials) {
    GbxmlConstruction c;
    c.materials = std::move(materials);
    return c;
}

TEST(GbxmlLayers, TheUValueTakesTheSurfaceResistancesOfTheHeatFlow) {
    // 0.2 m of concrete at 2 W/mK: 0.1 m2K/W; then the resistances of EN ISO 6946 by hand.
    const GbxmlConstruction concrete = Of({Layer(0.2, 2400, 2.0)});
    const GbxmlConstruction batt = Of({Layer(0.2, 2400, 2.0), Layer(std::nullopt, 30, {}, 2.0)});
    const struct {
        const GbxmlConstruction& c;
        HeatFlow flow;
        bool inner;
        double u; // W/m2K
    } cases[] = {
        {concrete, HeatFlow::Horizontal, false, 1 / (0.13 + 0.1 + 0.04)},
        {concrete, HeatFlow::Upward, false, 1 / (0.10 + 0.1 + 0.04)},
        {concrete, HeatFlow::Downward, false, 1 / (0.17 + 0.1 + 0.04)},
        {concrete, HeatFlow::Horizontal, true, 1 / (0.13 + 0.1 + 0.13)},
        {concrete, HeatFlow::Downward, true, 1 / (0.17 + 0.1 + 0.17)},
        {batt, HeatFlow::Horizontal, false, 1 / (0.13 + 0.1 + 2.0 + 0.04)},
    };
    for (const auto& c : cases) {
        const std::optional<double> u = LayersU(c.c, c.flow, c.inner);
        ASSERT_TRUE(u);
        EXPECT_NEAR(*u, c.u, 1e-12);
    }
}

TEST(GbxmlLayers, NoUValueWithoutEveryLayersResistance) {
    GbxmlConstruction missing = Of({Layer(0.2, 2400, 2.0)});
    missing.layersComplete = false;
    const GbxmlConstruction cases[] = {
        Of({}),
        Of({Layer(0.2, 2400, 2.0), Layer(0.1, 30)}), // neither conductivity nor R
        Of({Layer(std::nullopt, 2400, 2.0)}),        // a conductivity without depth
        Of({Layer(0.2, 2400, 0.0)}),                 // no conductivity at all
        missing,                                     // a layer the file lacks
    };
    for (const GbxmlConstruction& c : cases)
        EXPECT_FALSE(LayersU(c, HeatFlow::Horizontal, false));
}

TEST(GbxmlLayers, TheStoringMassIsTakenFromTheRoomsSide) {
    // Outside in: 0.15 m of 2000 kg/m3, 0.05 m of massless insulation, 0.0125 m of 800 kg/m3.
    const GbxmlConstruction thick = Of({Layer(0.15, 2000), Layer(0.05, {}), Layer(0.0125, 800)});
    // 0.12 m: two boards around a massless cavity.
    const GbxmlConstruction thin = Of({Layer(0.0125, 800), Layer(0.095, {}), Layer(0.0125, 800)});
    // A layer without thickness takes no depth and no mass.
    const GbxmlConstruction bare = Of({Layer(0.1, 2000), Layer(std::nullopt, 1000)});
    const struct {
        const GbxmlConstruction& c;
        StoringRule rule;
        bool fromLast;
        double kgPerM2;
    } cases[] = {
        // 0.2125 m is thicker than 0.16 m: 0.08 m deep. From the board: 10 + 0 + 0.0175 x 2000.
        {thick, StoringRule::Wall, true, 0.0125 * 800 + 0.0175 * 2000},
        {thick, StoringRule::Wall, false, 0.08 * 2000},
        // A slab: half of 0.2125 m, from either side.
        {thick, StoringRule::Slab, true, 0.0125 * 800 + (0.10625 - 0.0625) * 2000},
        {thick, StoringRule::Slab, false, 0.10625 * 2000},
        // Half of 0.12 m reaches the first board alone.
        {thin, StoringRule::Wall, true, 0.0125 * 800},
        {thin, StoringRule::Wall, false, 0.0125 * 800},
        {bare, StoringRule::Wall, true, 0.05 * 2000},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(StoringMassPerArea(c.c, c.rule, c.fromLast), c.kgPerM2, 1e-9);
}

TEST(GbxmlLayers, AConstructionOfKnownMassNeedsALayerWithThicknessAndDensity) {
    EXPECT_TRUE(HasLayerOfKnownMass(Of({Layer(0.05, {}), Layer(0.1, 800)})));
    EXPECT_FALSE(HasLayerOfKnownMass(Of({Layer(0.05, {}), Layer(std::nullopt, 800)})));
    EXPECT_FALSE(HasLayerOfKnownMass(Of({})));
}

} // namespace
