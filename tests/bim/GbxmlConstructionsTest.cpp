// The constructions' layers as the import uses them: the rooms' storing mass and the U-values
// of constructions that give no U-value of their own.
#include "bim/GbxmlImport.h"

#include "support/GbxmlText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace dvor;

namespace {

std::string Material(const std::string& id, const std::string& values) {
    return "<Material id=\"" + id + "\">" + values + "</Material>\n";
}

std::string Thick(double m) {
    return "<Thickness unit=\"Meters\">" + std::to_string(m) + "</Thickness>";
}

// A construction of one layer per material, listed from the outside in.
std::string Construction(const std::string& id, std::initializer_list<std::string> materials) {
    std::string c = "<Construction id=\"" + id + "\">", layers;
    for (const std::string& m : materials) {
        c += "<LayerId layerIdRef=\"L" + m + "\"/>";
        layers += "<Layer id=\"L" + m + "\"><MaterialId materialIdRef=\"" + m + "\"/></Layer>\n";
    }
    return c + "</Construction>\n" + layers;
}

// Concrete 0.15 m at 2000 kg/m3 (2 W/mK), insulation 0.05 m without density (0.04 W/mK),
// plaster 0.0125 m at 800 kg/m3 (0.5 W/mK); a slab of 0.2 m of concrete.
const std::string kLibrary =
    Material("concrete", Thick(0.15) + "<Conductivity unit=\"WPerMeterK\">2</Conductivity>"
                                       "<Density unit=\"KgPerCubicM\">2000</Density>") +
    Material("wool", Thick(0.05) + "<Conductivity unit=\"WPerMeterK\">0.04</Conductivity>") +
    Material("plaster", Thick(0.0125) + "<Conductivity unit=\"WPerMeterK\">0.5</Conductivity>"
                                        "<Density unit=\"GramsPerCubicCm\">0.8</Density>") +
    Material("slab", Thick(0.2) + "<Conductivity unit=\"WPerMeterK\">2</Conductivity>"
                                  "<Density unit=\"KgPerCubicM\">2400</Density>") +
    Material("air", "<R-value unit=\"SquareMeterKPerW\">0.18</R-value>") +
    Construction("wall", {"concrete", "wool", "plaster"}) + Construction("floor", {"slab"}) +
    Construction("airy", {"air"});

// Two offices "a" and "b" and a store "s": a wall of 4 x 3 m with a door of 1 x 2 m between
// the offices, a floor of 5 x 4 m under "a" above "s", and an outer wall of "a".
std::string Building(const std::string& more = "") {
    const std::string spaces = GbxmlSpaceText("a", "Kancelar A") +
                               GbxmlSpaceText("b", "Kancelar B") +
                               GbxmlSpaceText("s", "Sklad", "conditionType=\"Unconditioned\"");
    const std::string door =
        "<Opening id=\"d\" openingType=\"NonSlidingDoor\"><RectangularGeometry>"
        "<Width>1</Width><Height>2</Height></RectangularGeometry></Opening>";
    const std::string surfaces = GbxmlSurfaceText("ab", "InteriorWall", "a,b",
                                                  GbxmlRectangleText(90, 90, 4, 3), door, "wall") +
                                 GbxmlSurfaceText("as", "InteriorFloor", "s,a",
                                                  GbxmlRectangleText(0, 0, 5, 4), "", "floor") +
                                 GbxmlSurfaceText("out", "ExteriorWall", "a",
                                                  GbxmlRectangleText(180, 90, 5, 3), "", "wall") +
                                 more;
    return GbxmlDocumentText(GbxmlBuildingText(spaces) + surfaces, kLibrary);
}

const ProjectRoom& RoomNamed(const Project& p, const std::string& name) {
    for (const ProjectRoom& r : p.Rooms)
        if (r.Room.RoomName == name) return r;
    throw std::runtime_error("no room " + name);
}

TEST(GbxmlConstructions, TheRoomsStoringMassComesFromTheLayersOnTheirSide) {
    const GbxmlImportResult r = ImportGbxml(Building(), {});
    ASSERT_TRUE(r.project) << r.refusal;
    // The wall's 10 m2 net of the door. Room "a" is its first adjacent space and touches the
    // plaster: 0.0125 x 800 + 0.0175 x 2000 = 45 kg/m2; room "b" the concrete, 0.08 x 2000.
    // The floor's first space is the store, so "a" touches the last layer: half of 0.2 m of
    // 2400 kg/m3 on 20 m2. The outer wall stores nothing.
    const double a = 10 * 45.0 + 20 * 0.1 * 2400;
    const double b = 10 * 160.0;
    EXPECT_NEAR(RoomNamed(*r.project, "Kancelar A").Room.SurroundMass, a, 1e-6);
    EXPECT_NEAR(RoomNamed(*r.project, "Kancelar B").Room.SurroundMass, b, 1e-6);
    EXPECT_EQ(RoomNamed(*r.project, "Kancelar A").Room.Overshoot, 1);
    EXPECT_NEAR(r.summary.rooms[0].mass, a, 1e-6);
    // The table's line of the room gives its mass in kg.
    const std::string text = GbxmlSummaryText(r.summary);
    const std::size_t line = text.find("\n\"Kancelar A\" ");
    ASSERT_NE(line, std::string::npos) << text;
    EXPECT_NE(text.substr(line, text.find('\n', line + 1) - line).find(" 5250 "), std::string::npos)
        << text;
}

TEST(GbxmlConstructions, WithoutMassTheRoomsStoreNothingAndTheOvershootIsTheOptions) {
    GbxmlOptions options;
    options.mass = false;
    options.overshoot = 4;
    const GbxmlImportResult r = ImportGbxml(Building(), options);
    ASSERT_TRUE(r.project) << r.refusal;
    for (const ProjectRoom& room : r.project->Rooms) {
        EXPECT_EQ(room.Room.SurroundMass, 0.0);
        EXPECT_EQ(room.Room.Overshoot, 4);
    }
}

TEST(GbxmlConstructions, AConstructionWithoutALayerOfKnownMassIsNamed) {
    const std::string airWall =
        GbxmlSurfaceText("bb", "InteriorWall", "b,s", GbxmlRectangleText(0, 90, 2, 3), "", "airy");
    const GbxmlImportResult r = ImportGbxml(Building(airWall), {});
    ASSERT_TRUE(r.project) << r.refusal;
    EXPECT_NEAR(RoomNamed(*r.project, "Kancelar B").Room.SurroundMass, 10 * 160.0, 1e-6);
    EXPECT_NE(
        GbxmlSummaryText(r.summary).find("konstrukce \"airy\": zadna vrstva se znamou hmotou"),
        std::string::npos)
        << GbxmlSummaryText(r.summary);
}

TEST(GbxmlConstructions, AConstructionWithoutUValueTakesItFromItsLayers) {
    const GbxmlImportResult r = ImportGbxml(Building(), {});
    ASSERT_TRUE(r.project) << r.refusal;
    // The layers' resistance: 0.15 / 2 + 0.05 / 0.04 + 0.0125 / 0.5 m2K/W.
    const double layers = 0.075 + 1.25 + 0.025;
    const ProjectRoom& a = RoomNamed(*r.project, "Kancelar A");
    bool outer = false, floor = false;
    for (const RoomElement& e : a.Elements) {
        if (e.IsFacade() && e.Wall.WallWidth > 0) {
            EXPECT_EQ(e.Wall.WallU, Real6(1 / (0.13 + layers + 0.04)));
            outer = true;
        } else if (!e.IsFacade()) {
            // The floor to the store: an inner element, the downward resistances on both sides.
            EXPECT_EQ(e.Inner.WallU, Real6(1 / (0.17 + 0.1 + 0.17)));
            floor = true;
        }
    }
    EXPECT_TRUE(outer && floor);
    EXPECT_NE(GbxmlSummaryText(r.summary).find("konstrukce \"wall\": U 0.658 W/m2K z vrstev"),
              std::string::npos)
        << GbxmlSummaryText(r.summary);
}

} // namespace

namespace {

// A ceiling plenum without a conditionType is no room: it stands above the rooms at the
// plenum temperature, and its roof is left out as a surface of an unconditioned space.
TEST(GbxmlConstructions, APlenumWithoutAConditionTypeStandsAboveTheRoomsAtItsTemperature) {
    const struct {
        std::string space; // the plenum's Space element
        bool plenum;
    } cases[] = {
        {"<Space id=\"Level_1_Ceiling_Plenum\"><Name>Strop</Name></Space>", true},
        {"<Space id=\"p\" spaceType=\"Plenum\"><Name>Strop</Name></Space>", true},
        {"<Space id=\"p\"><Name>Podhled PLENUM</Name></Space>", true},
        // A conditionType given is the file's word, whatever the name.
        {"<Space id=\"p\" conditionType=\"HeatedAndCooled\"><Name>Plenum</Name></Space>", false},
    };
    for (const auto& c : cases) {
        const std::string id = c.space.substr(11, c.space.find('"', 11) - 11);
        const std::string surfaces =
            GbxmlSurfaceText("out", "ExteriorWall", "o", GbxmlRectangleText(180, 90, 5, 3)) +
            GbxmlSurfaceText("clg", "Ceiling", "o," + id, GbxmlRectangleText(0, 0, 5, 4)) +
            GbxmlSurfaceText("roof", "Roof", id, GbxmlRectangleText(0, 0, 5, 4));
        const std::string doc = GbxmlDocumentText(
            GbxmlBuildingText(GbxmlSpaceText("o", "Kancelar") + c.space) + surfaces);
        GbxmlOptions options;
        options.plenumTemperature = 33.0;
        const GbxmlImportResult r = ImportGbxml(doc, options);
        ASSERT_TRUE(r.project) << r.refusal;
        ASSERT_EQ(r.project->Rooms.size(), c.plenum ? 1u : 2u) << id;
        if (!c.plenum) continue;
        const ProjectRoom& room = r.project->Rooms[0];
        ASSERT_EQ(room.Elements.size(), 2u) << id;
        EXPECT_FALSE(room.Elements[1].IsFacade());
        EXPECT_EQ(room.Elements[1].Inner.TempBehind, Real6(33.0)) << id;
        const std::string text = GbxmlSummaryText(r.summary, SummaryDetail::Surfaces);
        EXPECT_NE(text.find("prostor bez conditionType je plenum: bere se jako neklimatizovany"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("mimo mistnosti \"roof\": neklimatizovaneho prostoru"),
                  std::string::npos)
            << text;
    }
}

} // namespace

namespace {

// A site far from the method's latitude, a design temperature of the tropics, a space three
// storeys high and a room of a great load on a small floor: each said once, where it belongs.
TEST(GbxmlConstructions, ImplausibleValuesAndTheDefaultsTakenAreSaidOnce) {
    const std::string zone = "<Zone id=\"z\"><DesignCoolT unit=\"C\">40</DesignCoolT></Zone>";
    const std::string spaces =
        "<Space id=\"o\" zoneIdRef=\"z\"><Name>Hala</Name><Area>10</Area><Volume>300</Volume>"
        "<EquipPowerPerArea unit=\"WattPerSquareMeter\">400</EquipPowerPerArea></Space>" +
        GbxmlSpaceText("b", "Byt");
    const std::string surfaces =
        GbxmlSurfaceText("w", "ExteriorWall", "o", GbxmlRectangleText(180, 90, 4, 3)) +
        GbxmlSurfaceText("v", "ExteriorWall", "b", GbxmlRectangleText(0, 90, 4, 3));
    const std::string doc = GbxmlDocumentText("<Location><Latitude>-4.7</Latitude></Location>" +
                                                  GbxmlBuildingText(spaces) + surfaces,
                                              zone);
    const GbxmlImportResult r = ImportGbxml(doc, {});
    ASSERT_TRUE(r.project) << r.refusal;
    const std::string text = GbxmlSummaryText(r.summary);
    const auto count = [&](const std::string& line) {
        std::size_t n = 0;
        for (std::size_t at = text.find(line); at != std::string::npos;
             at = text.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("budova lezi na 4.7\xC2\xB0 j. s.; metoda pocita slunce na "
                    "50\xC2\xB0 s. s."),
              1u)
        << text;
    EXPECT_EQ(count("bez Elevation: Altitude 200 m, vychozi hodnota mistnosti"), 1u) << text;
    EXPECT_EQ(count("DesignCoolT 40 \xC2\xB0"
                    "C lezi mimo 18 az 32 \xC2\xB0"
                    "C"),
              1u)
        << text;
    EXPECT_EQ(count("prostor je vysoky 30.0 m (Volume / Area): vice nez 6 m"), 1u) << text;
    EXPECT_EQ(count("bez DesignCoolT: IndoorTemp 26 \xC2\xB0"
                    "C, vychozi hodnota mistnosti"),
              1u)
        << text;
    // 4000 W of equipment on 10 m2 is above 250 W/m2 in every month.
    EXPECT_EQ(count("W/m2 podlahy: vice nez 250 W/m2"), 1u) << text;
    EXPECT_GT(r.summary.rooms[0].designValue, 2500.0);
    EXPECT_GE(r.summary.rooms[0].designMonth, 1);
}

} // namespace

namespace {

// Slivers of under 1 m2 merge into an alike element of the room, keeping the net area;
// --keep-small keeps them.
TEST(GbxmlConstructions, ElementsUnderOneSquareMetreMergeIntoAlikeOnes) {
    const std::string surfaces =
        GbxmlSurfaceText("w", "ExteriorWall", "o", GbxmlRectangleText(180, 90, 4, 3)) +
        GbxmlSurfaceText("s1", "ExteriorWall", "o", GbxmlRectangleText(180, 90, 0.5, 1)) +
        GbxmlSurfaceText("s2", "ExteriorWall", "o", GbxmlRectangleText(180, 90, 0.3, 3)) +
        // Of another orientation: nothing alike to merge into.
        GbxmlSurfaceText("e", "ExteriorWall", "o", GbxmlRectangleText(90, 90, 0.5, 1));
    const std::string doc =
        GbxmlDocumentText(GbxmlBuildingText(GbxmlSpaceText("o", "Kancelar")) + surfaces);
    const GbxmlImportResult merged = ImportGbxml(doc, {});
    ASSERT_TRUE(merged.project) << merged.refusal;
    const auto& elements = merged.project->Rooms[0].Elements;
    ASSERT_EQ(elements.size(), 2u);
    // 12 + 0.5 + 0.9 m2 on the south, as high as the highest.
    EXPECT_NEAR(elements[0].Wall.WallWidth * elements[0].Wall.WallHeight, 13.4, 1e-9);
    EXPECT_EQ(elements[1].Facade.Azimuth, Real6(90.0));
    EXPECT_EQ(merged.summary.rooms[0].merged, 2);
    // The JSON tells the merge; the text's table counts it in the room's line, not as a point
    // to act on.
    EXPECT_NE(GbxmlSummaryJson(merged.summary).find("2 prvku pod 1 m2 slouceno"),
              std::string::npos);
    const std::string text = GbxmlSummaryText(merged.summary);
    EXPECT_EQ(text.find("2 prvku pod 1 m2 slouceno"), std::string::npos) << text;
    const std::size_t line = text.find("\n\"Kancelar\" ");
    ASSERT_NE(line, std::string::npos) << text;
    std::istringstream row(text.substr(line + 11, text.find('\n', line + 1) - line - 11));
    std::string floor, wall, glass;
    int elementsMade = 0, mergedAway = 0;
    row >> floor >> wall >> glass >> elementsMade >> mergedAway;
    EXPECT_EQ(elementsMade, 2) << text;
    EXPECT_EQ(mergedAway, 2) << text;
    GbxmlOptions keep;
    keep.keepSmall = true;
    const GbxmlImportResult kept = ImportGbxml(doc, keep);
    ASSERT_TRUE(kept.project) << kept.refusal;
    EXPECT_EQ(kept.project->Rooms[0].Elements.size(), 4u);
    EXPECT_EQ(kept.summary.rooms[0].merged, 0);
}

} // namespace
