#include "study/VariantStudy.h"
#include "study/Advisor.h"

#include "reports/AdviceFormats.h"
#include "reports/VariantFormats.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dvor;

namespace {

// Rooms of several orientations, sizes and loads, and three variants.
Project Offices(int rooms) {
    Project p;
    for (int i = 0; i < rooms; ++i) {
        ProjectRoom r;
        r.Room.RoomName = "R" + std::to_string(i);
        r.Room.SurroundMass = (i % 3 == 0) ? 3000.0 : 0.0;
        r.Loads.LightPower = 100.0 + 10 * i;
        r.Loads.TechLoad = (i % 2) * 250.0;
        for (int f = 0; f < 1 + i % 3; ++f) {
            TFacadeData facade;
            facade.FacadeName = "F" + std::to_string(f);
            facade.Azimuth = (45.0 * (i + 2 * f)) - 360.0 * ((i + 2 * f) / 8);
            TWindowData window;
            window.WindowCount = 1 + f;
            window.GlassWidth = 1.0 + 0.1 * i;
            TWallData wall;
            r.Elements.push_back(FacadeElement(facade, window, wall));
        }
        p.Rooms.push_back(r);
    }
    Variant glass{"Sklo", {}};
    VariantChange c;
    c.target = ChangeTarget::Facade;
    c.azimuth = DegreeRange{135, 225};
    c.fields = {{ChangeOperation::Set, FieldId::ShadingCoef, 0.3, {}}};
    glass.changes.push_back(c);
    Variant led{"LED", {}};
    VariantChange l;
    l.allRooms = false;
    l.rooms = {"R1", "R4"};
    l.fields = {{ChangeOperation::Scale, FieldId::LightPower, 0.5, {}}};
    led.changes.push_back(l);
    Variant north{"Sever", {}};
    VariantChange n;
    n.target = ChangeTarget::Facade;
    n.azimuth = DegreeRange{315, 45}; // through north
    n.fields = {{ChangeOperation::Add, FieldId::ShadeDepthH, 0.5, {}}};
    north.changes.push_back(n);
    p.Variants = {glass, led, north};
    return p;
}

// The same numbers on one thread and on many: the rooms are summed in project order.
TEST(VariantStudy, ThreadCountChangesNoOutput) {
    const Project p = Offices(24);
    const TParameters parameters;
    std::string first;
    for (unsigned threads : {1u, 3u, 8u}) {
        auto compared = CompareVariants(p, parameters, {}, std::nullopt, threads);
        ASSERT_TRUE(std::holds_alternative<VariantComparison>(compared));
        const VariantComparison& c = std::get<VariantComparison>(compared);
        const std::string out = VariantsJson(c) + VariantsCsv(c) +
                                AdviceJson(AdviseProject(p, parameters, std::nullopt, threads));
        if (first.empty())
            first = out;
        else
            EXPECT_EQ(out, first) << threads << " threads";
    }
}

// A variant through north selects the facades facing north-west to north-east, and a
// variant's untouched rooms are the base's.
TEST(VariantStudy, SelectionAndUntouchedRooms) {
    const Project p = Offices(8);
    const AppliedVariant north = ApplyVariant(p, 2);
    ASSERT_TRUE(north.project) << north.faults.front();
    for (std::size_t r = 0; r < p.Rooms.size(); ++r)
        for (std::size_t e = 0; e < p.Rooms[r].Elements.size(); ++e) {
            const double azimuth = p.Rooms[r].Elements[e].Facade.Azimuth;
            const bool selected = azimuth >= 315 || azimuth <= 45;
            EXPECT_DOUBLE_EQ(north.project->Rooms[r].Elements[e].Window.ShadeDepthH,
                             selected ? 0.5 : 0.0)
                << r << " " << e << " " << azimuth;
        }
    auto compared = CompareVariants(p, TParameters{}, {"LED"}, std::vector<int>{7}, 2);
    const VariantComparison& c = std::get<VariantComparison>(compared);
    ASSERT_EQ(c.variants.size(), 1u);
    for (std::size_t r = 0; r < p.Rooms.size(); ++r) {
        const double base = GoverningOf(c.base.rooms[r]).designValue;
        const double led = GoverningOf(c.variants[0].outcome.rooms[r]).designValue;
        // Half of R1's 110 W and R4's 140 W of light.
        const double expected = r == 1 ? -55.0 : r == 4 ? -70.0 : 0.0;
        EXPECT_NEAR(led - base, expected, 1e-6) << r;
    }
}

// The advisor's building levers pull the lever in every room at once: the lighting 20%
// lower lowers the building's peak by 20% of the light that burns at the peak hour.
TEST(Advisor, BuildingLeverPullsEveryRoom) {
    const Project p = Offices(6);
    const Advice a = AdviseProject(p, TParameters{}, std::nullopt, 4);
    ASSERT_TRUE(a.building);
    double light = 0.0;
    for (const ProjectRoom& r : p.Rooms)
        light += r.Loads.LightPower;
    bool found = false;
    for (const LeverEffect& e : a.building->levers)
        if (e.lever == Lever::Lighting) {
            found = true;
            EXPECT_NEAR(e.reduction, 0.2 * light, 1e-6);
        }
    EXPECT_TRUE(found);
    // Each room lists each of its levers once per element it applies to.
    ASSERT_EQ(a.rooms.size(), p.Rooms.size());
    for (const RoomAdvice& r : a.rooms)
        for (std::size_t i = 1; i < r.levers.size(); ++i)
            EXPECT_GE(r.levers[i - 1].reduction, r.levers[i].reduction);
}

// A south room whose mass already stores more than its radiation peak rises above the mean:
// more mass changes nothing in the room, and the building's coincident peak, taken before the
// reduction, never moves with the mass.
TEST(Advisor, ALeverThatChangesNothingIsNotListed) {
    ProjectRoom r;
    r.Room.RoomName = "Jih";
    r.Room.SurroundMass = 20000.0;
    r.Room.Overshoot = 1;
    r.Loads.OtherLoad = 2000.0;
    r.Loads.OtherFrom = 15;
    r.Loads.OtherTo = 18;
    TFacadeData facade;
    facade.Azimuth = 180.0;
    TWindowData window;
    window.WindowCount = 2;
    window.GlassWidth = 1.8;
    window.GlassHeight = 1.5;
    r.Elements.push_back(FacadeElement(facade, window, TWallData{}));
    Project p;
    p.Rooms = {r, r};
    p.Rooms[1].Room.RoomName = "Jih 2";
    const Advice a = AdviseProject(p, TParameters{}, std::nullopt, 2);
    ASSERT_EQ(a.rooms.size(), 2u);
    for (const RoomAdvice& room : a.rooms) {
        EXPECT_FALSE(room.levers.empty());
        for (const LeverEffect& e : room.levers) {
            EXPECT_NE(e.lever, Lever::Mass);
            EXPECT_GE(std::abs(e.reduction), 0.5) << LeverKey(e.lever);
        }
    }
    ASSERT_TRUE(a.building);
    EXPECT_FALSE(a.building->levers.empty());
    for (const LeverEffect& e : a.building->levers) {
        EXPECT_NE(e.lever, Lever::Mass);
        EXPECT_GE(std::abs(e.reduction), 0.5) << LeverKey(e.lever);
    }
}

// A lever turned into a variant gives the reduction the advisor found.
TEST(Advisor, LeverAsVariantGivesTheSameReduction) {
    Project p = Offices(3);
    p.Variants.clear();
    const RoomAdvice advice = AdviseRoom(p.Rooms[2], TParameters{}, std::nullopt);
    ASSERT_FALSE(advice.levers.empty());
    for (const LeverEffect& e : advice.levers) {
        const std::optional<Variant> v =
            LeverVariant(p, p.Rooms[2].Room.RoomName, e.lever, e.element);
        ASSERT_TRUE(v) << LeverKey(e.lever);
        Project with = p;
        with.Variants = {*v};
        auto compared = CompareVariants(with, TParameters{}, {}, std::nullopt, 1);
        const VariantComparison& c = std::get<VariantComparison>(compared);
        const double after = GoverningOf(c.variants[0].outcome.rooms[2]).designValue;
        // The room's facades all face different ways, so the orientation tells the element.
        EXPECT_NEAR(advice.designValue - after, e.reduction, 1e-9) << LeverKey(e.lever);
    }
}

} // namespace
