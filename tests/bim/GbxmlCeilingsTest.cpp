// Roofs and outer walls that are ceilings: facing down, or lying under another space of the
// file. Each case is a room with one outer wall and a roof of 4 x 5 m at 3 m, and what stands
// over the roof; the figures are worked by hand from the polygons.
#include "bim/GbxmlImport.h"

#include "support/GbxmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dvor;

namespace {

struct Corner {
    double x, y, z;
};

std::string Planar(const std::vector<Corner>& corners) {
    std::string text = "<PlanarGeometry><PolyLoop>";
    for (const Corner& c : corners)
        text += "<CartesianPoint><Coordinate>" + std::to_string(c.x) + "</Coordinate><Coordinate>" +
                std::to_string(c.y) + "</Coordinate><Coordinate>" + std::to_string(c.z) +
                "</Coordinate></CartesianPoint>";
    return text + "</PolyLoop></PlanarGeometry>";
}

// A level rectangle from x0 to x1 and 0 to 5 in y at height z; anticlockwise seen from above
// (its normal up), or the other way round.
std::string Level(double x0, double x1, double z, bool up) {
    const std::vector<Corner> anticlockwise = {{x0, 0, z}, {x1, 0, z}, {x1, 5, z}, {x0, 5, z}};
    return Planar(up ? anticlockwise
                     : std::vector<Corner>{anticlockwise.rbegin(), anticlockwise.rend()});
}

enum class Becomes { Facade, Inner, LeftOut };

struct Case {
    const char* name;
    bool roofUp;            // the roof's normal up, else down
    std::string above;      // the Space element over it, if any
    std::string overFloors; // the surfaces over it
    Becomes becomes;
    double behind = 0; // degrees Celsius behind the inner element
    const char* told = "";
};

const std::string kUnconditioned = GbxmlSpaceText("a", "Puda", "conditionType=\"Unconditioned\"");
const std::string kConditioned = GbxmlSpaceText("a", "Byt nad");
const std::string kPlenum = GbxmlSpaceText("a", "Ceiling plenum");

std::string Floor(const std::string& id, double x0, double x1, double z) {
    return GbxmlSurfaceText(id, "InteriorFloor", "a", Level(x0, x1, z, false));
}

TEST(GbxmlCeilings, ARoofFacingDownOrUnderAnotherSpaceIsACeiling) {
    const Case cases[] = {
        {"facing down, nothing over it", false, "", "", Becomes::LeftOut, 0,
         "obracena dolu je strop, prostor nad nim neni v souboru"},
        {"facing down under an attic", false, kUnconditioned, Floor("f", 0, 4, 3.5), Becomes::Inner,
         28, "obracena dolu je strop: vnitrni prvek"},
        {"facing down under a room", false, kConditioned, Floor("f", 0, 4, 3.5), Becomes::LeftOut,
         0, "obracena dolu je strop ke klimatizovanemu prostoru"},
        {"facing up under an attic", true, kUnconditioned, Floor("f", 0, 4, 3.5), Becomes::Inner,
         28, "pod jinym prostorem je strop: vnitrni prvek"},
        {"facing up under a plenum", true, kPlenum, Floor("f", 0, 4, 3.5), Becomes::Inner, 33,
         "pod jinym prostorem je strop: vnitrni prvek"},
        {"facing up, 95 % under two floors of one level", true, kUnconditioned,
         Floor("f", 0, 1.8, 3.5) + Floor("g", 1.8, 3.8, 3.52), Becomes::Inner, 28, ""},
        {"facing up, half under a floor", true, kUnconditioned, Floor("f", 0, 2, 3.5),
         Becomes::Facade},
        {"facing up, 85 % under a floor", true, kUnconditioned, Floor("f", 0, 3.4, 3.5),
         Becomes::Facade},
        // Levels are not added: a floor and the ceiling over it may cover the same plan twice.
        {"facing up, halves under floors of two levels", true, kUnconditioned,
         Floor("f", 0, 2, 3.5) + Floor("g", 2, 4, 6), Becomes::Facade},
        {"facing up, the floor 10 cm lower than the roof", true, kUnconditioned,
         Floor("f", 0, 4, 2.9), Becomes::Facade},
        {"facing up, a floor of the room itself over it", true, "",
         GbxmlSurfaceText("f", "InteriorFloor", "r", Level(0, 4, 3.5, false)), Becomes::Facade},
    };
    for (const Case& c : cases) {
        const std::string spaces = GbxmlSpaceText("r", "Kancelar") + c.above;
        const std::string wall = GbxmlSurfaceText(
            "w", "ExteriorWall", "r", Planar({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}));
        const std::string roof = GbxmlSurfaceText("roof", "Roof", "r", Level(0, 4, 3, c.roofUp));
        GbxmlOptions options;
        options.plenumTemperature = 33;
        const GbxmlImportResult r = ImportGbxml(
            GbxmlDocumentText(GbxmlBuildingText(spaces) + wall + roof + c.overFloors), options);
        ASSERT_TRUE(r.project) << c.name << ": " << r.refusal;
        const ProjectRoom& room = r.project->Rooms.at(0);
        const GbxmlRoomSummary& told = r.summary.rooms.at(0);
        ASSERT_GE(room.Elements.size(), 1u) << c.name;
        EXPECT_EQ(room.Elements[0].Facade.Slope, 90.0) << c.name; // the wall heads the room
        bool leftOut = false;
        for (const GbxmlLeftOut& o : told.leftOut)
            leftOut = leftOut || o.surface == "\"roof\"";
        switch (c.becomes) {
        case Becomes::Facade: // the roof comes second, before what stands over it
            ASSERT_GE(room.Elements.size(), 2u) << c.name;
            EXPECT_TRUE(room.Elements[1].IsFacade()) << c.name;
            EXPECT_EQ(room.Elements[1].Facade.Slope, 0.0) << c.name;
            EXPECT_TRUE(told.namedNotes.empty()) << c.name;
            break;
        case Becomes::Inner: {
            ASSERT_EQ(room.Elements.size(), 2u) << c.name;
            const TInnerWallData& inner = room.Elements[1].Inner;
            EXPECT_FALSE(room.Elements[1].IsFacade()) << c.name;
            EXPECT_NEAR(inner.WallWidth * inner.WallHeight, 20.0, 1e-3) << c.name;
            EXPECT_EQ(inner.TempBehind, Real6(c.behind)) << c.name;
            EXPECT_FALSE(leftOut) << c.name;
            break;
        }
        case Becomes::LeftOut:
            EXPECT_EQ(room.Elements.size(), 1u) << c.name;
            EXPECT_TRUE(leftOut) << c.name;
            break;
        }
        if (c.becomes != Becomes::Facade) {
            // The points name it, in the line of its kind.
            ASSERT_EQ(told.namedNotes.size(), 1u) << c.name;
            EXPECT_EQ(told.namedNotes[0].named, std::vector<std::string>{"\"roof\""}) << c.name;
            EXPECT_NE(told.namedNotes[0].text.find(c.told), std::string::npos)
                << c.name << ": " << told.namedNotes[0].text;
            const std::string text = GbxmlSummaryText(r.summary);
            EXPECT_NE(text.find("mistnost \"Kancelar\": " + told.namedNotes[0].text + ": \"roof\""),
                      std::string::npos)
                << c.name << "\n"
                << text;
            EXPECT_NE(GbxmlSummaryJson(r.summary).find(told.namedNotes[0].text + ": \\\"roof\\\""),
                      std::string::npos)
                << c.name;
        }
    }
}

// The rule is of roofs and outer walls; a raised or exposed floor faces down by nature.
TEST(GbxmlCeilings, AnOuterWallFacingDownIsACeilingAndAnExposedFloorIsNot) {
    const struct {
        const char* type;
        bool facade;
    } cases[] = {
        {"ExteriorWall", false}, {"Roof", false}, {"RaisedFloor", true}, {"ExposedFloor", true}};
    for (const auto& c : cases) {
        const std::string spaces = GbxmlSpaceText("r", "Kancelar") + kUnconditioned;
        const std::string wall = GbxmlSurfaceText(
            "w", "ExteriorWall", "r", Planar({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}));
        const std::string under = GbxmlSurfaceText("s", c.type, "r", Level(0, 4, 3, false));
        const GbxmlImportResult r = ImportGbxml(
            GbxmlDocumentText(GbxmlBuildingText(spaces) + wall + under + Floor("f", 0, 4, 3.5)),
            {});
        ASSERT_TRUE(r.project) << c.type << ": " << r.refusal;
        const std::vector<RoomElement>& elements = r.project->Rooms[0].Elements;
        ASSERT_EQ(elements.size(), 2u) << c.type;
        EXPECT_EQ(elements[1].IsFacade(), c.facade) << c.type;
        if (c.facade) {
            EXPECT_EQ(elements[1].Facade.Slope, 180.0) << c.type;
        }
        EXPECT_EQ(r.summary.rooms[0].namedNotes.empty(), c.facade) << c.type;
    }
}

// A wall stands under the room above it and is still a wall.
TEST(GbxmlCeilings, AnOuterWallUnderAnotherSpaceStaysAWall) {
    const std::string spaces = GbxmlSpaceText("r", "Kancelar") + kUnconditioned;
    const std::string wall = GbxmlSurfaceText("w", "ExteriorWall", "r",
                                              Planar({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}));
    const GbxmlImportResult r = ImportGbxml(
        GbxmlDocumentText(GbxmlBuildingText(spaces) + wall + Floor("f", -1, 5, 3.0)), {});
    ASSERT_TRUE(r.project) << r.refusal;
    ASSERT_EQ(r.project->Rooms[0].Elements.size(), 1u);
    EXPECT_EQ(r.project->Rooms[0].Elements[0].Facade.Slope, 90.0);
    EXPECT_TRUE(r.summary.rooms[0].namedNotes.empty());
}

} // namespace
