/*
 * Runs the gbXML importer on a fixture file and on small documents built in memory, then checks
 * the rooms, elements and notes it returns. A test passes text and options to ImportGbxml, asserts
 * that a project came back, and only then reads its rooms and summary. Helpers at the top turn a
 * room into areas and search the summary by substring, so tests state physical totals and message
 * fragments instead of whole outputs. Some projects are also run through the load calculation or
 * written as JSON and parsed again, which ties the importer to the code that uses its result.
 */
#include "bim/GbxmlImport.h"

#include "calc/ProjectCalculation.h"
#include "files/ProjectFile.h"
#include "support/GbxmlText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

using namespace dvor;

namespace {

// Read in binary mode, so the importer gets the bytes as stored, without line-ending translation.
// A file that can't be opened gives an empty string and no error here; a wrong name shows only in
// what the import makes of empty text.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(DVOR_SOURCE_DIR) + "/tests/files/data/gbxml/" + name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The frame runs along both sides of the glass, hence twice its width in each direction. Glass of
// 1.4 x 1.1 m with 0.05 m frames gives 1.5 x 1.2 = 1.8 m2 per window, times the count.
double OpeningArea(const TWindowData& w) {
    return (2 * w.FrameWidthV + w.GlassWidth) * (2 * w.FrameWidthH + w.GlassHeight) * w.WindowCount;
}

// The room's net outer wall area and glass area, from its elements as typed.
struct Areas {
    // Both are in m2 and start at zero, since AreasOf adds to them element by element.
    double netWall = 0, glass = 0;
};

// Works from the typed dimensions, not from a stored area, so a test can compare totals however
// the importer split or merged the surfaces. Inner elements are skipped.
Areas AreasOf(const ProjectRoom& room) {
    Areas a;
    for (const RoomElement& e : room.Elements) {
        if (!e.IsFacade()) continue;
        // A thickness of zero marks a facade that carries windows only; its wall width and height
        // may still be filled in and must not count.
        if (e.Wall.Thickness > 0) a.netWall += e.Wall.WallWidth * e.Wall.WallHeight;
        // The opening of a windows-only facade has already been taken out of the wall of another
        // element. In the fixture 9 x 3 = 27 m2 is already 30 less the big window of 3 m2, so only
        // 3 x 1.8 = 5.4 m2 comes off here, leaving 21.6. Taking the 3 m2 off again would give
        // 18.6.
        a.netWall -= e.Wall.Thickness > 0 || e.Window.WindowCount == 0 ? OpeningArea(e.Window) : 0;
        // Glass counts for windows-only facades too, as it is listed in no other element.
        a.glass += e.Window.GlassWidth * e.Window.GlassHeight * e.Window.WindowCount;
    }
    return a;
}

// Whether a named note whose text holds `text` names `name`.
bool NamedIn(const std::vector<GbxmlNamedNote>& notes, const std::string& text,
             const std::string& name) {
    // The text is matched as a substring but the name must be equal in full, with its quotes and
    // brackets, as in "sklad" (Sklad) with the id quoted.
    for (const GbxmlNamedNote& note : notes)
        if (note.text.find(text) != std::string::npos &&
            std::find(note.named.begin(), note.named.end(), name) != note.named.end())
            return true;
    return false;
}

// True as soon as one line contains the fragment, so tests don't depend on the order of the notes
// or on the rest of their wording.
bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Both fragments must be found in the same entry. A surface left out for another reason therefore
// doesn't satisfy the check.
bool LeftOut(const std::vector<GbxmlLeftOut>& list, const std::string& surface,
             const std::string& reason) {
    for (const GbxmlLeftOut& o : list)
        if (o.surface.find(surface) != std::string::npos &&
            o.reason.find(reason) != std::string::npos)
            return true;
    return false;
}

// The office of the fixture as a designer types it: the wall less the big window with the
// three alike windows, and the big window as a facade of its own without a wall.
ProjectRoom TypedOffice() {
    // Fields not set below, such as the frame widths and the hours of the technology load, keep
    // the defaults of their records. The load comparison relies on the importer arriving at those
    // same values.
    ProjectRoom room;
    room.Job.JobName = "Kancelare Jih";
    room.Room.RoomName = "Kancelar 1.01";
    room.Room.Month = 7;
    room.Room.IndoorTemp = 25.0;
    room.Room.Altitude = 300.0;
    room.Loads.Persons = 2.0;
    room.Loads.PersonsFrom = 9;
    room.Loads.PersonsTo = 17;
    room.Loads.LightPower = 200.0;
    room.Loads.LightFrom = 9;
    room.Loads.LightTo = 17;
    // Kept as an expression, about 215.28 W, because the hourly loads are compared to within a few
    // units in the last place and a rounded figure would not pass.
    room.Loads.TechLoad = 20.0 / (0.3048 * 0.3048); // 1 W/ft2 over 20 m2
    TFacadeData facade;
    facade.FacadeName = "Jih";
    facade.Azimuth = 180.0;
    TWindowData windows;
    windows.WindowCount = 3;
    windows.ShadingCoef = 0.6;
    windows.WindowU = 1.1;
    windows.GlassWidth = 1.4;
    windows.GlassHeight = 1.1;
    TWallData wall;
    // The sum of the fixture's two layers, 0.2 m and 250 mm.
    wall.Thickness = 0.45;
    wall.Absorptivity = 0.7;
    wall.WallU = 0.25;
    wall.WallWidth = 9.0; // (10 x 3 less the big window of 2 x 1.5) / 3
    wall.WallHeight = 3.0;
    room.Elements.push_back(FacadeElement(facade, windows, wall));
    // Copied so that shading and U-value stay those of the three windows; only the count and the
    // glass size differ. With frames of 0.05 m the glass of 1.9 x 1.4 m fills the opening of 2 x
    // 1.5 m.
    TWindowData big = windows;
    big.WindowCount = 1;
    big.GlassWidth = 1.9;
    big.GlassHeight = 1.4;
    TWallData none = wall;
    // The copy still has the wall's 9 x 3 m, and the zero thickness alone says that there is no
    // wall here. Without it the wall would be counted twice.
    none.Thickness = 0.0;
    room.Elements.push_back(FacadeElement(facade, big, none));
    return room;
}

TEST(GbxmlImport, AWallOfThreeAlikeWindowsAndOneOtherBecomesTwoElements) {
    const GbxmlImportResult r = ImportGbxml(Fixture("ThreeAndOneWindows.xml"), {});
    // ASSERT leaves the test at once, so the project is not dereferenced after a refusal, and the
    // refusal's text is printed instead. The other tests open in the same way.
    ASSERT_TRUE(r.project) << r.refusal;
    ASSERT_EQ(r.project->Rooms.size(), 1u);
    const ProjectRoom& room = r.project->Rooms[0];
    ASSERT_EQ(room.Elements.size(), 2u);
    const RoomElement& first = room.Elements[0];
    const RoomElement& second = room.Elements[1];
    EXPECT_EQ(first.Facade.Azimuth, Real6(180.0));
    EXPECT_EQ(first.Facade.Slope, Real6(90.0));
    EXPECT_EQ(first.Window.WindowCount, 3);
    EXPECT_EQ(first.Window.GlassWidth, Real6(1.4));
    EXPECT_EQ(first.Window.GlassHeight, Real6(1.1));
    // 0.522 / 0.87 = 0.6: the file gives the solar gain of the glazing, while the record holds it
    // relative to the 0.87 of the divisor.
    EXPECT_EQ(first.Window.ShadingCoef, Real6(0.6)); // 0.522 at normal incidence / 0.87
    EXPECT_EQ(first.Window.WindowU, Real6(1.1));
    EXPECT_EQ(first.Wall.Thickness, Real6(0.45));   // 0.2 m and 250 mm
    EXPECT_EQ(first.Wall.Absorptivity, Real6(0.7)); // 0.7 "Percent" is a fraction already
    EXPECT_EQ(first.Wall.WallU, Real6(0.25));
    EXPECT_EQ(second.Window.WindowCount, 1);
    EXPECT_EQ(second.Window.GlassWidth, Real6(1.9));
    EXPECT_EQ(second.Window.GlassHeight, Real6(1.4));
    // The wall stays with the first element; the second adds its window and no wall of its own.
    EXPECT_EQ(second.Wall.Thickness, Real6(0.0));
    // 30 m2 less three windows of 1.8 m2 and one of 3 m2; the door is part of the wall.
    const Areas areas = AreasOf(room);
    EXPECT_NEAR(areas.netWall, 21.6, 1e-9);
    EXPECT_NEAR(areas.glass, 3 * 1.4 * 1.1 + 1.9 * 1.4, 1e-9);
}

// Compares by result: whatever way the importer fills the fields, the room must give the same
// loads hour by hour as the one from TypedOffice. Both calculations get the same parameters and
// month, so a difference can only come from the rooms.
TEST(GbxmlImport, TheImportedRoomLoadsAsTheRoomTypedByHand) {
    const GbxmlImportResult r = ImportGbxml(Fixture("ThreeAndOneWindows.xml"), {});
    ASSERT_TRUE(r.project) << r.refusal;
    const ProjectRoom& imported = r.project->Rooms.at(0);
    const ProjectRoom typed = TypedOffice();
    EXPECT_EQ(imported.Job.JobName, typed.Job.JobName);
    EXPECT_EQ(imported.Room.RoomName, typed.Room.RoomName);
    // (77 - 32) / 1.8 = 25 degrees C exactly, so plain equality holds.
    EXPECT_EQ(imported.Room.IndoorTemp, typed.Room.IndoorTemp); // 77 F
    EXPECT_EQ(imported.Room.Altitude, typed.Room.Altitude);
    EXPECT_EQ(imported.FloorArea, std::optional<double>(20.0));
    EXPECT_EQ(imported.Loads.PersonsFrom, 9); // the weekday's values 8 to 16
    EXPECT_EQ(imported.Loads.PersonsTo, 17);
    EXPECT_EQ(imported.Loads.TechFrom, 8); // no such schedule: the operating hours
    EXPECT_EQ(imported.Loads.TechTo, 18);
    const RoomResult a = CalculateRoom(imported, TParameters{}, 7, KeepElements::No);
    const RoomResult b = CalculateRoom(typed, TParameters{}, 7, KeepElements::No);
    for (std::size_t h = 0; h < a.calc.room.qcelk.size(); ++h) {
        EXPECT_DOUBLE_EQ(a.calc.room.qcelk[h], b.calc.room.qcelk[h]) << "hour " << h;
        EXPECT_DOUBLE_EQ(a.calc.room.qvnitr[h], b.calc.room.qvnitr[h]) << "hour " << h;
    }
    // Two rooms without any load would agree hour by hour as well; a positive peak shows that the
    // comparison was of real loads.
    EXPECT_GT(*std::max_element(a.calc.room.qcelk.begin(), a.calc.room.qcelk.end()), 0.0);
}

TEST(GbxmlImport, TheOptionsFillTheirFields) {
    GbxmlOptions options;
    options.month = 8;
    options.hours = {{7, 16}};
    options.frame = 0.1;
    const GbxmlImportResult r = ImportGbxml(Fixture("ThreeAndOneWindows.xml"), options);
    ASSERT_TRUE(r.project) << r.refusal;
    const ProjectRoom& room = r.project->Rooms.at(0);
    EXPECT_EQ(room.Room.Month, 8);
    EXPECT_EQ(room.Room.OperFrom, 7);
    EXPECT_EQ(room.Room.OperTo, 16);
    // The fixture has no schedule for the technology load, so its hours follow the operating hours
    // given in the options.
    EXPECT_EQ(room.Loads.TechFrom, 7);
    EXPECT_EQ(room.Elements[0].Window.FrameWidthH, Real6(0.1));
    // The opening keeps its 1.5 m: a wider frame is taken from the glass, 1.5 - 2 x 0.1 = 1.3 m.
    EXPECT_EQ(room.Elements[0].Window.GlassWidth, Real6(1.3));
    EXPECT_NEAR(AreasOf(room).netWall, 21.6, 1e-9); // the frames are part of the opening
}

// Surfaces attach to the office by its id "o". Further spaces go in after it, so the office is the
// first room whenever it is imported; the surfaces follow the building.
std::string OfficeWith(const std::string& surfaces, const std::string& more = "") {
    return GbxmlDocumentText(GbxmlBuildingText(GbxmlSpaceText("o", "Kancelar") + more) + surfaces);
}

// An opening only 0.034 m high has no room for two frames of 0.05 m: the glass height would come
// out negative. The frame is cut to a quarter of the shorter side, 0.034 / 4 = 0.0085 m, which
// leaves half of it, 0.017 m, as glass. The longer side gets the same frame, hence 2.0 - 0.017 m.
TEST(GbxmlImport, NarrowOpeningsKeepAQuarterOfTheirSideAsFrame) {
    const std::string wall =
        GbxmlSurfaceText("w", "ExteriorWall", "o", GbxmlRectangleText(90, 90, 6, 3),
                         GbxmlWindowText("slit", 2.0, 0.034));
    const GbxmlImportResult r = ImportGbxml(OfficeWith(wall), {});
    ASSERT_TRUE(r.project) << r.refusal;
    const TWindowData& w = r.project->Rooms[0].Elements[0].Window;
    EXPECT_EQ(w.FrameWidthH, Real6(0.0085));
    EXPECT_EQ(w.GlassHeight, Real6(0.017));
    EXPECT_EQ(w.GlassWidth, Real6(2.0 - 0.017));
}

// The model's rotation is added to the azimuth of the surface and wrapped at 360: 340 + 30 = 370
// gives 10 degrees. The slope doesn't depend on the rotation, so the roof stays at 0.
TEST(GbxmlImport, TheCadAzimuthTurnsTheFacadesAndTheRoofsSlopeStays) {
    const std::string campus =
        "<Location><CADModelAzimuth>30</CADModelAzimuth></Location>" +
        GbxmlBuildingText(GbxmlSpaceText("o", "Kancelar")) +
        GbxmlSurfaceText("w", "ExteriorWall", "o", GbxmlRectangleText(340, 90, 4, 3)) +
        GbxmlSurfaceText("r", "Roof", "o", GbxmlRectangleText(0, 0, 4, 5));
    const GbxmlImportResult r = ImportGbxml(GbxmlDocumentText(campus), {});
    ASSERT_TRUE(r.project) << r.refusal;
    const auto& e = r.project->Rooms[0].Elements;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Facade.Azimuth, Real6(10.0));
    EXPECT_EQ(e[1].Facade.Slope, Real6(0.0));
    EXPECT_EQ(e[1].Wall.WallWidth * e[1].Wall.WallHeight, 20.0);
}

TEST(GbxmlImport, AFlatRoofFromItsPolygonIsASquareOfItsArea) {
    // 6 x 4 m, anticlockwise seen from above: facing up.
    const std::string roof =
        "<Surface id=\"r\" surfaceType=\"Roof\"><AdjacentSpaceId spaceIdRef=\"o\"/>"
        "<PlanarGeometry><PolyLoop>"
        "<CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</Coordinate><Coordinate>3</"
        "Coordinate></CartesianPoint>"
        "<CartesianPoint><Coordinate>6</Coordinate><Coordinate>0</Coordinate><Coordinate>3</"
        "Coordinate></CartesianPoint>"
        "<CartesianPoint><Coordinate>6</Coordinate><Coordinate>4</Coordinate><Coordinate>3</"
        "Coordinate></CartesianPoint>"
        "<CartesianPoint><Coordinate>0</Coordinate><Coordinate>4</Coordinate><Coordinate>3</"
        "Coordinate></CartesianPoint>"
        "</PolyLoop></PlanarGeometry></Surface>";
    const GbxmlImportResult r = ImportGbxml(OfficeWith(roof), {});
    ASSERT_TRUE(r.project) << r.refusal;
    const RoomElement& e = r.project->Rooms[0].Elements.at(0);
    EXPECT_EQ(e.Facade.Slope, Real6(0.0));
    // The polygon gives an area but the record wants a width and a height, so the roof becomes a
    // square with sides of about 4.9 m. The original 6 x 4 m can't be read back from it.
    EXPECT_EQ(e.Wall.WallHeight, Real6(std::sqrt(24.0)));
    EXPECT_NEAR(e.Wall.WallWidth * e.Wall.WallHeight, 24.0, 1e-9);
    // No construction: the thickness of the options and the record defaults, told once.
    EXPECT_EQ(e.Wall.Thickness, Real6(0.3));
    EXPECT_EQ(e.Wall.WallU, Real6(0.5));
    EXPECT_TRUE(Mentions(r.summary.notes, "plochy bez konstrukce: bez U-value"));
}

// One surface for each way an adjacency can be resolved. Only those with an unconditioned or no
// second space become inner elements; the others must turn up with their reason, in the summary of
// the room they belong to or, without a room, in that of the import.
TEST(GbxmlImport, InnerWallsStandOnlyBetweenAConditionedSpaceAndAnother) {
    const std::string spaces = GbxmlSpaceText("b", "Kancelar 2") +
                               GbxmlSpaceText("sklad", "Sklad", "conditionType=\"Unconditioned\"");
    const std::string surfaces =
        GbxmlSurfaceText("to-b", "InteriorWall", "o,b", GbxmlRectangleText(0, 90, 4, 3)) +
        GbxmlSurfaceText("to-sklad", "InteriorWall", "o,sklad", GbxmlRectangleText(0, 90, 5, 3)) +
        GbxmlSurfaceText("ceiling", "Ceiling", "o", GbxmlRectangleText(0, 0, 5, 4)) +
        GbxmlSurfaceText("twice", "InteriorWall", "o,o", GbxmlRectangleText(0, 90, 2, 3)) +
        GbxmlSurfaceText("virtual", "Air", "o,b", GbxmlRectangleText(0, 90, 2, 3)) +
        GbxmlSurfaceText("slab", "SlabOnGrade", "o", GbxmlRectangleText(0, 180, 5, 4)) +
        GbxmlSurfaceText("shade", "Shade", "", GbxmlRectangleText(0, 0, 5, 1)) +
        GbxmlSurfaceText("flat", "ExteriorWall", "b", GbxmlRectangleText(0, 90, 0, 3));
    GbxmlOptions options;
    options.behind = 24.0;
    const GbxmlImportResult r = ImportGbxml(OfficeWith(surfaces, spaces), options);
    ASSERT_TRUE(r.project) << r.refusal;
    // Three spaces but two rooms: the unconditioned store is not imported as a room and only
    // serves as the far side of a wall.
    ASSERT_EQ(r.project->Rooms.size(), 2u);
    const ProjectRoom& office = r.project->Rooms[0];
    // No outer surface: a facade of no size first, then the wall to the store and the ceiling
    // with a single space.
    ASSERT_EQ(office.Elements.size(), 3u);
    EXPECT_TRUE(office.Elements[0].IsFacade());
    // The facade of no size adds no wall area and, with a window count of zero, no glass. It comes
    // before the inner elements, so their indices start at 1.
    EXPECT_EQ(office.Elements[0].Wall.WallWidth, Real6(0.0));
    EXPECT_EQ(office.Elements[0].Window.WindowCount, 0);
    EXPECT_EQ(office.Elements[1].Inner.WallWidth, Real6(5.0));
    // The temperature of the options is taken for the far side, as the store is not calculated.
    EXPECT_EQ(office.Elements[1].Inner.TempBehind, Real6(24.0));
    EXPECT_EQ(office.Elements[2].Inner.FacadeName, "ceiling");
    const GbxmlRoomSummary& s = r.summary.rooms[0];
    EXPECT_TRUE(LeftOut(s.leftOut, "to-b", "mezi dvema klimatizovanymi prostory"));
    EXPECT_TRUE(LeftOut(s.leftOut, "twice", "dvakrat na tentyz prostor"));
    EXPECT_TRUE(LeftOut(s.leftOut, "virtual", "pomyslna hranice"));
    EXPECT_TRUE(LeftOut(s.leftOut, "slab", "ve styku se zeminou"));
    EXPECT_TRUE(Mentions(s.notes, "bez vnejsi plochy"));
    // A shade names no adjacent space, so it is listed for the whole import and not under a room.
    EXPECT_TRUE(LeftOut(r.summary.leftOut, "shade", "stinici plocha"));
    EXPECT_TRUE(LeftOut(r.summary.rooms[1].leftOut, "flat", "nulova plocha"));
    EXPECT_TRUE(NamedIn(r.summary.namedNotes, "neklimatizovany prostor", "\"sklad\" (Sklad)"));
    // The project is one the reader accepts.
    EXPECT_TRUE(ParseProject(ProjectJson(*r.project)).project);
}

// Names are cut to 20 characters, and a suffix counts within them: the second and third spaces
// keep 18 letters plus ~2 and ~3. A space's own name has priority over a made-up one: the second
// Sklad skips ~2, which the sixth space bears, and takes ~3. A space without a name goes by its
// id, and the euro sign becomes a question mark while the u with umlaut stays.
TEST(GbxmlImport, NamesAreCutToTheFieldAndEqualOnesTakeASuffix) {
    const std::string spaces = GbxmlSpaceText("1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ") +
                               GbxmlSpaceText("2", "ABCDEFGHIJKLMNOPQRST") +
                               GbxmlSpaceText("3", "ABCDEFGHIJKLMNOPQRSTUV") +
                               GbxmlSpaceText("4", "Sklad") + GbxmlSpaceText("5", "Sklad") +
                               GbxmlSpaceText("6", "Sklad~2") + GbxmlSpaceText("bez-jmena", "") +
                               GbxmlSpaceText("8", "B\xC3\xBCro \xE2\x82\xAC");
    const GbxmlImportResult r = ImportGbxml(GbxmlDocumentText(GbxmlBuildingText(spaces)), {});
    ASSERT_TRUE(r.project) << r.refusal;
    std::vector<std::string> names;
    for (const ProjectRoom& room : r.project->Rooms)
        names.push_back(room.Room.RoomName);
    const std::vector<std::string> expected = {"ABCDEFGHIJKLMNOPQRST",
                                               "ABCDEFGHIJKLMNOPQR~2",
                                               "ABCDEFGHIJKLMNOPQR~3",
                                               "Sklad",
                                               "Sklad~3",
                                               "Sklad~2",
                                               "bez-jmena",
                                               "B\xC3\xBCro ?"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(r.project->Rooms[0].Job.JobName, "Budova");
}

// A space of 30 windowless walls to the south, alternately 3 and 2 m high, and 30 walls to
// the east with a window each: 60 elements, merged into 2.
TEST(GbxmlImport, ASpaceOfMoreElementsThanARoomHoldsMergesTheAlikeOnes) {
    std::string surfaces;
    for (int i = 0; i < 30; ++i) {
        surfaces += GbxmlSurfaceText("s" + std::to_string(i), "ExteriorWall", "o",
                                     GbxmlRectangleText(180, 90, 2, i % 2 == 0 ? 3 : 2));
        surfaces += GbxmlSurfaceText("e" + std::to_string(i), "ExteriorWall", "o",
                                     GbxmlRectangleText(90, 90, 2, 3),
                                     GbxmlWindowText("w" + std::to_string(i), 1.0, 1.0));
    }
    const GbxmlImportResult r = ImportGbxml(OfficeWith(surfaces), {});
    ASSERT_TRUE(r.project) << r.refusal;
    const auto& e = r.project->Rooms[0].Elements;
    ASSERT_EQ(e.size(), 2u);
    // Counts the elements that went into another one: 60 - 2 = 58.
    EXPECT_EQ(r.summary.rooms[0].merged, 58);
    EXPECT_EQ(e[0].Facade.Azimuth, Real6(180.0));
    EXPECT_EQ(e[0].Wall.WallHeight, Real6(3.0));
    // Walls of different heights merge by area: 15 x 6 + 15 x 4 = 150 m2, at the first wall's
    // height of 3 m, makes a width of 50 m.
    EXPECT_NEAR(e[0].Wall.WallWidth, (15 * 6 + 15 * 4) / 3.0, 1e-9);
    EXPECT_EQ(e[1].Window.WindowCount, 30);
    // 150 m2 to the south, and to the east 30 walls of 6 m2, each less its window of 1 m2: another
    // 150 m2.
    EXPECT_NEAR(AreasOf(r.project->Rooms[0]).netWall, 150 + 30 * (6 - 1), 1e-6);
}

// The 51 walls face 51 different directions, 0 to 50 degrees, so none can be merged and the room
// stays too large. Refusing one space must not stop the import of the next.
TEST(GbxmlImport, ASpaceThatStillHasTooManyElementsIsRefusedAndTheRestImported) {
    std::string surfaces;
    for (int i = 0; i < 51; ++i)
        surfaces += GbxmlSurfaceText("s" + std::to_string(i), "ExteriorWall", "o",
                                     GbxmlRectangleText(i, 90, 2, 3));
    surfaces += GbxmlSurfaceText("other", "ExteriorWall", "b", GbxmlRectangleText(0, 90, 2, 3));
    const GbxmlImportResult r =
        ImportGbxml(OfficeWith(surfaces, GbxmlSpaceText("b", "Kancelar 2")), {});
    ASSERT_TRUE(r.project) << r.refusal;
    ASSERT_EQ(r.project->Rooms.size(), 1u);
    EXPECT_EQ(r.project->Rooms[0].Room.RoomName, "Kancelar 2");
    EXPECT_TRUE(Mentions(r.summary.notes, "prostor \"o\" (Kancelar) odmitnut: 51 prvku"));

    // With no other space there is nothing to import.
    const GbxmlImportResult alone = ImportGbxml(OfficeWith(surfaces), {});
    EXPECT_FALSE(alone.project);
    EXPECT_NE(alone.refusal.find("no space to import"), std::string::npos);
}

// The two refusals tell apart a file whose spaces are all unconditioned from one without any
// space.
TEST(GbxmlImport, AFileWithoutAConditionedSpaceIsRefused) {
    const std::string store = GbxmlSpaceText("s", "Sklad", "conditionType=\"Unconditioned\"");
    EXPECT_EQ(ImportGbxml(GbxmlDocumentText(GbxmlBuildingText(store)), {}).refusal,
              "no conditioned space to import");
    EXPECT_EQ(ImportGbxml(GbxmlDocumentText(""), {}).refusal, "no space to import");
}

// Two points span no plane, so neither area nor direction can be found. The bad surface costs only
// itself: the room is still imported and the surface is listed with its id and name.
TEST(GbxmlImport, APolygonOfTwoPointsIsLeftOutWithItsName) {
    const std::string wall = "<Surface id=\"bad\" surfaceType=\"ExteriorWall\"><Name>Spatna</Name>"
                             "<AdjacentSpaceId spaceIdRef=\"o\"/><PlanarGeometry><PolyLoop>"
                             "<CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</"
                             "Coordinate><Coordinate>0</Coordinate></CartesianPoint>"
                             "<CartesianPoint><Coordinate>1</Coordinate><Coordinate>0</"
                             "Coordinate><Coordinate>0</Coordinate></CartesianPoint>"
                             "</PolyLoop></PlanarGeometry></Surface>";
    const GbxmlImportResult r = ImportGbxml(OfficeWith(wall), {});
    ASSERT_TRUE(r.project) << r.refusal;
    EXPECT_TRUE(LeftOut(r.summary.rooms[0].leftOut, "\"bad\" (Spatna)", "vadna geometrie"));
    const std::string text = GbxmlSummaryText(r.summary, SummaryDetail::Surfaces);
    EXPECT_NE(text.find(" \"bad\" (Spatna): vadna geometrie"), std::string::npos) << text;
}

TEST(GbxmlImport, TheSummaryAsJsonHoldsTheSameCounts) {
    const GbxmlImportResult r = ImportGbxml(Fixture("ThreeAndOneWindows.xml"), {});
    ASSERT_TRUE(r.project) << r.refusal;
    const std::string json = GbxmlSummaryJson(r.summary);
    EXPECT_NE(json.find("\"room\": \"Kancelar 1.01\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"elements\": 2"), std::string::npos) << json;
    const std::string text = GbxmlSummaryText(r.summary);
    // The line break is part of the comparison. Without one, npos + 1 wraps to 0 and the empty
    // string fails the check.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "Import gbXML: 1 mistnosti z 1 prostoru, 2 prvku, 0 sloucenych, vynechano 0 ploch "
              "a 0 otvoru\n");
}

// The wall of 2 x 2 = 4 m2 has a window of 3 x 2 = 6 m2. The net area must stop at zero and not
// fall to -2, which would take away from the wall of the other elements. The window is kept whole,
// and a note tells of it instead of an entry among the surfaces left out.
TEST(GbxmlImport, OpeningsLargerThanTheirSurfaceLeaveItNoWall) {
    const std::string wall =
        GbxmlSurfaceText("w", "ExteriorWall", "o", GbxmlRectangleText(180, 90, 2, 2),
                         GbxmlWindowText("big", 3.0, 2.0));
    const GbxmlImportResult r = ImportGbxml(OfficeWith(wall), {});
    ASSERT_TRUE(r.project) << r.refusal;
    const ProjectRoom& room = r.project->Rooms[0];
    EXPECT_NEAR(AreasOf(room).netWall, 0.0, 1e-9);
    EXPECT_EQ(room.Elements[0].Window.WindowCount, 1);
    EXPECT_TRUE(r.summary.rooms[0].leftOut.empty());
    EXPECT_TRUE(Mentions(r.summary.rooms[0].notes, "otvory jsou vetsi nez plocha"));
}

} // namespace

namespace {

// The wall itself stays and makes the single element; its air openings are counted by themselves,
// so the column is the only surface left out.
TEST(GbxmlImport, TheSummaryCountsTheOpeningsLeftOutApartFromTheSurfaces) {
    // One wall with two air openings, and a column: one surface and two openings left out.
    const std::string wall =
        GbxmlSurfaceText("w", "ExteriorWall", "o", GbxmlRectangleText(180, 90, 6, 3),
                         GbxmlWindowText("a1", 1.0, 1.0, "Air") +
                             GbxmlWindowText("a2", 1.0, 1.0, "Air")) +
        GbxmlSurfaceText("c", "FreestandingColumn", "o", GbxmlRectangleText(0, 90, 0.3, 3));
    const GbxmlImportResult r = ImportGbxml(OfficeWith(wall), {});
    ASSERT_TRUE(r.project) << r.refusal;
    const std::string text = GbxmlSummaryText(r.summary);
    EXPECT_EQ(
        text.substr(0, text.find('\n')),
        "Import gbXML: 1 mistnosti z 1 prostoru, 1 prvku, 0 sloucenych, vynechano 1 ploch a 2 "
        "otvoru")
        << text;
    const std::string json = GbxmlSummaryJson(r.summary);
    EXPECT_NE(json.find("\"surfaces_left_out\": 1"), std::string::npos) << json;
    EXPECT_NE(json.find("\"openings_left_out\": 2"), std::string::npos) << json;
    // The opening's label carries quotes of its own, which have to be escaped inside the JSON
    // string.
    EXPECT_NE(json.find("\"opening\": \"\\\"a1\\\"\""), std::string::npos) << json;
}

// A space's area beyond the floor area's field is taken at the limit; one that overflows to
// infinity in its unit is left out: either way the project reads back.
TEST(GbxmlImport, AreasBeyondTheFloorAreaFieldStillReadBack) {
    // 250000 is held at 100000; 1e308 square kilometres times 1e6 exceeds the range of a double,
    // so no area is stored; 120 passes unchanged.
    const struct {
        const char* area;
        std::optional<double> floor;
    } cases[] = {{"<Area>250000</Area>", 100000.0},
                 {"<Area unit=\"SquareKilometers\">1e308</Area>", std::nullopt},
                 {"<Area>120</Area>", 120.0}};
    for (const auto& c : cases) {
        const std::string doc = GbxmlDocumentText(GbxmlBuildingText(
            "<Space id=\"o\"><Name>Hala</Name>" + std::string(c.area) + "</Space>"));
        const GbxmlImportResult r = ImportGbxml(doc, {});
        ASSERT_TRUE(r.project) << r.refusal;
        EXPECT_EQ(r.project->Rooms[0].FloorArea, c.floor) << c.area;
        const ProjectReadResult again = ParseProject(ProjectJson(*r.project));
        // The message is evaluated only when the check fails. front() on an empty list of faults
        // is undefined, so it must not be called outside the failure message.
        EXPECT_TRUE(again.project) << c.area << ": " << again.faults.front();
    }
}

// The suffixes of many spaces of one name are found in one pass: the names stay those of a
// scan from ~2 for each.
TEST(GbxmlImport, ManySpacesOfOneNameTakeTheirSuffixesInOrder) {
    // 2000 equal names, and one whose own name is a suffixed form placed last: the importer has to
    // know the names of later spaces before it gives out suffixes.
    std::string spaces;
    for (int i = 0; i < 2000; ++i)
        spaces += GbxmlSpaceText("s" + std::to_string(i), "Kancelar");
    spaces += GbxmlSpaceText("x", "Kancelar~3");
    const GbxmlImportResult r = ImportGbxml(GbxmlDocumentText(GbxmlBuildingText(spaces)), {});
    ASSERT_TRUE(r.project) << r.refusal;
    ASSERT_EQ(r.project->Rooms.size(), 2001u);
    EXPECT_EQ(r.project->Rooms[0].Room.RoomName, "Kancelar");
    EXPECT_EQ(r.project->Rooms[1].Room.RoomName, "Kancelar~2");
    EXPECT_EQ(r.project->Rooms[2].Room.RoomName, "Kancelar~4"); // ~3 is another space's own
    // With ~3 passed over, the suffix from the third room on is the index plus 2: 1999 + 2 = 2001.
    EXPECT_EQ(r.project->Rooms[1999].Room.RoomName, "Kancelar~2001");
    EXPECT_EQ(r.project->Rooms[2000].Room.RoomName, "Kancelar~3");
}

} // namespace
