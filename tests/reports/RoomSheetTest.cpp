#include "reports/RoomSheet.h"

#include "support/ThreeRoomProject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dvor;
using namespace dvor::test;

namespace {

double SumOf(const DesignBreakdown& b) {
    double sum = 0.0;
    for (const BreakdownLine& line : b.lines)
        sum += line.load;
    return sum;
}

double LineOf(const DesignBreakdown& b, const std::string& label) {
    for (const BreakdownLine& line : b.lines)
        if (line.label == label) return line.load;
    ADD_FAILURE() << "no line " << label;
    return 0.0;
}

// The three rooms, one without windows whose mass takes nothing (no sun: its design hour lies
// at the table's start), calculated with and without the internal loads.
struct BreakdownCase {
    const char* what;
    bool internalLoads;
    bool windowlessMass;
};

} // namespace

class BreakdownAddsUp : public ::testing::TestWithParam<BreakdownCase> {};

// In every month the loads by kind at the design hour add up to the room's design value as the
// project's months give it.
TEST_P(BreakdownAddsUp, ToTheDesignValueInEveryMonth) {
    Project p = ThreeRoomProject();
    if (GetParam().windowlessMass) {
        p.Rooms[1].Elements.front().Window.WindowCount = 0;
        p.Rooms[1].Elements.pop_back();
        p.Rooms[1].Room.SurroundMass = 5000;
    }
    TParameters params;
    if (!GetParam().internalLoads)
        params.Options &= static_cast<std::uint16_t>(~optComputeInternalLoads);
    for (const ProjectRoom& room : p.Rooms) {
        for (int month = 1; month <= 12; ++month) {
            const RoomResult result = CalculateRoom(room, params, month, KeepElements::No);
            const RoomMonth summary = SummariseRoomMonth(result);
            const RoomSheet sheet = MakeRoomSheet(room, result);
            SCOPED_TRACE(room.Room.RoomName + " month " + std::to_string(month));
            EXPECT_NEAR(SumOf(sheet.breakdown), summary.designValue,
                        1e-9 * std::max(1.0, std::abs(summary.designValue)));
            EXPECT_EQ(sheet.breakdown.clockHour, summary.designHour);
            if (!GetParam().internalLoads) {
                EXPECT_EQ(LineOf(sheet.breakdown, "Osoby"), 0.0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, BreakdownAddsUp,
                         ::testing::Values(BreakdownCase{"as given", true, false},
                                           BreakdownCase{"no internal loads", false, false},
                                           BreakdownCase{"mass without sun", true, true}),
                         [](const auto& info) {
                             return std::string(info.param.internalLoads ? "Loads" : "NoLoads") +
                                    (info.param.windowlessMass ? "MassWithoutSun" : "");
                         });

// The walls, the roof and the inner wall each in their own line: the room with a roof has its
// conduction split between the two, and the sun's reduction is there only with a mass.
TEST(RoomSheet, TheBreakdownSplitsWallsRoofsAndInnerWalls) {
    const Project p = ThreeRoomProject();
    const TParameters params;
    for (std::size_t r = 0; r < p.Rooms.size(); ++r) {
        const RoomResult result = CalculateRoom(p.Rooms[r], params, 7, KeepElements::No);
        const RoomSheet sheet = MakeRoomSheet(p.Rooms[r], result);
        const DesignBreakdown& b = sheet.breakdown;
        // The hour's Qsk is the walls, roofs and inner walls together.
        for (const RoomHourRow& h : sheet.hours)
            if (h.clockHour == b.clockHour) {
                EXPECT_NEAR(LineOf(b, "Stěny") + LineOf(b, "Střechy") + LineOf(b, "Vnitřní stěny"),
                            h.qsk, 1e-9);
            }
        const bool reduced = std::any_of(b.lines.begin(), b.lines.end(), [](const auto& l) {
            return l.label == "Okna: snížení akumulací";
        });
        EXPECT_EQ(reduced, r == 0) << r;
    }
    const RoomSheet roof =
        MakeRoomSheet(p.Rooms[1], CalculateRoom(p.Rooms[1], params, 7, KeepElements::No));
    EXPECT_NE(LineOf(roof.breakdown, "Střechy"), 0.0);
    EXPECT_EQ(LineOf(roof.breakdown, "Vnitřní stěny"), 0.0);
}

// The areas of the fixture's rooms worked out by hand: a window opening is the glass with a
// frame on each side.
TEST(RoomSheet, AreasAreTheWallsLessTheirOpeningsAndTheGlass) {
    const Project p = ThreeRoomProject();
    struct Expected {
        double walls, roofs, inner, glass;
        std::optional<double> ratio;
    };
    const Expected expected[] = {
        // 5.40 x 3.10 less 2 x (1.35 + 2 x 0.08) x (1.65 + 2 x 0.07); 2 x 1.35 x 1.65 of glass
        {16.74 - 2 * 1.51 * 1.79, 0.0, 5.4 * 3.1, 2 * 1.35 * 1.65, 2 * 1.35 * 1.65 / 24.5},
        // 8 x 3 less 4 x 1.1 x 1.1; a roof of 8 x 6 without a window; no floor area
        {24.0 - 4 * 1.1 * 1.1, 48.0, 0.0, 4.0, std::nullopt},
        // the dialog's defaults: 2 x 3 less 1.1 x 1.1, one window of 1 x 1
        {6.0 - 1.21, 0.0, 0.0, 1.0, 1.0 / 12.25}};
    for (std::size_t r = 0; r < 3; ++r) {
        const RoomAreas a = AreasOf(p.Rooms[r]);
        EXPECT_NEAR(a.outerWalls, expected[r].walls, 1e-9) << r;
        EXPECT_NEAR(a.roofs, expected[r].roofs, 1e-9) << r;
        EXPECT_NEAR(a.innerWalls, expected[r].inner, 1e-9) << r;
        EXPECT_NEAR(a.glass, expected[r].glass, 1e-9) << r;
        ASSERT_EQ(a.glassToFloor.has_value(), expected[r].ratio.has_value()) << r;
        if (a.glassToFloor) {
            EXPECT_NEAR(*a.glassToFloor, *expected[r].ratio, 1e-9) << r;
        }
    }
}
