#include "CalcTestInput.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dvor;

namespace {

CalcState RoomOfMonth(int month) {
    Input input = ExampleInput();
    input.Room.Month = month;
    return PreparedRoom(input);
}

double AzimuthAt(const CalcState& state, double t) {
    return Degrees(SunAt(state.inputs.sunDeclination, t).Azimuth);
}

TEST(SunPosition, AzimuthIsSymmetricAboutNoon) {
    for (int month = 1; month <= 12; ++month) {
        CalcState state = RoomOfMonth(month);
        for (double t = 0.5; t < 12.0; t += 0.75) {
            SCOPED_TRACE(testing::Message() << "month " << month << ", t " << t);
            EXPECT_NEAR(AzimuthAt(state, t) + AzimuthAt(state, 24.0 - t), 360.0, 1e-9);
        }
    }
}

TEST(SunPosition, OnAHorizontalSurfaceTheIncidenceIsTheSineOfTheAltitude) {
    Input input = ExampleInput();
    input.Facade.Slope = 0.0;
    CalcState state = PreparedRoom(input);
    for (double azimuth : {0.0, 90.0, 180.0, 275.5, 360.0}) {
        input.Facade.Azimuth = azimuth;
        for (double t : {7.0, 10.5, 12.0, 16.25}) {
            const TSunAndIncidence at = SunAndIncidenceAt(input, state, t);
            EXPECT_NEAR(at.CosIncidence, std::sin(at.Sun.Altitude), 1e-11)
                << "azimuth " << azimuth << ", t " << t;
        }
    }
}

// A thick wall asks for the sun days back. Around noon of an earlier day the sun stands in the
// south, as it does today; in the morning and evening it stands where it does today too.
TEST(SunPosition, ATimeDaysBackHasTheDirectionOfTheSameTimeOfDay) {
    CalcState state = RoomOfMonth(7);
    for (double t : {6.0, 9.0, 12.0, 13.7, 15.0, 19.0}) {
        const double today = AzimuthAt(state, t);
        for (int days = 1; days <= 12; ++days) {
            const double back = t - 24.0 * days;
            EXPECT_NEAR(AzimuthAt(state, back), today, 1e-6) << "t " << back;
        }
    }
    EXPECT_NEAR(AzimuthAt(state, -12.0), 180.0, 1e-6);
}

TEST(SunPosition, TheSunAtAWholeHourIsTheSunCalculatedForThatHour) {
    for (int month = 1; month <= 12; ++month) {
        const CalcState room = RoomOfMonth(month);
        Input input = ExampleInput();
        input.Room.Month = month;
        const SkyTables sky = MonthTablesOf(input, room.inputs).sky;
        for (int k = 0; k <= 24; ++k) {
            const Real6 altitude = SunAltitudeAt(room.inputs.sunDeclination, k);
            const Real6 azimuth = SunAzimuthAt(room.inputs.sunDeclination, altitude, k);
            const TSun table = SunAtWholeHour(sky, k);
            EXPECT_EQ(table.Altitude.Value(), altitude.Value()) << month << " " << k;
            EXPECT_EQ(table.Azimuth.Value(), azimuth.Value()) << month << " " << k;
        }
    }
}

TEST(SunPosition, TheWholeHoursFollowAChangeOfMonth) {
    CalcState state = RoomOfMonth(12);
    Input december = ExampleInput();
    december.Room.Month = 12;
    const double decemberNoon =
        SunAtWholeHour(MonthTablesOf(december, state.inputs).sky, 12).Altitude;

    Input july = ExampleInput();
    july.Room.Month = 7;
    PrepareRoom(july, state);
    const TSun noon = SunAtWholeHour(MonthTablesOf(july, state.inputs).sky, 12);
    EXPECT_NEAR(Degrees(noon.Altitude), 60.35, 0.005);
    EXPECT_NE(noon.Altitude.Value(), decemberNoon);
}

// The sine of the altitude reaches 1 when the declination equals the latitude; whatever the
// rounding gives there, the altitude is 90 degrees at most and finite.
TEST(SunPosition, AnAltitudeSineAtOrPastOneGivesTheZenith) {
    for (double d : {49.999999999, 50.0, 50.000000001}) {
        const double altitude = SunAltitudeAt(d, 12.0);
        EXPECT_TRUE(std::isfinite(altitude)) << d;
        EXPECT_NEAR(Degrees(altitude), 90.0, 1e-3) << d;
        EXPECT_LE(altitude, Real6(90.0 * DegToRad).Value()) << d;
    }
}

// An azimuth sine past 1 or -1 (here forced by an altitude that does not belong to the time)
// counts as exactly 1 or -1: due east in the morning, due west in the evening.
TEST(SunPosition, AnAzimuthSinePastOneCountsAsOne) {
    EXPECT_EQ(SunAzimuthAt(0.0, 0.001, 6.0).Value(), Real6(90.0 * DegToRad).Value());

    const Real6 evening = SunAzimuthAt(0.0, 0.001, 18.0);
    EXPECT_TRUE(std::isfinite(evening));
    EXPECT_NEAR(Degrees(evening), 270.0, 1e-9);
}

} // namespace
