// The explanation of an hour: its parts recombine into the table values, a worked room gives
// the method's worked figures, and the report section is paged like the reports.
#include "reports/Explanation.h"
#include "calc/FacadeCalculation.h"
#include "calc/RoomFacades.h"
#include "calc/RoomTotals.h"
#include "reports/AirExplanation.h"
#include "reports/FacadeReport.h"
#include "reports/ReportFile.h"
#include "reports/RoomReport.h"
#include "support/ElementKinds.h"

#include "ReportFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

using namespace dvor;

namespace {

// A missing item fails the test here and gives NaN, which compares unequal to everything, so the
// caller goes on without a null pointer and its own check fails as well.
double Item(const TExplanation& x, const std::string& group, const std::string& key) {
    const TExplainItem* i = FindExplainItem(x, group, key);
    EXPECT_NE(i, nullptr) << group << "." << key;
    return i ? i->Value : std::nan("");
}

// Groups depend on the element and the hour, so the checks ask for a group before they read its
// items.
bool Has(const TExplanation& x, const std::string& group) {
    return std::any_of(x.Groups.begin(), x.Groups.end(),
                       [&](const TExplainGroup& g) { return g.Key == group; });
}

// a equals the sum of the terms within 1e-9 of the terms' size.
void ExpectRecombines(double a, std::initializer_list<double> terms, const char* what) {
    // size adds the magnitudes, because terms that cancel leave a rounding error in proportion to
    // themselves and not to their small sum.
    double sum = 0.0, size = 0.0;
    for (double t : terms) {
        sum += t;
        size += std::fabs(t);
    }
    // Terms of 1000 and -999.9 sum to 0.1 but have the size 1999.9, so about 2e-6 is allowed. The
    // floor of 1e-3 keeps a tolerance of 1e-12 when all terms are zero.
    EXPECT_NEAR(a, sum, 1e-9 * std::max(size, 1e-3)) << what;
}

// One random element of a random room, added as the workflow adds it.
struct RandomRooms {
    // The fixed seed repeats the same rooms on each run with the same standard library. A draw
    // added, removed or moved changes every value drawn after it.
    std::mt19937_64 rng{20261224};
    double U(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    // Both ends are included, so I(0, 4) == 0 holds for one draw in five.
    int I(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }

    Input Room() {
        Input in;
        in.Room.Month = I(1, 12);
        in.Room.OperFrom = I(1, 12);
        // Drawn from OperFrom upwards, so the operating hours never end before they begin; a
        // single hour is possible.
        in.Room.OperTo = I(in.Room.OperFrom, 24);
        in.Room.Altitude = U(0, 1500);
        in.Room.IndoorTemp = U(20, 28);
        in.Room.IndoorRise = I(0, 4) == 0 ? U(-3, 4) : 0.0;
        in.Room.CleanCorr = U(0.6, 1.0);
        // Two rooms in three get a mass, the rest have none, so rooms with and without
        // accumulation can both come up.
        in.Room.SurroundMass = I(0, 2) ? U(0, 40000) : 0.0;
        in.Room.Overshoot = I(1, 4);
        in.Loads.Persons = U(0, 12);
        in.Loads.LightPower = U(0, 2000);
        in.Loads.LightSimult = U(0.3, 1);
        in.Loads.LightResidual = U(0.3, 1);
        in.Loads.TechLoad = U(0, 900);
        in.Loads.OtherLoad = U(0, 300);
        in.Loads.PersonsFrom = I(1, 12);
        // PersonsFrom is at most 12 and PersonsTo at least 12, which keeps this range in order
        // too.
        in.Loads.PersonsTo = I(12, 24);
        if (I(0, 5) == 0) in.Parameters.Options = 0;
        return in;
    }
    // Overwrites the facade, window, wall and inner wall of in and leaves the room and its loads
    // alone. Both the outer and the inner values are drawn, so the caller can choose the kind
    // afterwards.
    void Element(Input& in) {
        in.Facade.Azimuth = U(0, 360);
        in.Facade.Slope = I(0, 3) == 0 ? U(0, 120) : 90.0;
        in.Window.WindowCount = I(0, 4);
        in.Window.ShadingCoef = U(0.2, 1);
        in.Window.WindowU = U(0.8, 5);
        in.Window.GlassWidth = U(0.3, 2.5);
        in.Window.GlassHeight = U(0.3, 2.5);
        in.Window.ShadeDistH = U(0, 0.4);
        in.Window.ShadeDistV = U(0, 0.4);
        in.Window.ShadeDepthH = U(0, 1.5);
        in.Window.ShadeDepthV = U(0, 1.5);
        in.Wall.Thickness = I(0, 4) == 0 ? 0.0 : U(0.05, 0.7);
        in.Wall.Absorptivity = U(0, 1);
        in.Wall.WallU = U(0.2, 2.5);
        in.Wall.WallWidth = U(2, 9);
        in.Wall.WallHeight = U(2.5, 4);
        // With no window and no wall an outer element would have nothing to calculate, so it gets
        // a wall of 0.2 m.
        if (in.Window.WindowCount == 0 && in.Wall.Thickness == 0.0) in.Wall.Thickness = 0.2;
        in.InnerWall.WallU = U(0.3, 2.5);
        in.InnerWall.TempBehind = U(12, 38);
        in.InnerWall.WallWidth = U(1, 6);
        in.InnerWall.WallHeight = U(2.5, 4);
    }
};

// Explains one hour and checks it against the tables in c.element, then rebuilds each load from
// the factors shown. It must run while c.element still holds the results for this in, before the
// next element is calculated.
void ExpectElementRecombines(const Input& in, const CalcState& c, int hour) {
    const TExplanation x = ExplainElementHour(in, c.inputs, c.element, static_cast<CalcHour>(hour));
    const auto h = static_cast<std::size_t>(hour);
    // The totals are compared exactly, since the explanation has to show the table's own values; a
    // tolerance is granted just where the test multiplies and adds by itself.
    EXPECT_EQ(Item(x, "total", "Qor"), c.element.qor[h]);
    EXPECT_EQ(Item(x, "total", "Qok"), c.element.qok[h]);
    EXPECT_EQ(Item(x, "total", "Qsk"), c.element.qsk[h]);
    EXPECT_EQ(Item(x, "total", "Qcelk"), c.element.qcelk[h]);
    ExpectRecombines(c.element.qcelk[h], {c.element.qor[h], c.element.qok[h], c.element.qsk[h]},
                     "Qcelk");

    // An element without windows or without a wall lacks the group, so each group is checked where
    // it is present.
    if (Has(x, "window_sun")) {
        const double qor = Item(x, "window_sun", "Qor");
        EXPECT_EQ(qor, c.element.qor[h]);
        if (Item(x, "sun", "above_horizon") != 0.0) {
            const double as = Item(x, "window_sun", "sunlit_area");
            const double ag = Item(x, "window_sun", "glass_area");
            const double is = Item(x, "window_sun", "sunlit_intensity");
            const double id = Item(x, "window_sun", "diffuse_radiation");
            const double share = Item(x, "window_sun", "diffuse_share");
            const double sc = Item(x, "window_sun", "shading_coef");
            const double cc = Item(x, "window_sun", "clean_corr");
            // The sunlit glass takes the full intensity, the rest of the glass the diffuse share
            // alone. The clean air correction applies to the sunlit part and the shading
            // coefficient to both.
            ExpectRecombines(qor, {as * is * cc * sc, (ag - as) * id * share * sc}, "Qor");
            ExpectRecombines(
                qor, {Item(x, "window_sun", "Qor_sunlit"), Item(x, "window_sun", "Qor_shaded")},
                "Qor parts");
            // The intensity on sunlit glass is the direct radiation, turned to the glass and
            // passed through it, plus the same diffuse part that the shaded glass gets.
            ExpectRecombines(is,
                             {Item(x, "window_sun", "direct_radiation") *
                                  Item(x, "window_sun", "cos_incidence") *
                                  Item(x, "window_sun", "transmission"),
                              id * share},
                             "Is");
            EXPECT_NEAR(std::cos(Item(x, "window_sun", "incidence_angle") * M_PI / 180.0),
                        Item(x, "window_sun", "cos_incidence"), 1e-9);
            // The sunlit width and height are those of one window, hence the window count. With
            // the sun behind the facade no glass is sunlit, and the load is diffuse alone.
            if (Item(x, "window_sun", "sun_in_front") != 0.0)
                ExpectRecombines(as,
                                 {Item(x, "window_sun", "sunlit_width") *
                                  Item(x, "window_sun", "sunlit_height") * in.Window.WindowCount},
                                 "As");
            else
                EXPECT_EQ(as, 0.0);
        } else {
            EXPECT_EQ(qor, 0.0);
        }
        // Conduction does not depend on the sun, so it is checked at night too. In the worked room
        // below at noon it is 3.2 * 1.21 * (28.66 - 26) = 10.3 W.
        const double qok = Item(x, "window_conduction", "Qok");
        EXPECT_EQ(qok, c.element.qok[h]);
        ExpectRecombines(
            qok,
            {Item(x, "window_conduction", "window_u") *
             Item(x, "window_conduction", "opening_area") *
             (Item(x, "window_conduction", "te") - Item(x, "window_conduction", "ti"))},
            "Qok");
    }
    if (Has(x, "wall")) {
        const double qsk = Item(x, "wall", "Qsk");
        EXPECT_EQ(qsk, c.element.qsk[h]);
        const double ua = Item(x, "wall", "wall_u") * Item(x, "wall", "net_area");
        const double tm = Item(x, "wall", "sol_air_mean");
        const double tr = Item(x, "wall", "sol_air_temp");
        const double ti = Item(x, "wall", "ti");
        // A steady flow from the daily mean plus a damped swing about it. In the worked room at
        // noon ua is 0.5 * 4.79 = 2.395, so the mean gives 2.395 * 3.33 = 8.0 W and the swing the
        // other 15.0 W of 23.0 W.
        ExpectRecombines(qsk, {ua * (tm - ti), ua * (tr - tm) * Item(x, "wall", "damping")}, "Qsk");
        ExpectRecombines(qsk, {Item(x, "wall", "Qsk_mean"), Item(x, "wall", "Qsk_swing")},
                         "Qsk terms");
        // Absorbed radiation counts as warmer outdoor air: absorptivity 0.5 and radiation 300
        // raise it by 0.5 * 300 / 15 = 10 K.
        ExpectRecombines(tr,
                         {Item(x, "wall", "absorptivity") * Item(x, "wall", "radiation") / 15.0,
                          Item(x, "wall", "outdoor_temp")},
                         "sol-air");
        // The lagged time is a time of day: a wave that left before midnight left the day
        // before.
        const double lagged = Item(x, "wall", "lagged_time");
        // Noon less a lag of 2.7 h is 9.3; solar time 2 less the same lag is -0.7, which becomes
        // 23.3.
        const double back = Item(x, "sun", "solar_time") - Item(x, "wall", "time_lag");
        ExpectRecombines(lagged, {back < 0.0 ? back + 24.0 : back}, "lag");
        EXPECT_GE(lagged, 0.0);
        EXPECT_LT(lagged, 24.0);
    }
    // An inner wall has a constant temperature behind it, so its load is a single product, with no
    // lag and no damping.
    if (Has(x, "inner_wall")) {
        const double qsk = Item(x, "inner_wall", "Qsk");
        EXPECT_EQ(qsk, c.element.qsk[h]);
        ExpectRecombines(qsk,
                         {Item(x, "inner_wall", "wall_u") * Item(x, "inner_wall", "area") *
                          (Item(x, "inner_wall", "temp_behind") - Item(x, "inner_wall", "ti"))},
                         "inner Qsk");
    }
}

// Needs all the elements included in room and the room totals in c, as it compares the sum over
// the elements with those totals.
void ExpectRoomRecombines(const Input& in, const CalcState& c, const RoomFacades& room, int hour) {
    const TExplanation x = ExplainRoomHour(in, c, room, static_cast<CalcHour>(hour));
    const auto h = static_cast<std::size_t>(hour);
    double qor = 0.0, qok = 0.0, qsk = 0.0;
    // The magnitudes are gathered beside the sums for the same tolerance as in ExpectRecombines,
    // whose list of terms is fixed in the code while the number of elements varies.
    double qorSize = 0.0, qokSize = 0.0, qskSize = 0.0;
    int elements = 0;
    // Every element has a group with the same key, so the groups are walked here; a search by key
    // could not tell them apart.
    for (const TExplainGroup& g : x.Groups) {
        if (g.Key != "elements") continue;
        ++elements;
        for (const TExplainItem& i : g.Items) {
            if (i.Key == "Qor") qor += i.Value, qorSize += std::fabs(i.Value);
            if (i.Key == "Qok") qok += i.Value, qokSize += std::fabs(i.Value);
            if (i.Key == "Qsk") qsk += i.Value, qskSize += std::fabs(i.Value);
        }
    }
    EXPECT_EQ(elements, room.FacadeCount());
    EXPECT_NEAR(Item(x, "sum", "Qor"), qor, 1e-9 * std::max(qorSize, 1e-3));
    EXPECT_NEAR(Item(x, "sum", "Qok"), qok, 1e-9 * std::max(qokSize, 1e-3));
    EXPECT_NEAR(Item(x, "sum", "Qsk"), qsk, 1e-9 * std::max(qskSize, 1e-3));
    EXPECT_EQ(Item(x, "sum", "Qcelk"), c.room.qcelk[h]);
    ExpectRecombines(Item(x, "sum", "Qcelk"),
                     {Item(x, "sum", "Qor"), Item(x, "sum", "Qok"), Item(x, "sum", "Qsk"),
                      Item(x, "sum", "Qvnitr")},
                     "room Qcelk");
    // Each load is checked first as a term of Qvnitr and then, if it is not zero, as the product
    // of its own factors.
    const double persons = Item(x, "internal", "persons_load");
    const double light = Item(x, "internal", "light_load");
    ExpectRecombines(
        Item(x, "internal", "Qvnitr"),
        {persons, light, Item(x, "internal", "tech_load"), Item(x, "internal", "other_load")},
        "Qvnitr");
    // For an hour with no load from persons the factors are not looked up, so an explanation that
    // leaves them out still passes.
    if (persons != 0.0)
        ExpectRecombines(persons,
                         {Item(x, "internal", "persons") * Item(x, "internal", "person_heat")},
                         "persons");
    if (light != 0.0)
        ExpectRecombines(
            light,
            {Item(x, "internal", "light_power") * Item(x, "internal", "light_simultaneity") *
             Item(x, "internal", "light_residual")},
            "light");
    // The group appears at the design hour alone. The caller counts those hours so that the checks
    // below cannot be skipped unnoticed in every room.
    if (!Has(x, "accumulation")) return;
    const double d1 = Item(x, "accumulation", "d1");
    const double d2 = Item(x, "accumulation", "d2");
    // D1 is how far the radiation load at the peak stands above its mean, so a flat course of the
    // load leaves little to store.
    ExpectRecombines(
        d1, {Item(x, "accumulation", "qor_peak"), -Item(x, "accumulation", "qor_mean")}, "D1");
    // The smaller bound wins: D1 300 and D2 500 give a reduction of 300 with d1_taken set. If they
    // are equal, d1_taken is zero.
    EXPECT_EQ(Item(x, "accumulation", "reduction"), std::min(d1, d2));
    EXPECT_EQ(Item(x, "accumulation", "d1_taken") != 0.0, d1 < d2);
    EXPECT_EQ(Item(x, "accumulation", "qor_peak"), c.room.qor[h]);
    // A sum over the operating hours is energy: W times hours.
    EXPECT_EQ(FindExplainItem(x, "accumulation", "qor_sum")->Unit, "W\u00B7h");
    // The reduction is taken from the hour's total once; conduction, walls and internal loads
    // enter in full.
    ExpectRecombines(Item(x, "accumulation", "design_load"),
                     {Item(x, "sum", "Qok"), Item(x, "sum", "Qor"),
                      -Item(x, "accumulation", "reduction"), Item(x, "sum", "Qsk"),
                      Item(x, "sum", "Qvnitr")},
                     "design load");
    EXPECT_EQ(Item(x, "accumulation", "design_load"), c.room.designLoad);
}

TEST(Explanation, ThePartsOfEveryHourRecombineIntoTheTableValues) {
    RandomRooms random;
    int accumulationHours = 0;
    for (int r = 0; r < 300; ++r) {
        SCOPED_TRACE(testing::Message() << "room " << r);
        // One input serves the whole room: Element redraws the element's fields in it, while the
        // month, the temperatures and the loads stay the same for all its elements.
        Input in = random.Room();
        CalcState c;
        RoomFacades room;
        // Comes once for each room, before its first element; the loop below then adds to the same
        // c and room.
        StartRoom(in, c, room);
        const int elements = random.I(1, 6);
        for (int e = 0; e < elements; ++e) {
            random.Element(in);
            // Four elements in five are outer ones, the rest inner walls.
            const bool outer = random.I(0, 4) != 0;
            NumberFacade(in, KindOf(outer));
            PrepareRoom(in, c);
            // c.element is used again for each element, so its tables are cleared before they are
            // filled anew.
            ClearFacadeTables(c);
            CalcFacade(in, c, KindOf(outer));
            // Checked before the element joins the room, while in and c.element both still
            // describe it.
            for (int h = FirstHour(c); h <= LastHour(c); ++h)
                ExpectElementRecombines(in, c, h);
            IncludeFacadeInRoom(room, in, c, KindOf(outer));
        }
        // The room is explained after its last element, when the totals and the list of elements
        // are complete.
        for (int h = FirstHour(c); h <= LastHour(c); ++h) {
            ExpectRoomRecombines(in, c, room, h);
            if (c.room.accumulationOn && c.room.accumulation.DesignHour == h) ++accumulationHours;
        }
        // Stops at the first room that fails, whose number is in the trace, instead of repeating
        // one fault over hundreds of rooms.
        if (HasFailure()) break;
    }
    // A room has one design hour and adds at most one, so more than a third of the 300 rooms must
    // reach the accumulation checks.
    EXPECT_GT(accumulationHours, 100); // the accumulation was explained often enough
}

// Each element of a room is explained from its entry (the breakdown and tables it was included
// with) exactly as it was right after its calculation, though later elements were calculated
// since: the entry keeps the values its tables were filled from.
TEST(Explanation, AnElementOfTheRoomIsExplainedFromWhatItsEntryKept) {
    RandomRooms random;
    for (int r = 0; r < 80; ++r) {
        SCOPED_TRACE(testing::Message() << "room " << r);
        Input in = random.Room();
        CalcState c;
        RoomFacades room;
        StartRoom(in, c, room);
        // A copy of the input for each element, since the next call of Element overwrites in.
        std::vector<Input> records;
        std::vector<std::vector<TExplanation>> shown; // per element, per calculation hour
        // At least two, so that a later calculation really replaces what c.element held for the
        // first one.
        const int elements = random.I(2, 6);
        for (int e = 0; e < elements; ++e) {
            random.Element(in);
            const bool outer = e == 0 || random.I(0, 3) != 0;
            NumberFacade(in, KindOf(outer));
            PrepareRoom(in, c);
            ClearFacadeTables(c);
            CalcFacade(in, c, KindOf(outer));
            records.push_back(in);
            shown.emplace_back();
            // Explained straight after the calculation, from c.element itself; this is the
            // reference for the second pass.
            for (int h = FirstHour(c); h <= LastHour(c); ++h)
                shown.back().push_back(
                    ExplainElementHour(in, c.inputs, c.element, static_cast<CalcHour>(h)));
            IncludeFacadeInRoom(room, in, c, KindOf(outer));
        }
        // By now c.element describes the last element alone. The others can be explained just from
        // their record, their list entry and their breakdown, which share the index e.
        for (int e = 0; e < elements; ++e) {
            const TFacadeListEntry& entry = room.FacadeList[static_cast<std::size_t>(e)];
            for (int h = FirstHour(c); h <= LastHour(c); ++h) {
                // shown counts from zero while h starts at the first calculation hour, hence the
                // offset.
                const TExplanation& expected =
                    shown[static_cast<std::size_t>(e)][static_cast<std::size_t>(h - FirstHour(c))];
                const TExplanation x = ExplainRoomElementHour(
                    records[static_cast<std::size_t>(e)], c, entry,
                    room.Breakdowns[static_cast<std::size_t>(e)], static_cast<CalcHour>(h));
                // The lines come first because their difference is readable in the output; the
                // comparison of the whole objects below also catches what the printed text may
                // round away.
                EXPECT_EQ(ExplanationLines(x), ExplanationLines(expected))
                    << "element " << e << " hour " << h;
                EXPECT_TRUE(x == expected) << "element " << e << " hour " << h;
                EXPECT_EQ(Item(x, "total", "Qsk"), entry.Qsk[static_cast<std::size_t>(h)]);
            }
        }
        if (HasFailure()) break;
    }
}

// The worked room of the method: July, 200 m, indoor air 26 degrees, city air (0.85); a
// vertical south facade with one window 1 m by 1 m in 0.05 m frames (U 3.2, shading
// coefficient 0.6) under an overhang 0.5 m deep at 0.2 m above the frame, and a wall 2 m by
// 3 m, 0.1 m thick, U 0.5, absorptivity 0.5; two persons and lighting of 1000 W (0.8, 0.5)
// from 8 to 18; 10000 kg of surrounding mass with an overshoot of 1 K.
struct WorkedRoom {
    Input in;
    CalcState calc;
    RoomFacades room;

    // Sets just what differs from the defaults of Input. The window's size and U, the wall and the
    // facade's direction are left to those defaults, so changing them changes the figures expected
    // below.
    WorkedRoom() {
        in.Room.Month = 7;
        in.Room.Altitude = 200.0;
        in.Room.IndoorTemp = 26.0;
        in.Room.CleanCorr = 0.85;
        in.Room.OperFrom = 8;
        in.Room.OperTo = 18;
        in.Room.SurroundMass = 10000.0;
        in.Room.Overshoot = 1;
        in.Facade.FacadeName = "Jih";
        in.Window.ShadeDepthH = 0.5;
        in.Window.ShadeDistH = 0.2;
        in.Loads.Persons = 2.0;
        in.Loads.LightPower = 1000.0;
        in.Loads.LightSimult = 0.8;
        in.Loads.LightResidual = 0.5;
        // The same order of calls as for the random rooms, with one element, so calc.element stays
        // that of the facade for as long as the object lives.
        StartRoom(in, calc, room);
        NumberFacade(in, ElementKind::Facade);
        PrepareRoom(in, calc);
        ClearFacadeTables(calc);
        CalcFacade(in, calc, ElementKind::Facade);
        IncludeFacadeInRoom(room, in, calc, ElementKind::Facade);
    }
};

struct Worked {
    const char* group;
    const char* key;
    double figure;
    // Zero asks for the exact value, as for the solar hour and the flag of the sun above the
    // horizon.
    double tolerance; // half a unit of the figure's last decimal
};

TEST(Explanation, TheWorkedRoomGivesTheMethodsFigures) {
    const WorkedRoom w;
    // Calculation hours are solar time: hour 12 is shown as 13 on the clock.
    const TExplanation x = ExplainElementHour(w.in, w.calc.inputs, w.calc.element, 12);
    EXPECT_EQ(x.ClockHour, 13); // summer time
    // The figures follow from each other. The overhang's shadow is 0.5 * tan(60.35) = 0.8784 m;
    // less the 0.2 m gap and the 0.05 m frame it covers 0.6284 m of glass and leaves 0.3716 m
    // sunlit. The opening is 1.1 * 1.1 = 1.21 m2, the net wall 2 * 3 - 1.21 = 4.79 m2. The total's
    // tolerance is that of its three terms together.
    const Worked figures[] = {
        {"sun", "solar_time", 12, 0},
        {"sun", "declination", 20.35, 0.005},
        {"sun", "altitude", 60.35, 0.005},
        {"sun", "above_horizon", 1, 0},
        {"window_sun", "horizontal_shadow", 0.8784, 0.00005},
        {"window_sun", "sunlit_height", 0.3716, 0.00005},
        {"window_sun", "sunlit_width", 1.0, 1e-12},
        {"window_sun", "glass_area", 1.0, 1e-12},
        {"window_sun", "direct_radiation", 824.2, 0.05},
        {"window_sun", "diffuse_radiation", 163.0, 0.05},
        {"window_sun", "clean_corr", 0.85, 1e-9},
        {"window_sun", "shading_coef", 0.6, 1e-9},
        {"window_sun", "Qor", 136.6, 0.05},
        {"window_conduction", "window_u", 3.2, 1e-9},
        {"window_conduction", "opening_area", 1.21, 0.005},
        {"window_conduction", "te", 28.66, 0.005},
        {"window_conduction", "ti", 26.0, 1e-9},
        {"window_conduction", "Qok", 10.3, 0.05},
        {"wall", "time_lag", 2.7, 0.05},
        {"wall", "lagged_time", 9.3, 0.05},
        {"wall", "damping", 0.8049, 0.00005},
        {"wall", "net_area", 4.79, 0.005},
        {"wall", "sol_air_mean", 29.33, 0.005},
        {"wall", "Qsk", 23.0, 0.05},
        {"total", "Qcelk", 136.6 + 10.3 + 23.0, 0.15},
    };
    for (const Worked& f : figures)
        EXPECT_NEAR(Item(x, f.group, f.key), f.figure, f.tolerance) << f.group << "." << f.key;

    // With a lag of 2.7 h the wall at 8 answers to the air and sun of 5.3 and still draws heat out
    // of the room, hence the minus; at 16 it answers to 13.3.
    EXPECT_NEAR(Item(ExplainElementHour(w.in, w.calc.inputs, w.calc.element, 8), "wall", "Qsk"),
                -11.5, 0.05);
    EXPECT_NEAR(Item(ExplainElementHour(w.in, w.calc.inputs, w.calc.element, 16), "wall", "Qsk"),
                43.1, 0.05);

    const TExplanation r = ExplainRoomHour(w.in, w.calc, w.room, 12);
    // The room has one element, so a search for "elements" is unambiguous. Two persons at 62 W
    // give 124 W, the lighting 1000 * 0.8 * 0.5 = 400 W, together 524 W.
    const Worked room[] = {
        {"elements", "Qor", 136.6, 0.05},
        {"elements", "Qok", 10.3, 0.05},
        {"elements", "Qsk", 23.0, 0.05},
        {"internal", "person_heat", 62.0, 0.05},
        {"internal", "persons_load", 124.0, 0.05},
        {"internal", "light_load", 400.0, 0.05},
        {"internal", "Qvnitr", 524.0, 0.05},
        {"sum", "Qcelk", 136.6 + 10.3 + 23.0 + 524.0, 0.15},
    };
    for (const Worked& f : room)
        EXPECT_NEAR(Item(r, f.group, f.key), f.figure, f.tolerance) << f.group << "." << f.key;

    // The peak hour is taken from the calculation, not written down, and the hour after it must
    // show no accumulation.
    const int peak = w.calc.room.accumulation.DesignHour;
    const TExplanation p = ExplainRoomHour(w.in, w.calc, w.room, static_cast<CalcHour>(peak));
    EXPECT_NEAR(Item(p, "accumulation", "d2"), 500.0, 0.05);
    EXPECT_EQ(Item(p, "accumulation", "design_hour"), w.calc.room.designHour);
    EXPECT_FALSE(Has(ExplainRoomHour(w.in, w.calc, w.room, static_cast<CalcHour>(peak + 1)),
                     "accumulation"));

    // Each hour whose radiation rises above the peak less the reduction shows it cut there,
    // and the hour's total with it; the other hours show their radiation as it is.
    const double level = w.calc.room.accumulation.QorPeak - w.calc.room.accumReduction;
    // With no reduction the level would equal the peak, no hour would rise above it and the loop
    // would prove nothing.
    ASSERT_GT(w.calc.room.accumReduction, 0.0);
    int cut = 0;
    for (int h = w.calc.inputs.hourFrom; h <= w.calc.inputs.hourTo; ++h) {
        const auto hour = static_cast<CalcHour>(h);
        const TExplanation x = ExplainRoomHour(w.in, w.calc, w.room, hour);
        const double qor = w.calc.room.qor[hour];
        EXPECT_EQ(Has(x, "design_value"), qor > level) << h;
        // An hour exactly at the level is not cut and shows no design value.
        if (qor <= level) continue;
        ++cut;
        EXPECT_NEAR(Item(x, "design_value", "qor_cut"), level, 1e-9) << h;
        EXPECT_NEAR(Item(x, "design_value", "Qcelk_cut"), w.calc.room.qcelk[hour] - (qor - level),
                    1e-6)
            << h;
    }
    // The peak hour itself lies above the level, so at least one hour must be cut.
    EXPECT_GE(cut, 1);
}

// The chain as the window and the report show it: titles, then the quantities with their
// units; every line fits the report's width.
TEST(Explanation, TheLinesNameEveryQuantityWithItsUnit) {
    const WorkedRoom w;
    const TExplanation x = ExplainElementHour(w.in, w.calc.inputs, w.calc.element, 12);
    EXPECT_EQ(ExplanationTitle(x), "Rozbor hodiny 13");
    const std::vector<std::string> lines = ExplanationLines(x);
    // Stops the test on a short list, before the lines are read by index.
    ASSERT_GE(lines.size(), 40u);
    EXPECT_EQ(lines[0], "Slunce:");
    // The whole line is compared, blanks included, which fixes the columns of the name, the value
    // and the unit.
    EXPECT_EQ(lines[3], "  Vyska slunce                                       60.35 \u00B0");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "  Osluneny povrch skla As                            0.372 m2"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "  Slunce nad obzorem (vyska aspon 0.1 rad)             ano"),
              lines.end());
    // size() counts bytes, and the degree sign takes two in UTF-8, so such a line is one column
    // narrower than its count.
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 70u) << line;
    for (const std::string& line : ExplanationLines(ExplainRoomHour(w.in, w.calc, w.room, 12)))
        EXPECT_LE(line.size(), 70u) << line;
}

// The section follows the hour table on pages of its own, each started like the report's
// second page and numbered on; no page holds more lines than the page length.
TEST(Explanation, TheReportSectionIsPagedLikeTheReports) {
    const WorkedRoom w;
    // The room's chain goes on with its outdoor air's, as a room explained in the batch mode.
    const std::vector<TExplanation> hours = ExplainRoomAndAirHours(
        w.in, w.calc, w.room, CalculateRoomAir(w.in, w.calc, TAirData{}, TAirParameters{}, {}));
    // Both reports run through the same checks; roomReport tells them apart where they differ.
    for (const bool roomReport : {false, true}) {
        SCOPED_TRACE(roomReport);
        const std::string text = Collect([&](ReportFile& file) {
            return roomReport
                       ? WriteRoomReport(file, w.in, w.calc, w.room, std::nullopt, hours)
                       : WriteFacadeReport(file, w.in, w.calc, ElementKind::Facade, Explain::Yes);
        });
        // rfind with position 0 looks at the very start alone, so the same word later in the text
        // would do no harm.
        ASSERT_NE(text.rfind("<failed>", 0), 0u);

        std::vector<std::string> pages;
        // Cuts the text after each form feed; text left behind the last one would not become a
        // page, which the check of start below would reveal.
        std::size_t start = 0;
        for (std::size_t ff = text.find('\f'); ff != std::string::npos;
             ff = text.find('\f', start)) {
            pages.push_back(text.substr(start, ff - start));
            start = ff + 1;
        }
        EXPECT_EQ(start, text.size()); // the report ends with the form feed
        ASSERT_GE(pages.size(), 3u);
        const std::size_t first = text.find("ROZBOR VYPOCTU");
        ASSERT_NE(first, std::string::npos);
        int page = 0;
        for (std::size_t n = 0; n < pages.size(); ++n) {
            const std::string& p = pages[n];
            // Each line ends with a line feed, so counting those gives the lines of the page, its
            // heading included.
            const auto lines = std::count(p.begin(), p.end(), '\n');
            EXPECT_LE(lines, w.in.Parameters.PageLength) << "page " << n + 1;
            // Pages before the section have no such title and are passed over, but their length
            // has been checked by then.
            if (p.find("ROZBOR VYPOCTU") == std::string::npos) continue;
            // The section's first page is headed as the section, the next ones as its sequel.
            EXPECT_EQ(p.find("ROZBOR VYPOCTU (pokracovani)") == std::string::npos, page == 0)
                << "page " << n + 1;
            // page stays 0 until the title is first met, and the check above relies on that, so it
            // is set afterwards. Later pages must then carry the title of the sequel.
            if (page == 0) page = static_cast<int>(n) + 1;
            EXPECT_NE(p.find("list c." + std::to_string(n + 1)), std::string::npos) << n + 1;
        }
        // The section cannot share the first page with the report's own table.
        EXPECT_GE(page, 2);
        // Code page 852: the degree sign is one byte 0xF8.
        if (!roomReport) {
            EXPECT_NE(text.find("\xF8", first), std::string::npos);
        }
        // These two bytes are the degree sign in UTF-8; finding them would mean that a line
        // reached the report without conversion.
        EXPECT_EQ(text.find("\xC2\xB0"), std::string::npos);
        // The operating hours end at 18 on the clock, which is calculation hour 17 in summer time,
        // so 18 is the last hour explained and 19 must be absent.
        EXPECT_NE(text.find("Rozbor hodiny 18"), std::string::npos);
        // The air's chain follows the room's in each block, not the element's.
        EXPECT_EQ(text.find("Stav vzduchu", first) != std::string::npos, roomReport);
        EXPECT_EQ(text.find("Rozbor hodiny 19"), std::string::npos);
    }
}

} // namespace
