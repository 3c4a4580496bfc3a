#include "calc/RoomAir.h"

#include "calc/DesignValue.h"
#include "calc/ProjectCalculation.h"
#include "calc/Psychrometrics.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// The hand-checkable room: 4 persons, 50 m3/h each, held at 26 degrees C and 50 %, outdoors
// 32 degrees C and 10 g/kg, at sea level (101325 Pa). By hand:
//   pws(26 C) = 3363.13 Pa (Hyland-Wexler; the table's 3362.9 Pa)
//   xi = 0.621945 x 1681.57 / (101325 - 1681.57)          = 0.0104958 kg/kg
//   v  = 287.042 x 299.15 x (1 + 1.607858 x 0.0104958) / 101325 = 0.861759 m3/kg
//   m  = 200 m3/h / 3600 / 0.861759                        = 0.0644676 kg/s
//   sensible = 0.0644676 x (1.006 + 1.86 x 0.010) x (32 - 26) x 1000 = 396.32 W
//   latent   = 0.0644676 x (0.010 - 0.0104958) x (2501 + 1.86 x 26) x 1000 = -81.49 W
// (the outdoor air is drier than the room: it takes moisture away), and their sum is
//   m (he - hi) = 0.0644676 x (57.7972 - 52.9137) x 1000 = 314.83 W.
TEST(RoomAir, OutdoorAirOfFourPersonsWorkedByHand) {
    const double p = 101325.0;
    const AirState outdoor = AirStateOf(32.0, 0.010, p);
    const AirState indoor = AirStateOf(26.0, MoistureContentAtRH(26.0, 50.0, p), p);
    const AirParts parts = OutdoorAirParts(4 * 50.0, outdoor, indoor);
    EXPECT_NEAR(parts.mass, 0.0644676, 1e-7);
    EXPECT_NEAR(parts.sensible, 396.32, 0.1);
    EXPECT_NEAR(parts.latent, -81.49, 0.1);
    EXPECT_NEAR(parts.sensible + parts.latent, parts.mass * (outdoor.h - indoor.h) * 1000.0, 1e-9);
    EXPECT_NEAR(parts.sensible + parts.latent, 314.83, 0.1);
}

// A room of one facade: the method's figures, persons and moisture from their hours.
ProjectRoom OfficeRoom() {
    ProjectRoom room;
    room.Room.RoomName = "1.01";
    room.Room.Month = 7;
    room.Room.OperFrom = 8;
    room.Room.OperTo = 18;
    room.Room.Altitude = 0.0;
    room.Loads.Persons = 4;
    room.Loads.PersonsFrom = 9;
    room.Loads.PersonsTo = 16;
    room.Loads.OtherFrom = 12;
    room.Loads.OtherTo = 14;
    room.FloorArea = 20.0;
    TFacadeData facade{0, "J", 180, 90};
    room.Elements.push_back(FacadeElement(facade, TWindowData{}, TWallData{}));
    return room;
}

TEST(RoomAir, FlowsAndLoadsFollowTheHoursOfTheirSources) {
    ProjectRoom room = OfficeRoom();
    room.Air.OutdoorAirPerArea = 2.0; // 40 m3/h over the 20 m2
    room.Air.OutdoorAirMin = 100.0;
    room.Air.Infiltration = 30.0;
    room.Air.MoistureLoad = 360.0; // g/h: 0.1 g/s
    const TAirParameters parameters;
    const RoomResult result = CalculateRoom(room, TParameters{}, 7, KeepElements::No);
    const RoomAirMonth m = CalculateRoomAir(result, room.Air, parameters, room.FloorArea);

    // July is in summer time: clock hours 8 to 18 operate.
    for (std::size_t h = 1; h <= 24; ++h)
        EXPECT_EQ(m.operating[h], h >= 8 && h <= 18) << h;
    const struct {
        std::size_t hour;
        double persons, outdoorAir; // m3/h: the larger of the minimum and 50 x persons + 40
        bool moisture;
    } rows[] = {{8, 0, 100, false}, {9, 4, 240, false}, {12, 4, 240, true},
                {14, 4, 240, true}, {16, 4, 240, false}, {17, 0, 100, false}};
    for (const auto& row : rows) {
        const AirHour& a = m.hours[row.hour];
        EXPECT_EQ(a.persons, row.persons) << row.hour;
        EXPECT_DOUBLE_EQ(a.outdoorAirFlow, row.outdoorAir) << row.hour;
        EXPECT_DOUBLE_EQ(a.infiltrationFlow, 30.0);
        // 0.1 g/s evaporated at the indoor temperature, J/g.
        EXPECT_NEAR(a.moistureLatent, row.moisture ? 0.1 * (2501 + 1.86 * 26) : 0.0, 1e-9);
        EXPECT_NEAR(a.personsLatent, 45.0 * row.persons, 1e-12);
        EXPECT_DOUBLE_EQ(a.roomLatent, a.personsLatent + a.moistureLatent + a.infiltration.latent);
        EXPECT_DOUBLE_EQ(a.roomSensible, a.methodLoad + a.infiltration.sensible);
        EXPECT_DOUBLE_EQ(a.indoor.t, 26.0);
    }
    // Without accumulation the method's load is its hourly total, unchanged.
    for (int k = 7; k <= 17; ++k)
        EXPECT_EQ(m.hours[static_cast<std::size_t>(k + 1)].methodLoad,
                  static_cast<double>(result.calc.room.qcelk[static_cast<std::size_t>(k)]));

    // The supply air carries the largest sensible load warming by 8 K at the indoor state.
    const AirHour& peak = m.hours[static_cast<std::size_t>(m.sensibleHour)];
    EXPECT_NEAR(m.supplyAirFlow,
                m.sensiblePeak / 1000.0 / ((1.006 + 1.86 * peak.indoor.x) * 8.0) * peak.indoor.v *
                    3600.0,
                1e-9);
    EXPECT_GT(m.supplyAirFlow, 0.0);
}

// With accumulation the method's load at each hour is cut at the radiation peak less the
// reduction: at the radiation peak's hour it is the design load, and its largest is the
// design value.
TEST(RoomAir, AccumulationCutsTheRadiationAsTheDesignValue) {
    ProjectRoom room = OfficeRoom();
    room.Room.SurroundMass = 5000;
    room.Elements.front().Window.GlassWidth = 3.0;
    room.Elements.front().Window.GlassHeight = 2.0;
    const RoomResult result = CalculateRoom(room, TParameters{}, 7, KeepElements::No);
    ASSERT_TRUE(result.calc.room.accumulationOn);
    ASSERT_GT(static_cast<double>(result.calc.room.accumReduction), 0.0);
    const RoomAirMonth m = CalculateRoomAir(result, room.Air, TAirParameters{}, room.FloorArea);
    EXPECT_NEAR(m.hours[static_cast<std::size_t>(result.calc.room.designHour)].methodLoad,
                static_cast<double>(result.calc.room.designLoad), 1e-6);
    double largest = 0.0;
    int hour = 0;
    for (std::size_t h = 1; h <= 24; ++h)
        if (m.operating[h] && (hour == 0 || m.hours[h].methodLoad > largest)) {
            largest = m.hours[h].methodLoad;
            hour = static_cast<int>(h);
        }
    EXPECT_EQ(largest, RoomDesignValue(result.calc).value);
    EXPECT_EQ(hour, RoomDesignValue(result.calc).hour);
}

} // namespace
