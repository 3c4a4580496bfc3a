/*
 * Checks the values a fresh Input starts with and the functions that reset it, preset its inner
 * wall, copy operating hours or judge whether it can be calculated. Each test builds its own
 * objects, moves some fields away from the expected result, makes the call and compares, so the
 * tests share no state and can run in any order. Decimals with no exact binary form are compared
 * through Real6::Nearest, because the fields hold the rounded value.
 */
#include "model/Input.h"
#include "model/FieldTable.h"

#include <gtest/gtest.h>

#include <functional>

using namespace dvor;

namespace {

TEST(Input, FreshDefaultsMatchTheFreshStart) {
    Input in;
    EXPECT_EQ(in.Room.Month, 6);
    EXPECT_EQ(in.Room.IndoorTemp.Value(), 26.0);
    EXPECT_EQ(in.Room.OperFrom, 8);
    EXPECT_EQ(in.Room.OperTo, 18);
    EXPECT_EQ(in.Room.Altitude.Value(), 200.0);
    // 0.85 has no exact Real6 form, so the field holds the nearest one and a comparison with the
    // plain double 0.85 would fail. Values such as 26.0 or 4.5 are exact and need no rounding
    // here.
    EXPECT_EQ(in.Room.CleanCorr.Value(), Real6::Nearest(0.85));
    EXPECT_EQ(in.Room.Overshoot, 1);
    EXPECT_EQ(in.Facade.Azimuth.Value(), 180.0);
    EXPECT_EQ(in.Facade.Slope.Value(), 90.0);
    EXPECT_EQ(in.Window.WindowCount, 1);
    EXPECT_EQ(in.Window.ShadingCoef.Value(), Real6::Nearest(0.6));
    EXPECT_EQ(in.Window.WindowU.Value(), Real6::Nearest(3.2));
    EXPECT_EQ(in.Window.FrameWidthH.Value(), Real6::Nearest(0.05));
    EXPECT_EQ(in.Wall.Thickness.Value(), Real6::Nearest(0.1));
    EXPECT_EQ(in.Wall.WallWidth.Value(), 2.0);
    EXPECT_EQ(in.Wall.WallHeight.Value(), 3.0);
    EXPECT_EQ(in.Loads.Persons.Value(), 0.0);
    EXPECT_EQ(in.Parameters.PageLength, 65);
    EXPECT_EQ(in.Parameters.Options, 3);
    EXPECT_EQ(in.Parameters.Pollution[5].Value(), 4.5);
}

TEST(Input, SetInputDefaultsKeepsNumberHoursInnerWallAndParameters) {
    Input in;
    // Fields that the call must reset get a value other than the default, so an expectation below
    // cannot pass just because nothing was written.
    in.Job.JobName = "Akce";
    in.Room.Month = 2;
    in.Facade.CalcNumber = 7;
    in.Facade.FacadeName = "Jih";
    in.Window.WindowCount = 5;
    in.Loads.Persons = 3.0;
    in.Loads.OtherText = "Pec";
    in.Loads.LightFrom = 3;
    in.Loads.OtherTo = 22;
    in.InnerWall.TempBehind = -5.0;
    in.Parameters.PageLength = 90;

    SetInputDefaults(in);

    EXPECT_EQ(in.Job.JobName, "");
    EXPECT_EQ(in.Room.Month, 6);
    EXPECT_EQ(in.Facade.FacadeName, "");
    EXPECT_EQ(in.Window.WindowCount, 1);
    EXPECT_EQ(in.Loads.Persons.Value(), 0.0);
    EXPECT_EQ(in.Loads.OtherText, "");
    // From here on the typed values must survive. Facade loses its name but keeps CalcNumber, and
    // Loads loses Persons and OtherText but keeps its hours, so replacing either struct with a
    // fresh one would break this.
    EXPECT_EQ(in.Facade.CalcNumber, 7);
    EXPECT_EQ(in.Loads.LightFrom, 3);
    EXPECT_EQ(in.Loads.OtherTo, 22);
    EXPECT_EQ(in.InnerWall.TempBehind.Value(), -5.0);
    EXPECT_EQ(in.Parameters.PageLength, 90);
}

TEST(Input, PrepareInnerWallPresetsWhateverWasTypedBefore) {
    Input in;
    in.Facade.CalcNumber = 4;
    in.Facade.FacadeName = "Sever";
    in.Wall.WallWidth = 5.5;
    in.Wall.WallHeight = 2.75;
    in.InnerWall.WallU = 0.3;
    in.InnerWall.TempBehind = 10.0;

    // The call overwrites InnerWall from two sources: number 4 + 1 = 5, name and size come from
    // the facade and the outer wall, while 0.3 and 10.0 give way to the fixed presets 1.8 and
    // 28.0.
    PrepareInnerWall(in);

    EXPECT_EQ(in.InnerWall.CalcNumber, 5); // the number the inner wall will take
    EXPECT_EQ(in.InnerWall.FacadeName, "Sever");
    EXPECT_EQ(in.InnerWall.WallU.Value(), Real6::Nearest(1.8));
    EXPECT_EQ(in.InnerWall.TempBehind.Value(), 28.0);
    EXPECT_EQ(in.InnerWall.WallWidth.Value(), 5.5);
    EXPECT_EQ(in.InnerWall.WallHeight.Value(), 2.75);
}

TEST(Input, CopyOperatingHoursReplacesEveryPeriod) {
    Input in;
    in.Room.OperFrom = 7;
    in.Room.OperTo = 20;
    // One start and one end are typed beforehand to show that existing hours are replaced too, not
    // just untouched ones.
    in.Loads.PersonsFrom = 1;
    in.Loads.TechTo = 24;
    CopyOperatingHours(in);
    for (FieldId id :
         {FieldId::PersonsFrom, FieldId::LightFrom, FieldId::TechFrom, FieldId::OtherFrom})
        EXPECT_EQ(NumberOf(in, id), 7) << Describe(id).name;
    for (FieldId id : {FieldId::PersonsTo, FieldId::LightTo, FieldId::TechTo, FieldId::OtherTo})
        EXPECT_EQ(NumberOf(in, id), 20) << Describe(id).name;
}

TEST(Input, ResetParametersDiffersFromStartUpOnlyInPageLength) {
    TParameters start, reset;
    // Starts away from 65, so the check of PageLength passes only if SetParameterDefaults really
    // writes the field.
    start.PageLength = 50;
    start.Options = 0;
    SetParameterDefaults(start);
    SetResetParameters(reset);
    EXPECT_EQ(start.PageLength, 65);
    EXPECT_EQ(reset.PageLength, 76);
    EXPECT_EQ(reset.Options, start.Options);
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(reset.Pollution[m].Value(), start.Pollution[m].Value());
}

TEST(Input, RoomChecksOfTheWorkflowAndTheBatchMode) {
    // One row of the table: a change applied to a default Input and the answer expected from each
    // of the two checks.
    struct Case {
        const char* what;
        std::function<void(Input&)> change;
        bool hoursReversed;
        bool nothingToCalculate;
    };
    const Case cases[] = {
        {"defaults", [](Input&) {}, false, false},
        {"operating time 18 to 8",
         [](Input& in) {
             // 18 is later than 8, which counts as reversed. The next row, with equal hours, does
             // not, so the comparison must stay strict.
             in.Room.OperFrom = 18;
             in.Room.OperTo = 8;
         },
         true, false},
        {"equal hours", [](Input& in) { in.Room.OperTo = in.Room.OperFrom; }, false, false},
        {"lights 20 to 6", [](Input& in) { in.Loads.LightFrom = 20, in.Loads.LightTo = 6; }, true,
         false},
        {"lights 20 to 6, loads not computed",
         [](Input& in) {
             // The light hours are still reversed, but clearing the one option bit, with the
             // others kept, takes them out of the check.
             in.Loads.LightFrom = 20, in.Loads.LightTo = 6;
             in.Parameters.Options &= ~optComputeInternalLoads;
         },
         false, false},
        {"no window, no wall",
         [](Input& in) {
             // Both the windows and the wall thickness must be zero. The two rows after this one
             // remove just one of them and still leave something to calculate.
             in.Window.WindowCount = 0;
             in.Wall.Thickness = 0.0;
         },
         false, true},
        {"a wall only", [](Input& in) { in.Window.WindowCount = 0; }, false, false},
        {"a window only", [](Input& in) { in.Wall.Thickness = 0.0; }, false, false},
    };
    for (const Case& c : cases) {
        // A new Input for each row keeps the changes of one case out of the next.
        Input in;
        c.change(in);
        EXPECT_EQ(HoursReversed(in), c.hoursReversed) << c.what;
        EXPECT_EQ(NothingToCalculate(in), c.nothingToCalculate) << c.what;
    }
}

} // namespace
