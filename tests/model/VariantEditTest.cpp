#include "model/VariantEdit.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// A room of two facades on walls of 2 m by 3 m (6 m2): "Jih" with one window of 1.1 m by
// 1.1 m with its frames (1.21 m2), "Sever" with five (6.05 m2), larger than its wall already,
// as a room of the files may be.
Project TwoFacades() {
    ProjectRoom room;
    room.Room.RoomName = "1.01";
    TWindowData one;
    TWindowData five;
    five.WindowCount = 5;
    room.Elements.push_back(FacadeElement({0, "Jih", 180, 90}, one, TWallData{}));
    room.Elements.push_back(FacadeElement({0, "Sever", 0, 90}, five, TWallData{}));
    Project p;
    p.Rooms.push_back(room);
    return p;
}

Variant Change(double azimuthFrom, double azimuthTo, ChangeOperation operation, FieldId field,
               double value) {
    VariantChange c;
    c.target = ChangeTarget::Facade;
    c.azimuth = DegreeRange{azimuthFrom, azimuthTo};
    c.fields = {{operation, field, value, {}}};
    return {"A", {c}};
}

} // namespace

// A variant is refused where it makes a facade's windows larger than its wall; a facade whose
// windows were larger already, and that the variant leaves so, is the room's as it was.
TEST(VariantEdit, AVariantIsRefusedWhereItPushesWindowsPastTheirWall) {
    const struct {
        Variant variant;
        const char* fault; // "" for none
    } cases[] = {
        {Change(170, 190, ChangeOperation::Add, FieldId::WindowCount, 4),
         "the windows (6.1 m2) are larger than the wall (6.0 m2) in \"Jih\" (room \"1.01\")"},
        {Change(170, 190, ChangeOperation::Set, FieldId::WallWidth, 0.4),
         "the windows (1.21 m2) are larger than the wall (1.20 m2) in \"Jih\" (room \"1.01\")"},
        {Change(170, 190, ChangeOperation::Add, FieldId::WindowCount, 3), ""},
        {Change(0, 10, ChangeOperation::Set, FieldId::ShadingCoef, 0.3), ""},
        {Change(0, 10, ChangeOperation::Add, FieldId::WindowCount, 1), ""},
        {Change(0, 360, ChangeOperation::Set, FieldId::Thickness, 0), ""},
    };
    const Project base = TwoFacades();
    for (const auto& c : cases) {
        const EditedProject edited = ApplyVariantChanges(base, c.variant);
        if (*c.fault == '\0') {
            EXPECT_TRUE(edited.faults.empty()) << edited.faults.front().what;
            continue;
        }
        ASSERT_EQ(edited.faults.size(), 1u) << c.fault;
        EXPECT_EQ(edited.faults.front().pointer, "");
        EXPECT_EQ(edited.faults.front().what, c.fault);
    }
}
