#include "model/RoomRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dvor;

namespace {

// A room of two outer facades and an inner wall between them, each with records of its own,
// and an input whose facade-side records hold other values still.
struct TwoFacadesAndAWall {
    Input input;
    std::vector<RoomElement> elements;

    TwoFacadesAndAWall() {
        input.Job.JobName = "Skola";
        input.Room.RoomName = "Ucebna";
        input.Room.Month = 7;
        input.Loads.Persons = 3.0;
        input.Facade = {9, "Stara", 45.0, 60.0};
        input.Window.WindowCount = 4;
        input.Wall.Thickness = 0.5;

        RoomElement south;
        south.Facade = {1, "Jih", 180.0, 90.0};
        south.Window.WindowCount = 2;
        south.Wall.Thickness = 0.3;
        RoomElement corridor;
        corridor.Kind = ElementKind::Inner;
        corridor.Inner.CalcNumber = 2;
        corridor.Inner.FacadeName = "Chodba";
        corridor.Inner.TempBehind = 24.0;
        RoomElement east;
        east.Facade = {3, "Vychod", 90.0, 75.0};
        east.Window.WindowCount = 0;
        east.Wall.Thickness = 0.2;
        elements = {south, corridor, east};
    }
};

// What the facade report and the lists read of each element: the number and name in the facade
// record, the orientation, window and wall of an outer facade; an inner wall's own record. The
// figures are those typed above.
TEST(RoomRecords, AnElementsRecordsAreItsOwnWithTheNumberGiven) {
    const TwoFacadesAndAWall r;
    struct Case {
        std::size_t element;
        std::int32_t number;
        std::string name;
        double azimuth;
        std::int32_t windows;
        double thickness;
    };
    // The inner wall keeps the room's window and wall and the facade record's orientation.
    const Case cases[] = {
        {0, 1, "Jih", 180.0, 2, 0.3},
        {1, 7, "Chodba", 45.0, 4, 0.5},
        {2, 12, "Vychod", 90.0, 0, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Input in = InputOfElement(r.input, r.elements[c.element], c.number);
        EXPECT_EQ(in.Facade.CalcNumber, c.number);
        EXPECT_EQ(in.Facade.FacadeName, c.name);
        EXPECT_EQ(in.Facade.Azimuth, c.azimuth);
        EXPECT_EQ(in.Window.WindowCount, c.windows);
        EXPECT_EQ(in.Wall.Thickness, Real6(c.thickness)); // as the record holds it
        EXPECT_EQ(in.Job.JobName, "Skola");
        EXPECT_EQ(in.Room.RoomName, "Ucebna");
        EXPECT_EQ(in.Loads.Persons, 3.0);
        if (!r.elements[c.element].IsFacade()) {
            EXPECT_EQ(in.InnerWall.CalcNumber, c.number);
            EXPECT_EQ(in.InnerWall.TempBehind, 24.0);
        }
    }
}

// The records captured from the input are those an element applied puts there, number and all.
TEST(RoomRecords, CapturingAnAppliedElementGivesItBack) {
    const TwoFacadesAndAWall r;
    for (const RoomElement& e : r.elements) {
        SCOPED_TRACE(ElementName(e));
        Input in = r.input;
        ApplyElement(in, e);
        const RoomElement back = CaptureElement(in, e.Kind);
        EXPECT_EQ(ElementNumber(back), ElementNumber(e));
        EXPECT_EQ(ElementName(back), ElementName(e));
        EXPECT_EQ(back.Window.WindowCount, e.IsFacade() ? e.Window.WindowCount : 1);
    }
}

// A room into the project drops the screen's numbers; opened again its elements are numbered
// from 1 in order, and the input's facade records are the last outer facade's with the running
// number of the last element.
TEST(RoomRecords, ARoomStoredAndOpenedIsNumberedInOrder) {
    const TwoFacadesAndAWall r;
    const ProjectRoom stored = RoomOfInput(r.input, r.elements);
    ASSERT_EQ(stored.Elements.size(), 3u);
    for (const RoomElement& e : stored.Elements)
        EXPECT_EQ(ElementNumber(e), 0) << ElementName(e);
    EXPECT_EQ(stored.Room.RoomName, "Ucebna");

    Input opened;
    const std::vector<RoomElement> elements = OpenRoom(stored, opened);
    ASSERT_EQ(elements.size(), 3u);
    const std::vector<std::int32_t> numbers = {
        ElementNumber(elements[0]), ElementNumber(elements[1]), ElementNumber(elements[2])};
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(opened.Facade.FacadeName, "Vychod");
    EXPECT_EQ(opened.Facade.CalcNumber, 3);
    EXPECT_EQ(opened.InnerWall.FacadeName, "Chodba");
    EXPECT_EQ(opened.Loads.Persons, 3.0);
}

} // namespace
