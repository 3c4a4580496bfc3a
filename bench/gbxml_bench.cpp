// The gbXML import, in-process, of generated buildings at the sizes where work in the square
// of their number would show: windows under shades, many kinds of window on one wall, many
// units not known, roofs under the floors of the spaces above. Goals: each grows linearly or
// as n log n; 10,000 windows under 10,000 shades under 2 s (and, as a process, under 500 MB);
// 10,000 roofs under 10,000 floors under 2 s.
//
//   gbxml_bench --write-fixtures DIR   writes the three largest buildings as .xml files
//   gbxml_bench [benchmark options]    runs the benchmarks
#include "BenchmarkMain.h"
#include "bim/GbxmlImport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace dvor;

namespace {

std::string Point(double x, double y, double z) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "<CartesianPoint><Coordinate>%.3f</Coordinate><Coordinate>%.3f</Coordinate>"
                  "<Coordinate>%.3f</Coordinate></CartesianPoint>",
                  x, y, z);
    return text;
}

// A rectangle in the plane y = y0 (a wall facing -y) or z = z0 (a plate), anticlockwise seen
// from outside.
std::string WallPolygon(double x0, double x1, double z0, double z1) {
    return "<PlanarGeometry><PolyLoop>" + Point(x0, 0, z0) + Point(x1, 0, z0) + Point(x1, 0, z1) +
           Point(x0, 0, z1) + "</PolyLoop></PlanarGeometry>";
}

std::string PlatePolygon(double z, double y1, double x0, double x1) {
    return "<PlanarGeometry><PolyLoop>" + Point(x0, 0, z) + Point(x0, y1, z) + Point(x1, y1, z) +
           Point(x1, 0, z) + "</PolyLoop></PlanarGeometry>";
}

std::string Document(const std::string& campus) {
    return "<?xml version=\"1.0\"?>\n<gbXML xmlns=\"http://www.gbxml.org/schema\" "
           "lengthUnit=\"Meters\">\n<Campus id=\"c\">\n" +
           campus + "</Campus>\n</gbXML>\n";
}

// Walls of ten windows of 2 x 1.5 m in a row along the x axis, ten walls to a space, each
// window under an overhang of its own that also reaches in front of its neighbours.
std::string ShadedWindows(int windows) {
    constexpr int kPerWall = 10, kWallsPerSpace = 10;
    const int walls = (windows + kPerWall - 1) / kPerWall;
    std::string building = "<Building id=\"b\">\n";
    for (int s = 0; s * kWallsPerSpace < walls; ++s)
        building += "<Space id=\"s" + std::to_string(s) + "\"/>\n";
    building += "</Building>\n";
    std::string surfaces, shades;
    for (int w = 0, window = 0; w < walls; ++w) {
        const double x0 = 30.0 * w;
        surfaces += "<Surface id=\"w" + std::to_string(w) +
                    "\" surfaceType=\"ExteriorWall\"><AdjacentSpaceId spaceIdRef=\"s" +
                    std::to_string(w / kWallsPerSpace) + "\"/>" + WallPolygon(x0, x0 + 30.0, 0, 3);
        for (int k = 0; k < kPerWall && window < windows; ++k, ++window) {
            const double x = x0 + 3.0 * k + 0.5;
            surfaces += "<Opening id=\"o" + std::to_string(window) +
                        "\" openingType=\"FixedWindow\">" + WallPolygon(x, x + 2.0, 1, 2.5) +
                        "</Opening>";
            shades += "<Surface id=\"h" + std::to_string(window) + "\" surfaceType=\"Shade\">" +
                      PlatePolygon(2.7, -0.8, x - 0.2, x + 2.2) + "</Surface>\n";
        }
        surfaces += "</Surface>\n";
    }
    return Document(building + surfaces + shades);
}

// One wall of 1000 x 50 m holding windows each of its own size.
std::string DistinctOpenings(int openings) {
    std::string wall = "<Surface id=\"w\" surfaceType=\"ExteriorWall\"><AdjacentSpaceId "
                       "spaceIdRef=\"s\"/>" +
                       WallPolygon(0, 1000, 0, 50);
    for (int i = 0; i < openings; ++i) {
        char size[96];
        std::snprintf(size, sizeof size, "<Width>%.4f</Width><Height>1.5</Height>",
                      0.5 + 0.0001 * i);
        wall += "<Opening id=\"o" + std::to_string(i) +
                "\" openingType=\"FixedWindow\"><RectangularGeometry>" + size +
                "</RectangularGeometry></Opening>";
    }
    return Document("<Building id=\"b\"><Space id=\"s\"/></Building>\n" + wall + "</Surface>\n");
}

// Spaces each giving its area in a unit of its own.
std::string UnknownUnits(int spaces) {
    std::string building = "<Building id=\"b\">\n";
    for (int i = 0; i < spaces; ++i)
        building += "<Space id=\"s" + std::to_string(i) + "\"><Area unit=\"Unit" +
                    std::to_string(i) + "\">10</Area></Space>\n";
    return Document(building + "</Building>\n");
}

// Rooms of 5 x 5 m in a square grid, each with its roof at 3 m under the floor of an attic
// space at 3.5 m: every roof is found to be a ceiling among all the floors.
std::string CeilingsUnderSpaces(int rooms) {
    int side = 1;
    while (side * side < rooms)
        ++side;
    std::string building = "<Building id=\"b\">\n", surfaces;
    for (int i = 0; i < rooms; ++i) {
        const std::string n = std::to_string(i);
        building += "<Space id=\"r" + n + "\"/><Space id=\"a" + n +
                    "\" conditionType=\"Unconditioned\"/>\n";
        const double x = 5.0 * (i % side), y = 5.0 * (i / side);
        const std::string up =
            Point(x, y, 3) + Point(x + 5, y, 3) + Point(x + 5, y + 5, 3) + Point(x, y + 5, 3);
        const std::string down = Point(x, y, 3.5) + Point(x, y + 5, 3.5) +
                                 Point(x + 5, y + 5, 3.5) + Point(x + 5, y, 3.5);
        surfaces += "<Surface id=\"w" + n +
                    "\" surfaceType=\"ExteriorWall\"><AdjacentSpaceId spaceIdRef=\"r" + n + "\"/>" +
                    WallPolygon(x, x + 5, 0, 3) + "</Surface>\n";
        surfaces +=
            "<Surface id=\"c" + n + "\" surfaceType=\"Roof\"><AdjacentSpaceId spaceIdRef=\"r" + n +
            "\"/><PlanarGeometry><PolyLoop>" + up + "</PolyLoop></PlanarGeometry></Surface>\n";
        surfaces += "<Surface id=\"f" + n +
                    "\" surfaceType=\"InteriorFloor\"><AdjacentSpaceId spaceIdRef=\"a" + n +
                    "\"/><PlanarGeometry><PolyLoop>" + down +
                    "</PolyLoop></PlanarGeometry></Surface>\n";
    }
    return Document(building + "</Building>\n" + surfaces);
}

void Import(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const GbxmlImportResult r = ImportGbxml(text, {});
        // The wall of distinct openings is refused, its room having too many elements: timed
        // all the same, as that is found only once every opening is sorted into its kind.
        benchmark::DoNotOptimize(r.project);
        benchmark::DoNotOptimize(r.refusal);
    }
    state.SetComplexityN(state.range(0));
}

void ShadedWindowsImport(benchmark::State& state) {
    Import(state, ShadedWindows(static_cast<int>(state.range(0))));
}
BENCHMARK(ShadedWindowsImport)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void DistinctOpeningsImport(benchmark::State& state) {
    Import(state, DistinctOpenings(static_cast<int>(state.range(0))));
}
BENCHMARK(DistinctOpeningsImport)
    ->RangeMultiplier(10)
    ->Range(500, 50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void UnknownUnitsImport(benchmark::State& state) {
    Import(state, UnknownUnits(static_cast<int>(state.range(0))));
}
BENCHMARK(UnknownUnitsImport)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void CeilingsUnderSpacesImport(benchmark::State& state) {
    Import(state, CeilingsUnderSpaces(static_cast<int>(state.range(0))));
}
BENCHMARK(CeilingsUnderSpacesImport)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

int WriteFixtures(const char* dir) {
    std::filesystem::create_directories(dir);
    const std::filesystem::path at(dir);
    std::ofstream(at / "shaded_windows.xml") << ShadedWindows(10000);
    std::ofstream(at / "distinct_openings.xml") << DistinctOpenings(50000);
    std::ofstream(at / "unknown_units.xml") << UnknownUnits(100000);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return dvor::bench::BenchmarkMain(argc, argv, "--write-fixtures", WriteFixtures);
}
