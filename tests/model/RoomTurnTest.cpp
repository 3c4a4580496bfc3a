/*
 * Turns copies of one room by each quarter and compares azimuths: steep facades gain the angle,
 * while flatter ones and the inner wall stay as they were.
 */
#include "model/RoomTurn.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

RoomElement Facade(double azimuth, double slope) {
    TFacadeData f;
    f.Azimuth = azimuth;
    f.Slope = slope;
    return FacadeElement(f, TWindowData{}, TWallData{});
}

TEST(RoomTurn, WallsTurnClockwiseAndRoofsStay) {
    ProjectRoom room;
    room.Room.RoomName = "1.01";
    // The checks below go by index: 0 to 2 are steep enough to turn, slope 100 included, 3 and 4
    // are too flat, 5 is an inner wall.
    room.Elements = {Facade(180, 90), Facade(270, 90), Facade(45, 100),
                     Facade(180, 0),  Facade(90, 30),  InnerElement(TInnerWallData{})};
    // Sums wrap at 360: a turn of 90 takes 270 to 0, not 360, and one of 270 takes 180 to 450, so
    // 90.
    const struct {
        int degrees;
        double south, west, steep;
    } cases[] = {{0, 180, 270, 45}, {90, 270, 0, 135}, {180, 0, 90, 225}, {270, 90, 180, 315}};
    for (const auto& c : cases) {
        const ProjectRoom copy = TurnedCopy(room, "1.01 kopie", c.degrees);
        EXPECT_EQ(copy.Room.RoomName, "1.01 kopie");
        EXPECT_EQ(copy.Elements[0].Facade.Azimuth, Real6(c.south)) << c.degrees;
        EXPECT_EQ(copy.Elements[1].Facade.Azimuth, Real6(c.west)) << c.degrees;
        EXPECT_EQ(copy.Elements[2].Facade.Azimuth, Real6(c.steep)) << c.degrees;
        // The flat and the pitched roof keep their azimuths, the slopes all stay.
        EXPECT_EQ(copy.Elements[3].Facade.Azimuth, Real6(180.0));
        EXPECT_EQ(copy.Elements[4].Facade.Azimuth, Real6(90.0));
        EXPECT_EQ(copy.Elements[2].Facade.Slope, Real6(100.0));
        EXPECT_EQ(copy.Elements[5].Inner.WallU, room.Elements[5].Inner.WallU);
    }
    EXPECT_EQ(room.Room.RoomName, "1.01"); // the original is left as it was
}

TEST(RoomTurn, OnlyQuarterTurnsAreTurns) {
    for (int d : {0, 90, 180, 270})
        EXPECT_TRUE(IsRoomTurn(d));
    // -90 and 360 are refused though equivalent to 270 and 0: angles are not normalised first.
    for (int d : {-90, 45, 360, 1})
        EXPECT_FALSE(IsRoomTurn(d));
}

} // namespace
