#include "screen/Workflow.h"

#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

const ScriptedUi::Step ok = [](Input&) { return true; };
const ScriptedUi::Step cancel = [](Input&) { return false; };

// A fresh room's workflow over the scripted screen.
struct FreshWorkflow {
    Input input;
    CalcState calc;
    RoomFacades room;
    WorkflowState state;
    ScriptedUi ui{input};
    Workflow flow{input, calc, room, state, ui};
};

struct Fixture : ::testing::Test, FreshWorkflow {};

using WorkflowTest = Fixture;

TEST_F(WorkflowTest, TypicalFirstFacadeRunsEveryDialogInOrderAndAddsIt) {
    const StepOutcome outcome = flow.RoomCalcCommand();
    const std::vector<std::string> expected = {
        "job",           "room",
        "loads",         "facade",
        "wall",          "window",
        "facade window", "? " + std::string(MessageText(WorkflowMessage::IncludeQuestion)),
        "room window"};
    EXPECT_EQ(ui.log, expected);
    EXPECT_EQ(outcome, StepOutcome::Done);
    EXPECT_FALSE(state.NewRoom);
    EXPECT_TRUE(state.FacadeAdded);
    EXPECT_TRUE(state.FacadeWindowOpen);
    EXPECT_EQ(room.FacadeCount(), 1);
    EXPECT_EQ(input.Facade.CalcNumber, 1);
    for (TCommand c :
         {cmAddFacade, cmPrintFacade, cmSaveFacade, cmInnerWall, cmPrintRoom, cmSaveRoom})
        EXPECT_TRUE(ui.enabled.count(c)) << c;
    EXPECT_TRUE(ui.closeDisabled);
    EXPECT_GT(calc.room.maxLoad.Value(), 0.0);
}

TEST_F(WorkflowTest, ReversedOperatingTimeRepeatsTheRoomDialog) {
    ui.steps = {ok,
                [](Input& in) {
                    in.Room.OperFrom = 12;
                    in.Room.OperTo = 8;
                    return true;
                },
                [](Input& in) {
                    EXPECT_EQ(in.Room.OperFrom, 12); // shown again as typed
                    in.Room.OperTo = 16;
                    return true;
                }};
    flow.RoomCalcCommand();
    EXPECT_EQ(ui.Count("room"), 2);
    EXPECT_EQ(ui.Count("! " + std::string(MessageText(WorkflowMessage::WrongOperatingTime))), 1);
    EXPECT_EQ(input.Loads.PersonsFrom, 12);
    EXPECT_EQ(input.Loads.OtherTo, 16);
}

TEST_F(WorkflowTest, CancelledRoomDialogWithReversedHoursWarnsOnceAndEnds) {
    input.Room.OperFrom = 20;
    input.Room.OperTo = 10;
    input.Room.SurroundMass = 5000.0;
    ui.steps = {ok, cancel};
    const StepOutcome outcome = flow.RoomCalcCommand();
    EXPECT_EQ(ui.Count("! " + std::string(MessageText(WorkflowMessage::WrongOperatingTime))), 1);
    EXPECT_EQ(outcome, StepOutcome::Cancelled);
    EXPECT_TRUE(calc.room.accumulationOn); // set even after the cancel
    EXPECT_EQ(ui.Count("facade"), 0);
    EXPECT_EQ(input.Facade.CalcNumber, 0);
}

TEST_F(WorkflowTest, ReversedLoadPeriodRepeatsTheLoadsDialog) {
    ui.steps = {ok, ok,
                [](Input& in) {
                    in.Loads.TechFrom = 15;
                    in.Loads.TechTo = 9;
                    return true;
                },
                [](Input& in) {
                    in.Loads.TechTo = 17;
                    return true;
                }};
    const StepOutcome outcome = flow.RoomCalcCommand();
    EXPECT_EQ(ui.Count("loads"), 2);
    EXPECT_EQ(ui.Count("! " + std::string(MessageText(WorkflowMessage::WrongOperatingTime))), 1);
    EXPECT_EQ(outcome, StepOutcome::Done);
}

TEST_F(WorkflowTest, InternalLoadsOffSkipsTheDialogButCopiesTheHoursAndClearsLoads) {
    input.Parameters.Options = optAutoSaveInput;
    input.Room.OperFrom = 7;
    input.Room.OperTo = 20;
    input.Loads.Persons = 5.0;
    input.Loads.LightFrom = 2;
    flow.RoomCalcCommand();
    EXPECT_EQ(ui.Count("loads"), 0);
    EXPECT_EQ(input.Loads.LightFrom, 7);
    EXPECT_EQ(input.Loads.PersonsTo, 20);
    EXPECT_EQ(input.Loads.Persons.Value(), 0.0);
}

TEST_F(WorkflowTest, NothingToCalculateGivesTheNumberBack) {
    ui.steps = {ok, ok, ok, ok, ok, [](Input& in) {
                    in.Window.WindowCount = 0;
                    in.Wall.Thickness = 0.0;
                    return true;
                }};
    const StepOutcome outcome = flow.RoomCalcCommand();
    EXPECT_EQ(ui.Count("! " + std::string(MessageText(WorkflowMessage::NothingToCalculate))), 1);
    EXPECT_EQ(ui.Count("? " + std::string(MessageText(WorkflowMessage::IncludeQuestion))), 0);
    EXPECT_EQ(outcome, StepOutcome::Cancelled);
    EXPECT_EQ(input.Facade.CalcNumber, 0);
}

// Windows larger than their wall are told, and the window dialog opens again, showing what
// was typed, until they fit or it is cancelled.
TEST_F(WorkflowTest, WindowsLargerThanTheWallReopenTheWindowDialog) {
    const auto wall = [](Input& in) {
        in.Wall.Thickness = 0.3;
        in.Wall.WallWidth = 4.0;
        in.Wall.WallHeight = 2.5;
        return true;
    };
    const auto windows = [](int count) {
        return [count](Input& in) {
            in.Window.WindowCount = count;
            in.Window.GlassWidth = 2.0;
            in.Window.GlassHeight = 2.0;
            in.Window.FrameWidthH = 0.0;
            in.Window.FrameWidthV = 0.0;
            return true;
        };
    };
    const std::string told = "! OKNA (12.0 m2) JSOU VETSI NEZ STENA (10.0 m2) !";
    ui.steps = {ok, ok, ok, ok, wall, windows(3), [](Input& in) {
                    EXPECT_EQ(in.Window.WindowCount, 3); // shown again as typed
                    in.Window.WindowCount = 2;
                    return true;
                }};
    EXPECT_EQ(flow.RoomCalcCommand(), StepOutcome::Done);
    EXPECT_EQ(ui.Count("window"), 2);
    EXPECT_EQ(ui.Count(told), 1);
    EXPECT_EQ(room.FacadeCount(), 1);

    FreshWorkflow cancelled;
    cancelled.ui.steps = {ok, ok, ok, ok, wall, windows(3), cancel};
    EXPECT_EQ(cancelled.flow.RoomCalcCommand(), StepOutcome::Cancelled);
    EXPECT_EQ(cancelled.ui.Count(told), 1);
    EXPECT_EQ(cancelled.room.FacadeCount(), 0);
}

TEST_F(WorkflowTest, InnerWallListEntryAndNumbering) {
    flow.RoomCalcCommand();
    ui.answers = {false}; // "SKUTECNE POCITAT ?" is asked: the facade was not reported
    ui.log.clear();
    const StepOutcome outcome = flow.InnerWallCommand();
    EXPECT_EQ(outcome, StepOutcome::Cancelled);
    EXPECT_EQ(ui.log.size(), 1u);

    state.FacadeReported = true;
    ui.steps = {[](Input& in) {
        EXPECT_EQ(in.InnerWall.CalcNumber, 2);
        EXPECT_EQ(in.InnerWall.WallU.Value(), Real6::Nearest(1.8));
        in.InnerWall.CalcNumber = 10;
        in.InnerWall.FacadeName = "Chodba";
        return true;
    }};
    flow.InnerWallCommand();
    ASSERT_EQ(room.FacadeCount(), 2);
    EXPECT_EQ(room.FacadeList[1].CalcNumber, 10);
    EXPECT_EQ(room.FacadeList[1].Name, "Chodba");
    EXPECT_FALSE(room.FacadeList[1].OuterFacade);
    EXPECT_TRUE(room.FacadeList[0].OuterFacade);
    EXPECT_EQ(room.FacadeList[0].Azimuth, 180.0);
    EXPECT_EQ(room.FacadeList[0].Slope, 90.0);
    EXPECT_EQ(input.Facade.FacadeName, "Chodba");

    state.FacadeReported = true;
    flow.NextFacadeCommand();
    EXPECT_EQ(input.Facade.CalcNumber, 11);
}

TEST_F(WorkflowTest, DeclinedFacadeCanBeAddedLaterAndReAddingAsks) {
    ui.answers = {false};
    flow.RoomCalcCommand();
    EXPECT_TRUE(state.FacadeDeclined);
    EXPECT_FALSE(ui.enabled.count(cmPrintRoom));
    EXPECT_EQ(room.FacadeCount(), 0);

    ui.log.clear();
    flow.AddFacadeCommand();
    EXPECT_EQ(room.FacadeCount(), 1);
    EXPECT_EQ(ui.log, std::vector<std::string>{"room window"});
    EXPECT_TRUE(ui.enabled.count(cmPrintRoom));
    const double sum = calc.room.qcelk[12];

    ui.answers = {false};
    ui.log.clear();
    flow.AddFacadeCommand();
    EXPECT_EQ(ui.log.front(), "? " + std::string(MessageText(WorkflowMessage::AlreadyIncluded)));
    EXPECT_EQ(ui.log.back(), "room window");
    EXPECT_EQ(room.FacadeCount(), 1);
    EXPECT_EQ(calc.room.qcelk[12].Value(), sum);
}

TEST_F(WorkflowTest, ExitAsksOnlyWhenRoomResultsAreUnsaved) {
    EXPECT_TRUE(flow.ExitCommand());
    EXPECT_TRUE(ui.log.empty());

    flow.RoomCalcCommand();
    ui.answers = {false};
    EXPECT_FALSE(flow.ExitCommand());
    EXPECT_EQ(ui.log.back(), "? " + std::string(MessageText(WorkflowMessage::RoomNotSavedExit)));

    state.RoomReported = true;
    EXPECT_TRUE(flow.ExitCommand());
}

TEST_F(WorkflowTest, CancelledJobDialogWithAFacadeWindowContinuesThePreviousRoom) {
    flow.RoomCalcCommand();
    state.RoomReported = true;
    ui.steps = {cancel};
    const StepOutcome outcome = flow.RoomCalcCommand();
    EXPECT_EQ(outcome, StepOutcome::Cancelled);
    EXPECT_FALSE(state.NewRoom);
    EXPECT_EQ(room.FacadeCount(), 1);
}

TEST_F(WorkflowTest, FiftyFacadesRefuseFurtherOnes) {
    flow.RoomCalcCommand();
    for (int i = 1; i < MaxFacades; ++i) {
        state.FacadeReported = true;
        flow.NextFacadeCommand();
    }
    ASSERT_EQ(room.FacadeCount(), MaxFacades);
    ui.log.clear();
    flow.NextFacadeCommand();
    flow.InnerWallCommand();
    flow.AddFacadeCommand();
    EXPECT_EQ(ui.Count("! " + std::string(MessageText(WorkflowMessage::TooManyFacades))), 3);
    EXPECT_EQ(ui.log.size(), 3u);
    EXPECT_EQ(room.FacadeCount(), MaxFacades);
}

TEST_F(WorkflowTest, CancelledWindowDialogClearsTheFacadeTablesAndDisablesItsReports) {
    flow.RoomCalcCommand();
    state.FacadeReported = true;
    ui.steps = {ok, ok, cancel};
    const StepOutcome outcome = flow.NextFacadeCommand();
    EXPECT_EQ(outcome, StepOutcome::Cancelled);
    EXPECT_FALSE(ui.enabled.count(cmPrintFacade));
    EXPECT_EQ(calc.element.qcelk[12].Value(), 0.0);
    EXPECT_EQ(input.Facade.CalcNumber, 1);
}

// Ctrl-F3 after an inner wall and a facade given up in its first dialog: the inner wall is
// still the element of the tables and already in the room, so the question comes first, and
// a yes adds it as an inner wall again.
TEST_F(WorkflowTest, AddAfterAFacadeCancelledInItsFirstDialogAsksAndKeepsTheInnerWall) {
    flow.RoomCalcCommand();
    flow.InnerWallCommand(); // yes to the unsaved-facade question, yes to include
    ASSERT_EQ(room.FacadeCount(), 2);
    const double withWall = calc.room.qsk[8].Value();
    ui.steps = {cancel}; // Esc in the facade dialog
    ASSERT_EQ(flow.NextFacadeCommand(), StepOutcome::Cancelled);
    EXPECT_TRUE(ui.enabled.count(cmAddFacade));

    ui.answers = {false};
    ui.log.clear();
    flow.AddFacadeCommand();
    EXPECT_EQ(ui.log.front(), "? " + std::string(MessageText(WorkflowMessage::AlreadyIncluded)));
    EXPECT_EQ(room.FacadeCount(), 2);
    EXPECT_EQ(calc.room.qsk[8].Value(), withWall);

    flow.AddFacadeCommand(); // yes this time
    ASSERT_EQ(room.FacadeCount(), 3);
    EXPECT_EQ(room.FacadeList[2], room.FacadeList[1]);
    EXPECT_FALSE(room.FacadeList[2].OuterFacade);
}

// The repros of a facade given up in the window dialog, after its dialogs had changed the
// facade record: after a calculated inner wall, and after a first facade that was declined
// (the room is then still new, so F3 runs its dialogs again). Ctrl-F3 is disabled, and a
// stray one adds nothing.
TEST_F(WorkflowTest, AddAfterAFacadeCancelledInTheWindowDialogIsDisabledAndAddsNothing) {
    struct Case {
        const char* name;
        bool innerWallFirst;
    };
    for (const Case c :
         {Case{"after an inner wall", true}, Case{"after a declined facade", false}}) {
        SCOPED_TRACE(c.name);
        FreshWorkflow fresh;
        auto& [in, cs, rf, st, u, f] = fresh;
        if (c.innerWallFirst) {
            f.RoomCalcCommand();
            f.InnerWallCommand();
        } else {
            u.answers = {false}; // "Ne" to the include question
            f.RoomCalcCommand();
            ASSERT_EQ(rf.FacadeCount(), 0);
            ASSERT_TRUE(u.enabled.count(cmAddFacade));
        }
        const std::int8_t count = rf.FacadeCount();
        const auto list = rf.FacadeList;
        const THourTable total = cs.room.qcelk;
        // Enter on the dialogs up to the window dialog, Esc there.
        if (c.innerWallFirst)
            u.steps = {ok, ok, cancel};
        else
            u.steps = {ok, ok, ok, ok, ok, cancel};
        ASSERT_EQ(f.NextFacadeCommand(), StepOutcome::Cancelled);
        EXPECT_FALSE(u.enabled.count(cmAddFacade));

        u.log.clear();
        f.AddFacadeCommand();
        EXPECT_TRUE(u.log.empty());
        EXPECT_EQ(rf.FacadeCount(), count);
        EXPECT_EQ(rf.FacadeList, list);
        EXPECT_EQ(cs.room.qcelk, total);
    }
}

// A new room started through its dialogs does not hold the facade calculated for the room
// before, even when its facade dialog is then given up.
TEST_F(WorkflowTest, NewRoomWithItsFacadeCancelledHasNothingToAdd) {
    flow.RoomCalcCommand();
    state.RoomReported = true;
    ui.steps = {ok, ok, ok, cancel}; // job, room, loads, Esc in the facade dialog
    ASSERT_EQ(flow.RoomCalcCommand(), StepOutcome::Cancelled);
    EXPECT_FALSE(ui.enabled.count(cmAddFacade));
    flow.AddFacadeCommand();
    EXPECT_EQ(room.FacadeCount(), 0);
}

TEST(LoadPeriods, TheFirstReversedPeriodIsNamed) {
    TInternalLoadsData loads;
    loads.PersonsFrom = loads.LightFrom = loads.TechFrom = loads.OtherFrom = 8;
    loads.PersonsTo = loads.LightTo = loads.TechTo = loads.OtherTo = 18;
    EXPECT_FALSE(FirstReversedLoadPeriod(loads));
    loads.OtherTo = 7;
    EXPECT_EQ(FirstReversedLoadPeriod(loads), LoadPeriod::Other);
    EXPECT_EQ(WrongLoadPeriodText(LoadPeriod::Other), "SPATNA PROVOZNI DOBA! (jina zatez)");
    loads.TechTo = 7;
    EXPECT_EQ(FirstReversedLoadPeriod(loads), LoadPeriod::Tech);
    EXPECT_EQ(WrongLoadPeriodText(LoadPeriod::Tech), "SPATNA PROVOZNI DOBA! (technologie)");
    loads.LightTo = 7;
    EXPECT_EQ(WrongLoadPeriodText(LoadPeriod::Light), "SPATNA PROVOZNI DOBA! (osvetleni)");
    loads.PersonsTo = 7;
    EXPECT_EQ(FirstReversedLoadPeriod(loads), LoadPeriod::Persons);
    EXPECT_EQ(WrongLoadPeriodText(LoadPeriod::Persons), "SPATNA PROVOZNI DOBA! (osoby)");
}

// A number typed as 0 in the facade dialog is not given back below 0 when a later dialog of
// the facade is left: the next facade dialog would show a number out of its range.
TEST_F(WorkflowTest, GivenBackNumberStaysInItsRange) {
    const ScriptedUi::Step typeZero = [](Input& in) {
        in.Facade.CalcNumber = 0;
        return true;
    };
    for (const std::deque<ScriptedUi::Step>& steps :
         {std::deque<ScriptedUi::Step>{ok, ok, ok, typeZero, cancel},
          std::deque<ScriptedUi::Step>{ok, ok, ok, typeZero, ok, cancel}}) {
        FreshWorkflow fresh;
        auto& [in, cs, rf, st, u, f] = fresh;
        u.steps = steps;
        EXPECT_EQ(f.RoomCalcCommand(), StepOutcome::Cancelled);
        EXPECT_EQ(in.Facade.CalcNumber, 0);
        u.steps = {ok, ok, ok, [](Input& i) {
                       EXPECT_EQ(i.Facade.CalcNumber, 1); // the proposal of the next one
                       return true;
                   }};
        f.RoomCalcCommand();
    }
}

} // namespace

// The facade result window goes once the facade's tables were cleared and nothing took their
// place: a facade given up in the window dialog, or one with nothing to calculate. A facade or
// inner wall given up in its first dialog leaves the tables, and so the window, as they were.
TEST_F(WorkflowTest, TheFacadeWindowGoesOnlyWhenItsTablesWereCleared) {
    struct Case {
        const char* name;
        bool innerWall;
        std::vector<ScriptedUi::Step> steps;
        bool closed;
    };
    const ScriptedUi::Step nothing = [](Input& in) {
        in.Window.WindowCount = 0;
        in.Wall.Thickness = 0.0;
        return true;
    };
    for (const Case& c : {Case{"window dialog given up", false, {ok, ok, cancel}, true},
                          Case{"nothing to calculate", false, {ok, ok, nothing}, true},
                          Case{"wall dialog given up", false, {ok, cancel}, false},
                          Case{"facade dialog given up", false, {cancel}, false},
                          Case{"inner wall given up", true, {cancel}, false}}) {
        SCOPED_TRACE(c.name);
        FreshWorkflow fresh;
        auto& [in, cs, rf, st, u, f] = fresh;
        f.RoomCalcCommand();
        const THourTable facade = cs.element.qcelk;
        u.log.clear();
        u.steps = {c.steps.begin(), c.steps.end()};
        ASSERT_EQ(c.innerWall ? f.InnerWallCommand() : f.NextFacadeCommand(),
                  StepOutcome::Cancelled);
        EXPECT_EQ(u.Count("facade window closed"), c.closed ? 1 : 0);
        EXPECT_EQ(u.Count("facade window"), 0);
        if (!c.closed) {
            EXPECT_EQ(cs.element.qcelk, facade);
        }
    }
}

// The facade report is offered only while the tables are the facade record's: once the facade
// dialog was confirmed, a give-up in the wall dialog leaves the old tables under a new record,
// and the report commands are disabled. A give-up in the facade dialog itself keeps both.
TEST_F(WorkflowTest, FacadeReportCommandsNeedTheTablesOfTheFacadeRecord) {
    flow.RoomCalcCommand();
    ASSERT_TRUE(ui.enabled.count(cmPrintFacade));
    ui.steps = {cancel};
    flow.NextFacadeCommand();
    EXPECT_TRUE(ui.enabled.count(cmPrintFacade));
    EXPECT_TRUE(ui.enabled.count(cmSaveFacade));

    ui.steps = {[](Input& in) {
                    in.Facade.FacadeName = "Sever";
                    return true;
                },
                cancel};
    ASSERT_EQ(flow.NextFacadeCommand(), StepOutcome::Cancelled);
    EXPECT_FALSE(ui.enabled.count(cmPrintFacade));
    EXPECT_FALSE(ui.enabled.count(cmSaveFacade));

    // The next finished facade offers them again.
    flow.NextFacadeCommand();
    EXPECT_TRUE(ui.enabled.count(cmPrintFacade));
    EXPECT_TRUE(ui.enabled.count(cmSaveFacade));
}
