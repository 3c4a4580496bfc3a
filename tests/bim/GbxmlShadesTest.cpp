// Shading surfaces in front of windows: the overhangs and fins the method's model takes exactly,
// and a generated building with them and a layered wall loading as the room typed by hand.
#include "bim/GbxmlGeometry.h"
#include "bim/GbxmlImport.h"

#include "calc/ProjectCalculation.h"
#include "support/GbxmlText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace dvor;

namespace {

using Polygon = std::vector<Point3>;

// A window of 2 x 1.5 m in the south wall (the plane y = 0, outside towards -y): x from 1 to
// 3, z from 1 to 2.5, anticlockwise seen from outside.
const Polygon kWindow = {{1, 0, 1}, {3, 0, 1}, {3, 0, 2.5}, {1, 0, 2.5}};

// A horizontal plate at height z from y0 out to y1, x from x0 to x1.
Polygon Plate(double z, double y0, double y1, double x0, double x1) {
    // The corners go from the wall edge outwards, along and back, with no closing point repeated.
    // The outside lies towards -y, so a plate reaching 1.2 m out from the wall has y1 = -1.2, and
    // y0 = -0.03 leaves a gap of 3 cm.
    return {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
}

// A vertical plate perpendicular to the wall at x, from y0 out to y1, z from z0 to z1.
Polygon Fin(double x, double y0, double y1, double z0, double z1) {
    // As in Plate, y1 is negative for a fin standing outside. Its x against the window's sides at
    // 1 and 3 makes it a left or a right one as seen from outside: 0.7 is left, 3.1 is right.
    return {{x, y0, z0}, {x, y1, z0}, {x, y1, z1}, {x, y0, z1}};
}

TEST(GbxmlShades, TheShadesInFrontOfAWindowAreOverhangsFinsOrLeftOutWithTheirReason) {
    const struct {
        const char* what;
        Polygon shade;
        std::optional<ShadeRole> role;
        double depth, distance; // m
        // Empty for a shade that is taken. Otherwise it is the very text expected, compared whole,
        // so a reworded reason in FitShade has to be changed here too.
        std::string reason;
    } cases[] = {
        {"overhang 0.2 m above the head", Plate(2.7, 0, -1.2, 0.5, 3.5), ShadeRole::Overhang, 1.2,
         0.2, ""},
        {"overhang at the head, 3 cm off the wall", Plate(2.5, -0.03, -0.8, 1, 3),
         ShadeRole::Overhang, 0.8, 0, ""},
        {"fin on the left", Fin(0.7, 0, -0.5, 0.9, 2.6), ShadeRole::FinLeft, 0.5, 0.3, ""},
        {"fin on the right", Fin(3.1, 0, -0.6, 1, 2.5), ShadeRole::FinRight, 0.6, 0.1, ""},
        {"sill", Plate(0.9, 0, -0.4, 0.5, 3.5), std::nullopt, 0, 0, "parapet pod oknem"},
        {"plate at mid height", Plate(1.8, 0, -0.4, 0.5, 3.5), std::nullopt, 0, 0,
         "vodorovna deska ne nad horni hranou okna"},
        {"half the width", Plate(2.7, 0, -1.2, 2, 3.5), std::nullopt, 0, 0,
         "kryje jen cast sirky okna"},
        {"off the wall", Plate(2.7, -0.2, -1.2, 0.5, 3.5), std::nullopt, 0, 0,
         "zacina dale nez 5 cm od steny"},
        {"short fin", Fin(0.7, 0, -0.5, 1.5, 2.6), std::nullopt, 0, 0, "kryje jen cast vysky okna"},
        {"tilted",
         {{0.5, 0, 2.7}, {0.5, -1, 3.2}, {3.5, -1, 3.2}, {3.5, 0, 2.7}},
         std::nullopt,
         0,
         0,
         "sikme stineni"},
        {"screen",
         {{0.5, -0.5, 0.5}, {3.5, -0.5, 0.5}, {3.5, -0.5, 3}, {0.5, -0.5, 3}},
         std::nullopt,
         0,
         0,
         "clona rovnobezna s oknem"},
    };
    // A shade that is refused must still be reported as in front of the window. That keeps it
    // apart from one that has nothing to do with the window, which is checked after the loop.
    for (const auto& c : cases) {
        const ShadeFit fit = FitShade(c.shade, kWindow);
        EXPECT_TRUE(fit.inFront) << c.what;
        EXPECT_EQ(fit.role, c.role) << c.what;
        EXPECT_EQ(fit.reason, c.reason) << c.what;
        // Depth and distance are compared only for a shade with a role; the zeros in the other
        // rows are fillers and are not checked.
        if (!c.role) continue;
        EXPECT_NEAR(fit.depth, c.depth, 1e-9) << c.what;
        EXPECT_NEAR(fit.distance, c.distance, 1e-9) << c.what;
    }
    // A plate over another window 3 m aside is not in front of this one.
    EXPECT_FALSE(FitShade(Plate(2.7, 0, -1.2, 6, 8), kWindow).inFront);
}

// std::to_string writes six decimals, enough for these coordinates in whole centimetres. The
// points keep their order, since the order tells which way the polygon faces.
std::string PolygonText(const Polygon& p) {
    std::string text = "<PlanarGeometry><PolyLoop>";
    for (const Point3& q : p)
        text += "<CartesianPoint><Coordinate>" + std::to_string(q.x) + "</Coordinate><Coordinate>" +
                std::to_string(q.y) + "</Coordinate><Coordinate>" + std::to_string(q.z) +
                "</Coordinate></CartesianPoint>";
    return text + "</PolyLoop></PlanarGeometry>";
}

// The opening carries no rectangle, only its polygon, so its size and place both have to come from
// the points.
std::string OpeningText(const std::string& id, const Polygon& p) {
    return "<Opening id=\"" + id + "\" openingType=\"FixedWindow\">" + PolygonText(p) +
           "</Opening>";
}

// A shade names no space and no window. Nothing in the text ties it to the window it shades, so
// the import has to find that from the geometry alone.
std::string ShadeText(const std::string& id, const Polygon& p) {
    return "<Surface id=\"" + id + "\" surfaceType=\"Shade\">" + PolygonText(p) + "</Surface>\n";
}

// One office behind a south wall of 10 x 3 m of 0.3 m concrete (1.5 W/mK) with two windows of
// 2 x 1.5 m: the first under an overhang between a pair of fins, the second bare.
std::string GeneratedOffice() {
    // The wall reaches its material by a chain of references: construction c, layer l, material m.
    // The ids must agree with the constructionIdRef of the wall below, or the wall would have no
    // layers to take its thickness and U from.
    const std::string library = "<Construction id=\"c\"><LayerId layerIdRef=\"l\"/></Construction>"
                                "<Layer id=\"l\"><MaterialId materialIdRef=\"m\"/></Layer>"
                                "<Material id=\"m\"><Thickness unit=\"Meters\">0.3</Thickness>"
                                "<Conductivity unit=\"WPerMeterK\">1.5</Conductivity>"
                                "<Density unit=\"KgPerCubicM\">2400</Density></Material>\n";
    // The second window starts at x = 6, well clear of the overhang, which ends at 3.5. It is of
    // the same size as the first, so that shading is the one difference between them.
    const std::string wall =
        "<Surface id=\"w\" surfaceType=\"ExteriorWall\" constructionIdRef=\"c\">"
        "<AdjacentSpaceId spaceIdRef=\"o\"/>" +
        PolygonText({{0, 0, 0}, {10, 0, 0}, {10, 0, 3}, {0, 0, 3}}) + OpeningText("w1", kWindow) +
        OpeningText("w2", {{6, 0, 1}, {8, 0, 1}, {8, 0, 2.5}, {6, 0, 2.5}}) + "</Surface>\n";
    // The fins at 0.7 and 3.3 both stand 0.3 m from the window's sides and are both 0.5 m deep, so
    // one depth and one distance describe the pair. The tests below look up the surfaces by these
    // ids in the text.
    const std::string shades = ShadeText("over", Plate(2.7, 0, -1.2, 0.5, 3.5)) +
                               ShadeText("left", Fin(0.7, 0, -0.5, 0.9, 2.6)) +
                               ShadeText("right", Fin(3.3, 0, -0.5, 0.9, 2.6));
    return GbxmlDocumentText(GbxmlBuildingText(GbxmlSpaceText("o", "Kancelar")) + wall + shades,
                             library);
}

// The same office as a designer types it.
ProjectRoom TypedOffice() {
    // The windows stand in two elements, as one element has a single set of shading depths. The
    // shaded one comes first, in the order of the openings in the generated file, because the test
    // compares the elements by index.
    ProjectRoom room;
    room.Room.RoomName = "Kancelar";
    room.Room.Month = 7;
    TFacadeData facade;
    facade.FacadeName = "w";
    facade.Azimuth = 180.0;
    facade.Slope = 90.0;
    TWallData wall;
    wall.Thickness = 0.3;
    // The layer gives 0.3 / 1.5 = 0.2 m2K/W, with the surface resistances 0.37 in all, so U is
    // about 2.70 W/m2K.
    wall.WallU = 1 / (0.13 + 0.3 / 1.5 + 0.04);
    wall.Absorptivity = 0.5;
    wall.WallHeight = 3.0;
    wall.WallWidth = 9.0; // 30 m2 less the bare window's 3 m2, over 3 m
    TWindowData shaded;
    shaded.WindowCount = 1;
    shaded.FrameWidthH = 0.05;
    shaded.FrameWidthV = 0.05;
    // The opening of 2 x 1.5 m less a frame of 0.05 m on both sides: 2 - 0.1 = 1.9 and 1.5 - 0.1 =
    // 1.4.
    shaded.GlassWidth = 1.9;
    shaded.GlassHeight = 1.4;
    shaded.ShadeDepthH = 1.2;
    shaded.ShadeDistH = 0.2;
    shaded.ShadeDepthV = 0.5;
    shaded.ShadeDistV = 0.3;
    room.Elements.push_back(FacadeElement(facade, shaded, wall));
    TWindowData bare = shaded;
    bare.ShadeDepthH = bare.ShadeDistH = bare.ShadeDepthV = bare.ShadeDistV = 0.0;
    // Copied from the wall so that WallU stays the same, as the test compares it in both elements.
    // With no thickness the element stands for the window alone, and its 2 x 1.5 m is just the
    // opening: 9 x 3 + 2 x 1.5 gives back the 30 m2 of the whole wall.
    TWallData none = wall;
    none.Thickness = 0.0;
    none.WallWidth = 2.0;
    none.WallHeight = 1.5;
    room.Elements.push_back(FacadeElement(facade, bare, none));
    return room;
}

TEST(GbxmlShades, AGeneratedOfficeWithShadesAndLayersLoadsAsTheOfficeTypedByHand) {
    const GbxmlImportResult r = ImportGbxml(GeneratedOffice(), {});
    ASSERT_TRUE(r.project) << r.refusal;
    const ProjectRoom& imported = r.project->Rooms.at(0);
    const ProjectRoom typed = TypedOffice();
    ASSERT_EQ(imported.Elements.size(), 2u); // the windows differ by their shading alone
    // Compared without a tolerance: the shading and U worked out from the file have to equal the
    // typed values themselves.
    for (std::size_t e = 0; e < 2; ++e) {
        const TWindowData& a = imported.Elements[e].Window;
        const TWindowData& b = typed.Elements[e].Window;
        EXPECT_EQ(a.ShadeDepthH, b.ShadeDepthH) << e;
        EXPECT_EQ(a.ShadeDistH, b.ShadeDistH) << e;
        EXPECT_EQ(a.ShadeDepthV, b.ShadeDepthV) << e;
        EXPECT_EQ(a.ShadeDistV, b.ShadeDistV) << e;
        EXPECT_EQ(imported.Elements[e].Wall.WallU, typed.Elements[e].Wall.WallU) << e;
    }
    // The sun stands at different heights in these months, so the overhang and the fins shade the
    // window differently. Both rooms are calculated for the month passed in, and every hour of
    // qcelk must agree exactly.
    for (const int month : {4, 7, 9}) {
        const RoomResult a = CalculateRoom(imported, TParameters{}, month, KeepElements::No);
        const RoomResult b = CalculateRoom(typed, TParameters{}, month, KeepElements::No);
        for (std::size_t h = 0; h < a.calc.room.qcelk.size(); ++h)
            EXPECT_EQ(a.calc.room.qcelk[h], b.calc.room.qcelk[h]) << month << " hour " << h;
    }
    // The shades were used: none of them is left out.
    EXPECT_TRUE(r.summary.leftOut.empty());
}

// Only the shading told the two windows apart, so without it they fall into one kind with a count
// of 2. The three shades, one overhang and two fins, must then all be listed as left out.
TEST(GbxmlShades, WithoutShadesTheWindowsAreOneElementAndTheShadesAreNamed) {
    GbxmlOptions options;
    options.shades = false;
    const GbxmlImportResult r = ImportGbxml(GeneratedOffice(), options);
    ASSERT_TRUE(r.project) << r.refusal;
    const ProjectRoom& room = r.project->Rooms.at(0);
    ASSERT_EQ(room.Elements.size(), 1u);
    EXPECT_EQ(room.Elements[0].Window.WindowCount, 2);
    EXPECT_EQ(room.Elements[0].Window.ShadeDepthH, 0.0);
    EXPECT_EQ(r.summary.leftOut.size(), 3u);
}

// A window has one ShadeDepthV and one ShadeDistV for both its sides, so a single fin cannot be
// expressed. It has to be dropped without taking the overhang with it.
TEST(GbxmlShades, AFinOnOneSideAloneIsLeftOutWithItsReason) {
    std::string text = GeneratedOffice();
    // Cuts out the whole right fin, from its opening tag to the end of its closing tag; 10 is the
    // length of that closing tag. The search for the closing tag starts at the fin, otherwise it
    // would find the end of the wall.
    text.erase(text.find("<Surface id=\"right\""),
               text.find("</Surface>", text.find("<Surface id=\"right\"")) + 10 -
                   text.find("<Surface id=\"right\""));
    const GbxmlImportResult r = ImportGbxml(text, {});
    ASSERT_TRUE(r.project) << r.refusal;
    EXPECT_EQ(r.project->Rooms[0].Elements[0].Window.ShadeDepthV, 0.0);
    EXPECT_EQ(r.project->Rooms[0].Elements[0].Window.ShadeDepthH, Real6(1.2));
    EXPECT_NE(GbxmlSummaryText(r.summary).find(
                  "stinici plocha \"left\" vynechana: svisle stineni jen po jedne strane"),
              std::string::npos)
        << GbxmlSummaryText(r.summary);
}

// One overhang lies in front of two windows here: it has to be used for the first and named as
// left out for the second.
TEST(GbxmlShades, SebsOverhangShadesTheWindowUnderItAndNotTheOneItPasses) {
    const std::string shared = std::string(DVOR_SOURCE_DIR) + "/../shared/gbxml/seb.xml";
    if (!std::filesystem::exists(shared))
        GTEST_SKIP() << shared << " is missing: the shared gbXML exports lie beside the checkout";
    const GbxmlImportResult r = ImportGbxmlFile(shared, {});
    ASSERT_TRUE(r.project) << r.refusal;
    const std::string text = GbxmlSummaryText(r.summary);
    EXPECT_NE(text.find("okno \"Sub_Surface_4\": vodorovne stineni \"Sub_Surface_4_-_Overhang\", "
                        "hloubka 1.16 m"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("okno \"Sub_Surface_7\": stinici plocha \"Sub_Surface_4_-_Overhang\" vynechana"),
        std::string::npos)
        << text;
    // Guards the loop as well: if no shading were imported, the check of the depth would never run
    // and the test would pass for nothing.
    int shaded = 0;
    for (const ProjectRoom& room : r.project->Rooms)
        for (const RoomElement& e : room.Elements)
            if (e.Window.ShadeDepthH > 0) {
                // Half of the last decimal place of the 1.16 m told in the summary.
                EXPECT_NEAR(e.Window.ShadeDepthH, 1.16, 0.005) << room.Room.RoomName;
                ++shaded;
            }
    EXPECT_EQ(shaded, 2); // the two overhangs of the file
}

} // namespace

namespace {

// The sills lie at heights from 0.90 down to 0.84, all below the window's lower edge at 1.0, so
// they share one reason and come together in one note. Seven less the five named leaves 2.
TEST(GbxmlShades, ANoteNamesAtMostFiveShadesAndCountsTheRest) {
    std::string text = GeneratedOffice();
    std::string sills;
    for (int i = 0; i < 7; ++i)
        sills += ShadeText("sill" + std::to_string(i), Plate(0.9 - 0.01 * i, 0, -0.4, 0.5, 3.5));
    // Put before the overhang so that the sills are the first shades of the file and therefore the
    // ones named in both summaries.
    text.insert(text.find("<Surface id=\"over\""), sills);
    const GbxmlImportResult r = ImportGbxml(text, {});
    ASSERT_TRUE(r.project) << r.refusal;
    const std::string summary = GbxmlSummaryText(r.summary);
    EXPECT_NE(
        summary.find("okno \"w1\": stinici plochy \"sill0\", \"sill1\", \"sill2\", \"sill3\", "
                     "\"sill4\" a dalsich 2 vynechany: parapet pod oknem"),
        std::string::npos)
        << summary;
    // With shading off, the overhang and the two fins join the sills in one list: 7 + 3 = 10
    // shades, five of them named, 5 counted.
    GbxmlOptions without;
    without.shades = false;
    const std::string plain = GbxmlSummaryText(ImportGbxml(text, without).summary);
    EXPECT_NE(plain.find("\"sill3\", \"sill4\" a dalsich 5: zadejte hloubky"), std::string::npos)
        << plain;
}

} // namespace
