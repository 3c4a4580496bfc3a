// Many alike things in one file, counted by hand: the windows of one wall sorted into their
// kinds, the walls of a room merged when it has more than a room holds, and the units not
// known told once each, all in the order the file first gives them.
#include "bim/GbxmlImport.h"

#include "support/GbxmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dvor;

namespace {

// A south wall of 100 x 50 m holding the windows, of the widths given, in that order.
std::string WallOfWindows(const std::vector<double>& widths) {
    std::string openings;
    for (std::size_t i = 0; i < widths.size(); ++i)
        openings += GbxmlWindowText("o" + std::to_string(i), widths[i], 1.0);
    return GbxmlDocumentText(
        GbxmlBuildingText(GbxmlSpaceText("s", "Hala")) +
        GbxmlSurfaceText("w", "ExteriorWall", "s", GbxmlRectangleText(180, 90, 100, 50), openings));
}

std::vector<int> WindowCounts(const GbxmlImportResult& r) {
    std::vector<int> counts;
    for (const RoomElement& e : r.project->Rooms.at(0).Elements)
        counts.push_back(e.Window.WindowCount);
    return counts;
}

TEST(GbxmlManyAlike, InterleavedWindowsOfThreeSizesMakeThreeKindsInTheOrderFirstGiven) {
    std::vector<double> widths;
    for (int i = 0; i < 600; ++i)
        widths.push_back(i % 3 == 0 ? 1.2 : i % 3 == 1 ? 0.9 : 1.5);
    const GbxmlImportResult r = ImportGbxml(WallOfWindows(widths), {});
    ASSERT_TRUE(r.project) << r.refusal;
    EXPECT_EQ(WindowCounts(r), (std::vector<int>{200, 200, 200}));
    const auto& elements = r.project->Rooms.at(0).Elements;
    EXPECT_EQ(elements[0].Window.GlassWidth, Real6(1.1)); // less the frames of 5 cm
    EXPECT_EQ(elements[1].Window.GlassWidth, Real6(0.8));
    EXPECT_EQ(elements[2].Window.GlassWidth, Real6(1.4));
}

TEST(GbxmlManyAlike, AlikeWindowsBeyondAWindowCountStartAnotherKind) {
    // 999 is the most a WindowCount holds; the odd window of another size comes between.
    std::vector<double> widths(2100, 1.0);
    widths[1500] = 1.3;
    const GbxmlImportResult r = ImportGbxml(WallOfWindows(widths), {});
    ASSERT_TRUE(r.project) << r.refusal;
    EXPECT_EQ(WindowCounts(r), (std::vector<int>{999, 999, 1, 101}));
}

TEST(GbxmlManyAlike, MoreWallsThanARoomHoldsMergeIntoTheFirstAlikeOfEachOrientation) {
    // 60 walls of 3 x 3 m, turned south, east and south again in turn: 40 south, 20 east.
    std::string walls;
    for (int i = 0; i < 60; ++i)
        walls += GbxmlSurfaceText("w" + std::to_string(i), "ExteriorWall", "s",
                                  GbxmlRectangleText(i % 3 == 1 ? 90 : 180, 90, 3, 3));
    const GbxmlImportResult r =
        ImportGbxml(GbxmlDocumentText(GbxmlBuildingText(GbxmlSpaceText("s", "Hala")) + walls), {});
    ASSERT_TRUE(r.project) << r.refusal;
    const auto& elements = r.project->Rooms.at(0).Elements;
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].Facade.Azimuth, Real6(180.0));
    EXPECT_NEAR(elements[0].Wall.WallWidth * elements[0].Wall.WallHeight, 40 * 9.0, 1e-6);
    EXPECT_EQ(elements[1].Facade.Azimuth, Real6(90.0));
    EXPECT_NEAR(elements[1].Wall.WallWidth * elements[1].Wall.WallHeight, 20 * 9.0, 1e-6);
    EXPECT_EQ(r.summary.rooms.at(0).merged, 58);
}

TEST(GbxmlManyAlike, EachUnitNotKnownIsToldOnceInTheOrderFirstMet) {
    std::string spaces;
    const char* units[] = {"Furlongs", "Acres", "Furlongs", "Roods", "Acres", "Roods"};
    for (int i = 0; i < 6; ++i)
        spaces += "<Space id=\"s" + std::to_string(i) + "\"><Area unit=\"" + units[i] +
                  "\">10</Area></Space>\n";
    const GbxmlImportResult r = ImportGbxml(GbxmlDocumentText(GbxmlBuildingText(spaces)), {});
    ASSERT_TRUE(r.project) << r.refusal;
    std::vector<std::string> told;
    for (const std::string& note : r.summary.notes)
        if (note.find("neni znama") != std::string::npos) told.push_back(note);
    EXPECT_EQ(told, (std::vector<std::string>{
                        "jednotka \"Furlongs\" u Area neni znama: hodnota se nepouziva",
                        "jednotka \"Acres\" u Area neni znama: hodnota se nepouziva",
                        "jednotka \"Roods\" u Area neni znama: hodnota se nepouziva"}));
}

} // namespace
