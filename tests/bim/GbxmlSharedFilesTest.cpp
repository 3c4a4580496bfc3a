// The real exports of several tools in ../shared/gbxml, beside the checkout (never copied into
// the project): each imports, and the project keeps the window area and net wall area of the
// conditioned spaces' outer walls and roofs.
#include "bim/GbxmlImport.h"
#include "bim/GbxmlUnits.h"
#include "files/FaultMessages.h"

#include "calc/ProjectCalculation.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

using namespace dvor;

namespace {

const std::string kShared = std::string(DVOR_SOURCE_DIR) + "/../shared/gbxml";

#define SKIP_WITHOUT_SHARED_FILES()                                                                \
    if (!std::filesystem::is_directory(kShared))                                                   \
    GTEST_SKIP() << kShared << " is missing: the shared gbXML exports lie beside the checkout"

const char* const kFiles[] = {"11_Jay_St.xml",
                              "3951_Geometry_bug.xml",
                              "3997_WindowScaling_bug.xml",
                              "A00.xml",
                              "TestCube.xml",
                              "TestCubeAlternateUnits.xml",
                              "TropicBird.xml",
                              "TwoStoryOffice_Trane.xml",
                              "ZNETH.xml",
                              "gbXMLStandard_Single_Family_Residential_2016.xml",
                              "seb.xml",
                              "simpleBox_vasari.xml"};

std::string Path(const char* file) {
    return kShared + "/" + file;
}

TEST(GbxmlSharedFiles, EveryFileImportsToAProjectTheReaderAcceptsAndCalculates) {
    SKIP_WITHOUT_SHARED_FILES();
    for (const char* file : kFiles) {
        const GbxmlImportResult r = ImportGbxmlFile(Path(file), {});
        ASSERT_TRUE(r.project) << file << ": " << FaultWhat(r.refusal);
        EXPECT_FALSE(r.project->Rooms.empty()) << file;
        const ProjectReadResult again = ParseProject(ProjectJson(*r.project));
        ASSERT_TRUE(again.project) << file << ": " << FaultText(again.faults.front());
        for (const ProjectRoom& room : again.project->Rooms) {
            const RoomResult result =
                CalculateRoomForMonth(room, TParameters{}, 7, KeepElements::No);
            for (double q : result.calc.RoomQcelk)
                ASSERT_TRUE(std::isfinite(q)) << file << " " << room.Room.RoomName;
        }
    }
}

TEST(GbxmlSharedFiles, AFileOfSchedulesAloneIsRefused) {
    SKIP_WITHOUT_SHARED_FILES();
    const GbxmlImportResult r = ImportGbxmlFile(Path("TestSchedules.xml"), {});
    EXPECT_FALSE(r.project);
    EXPECT_EQ(FaultWhat(r.refusal), "no space to import");
}

TEST(GbxmlSharedFiles, TheFileInYardsGivesLengthsOfAYardToTheMetreAndEqualAreas) {
    SKIP_WITHOUT_SHARED_FILES();
    const GbxmlImportResult metres = ImportGbxmlFile(Path("TestCube.xml"), {});
    const GbxmlImportResult yards = ImportGbxmlFile(Path("TestCubeAlternateUnits.xml"), {});
    ASSERT_TRUE(metres.project && yards.project);
    const auto& a = metres.project->Rooms;
    const auto& b = yards.project->Rooms;
    ASSERT_EQ(a.size(), b.size());
    int lengths = 0;
    for (std::size_t r = 0; r < a.size(); ++r) {
        EXPECT_EQ(a[r].FloorArea, b[r].FloorArea);
        EXPECT_EQ(a[r].Loads.LightPower, b[r].Loads.LightPower);
        ASSERT_EQ(a[r].Elements.size(), b[r].Elements.size());
        for (std::size_t e = 0; e < a[r].Elements.size(); ++e) {
            const TWallData& x = a[r].Elements[e].Wall;
            const TWallData& y = b[r].Elements[e].Wall;
            for (const auto& [m, yd] :
                 {std::pair{x.WallWidth, y.WallWidth}, {x.WallHeight, y.WallHeight}}) {
                if (m == 0.0) continue;
                EXPECT_NEAR(yd / m, 0.9144, 1e-6) << a[r].Room.RoomName;
                ++lengths;
            }
            EXPECT_EQ(x.Thickness, y.Thickness); // the materials give their own units
        }
    }
    EXPECT_EQ(lengths, 40);
}

// The reference, read from the file here by its own route: a surface's gross area from its
// rectangle when that has its tilt and size, else from its polygon; the windows' areas from
// their rectangles, else their polygons; doors part of the wall, air openings not.
double PolygonArea(pugi::xml_node planar, double metres) {
    std::vector<std::array<double, 3>> p;
    for (pugi::xml_node point : planar.child("PolyLoop").children("CartesianPoint")) {
        std::array<double, 3> xyz{};
        int i = 0;
        for (pugi::xml_node c : point.children("Coordinate"))
            if (i < 3) xyz[static_cast<std::size_t>(i++)] = c.text().as_double() * metres;
        p.push_back(xyz);
    }
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        nx += (a[1] - b[1]) * (a[2] + b[2]);
        ny += (a[2] - b[2]) * (a[0] + b[0]);
        nz += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
}

struct Areas {
    double window = 0, netWall = 0;
};

Areas FileAreas(const std::string& path) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str()));
    const pugi::xml_node root = doc.child("gbXML");
    const double m = MetresPer(root.attribute("lengthUnit").as_string("Meters")).value_or(1.0);
    std::set<std::string> conditioned;
    for (pugi::xml_node space : root.child("Campus").child("Building").children("Space")) {
        const std::string_view c = space.attribute("conditionType").value();
        // A plenum without a conditionType is not conditioned either.
        std::string words = std::string(space.attribute("id").value()) + " " +
                            space.child("Name").text().as_string() + " " +
                            space.attribute("spaceType").value();
        std::transform(words.begin(), words.end(), words.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (c.empty() && words.find("plenum") != std::string::npos) continue;
        if (c != "Unconditioned" && c != "Vented" && c != "NaturallyVentedOnly")
            conditioned.insert(space.attribute("id").value());
    }
    Areas areas;
    for (pugi::xml_node s : root.child("Campus").children("Surface")) {
        const std::string_view type = s.attribute("surfaceType").value();
        if (type != "ExteriorWall" && type != "Roof" && type != "RaisedFloor" &&
            type != "ExposedFloor")
            continue;
        if (!conditioned.count(s.child("AdjacentSpaceId").attribute("spaceIdRef").value()))
            continue;
        const pugi::xml_node r = s.child("RectangularGeometry");
        const bool sized = r.child("Tilt") && r.child("Width") && r.child("Height");
        double net = sized ? r.child("Width").text().as_double() *
                                 r.child("Height").text().as_double() * m * m
                           : PolygonArea(s.child("PlanarGeometry"), m);
        for (pugi::xml_node o : s.children("Opening")) {
            const std::string_view kind = o.attribute("openingType").value();
            if (kind == "NonSlidingDoor") continue;
            const pugi::xml_node orr = o.child("RectangularGeometry");
            const double area = orr.child("Width") && orr.child("Height")
                                    ? orr.child("Width").text().as_double() *
                                          orr.child("Height").text().as_double() * m * m
                                    : PolygonArea(o.child("PlanarGeometry"), m);
            net -= area;
            if (kind != "Air") areas.window += area;
        }
        areas.netWall += net;
    }
    return areas;
}

double OpeningArea(const TWindowData& w) {
    return (2 * w.FrameWidthV + w.GlassWidth) * (2 * w.FrameWidthH + w.GlassHeight) * w.WindowCount;
}

Areas ProjectAreas(const Project& project) {
    Areas areas;
    for (const ProjectRoom& room : project.Rooms)
        for (const RoomElement& e : room.Elements) {
            if (!e.IsFacade()) continue;
            areas.window += OpeningArea(e.Window);
            if (e.Wall.Thickness > 0)
                areas.netWall += e.Wall.WallWidth * e.Wall.WallHeight - OpeningArea(e.Window);
        }
    return areas;
}

TEST(GbxmlSharedFiles, TheWindowAndNetWallAreasOfTheOuterSurfacesAreKept) {
    SKIP_WITHOUT_SHARED_FILES();
    std::printf("%-50s %12s %12s %12s %12s\n", "file", "window file", "project", "net wall file",
                "project");
    for (const char* file : kFiles) {
        const GbxmlImportResult r = ImportGbxmlFile(Path(file), {});
        ASSERT_TRUE(r.project) << file;
        const Areas expected = FileAreas(Path(file));
        const Areas got = ProjectAreas(*r.project);
        std::printf("%-50s %12.2f %12.2f %12.2f %12.2f\n", file, expected.window, got.window,
                    expected.netWall, got.netWall);
        EXPECT_NEAR(got.window, expected.window, 0.01 * expected.window + 1e-9) << file;
        EXPECT_NEAR(got.netWall, expected.netWall, 0.01 * expected.netWall + 1e-9) << file;
    }
}

} // namespace
