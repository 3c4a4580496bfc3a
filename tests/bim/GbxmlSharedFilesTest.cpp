// The real exports of several tools in ../shared/gbxml, beside the checkout (never copied into
// the project): each imports, and the project keeps the window area and net wall area of the
// conditioned spaces' outer walls and roofs.
#include "bim/GbxmlImport.h"
#include "bim/GbxmlUnits.h"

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

// Relative to the source directory built in as DVOR_SOURCE_DIR, so the tests find the files
// whatever directory they are run from.
const std::string kShared = std::string(DVOR_SOURCE_DIR) + "/../shared/gbxml";

// A macro and not a function, because GTEST_SKIP returns only from the function it stands in. It
// has to come first in the test body, before any file is opened.
#define SKIP_WITHOUT_SHARED_FILES()                                                                \
    if (!std::filesystem::is_directory(kShared))                                                   \
    GTEST_SKIP() << kShared << " is missing: the shared gbXML exports lie beside the checkout"

// The files expected to give a project; both tests that go over all the files use this list.
// TestSchedules.xml is not among them, as its import is refused. A file added here must also keep
// its areas within the tolerance of the last test.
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

// The calculation runs on the project written to JSON and read back, not on the imported one, so a
// value that the writer loses or the reader refuses shows up here too.
TEST(GbxmlSharedFiles, EveryFileImportsToAProjectTheReaderAcceptsAndCalculates) {
    SKIP_WITHOUT_SHARED_FILES();
    for (const char* file : kFiles) {
        const GbxmlImportResult r = ImportGbxmlFile(Path(file), {});
        ASSERT_TRUE(r.project) << file << ": " << r.refusal;
        EXPECT_FALSE(r.project->Rooms.empty()) << file;
        // ParseProject is the judge of the import: whatever ImportGbxmlFile puts into a project
        // has to lie within what the reader accepts.
        const ProjectReadResult again = ParseProject(ProjectJson(*r.project));
        ASSERT_TRUE(again.project) << file << ": " << again.faults.front();
        for (const ProjectRoom& room : again.project->Rooms) {
            const RoomResult result = CalculateRoom(room, TParameters{}, 7, KeepElements::No);
            // No expected loads are given for these files. The check is that no hour comes out as
            // NaN or infinite, as a division by a zero area or thickness would make it.
            for (double q : result.calc.room.qcelk)
                ASSERT_TRUE(std::isfinite(q)) << file << " " << room.Room.RoomName;
        }
    }
}

// A refusal means no project at all, not an empty one, and the reason is compared word for word.
TEST(GbxmlSharedFiles, AFileOfSchedulesAloneIsRefused) {
    SKIP_WITHOUT_SHARED_FILES();
    const GbxmlImportResult r = ImportGbxmlFile(Path("TestSchedules.xml"), {});
    EXPECT_FALSE(r.project);
    EXPECT_EQ(r.refusal, "no space to import");
}

// The two files give the same numbers for lengths under different units, so a length of 10 becomes
// 10 m in one and 9.144 m in the other. Rooms and elements are paired by index, which needs both
// imports to keep the same order.
TEST(GbxmlSharedFiles, TheFileInYardsGivesLengthsOfAYardToTheMetreAndEqualAreas) {
    SKIP_WITHOUT_SHARED_FILES();
    const GbxmlImportResult metres = ImportGbxmlFile(Path("TestCube.xml"), {});
    const GbxmlImportResult yards = ImportGbxmlFile(Path("TestCubeAlternateUnits.xml"), {});
    ASSERT_TRUE(metres.project && yards.project);
    const auto& a = metres.project->Rooms;
    const auto& b = yards.project->Rooms;
    ASSERT_EQ(a.size(), b.size());
    // Counts the lengths really compared, so that the test cannot pass by skipping them all.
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
                // A zero length has no ratio: 0 / 0 would be NaN and fail the check. Such lengths
                // are left out of the count too.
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
    // The coordinates are turned into metres as they are read, so the area comes out in m2 without
    // a further factor.
    std::vector<std::array<double, 3>> p;
    for (pugi::xml_node point : planar.child("PolyLoop").children("CartesianPoint")) {
        std::array<double, 3> xyz{};
        int i = 0;
        // Coordinates past the third are ignored and missing ones stay 0. A point without a
        // PolyLoop cannot occur: pugixml gives an empty range for a missing node, so p stays empty
        // and the area is 0.
        for (pugi::xml_node c : point.children("Coordinate"))
            if (i < 3) xyz[static_cast<std::size_t>(i++)] = c.text().as_double() * metres;
        p.push_back(xyz);
    }
    // Newell's sums: the vector's length is twice the area of a flat polygon, however it is
    // tilted. For (0,0), (3,0), (3,2), (0,2) at z = 0 only nz is not zero: 3 x 4 = 12, and half of
    // it is 6 m2.
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        // The remainder joins the last point back to the first, so the loop must not repeat its
        // first point for the polygon to close.
        const auto& b = p[(i + 1) % p.size()];
        nx += (a[1] - b[1]) * (a[2] + b[2]);
        ny += (a[2] - b[2]) * (a[0] + b[0]);
        nz += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
}

// The same reading as in PolygonArea, but the points themselves are kept, since FileCeilings needs
// their heights and their plan.
std::vector<std::array<double, 3>> Points(pugi::xml_node planar, double metres) {
    std::vector<std::array<double, 3>> p;
    for (pugi::xml_node point : planar.child("PolyLoop").children("CartesianPoint")) {
        std::array<double, 3> xyz{};
        int i = 0;
        for (pugi::xml_node c : point.children("Coordinate"))
            if (i < 3) xyz[static_cast<std::size_t>(i++)] = c.text().as_double() * metres;
        p.push_back(xyz);
    }
    return p;
}

// The z of the unit normal by Newell's method; 0 for a polygon of no area.
double NormalZ(const std::vector<std::array<double, 3>>& p) {
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        nx += (a[1] - b[1]) * (a[2] + b[2]);
        ny += (a[2] - b[2]) * (a[0] + b[0]);
        nz += (a[0] - b[0]) * (a[1] + b[1]);
    }
    // The sign is kept here, unlike in PolygonArea: a polygon running anticlockwise seen from
    // above gives a positive z and faces up, the reverse order faces down.
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    return length > 0 ? nz / length : 0.0;
}

// Whether the point lies inside the polygon seen from above (crossings of a ray along x).
bool InPlan(double x, double y, const std::vector<std::array<double, 3>>& p) {
    // The z of the points is not looked at. Every edge crossed to the right of the point flips the
    // answer, so an odd number of crossings means inside.
    bool inside = false;
    // An edge counts only when its ends lie on different sides of y, so the division below never
    // meets a level edge with equal y. For an empty polygon j wraps round, but the loop does not
    // run and j is not used.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i][1] > y) != (p[j][1] > y) &&
            x < p[i][0] + (y - p[i][1]) * (p[j][0] - p[i][0]) / (p[j][1] - p[i][1]))
            inside = !inside;
    return inside;
}

// The ceilings exported as outer surfaces, found here by another route than the import's
// clipping of polygons: a roof or outer wall facing more than 45 degrees down, or facing up
// within 45 degrees of level with at least 90 % of a grid of points over its plan under the
// horizontal polygons of other spaces at one level (none of their points lower than the
// surface's top less 5 cm; the levels' heights within 5 cm of each other). The surfaces' ids.
std::set<std::string> FileCeilings(pugi::xml_node campus, double metres) {
    struct Level {
        std::vector<std::array<double, 3>> points;
        std::vector<std::string> spaces;
        double low = 0;
    };
    // The candidates for what may lie above: surfaces of any type that name a space and are within
    // 45 degrees of level, 0.7071 being the cosine of 45 degrees. The absolute value takes them
    // whichever way they face, as a floor between two rooms may be drawn from either side.
    std::vector<Level> levels;
    for (pugi::xml_node s : campus.children("Surface")) {
        Level l{Points(s.child("PlanarGeometry"), metres), {}, INFINITY};
        for (pugi::xml_node a : s.children("AdjacentSpaceId"))
            l.spaces.emplace_back(a.attribute("spaceIdRef").value());
        for (const auto& p : l.points)
            l.low = std::min(l.low, p[2]);
        if (l.points.size() >= 3 && !l.spaces.empty() && std::abs(NormalZ(l.points)) >= 0.7071)
            levels.push_back(std::move(l));
    }
    std::set<std::string> ceilings;
    for (pugi::xml_node s : campus.children("Surface")) {
        const std::string_view type = s.attribute("surfaceType").value();
        if (type != "ExteriorWall" && type != "Roof") continue;
        const auto p = Points(s.child("PlanarGeometry"), metres);
        if (p.size() < 3) continue;
        const double nz = NormalZ(p);
        // Facing down is enough by itself, so these surfaces are taken before any search for what
        // lies above them.
        if (nz < -0.7071) {
            ceilings.insert(s.attribute("id").value());
            continue;
        }
        if (nz < 0.7071) continue;
        // The first space named is taken as the surface's own. Polygons that belong to it alone do
        // not count as cover, which also keeps the surface from covering itself, as it stands in
        // levels too.
        const std::string own = s.child("AdjacentSpaceId").attribute("spaceIdRef").value();
        double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY, top = -INFINITY;
        for (const auto& q : p) {
            x0 = std::min(x0, q[0]), x1 = std::max(x1, q[0]);
            y0 = std::min(y0, q[1]), y1 = std::max(y1, q[1]);
            top = std::max(top, q[2]);
        }
        // The levels over it: the lowest points of the polygons over it, those within 5 cm of
        // the one below in one level.
        std::vector<double> heights;
        // Height alone decides here; whether a polygon lies over the surface in plan is tested
        // point by point below. The 5 cm let in a polygon drawn slightly under the surface's top.
        for (const Level& l : levels)
            if (l.low >= top - 0.05) heights.push_back(l.low);
        std::sort(heights.begin(), heights.end());
        std::vector<double> starts; // the lowest height of each level
        // Each height is compared with the one just below it and not with the start of its level,
        // so close heights chain together: 3.00, 3.04 and 3.08 make one level, and 3.14 starts the
        // next.
        for (std::size_t i = 0; i < heights.size(); ++i)
            if (i == 0 || heights[i] - heights[i - 1] > 0.05) starts.push_back(heights[i]);
        // Finds the last start not above the height: with starts 3.00 and 3.14, a height of 3.08
        // gives level 0. It must be asked only for heights that passed the test above, since one
        // below the first start would make the index wrap round.
        const auto levelOf = [&](double low) {
            return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), low) -
                                            starts.begin() - 1);
        };
        // The points are the centres of 40 x 40 cells over the bounding rectangle, so none lies on
        // its border, where the crossing test could go either way.
        constexpr int kGrid = 40;
        int inside = 0;
        std::vector<int> covered(starts.size());
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j) {
                const double x = x0 + (i + 0.5) / kGrid * (x1 - x0);
                const double y = y0 + (j + 0.5) / kGrid * (y1 - y0);
                if (!InPlan(x, y, p)) continue;
                // The share is taken of the points inside the surface, not of all 1600, so a
                // triangular or L-shaped surface is measured by its own plan.
                ++inside;
                // A flag for each level and not a count, so that two overlapping polygons of one
                // level cover a point only once.
                std::vector<bool> under(starts.size());
                for (const Level& l : levels)
                    if (l.low >= top - 0.05 && InPlan(x, y, l.points) &&
                        std::any_of(l.spaces.begin(), l.spaces.end(),
                                    [&](const std::string& id) { return id != own; }))
                        under[levelOf(l.low)] = true;
                for (std::size_t k = 0; k < under.size(); ++k)
                    covered[k] += under[k] ? 1 : 0;
            }
        // One level has to reach the 90 % alone: of 100 points inside, 90 at one level make a
        // ceiling, 50 at each of two levels do not. Without the test for inside, a surface hit by
        // no point would pass with 0 >= 0.
        if (inside > 0 &&
            std::any_of(covered.begin(), covered.end(), [&](int n) { return n >= 0.9 * inside; }))
            ceilings.insert(s.attribute("id").value());
    }
    return ceilings;
}

// Filled both by FileAreas from the file and by ProjectAreas from the imported project, in m2.
// Only FileAreas counts ceilings.
struct Areas {
    double window = 0, netWall = 0;
    int ceilings = 0; // outer surfaces of the rooms that are ceilings, not facades
};

Areas FileAreas(const std::string& path) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str()));
    const pugi::xml_node root = doc.child("gbXML");
    // A missing lengthUnit is read as metres, and a unit that MetresPer does not know also falls
    // back to a factor of 1.
    const double m = MetresPer(root.attribute("lengthUnit").as_string("Meters")).value_or(1.0);
    std::set<std::string> conditioned;
    for (pugi::xml_node space : root.child("Campus").child("Building").children("Space")) {
        // A space without a conditionType counts as conditioned unless its id, name or spaceType
        // holds the word plenum in upper or lower case. A conditionType that is given decides
        // alone, whatever the name says.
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
    const std::set<std::string> ceilings = FileCeilings(root.child("Campus"), m);
    for (pugi::xml_node s : root.child("Campus").children("Surface")) {
        const std::string_view type = s.attribute("surfaceType").value();
        if (type != "ExteriorWall" && type != "Roof" && type != "RaisedFloor" &&
            type != "ExposedFloor")
            continue;
        // Only the first adjacent space is asked, as in FileCeilings. This comes before the count
        // of ceilings, so that a ceiling of an unconditioned space is not counted, as expected is
        // compared with what the import tells of its rooms.
        if (!conditioned.count(s.child("AdjacentSpaceId").attribute("spaceIdRef").value()))
            continue;
        if (ceilings.count(s.attribute("id").value()) != 0) {
            ++areas.ceilings;
            continue;
        }
        // All three values are needed before the rectangle is trusted over the polygon. Both sides
        // are in the file's unit, hence the factor m twice.
        const pugi::xml_node r = s.child("RectangularGeometry");
        const bool sized = r.child("Tilt") && r.child("Width") && r.child("Height");
        double net = sized ? r.child("Width").text().as_double() *
                                 r.child("Height").text().as_double() * m * m
                           : PolygonArea(s.child("PlanarGeometry"), m);
        // A door is skipped and so stays in the wall, while an air opening is taken from the wall
        // but not added to the windows. A wall of 30 m2 with a window of 3, a door of 2 and an air
        // opening of 1 gives 3 m2 of window and 26 m2 of net wall.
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
    // Puts the frames back round the glass to get the whole opening, which is what the file gives:
    // (0.1 + 1.9) x (0.1 + 1.4) = 3 m2 for a window of 2 x 1.5 m with frames of 5 cm.
    return (2 * w.FrameWidthV + w.GlassWidth) * (2 * w.FrameWidthH + w.GlassHeight) * w.WindowCount;
}

Areas ProjectAreas(const Project& project) {
    Areas areas;
    for (const ProjectRoom& room : project.Rooms)
        for (const RoomElement& e : room.Elements) {
            // Inner elements are passed over, among them the ceilings that the import turned into
            // inner elements; FileAreas leaves its ceilings out as well.
            if (!e.IsFacade()) continue;
            areas.window += OpeningArea(e.Window);
            // An element with no thickness holds windows only, so its windows are added but no
            // wall.
            if (e.Wall.Thickness > 0)
                areas.netWall += e.Wall.WallWidth * e.Wall.WallHeight - OpeningArea(e.Window);
        }
    return areas;
}

// Compares two independent routes to the same areas: FileAreas from the XML and ProjectAreas from
// the imported elements. The table is printed for every file, so that a difference within the
// tolerance can be seen too.
TEST(GbxmlSharedFiles, TheWindowAndNetWallAreasOfTheOuterSurfacesAreKept) {
    SKIP_WITHOUT_SHARED_FILES();
    std::printf("%-50s %11s %11s %11s %11s %8s %6s %6s\n", "file", "window file", "project",
                "wall file", "project", "ceilings", "inner", "out");
    for (const char* file : kFiles) {
        const GbxmlImportResult r = ImportGbxmlFile(Path(file), {});
        ASSERT_TRUE(r.project) << file;
        const Areas expected = FileAreas(Path(file));
        const Areas got = ProjectAreas(*r.project);
        // The ceilings the import names: those made inner elements, and those left out.
        int inner = 0, out = 0;
        // The import tells its ceilings only in the text of its notes, so the words are searched
        // for. One note may name several surfaces, hence the size of named is added and not 1; the
        // conditional picks which of the two counters it goes to.
        for (const GbxmlRoomSummary& room : r.summary.rooms)
            for (const GbxmlNamedNote& note : room.namedNotes)
                if (note.text.find("je strop") != std::string::npos)
                    (note.text.find("vnitrni prvek") != std::string::npos ? inner : out) +=
                        static_cast<int>(note.named.size());
        std::printf("%-50s %11.2f %11.2f %11.2f %11.2f %8d %6d %6d\n", file, expected.window,
                    got.window, expected.netWall, got.netWall, expected.ceilings, inner, out);
        // Every ceiling found by the grid must be named by the import, either as an inner element
        // or as left out, so the two counters are checked by their sum.
        EXPECT_EQ(inner + out, expected.ceilings) << file;
        // One percent of the expected area. The small constant keeps the tolerance above zero for
        // a file without windows, where rounding alone could otherwise fail the check.
        EXPECT_NEAR(got.window, expected.window, 0.01 * expected.window + 1e-9) << file;
        EXPECT_NEAR(got.netWall, expected.netWall, 0.01 * expected.netWall + 1e-9) << file;
    }
}

} // namespace
