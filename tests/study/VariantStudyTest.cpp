#include "study/VariantStudy.h"
#include "files/FaultMessages.h"
#include "study/Advisor.h"

#include "files/ProjectFile.h"
#include "model/VariantEdit.h"
#include "reports/AdviceFormats.h"
#include "reports/VariantFormats.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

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
    ASSERT_TRUE(north.project) << FaultText(north.faults.front());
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

// Rooms where every lever applies somewhere, told apart only by their elements' numbers: two
// facades of a room face the same way with windows of different shading (one already at the
// shading's limit, one below it, one within a step of it), and a room without equipment and
// without accumulation, so the building's levers reach different rooms and elements.
Project LeverRooms() {
    Project p;
    const auto facade = [](double azimuth, int windows, double shading, double thickness) {
        TFacadeData f;
        f.FacadeName = "F" + std::to_string(static_cast<int>(azimuth));
        f.Azimuth = azimuth;
        TWindowData w;
        w.WindowCount = windows;
        w.GlassWidth = 1.5;
        w.ShadingCoef = shading;
        TWallData wall;
        wall.Thickness = thickness;
        wall.WallWidth = 4.0;
        return FacadeElement(f, w, wall);
    };
    for (int i = 0; i < 3; ++i) {
        ProjectRoom r;
        r.Room.RoomName = "R" + std::to_string(i);
        // R1's mass stores less than its radiation peak rises, so more of it acts; R0's
        // already stores more, so more changes nothing there.
        r.Room.SurroundMass = i == 2 ? 0.0 : i == 1 ? 3000.0 : 6000.0;
        r.Loads.LightPower = 300.0;
        r.Loads.TechLoad = i == 2 ? 0.0 : 400.0;
        r.Elements.push_back(facade(180, 2, 0.45, 0.3));
        r.Elements.push_back(facade(180, 1, i == 0 ? 0.15 : 0.08, 0.0));
        r.Elements.push_back(facade(270, 1, 0.1, 0.35));
        TInnerWallData inner;
        inner.FacadeName = "Chodba";
        r.Elements.push_back(InnerElement(inner));
        p.Rooms.push_back(r);
    }
    return p;
}

// The rooms as the project file writes them, to tell two projects' rooms apart field by field.
std::string RoomsJson(const std::vector<ProjectRoom>& rooms) {
    Project p;
    p.Rooms = rooms;
    return ProjectJson(p);
}

VariantComparison Compared(const Project& p, const Variant& v) {
    Project with = p;
    with.Variants = {v};
    auto compared = CompareVariants(with, TParameters{}, {}, std::nullopt, 2);
    EXPECT_TRUE(std::holds_alternative<VariantComparison>(compared));
    return std::get<VariantComparison>(compared);
}

// Every lever of every room made a variant changes exactly the fields the lever changed, and
// the variant's design value is the advisor's, to the watt.
TEST(Advisor, RoomLeverAsVariantIsTheLever) {
    const Project p = LeverRooms();
    std::set<Lever> seen;
    for (std::size_t r = 0; r < p.Rooms.size(); ++r) {
        const RoomAdvice advice = AdviseRoom(p.Rooms[r], TParameters{}, std::nullopt);
        for (const LeverEffect& e : advice.levers) {
            const std::string what = p.Rooms[r].Room.RoomName + " " + LeverKey(e.lever) + " " +
                                     std::to_string(e.element);
            seen.insert(e.lever);
            const std::optional<Variant> v =
                LeverVariant(p, p.Rooms[r].Room.RoomName, e.lever, e.element);
            ASSERT_TRUE(v) << what;
            Project pulled = p;
            if (e.element > 0)
                ASSERT_TRUE(
                    PullLever(pulled.Rooms[r], e.lever, static_cast<std::size_t>(e.element - 1)));
            else
                ASSERT_TRUE(PullRoomLever(pulled.Rooms[r], e.lever));
            const EditedProject edited = ApplyVariantChanges(p, *v);
            ASSERT_TRUE(edited.faults.empty()) << what << ": " << FaultWhat(edited.faults[0]);
            EXPECT_EQ(RoomsJson(edited.project.Rooms), RoomsJson(pulled.Rooms)) << what;
            const VariantComparison c = Compared(p, *v);
            const double after = GoverningOf(c.variants[0].outcome.rooms[r]).designValue;
            EXPECT_NEAR(advice.designValue - after, e.reduction, 1e-9) << what;
            EXPECT_EQ(std::lround(advice.designValue - after), std::lround(e.reduction)) << what;
        }
    }
    EXPECT_EQ(seen.size(), kLevers.size());
}

// Every building lever made a variant changes every room as the building's lever does, and
// the coincident peak falls by the advisor's figure, to the watt.
TEST(Advisor, BuildingLeverAsVariantIsTheLever) {
    const Project p = LeverRooms();
    const Advice advice = AdviseProject(p, TParameters{}, std::nullopt, 3);
    ASSERT_TRUE(advice.building);
    std::set<Lever> seen;
    for (const LeverEffect& e : advice.building->levers) {
        seen.insert(e.lever);
        const std::optional<Variant> v = LeverVariant(p, "", e.lever, 0);
        ASSERT_TRUE(v) << LeverKey(e.lever);
        Project pulled = p;
        for (ProjectRoom& r : pulled.Rooms)
            PullLeverEverywhere(r, e.lever);
        const EditedProject edited = ApplyVariantChanges(p, *v);
        ASSERT_TRUE(edited.faults.empty())
            << LeverKey(e.lever) << ": " << FaultWhat(edited.faults[0]);
        EXPECT_EQ(RoomsJson(edited.project.Rooms), RoomsJson(pulled.Rooms)) << LeverKey(e.lever);
        const VariantComparison c = Compared(p, *v);
        const double reduction = c.base.building.peakLoad - c.variants[0].outcome.building.peakLoad;
        EXPECT_NEAR(reduction, e.reduction, 1e-9) << LeverKey(e.lever);
        EXPECT_EQ(std::lround(reduction), std::lround(e.reduction)) << LeverKey(e.lever);
    }
    for (Lever lever : kLevers) {
        if (lever != Lever::Mass) {
            EXPECT_TRUE(seen.count(lever)) << LeverKey(lever);
        }
    }
}

// The shading's step stops at its limit and leaves a value below it: the lever made a variant
// of the building reaches only the windows it lowers, each by its own step.
TEST(Advisor, ShadingLeverOfTheBuildingKeepsItsLimit) {
    const Project p = LeverRooms();
    const std::optional<Variant> v = LeverVariant(p, "", Lever::ShadingCoef, 0);
    ASSERT_TRUE(v);
    const EditedProject edited = ApplyVariantChanges(p, *v);
    ASSERT_TRUE(edited.faults.empty());
    // 0.45 less 0.1; 0.15 stops at 0.1; 0.08 and 0.1 stay.
    const double expected[3][3] = {{0.35, 0.1, 0.1}, {0.35, 0.08, 0.1}, {0.35, 0.08, 0.1}};
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t e = 0; e < 3; ++e)
            EXPECT_NEAR(edited.project.Rooms[r].Elements[e].Window.ShadingCoef, expected[r][e],
                        1e-9)
                << r << " " << e;
    // R0's first two facades, the others' first: two changes.
    ASSERT_EQ(v->changes.size(), 2u);
    EXPECT_EQ(v->changes[0].rooms, std::vector<std::string>{"R0"});
    EXPECT_EQ(v->changes[0].elements, (std::vector<int>{1, 2}));
    EXPECT_EQ(v->changes[1].rooms, (std::vector<std::string>{"R1", "R2"}));
    EXPECT_EQ(v->changes[1].elements, std::vector<int>{1});
}

// Many variants are calculated in batches; each comes out as it does alone, and the base is
// the same in every comparison.
TEST(VariantStudy, ManyVariantsComeOutAsEachAlone) {
    Project p = Offices(24);
    p.Variants.clear();
    for (int i = 0; i < 60; ++i) {
        Variant v{"V" + std::to_string(i), {}};
        VariantChange c;
        c.fields = {{ChangeOperation::Scale, FieldId::LightPower, 0.5 + 0.01 * i}};
        v.changes.push_back(c);
        p.Variants.push_back(v);
    }
    const std::vector<int> july{7};
    auto all = CompareVariants(p, TParameters{}, {}, july, 3);
    ASSERT_TRUE(std::holds_alternative<VariantComparison>(all));
    const VariantComparison& c = std::get<VariantComparison>(all);
    ASSERT_EQ(c.variants.size(), 60u);
    for (std::size_t v : {0u, 20u, 21u, 22u, 43u, 59u}) {
        auto alone = CompareVariants(p, TParameters{}, {p.Variants[v].name}, july, 1);
        const VariantComparison& a = std::get<VariantComparison>(alone);
        EXPECT_EQ(VariantsJson(a), VariantsJson([&] {
                      VariantComparison one = c;
                      one.variants = {c.variants[v]};
                      return one;
                  }()))
            << v;
    }
}

// A copy of the project with a variant's changes carries no variants and keeps no room for
// them, so that many variants each applied take memory in their number, not its square.
TEST(VariantStudy, AnEditedCopyCarriesNoVariants) {
    Project p = Offices(5);
    for (int i = 0; i < 200; ++i)
        p.Variants.push_back(p.Variants[1]), p.Variants.back().name = "V" + std::to_string(i);
    const EditedProject edited = ApplyVariantChanges(p, p.Variants[1]);
    EXPECT_TRUE(edited.faults.empty());
    EXPECT_EQ(edited.project.Variants.capacity(), 0u);
    const AppliedVariant applied = ApplyVariant(p, 1);
    ASSERT_TRUE(applied.project);
    EXPECT_EQ(applied.project->Variants.capacity(), 0u);
}

} // namespace
