// The storing mass of the rooms of the real exports in ../shared/gbxml, against a sum made
// here from the XML itself: the materials' thicknesses and densities in their units, each inner
// surface's polygon less its openings, the layers counted from each room's side.
#include "bim/GbxmlBuilding.h"
#include "bim/GbxmlDocument.h"
#include "bim/GbxmlImport.h"
#include "bim/GbxmlLayers.h"
#include "files/FaultMessages.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace dvor;

namespace {

// Both tests look here and skip when the directory is missing, so a checkout without the shared
// exports reports a skip, not a failure.
const std::string kShared = std::string(DVOR_SOURCE_DIR) + "/../shared/gbxml";

// The empty key serves a missing attribute, since pugixml gives "" for it, and counts as metres.
// An unknown lengthUnit gives NAN, which makes every polygon area NAN and so fails the comparison
// instead of passing on a guessed scale.
double Metres(std::string_view unit) {
    static const std::map<std::string_view, double> units = {
        {"Meters", 1},          {"Kilometers", 1000}, {"Centimeters", 0.01},
        {"Millimeters", 0.001}, {"Feet", 0.3048},     {"Inches", 0.0254},
        {"Yards", 0.9144},      {"Miles", 1609.344},  {"", 1}};
    const auto it = units.find(unit);
    return it == units.end() ? NAN : it->second;
}

// Same scheme as Metres, with kg/m3 for a missing unit. For instance 150 LbsPerCubicFt becomes
// about 2403 kg/m3.
double KgPerM3(std::string_view unit) {
    static const std::map<std::string_view, double> units = {{"KgPerCubicM", 1},
                                                             {"GramsPerCubicCm", 1000},
                                                             {"LbsPerCubicFt", 16.01846337},
                                                             {"LbsPerCubicIn", 27679.90471},
                                                             {"", 1}};
    const auto it = units.find(unit);
    return it == units.end() ? NAN : it->second;
}

// Sums Newell's normal over the edges; its length is twice the area for a flat polygon in any
// orientation. A 2 m by 3 m rectangle gives a length of 12 and so 6 m2. Without points the area is
// 0.
double PolygonArea(pugi::xml_node planar, double metres) {
    std::vector<std::array<double, 3>> p;
    for (pugi::xml_node point : planar.child("PolyLoop").children("CartesianPoint")) {
        // A point with fewer than three coordinates keeps 0 for the rest, and further ones are
        // ignored. Scaling each coordinate here is what puts the area in m2, as the unit enters it
        // squared.
        std::array<double, 3> xyz{};
        std::size_t i = 0;
        for (pugi::xml_node c : point.children("Coordinate"))
            if (i < 3) xyz[i++] = c.text().as_double() * metres;
        p.push_back(xyz);
    }
    std::array<double, 3> n{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        // The modulo joins the last point to the first, so the loop need not repeat its start; if
        // it does, the zero-length edge adds nothing.
        const auto& b = p[(i + 1) % p.size()];
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
}

// Both default to 0: a material without Density takes up depth but adds no mass, and one without
// Thickness adds neither.
struct Slice {
    double thickness = 0, density = 0; // m, kg/m3 (0: massless)
};

// kg per m2 within `depth` of the face, the layers walked from that face.
double Within(const std::vector<Slice>& layers, double depth) {
    double kg = 0, at = 0;
    for (const Slice& s : layers) {
        // Clamps each layer to the part of the depth still left. With layers of 0.05 and 0.10 m
        // and a depth of 0.08 m, the first counts in full and the second for 0.03 m; layers beyond
        // get a negative remainder, which the max turns into 0.
        kg += std::max(0.0, std::min(s.thickness, depth - at)) * s.density;
        at += s.thickness;
    }
    return kg;
}

// The mass of each space, by its id.
std::map<std::string, double> FileMasses(const std::string& path) {
    pugi::xml_document doc;
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions need a function that returns
    // void.
    EXPECT_TRUE(doc.load_file(path.c_str()));
    const pugi::xml_node root = doc.child("gbXML");
    const double m = Metres(root.attribute("lengthUnit").value());
    std::map<std::string, Slice> materials;
    for (pugi::xml_node mat : root.children("Material")) {
        const pugi::xml_node t = mat.child("Thickness");
        const pugi::xml_node d = mat.child("Density");
        Slice s;
        if (t) s.thickness = t.text().as_double() * Metres(t.attribute("unit").value());
        if (d) s.density = d.text().as_double() * KgPerM3(d.attribute("unit").value());
        materials[mat.attribute("id").value()] = s;
    }
    // Resolves Construction to Layer to Material into one flat list per construction. The
    // document's order must survive, because Within counts from one end. An id that resolves to
    // nothing is added by operator[] as an empty list or a zero slice and so brings no mass.
    std::map<std::string, std::vector<std::string>> layers;
    for (pugi::xml_node layer : root.children("Layer"))
        for (pugi::xml_node id : layer.children("MaterialId"))
            layers[layer.attribute("id").value()].push_back(id.attribute("materialIdRef").value());
    std::map<std::string, std::vector<Slice>> constructions;
    for (pugi::xml_node c : root.children("Construction"))
        for (pugi::xml_node id : c.children("LayerId"))
            for (const std::string& mat : layers[id.attribute("layerIdRef").value()])
                constructions[c.attribute("id").value()].push_back(materials[mat]);

    std::map<std::string, double> mass;
    for (pugi::xml_node s : root.child("Campus").children("Surface")) {
        const std::string_view type = s.attribute("surfaceType").value();
        const bool wall = type == "InteriorWall";
        // Only these five surface types count towards the mass; exterior walls, roofs and the like
        // are passed over.
        if (!wall && type != "InteriorFloor" && type != "Ceiling" && type != "SlabOnGrade" &&
            type != "UndergroundSlab")
            continue;
        const auto c = constructions.find(s.attribute("constructionIdRef").value());
        if (c == constructions.end()) continue;
        double area = PolygonArea(s.child("PlanarGeometry"), m);
        for (pugi::xml_node o : s.children("Opening"))
            area -= PolygonArea(o.child("PlanarGeometry"), m);
        double total = 0;
        for (const Slice& l : c->second)
            total += l.thickness;
        // A wall thicker than 0.16 m stores in the outer 0.08 m of each face, anything else up to
        // its middle. A wall of 0.20 m gives 0.08 m, one of 0.12 m gives 0.06 m, a floor of 0.30 m
        // gives 0.15 m. The two sides never count the same material twice.
        const double depth = wall && total > 0.16 ? 0.08 : total / 2;
        // The order of the ids matters: it decides from which end each space sees the layers.
        std::vector<std::string> spaces;
        for (pugi::xml_node a : s.children("AdjacentSpaceId"))
            spaces.push_back(a.attribute("spaceIdRef").value());
        // The first space faces the last layer.
        std::vector<Slice> inward(c->second.rbegin(), c->second.rend());
        if (!spaces.empty()) mass[spaces[0]] += area * Within(inward, depth);
        // The second space sees the layers as listed. A surface that names one space twice is
        // counted once, from the last layer's side, and a surface with one space adds only that
        // side.
        if (spaces.size() > 1 && spaces[1] != spaces[0])
            mass[spaces[1]] += area * Within(c->second, depth);
    }
    return mass;
}

const char* const kFiles[] = {"11_Jay_St.xml",
                              "A00.xml",
                              "TestCube.xml",
                              "TestCubeAlternateUnits.xml",
                              "TropicBird.xml",
                              "TwoStoryOffice_Trane.xml",
                              "ZNETH.xml",
                              "gbXMLStandard_Single_Family_Residential_2016.xml",
                              "seb.xml",
                              "simpleBox_vasari.xml",
                              "3951_Geometry_bug.xml",
                              "3997_WindowScaling_bug.xml"};

// Imports each file and compares every room with FileMasses, which takes nothing from the import.
// The printed table is for reading only; the expectations alone decide the result.
TEST(GbxmlSharedMass, EveryRoomsMassIsTheSumOfItsLayersWithinOnePercent) {
    if (!std::filesystem::is_directory(kShared))
        GTEST_SKIP() << kShared << " is missing: the shared gbXML exports lie beside the checkout";
    std::printf("%-50s %6s %6s %14s %14s %9s\n", "file", "rooms", "massed", "mass kg",
                "file's sum kg", "worst %");
    for (const char* file : kFiles) {
        const std::string path = kShared + "/" + file;
        const GbxmlImportResult r = ImportGbxmlFile(path, {});
        // The project is dereferenced below, so a refused file ends the test here and the files
        // after it are not compared.
        ASSERT_TRUE(r.project) << file << ": " << FaultWhat(r.refusal);
        const std::map<std::string, double> expected = FileMasses(path);
        double got = 0, sum = 0, worst = 0;
        int massed = 0;
        // One index walks the summary's rooms and the project's rooms, so both lists must keep the
        // same order.
        for (std::size_t i = 0; i < r.summary.rooms.size(); ++i) {
            const auto it = expected.find(r.summary.rooms[i].space);
            // A space without any counted surface is missing from the map and is expected to have
            // no mass, rather than being skipped.
            const double want = it == expected.end() ? 0.0 : it->second;
            const double have = r.project->Rooms[i].Room.SurroundMass;
            // The added 1e-3 kg keeps the tolerance above zero for rooms whose expected mass is 0.
            EXPECT_NEAR(have, want, 0.01 * want + 1e-3) << file << " " << r.summary.rooms[i].space;
            got += have;
            sum += want;
            massed += have > 0;
            // Rooms without expected mass are left out, as their relative error would divide by
            // zero.
            if (want > 0) worst = std::max(worst, std::abs(have - want) / want * 100);
        }
        std::printf("%-50s %6zu %6d %14.1f %14.1f %9.3f\n", file, r.summary.rooms.size(), massed,
                    got, sum, worst);
    }
}

} // namespace

namespace {

TEST(GbxmlSharedMass, SebsWallAndRoofTakeTheirUValuesFromTheLayers) {
    if (!std::filesystem::is_directory(kShared))
        GTEST_SKIP() << kShared << " is missing: the shared gbXML exports lie beside the checkout";
    const GbxmlImportResult r = ImportGbxmlFile(kShared + "/seb.xml", {});
    ASSERT_TRUE(r.project) << FaultWhat(r.refusal);
    // A set of doubles merges only exactly equal values, so a size of 1 below means that every
    // facade with a wall carries the same U-value to the bit.
    std::set<double> walls;
    for (const ProjectRoom& room : r.project->Rooms)
        for (const RoomElement& e : room.Elements)
            if (e.IsFacade() && e.Wall.Thickness > 0) walls.insert(e.Wall.WallU);
    // One construction: the stucco wall with its insulated studs.
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_NEAR(*walls.begin(), 0.38, 0.01);
    // The roof of 10 in of mineral fibre batts belongs to the ceiling plenum, which is no room:
    // its construction as the import reads it, with the upward resistances.
    const GbxmlLoad load = LoadGbxmlFile(kShared + "/seb.xml");
    // The load result and the building are each checked before use, as the next step dereferences
    // them.
    ASSERT_TRUE(load.document) << FaultWhat(load.refusal);
    const GbxmlBuildingRead read = ReadGbxmlBuilding(*load.document);
    ASSERT_TRUE(read.building) << FaultWhat(read.fault);
    // The lookup with at() throws when the construction's id is absent, which fails the test
    // instead of calculating with an empty construction.
    const std::optional<double> roof =
        LayersU(read.building->constructions.at("EXTERIOR-ROOF"), HeatFlow::Upward, false);
    ASSERT_TRUE(roof);
    std::printf("seb.xml: wall U %.4f W/m2K, roof U %.4f W/m2K\n", *walls.begin(), *roof);
    EXPECT_NEAR(*roof, 0.18, 0.01);
}

} // namespace
