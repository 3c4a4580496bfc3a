/*
 * Drives the room workflow and the later editing of its elements through scripted dialogs, with no
 * screen involved. A ScreenRoom is built by typing whole facades, after which a test edits,
 * deletes or adds an element and looks at the records, the remembered elements and the hourly
 * sums. The main check is by comparison: a room changed afterwards has to give the same results as
 * a fresh room typed with the final values from the start. Scripted steps and answers are set just
 * before the command that uses them, because they stand for the dialogs and questions that command
 * opens.
 */
#include "screen/RoomEditing.h"
#include "screen/Workflow.h"

#include "support/ScriptedUi.h"
#include "support/TypedFacades.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace dvor;

namespace dvor {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of the
// entry type. It makes a failed comparison of two facade lists readable.
void PrintTo(const TFacadeListEntry& e, std::ostream* os) {
    *os << '[' << e.CalcNumber << '|' << e.Name << '|' << e.Azimuth.Value() << '|'
        << e.Slope.Value() << '|' << e.OuterFacade << ']';
}
} // namespace dvor

namespace {

// Accepts a dialog with whatever the records already hold, so a test can pass through dialogs it
// does not care about.
const ScriptedUi::Step ok = [](Input&) { return true; };
const ScriptedUi::Step cancel = [](Input&) { return false; };

using FacadeValues = std::function<void(Input&)>;

// Each facade is typed whole, so that nothing carries over from the one before.
void Typed(Input& in, const char* name, double azimuth, double slope) {
    in.Facade.FacadeName = name;
    in.Facade.Azimuth = azimuth;
    in.Facade.Slope = slope;
    // Fresh records put back the defaults of every window and wall value, so a facade function
    // sets just the values that differ. Without this the shading of West would still be there when
    // Roof is typed.
    in.Window = TWindowData{};
    in.Wall = TWallData{};
}
void South(Input& in) {
    Typed(in, "Jih", 180.0, 90.0);
    in.Facade.Azimuth = 180.0;
    in.Window.WindowCount = 2;
    in.Window.GlassWidth = 1.8;
    in.Wall.Thickness = 0.45;
}
void West(Input& in) {
    Typed(in, "Zapad", 270.0, 90.0);
    in.Window.WindowCount = 1;
    in.Window.ShadingCoef = 0.4;
}
// Starts from West, so name, slope and shading stay the same and just azimuth, window count and
// wall width differ from the facade first typed.
void WestEdited(Input& in) {
    West(in);
    in.Facade.Azimuth = 240.0;
    in.Window.WindowCount = 3;
    in.Wall.WallWidth = 5.0;
}
void Roof(Input& in) {
    Typed(in, "Strecha", 180.0, 0.0);
    in.Window.WindowCount = 0;
    in.Wall.Thickness = 0.3;
    in.Wall.WallWidth = 6.0;
}

// The screen's room: the workflow with the elements remembered, fed through scripted dialogs.
struct ScreenRoom {
    // Members are initialised in the order of declaration, so the records and the memory must stay
    // above the ui, flow and editing that are constructed from them.
    Input input;
    CalcState calc;
    RoomFacades room;
    WorkflowState state;
    RoomMemory memory;
    ScriptedUi ui{input};
    Workflow flow{input, calc, room, state, ui};
    RoomEditing editing{input, calc, room, state, ui, memory};

    // Has to happen before the first facade is calculated. The editing object is given the same
    // memory, so it works on the elements the workflow has remembered.
    ScreenRoom() { flow.RememberElementsIn(memory); }

    // A new room in July with accumulation, its facades typed one after another.
    void Build(const std::vector<FacadeValues>& facades, int month = 7) {
        // One step for each dialog ahead of the facades: the first accepted unchanged, then the
        // room data, then the loads.
        ui.steps = {ok,
                    [month](Input& in) {
                        in.Room.Month = month;
                        in.Room.SurroundMass = 15000.0;
                        in.Room.Overshoot = 2;
                        return true;
                    },
                    [](Input& in) {
                        in.Loads.Persons = 3.0;
                        in.Loads.LightPower = 400.0;
                        return true;
                    }};
        std::vector<ScriptedUi::Step> typed;
        for (const FacadeValues& values : facades)
            typed.push_back([values](Input& in) {
                values(in);
                return true;
            });
        CalculateTypedFacades(ui, flow, typed);
    }
};

// Compares without a tolerance, so an edited room must reach its sums by the same arithmetic as a
// fresh one, not merely come close.
void ExpectSameRoom(const ScreenRoom& a, const ScreenRoom& b) {
    EXPECT_EQ(a.calc.room.qor, b.calc.room.qor);
    EXPECT_EQ(a.calc.room.qok, b.calc.room.qok);
    EXPECT_EQ(a.calc.room.qsk, b.calc.room.qsk);
    EXPECT_EQ(a.calc.room.qvnitr, b.calc.room.qvnitr);
    EXPECT_EQ(a.calc.room.qcelk, b.calc.room.qcelk);
    EXPECT_EQ(a.calc.room.maxLoad, b.calc.room.maxLoad);
    EXPECT_EQ(a.calc.room.maxHour, b.calc.room.maxHour);
    EXPECT_EQ(a.calc.room.designLoad, b.calc.room.designLoad);
    EXPECT_EQ(a.calc.room.designHour, b.calc.room.designHour);
    EXPECT_EQ(a.calc.room.accumReduction, b.calc.room.accumReduction);
    EXPECT_EQ(a.room.FacadeCount(), b.room.FacadeCount());
    EXPECT_EQ(a.room.FacadeList, b.room.FacadeList);
}

TEST(RoomMemoryTest, EveryIncludedElementKeepsItsInputAndTheRebuiltTablesAreTheSums) {
    ScreenRoom r;
    r.Build({South, West, Roof});
    ASSERT_EQ(r.memory.elements.size(), 3u);
    EXPECT_EQ(r.memory.elements[1].Facade.FacadeName, "Zapad");
    // 0.4 has no exact binary form, so the expected value is rounded to Real6 as well. 6.0 is
    // exact and needs no such conversion.
    EXPECT_EQ(r.memory.elements[1].Window.ShadingCoef, Real6(0.4));
    EXPECT_EQ(r.memory.elements[2].Wall.WallWidth, 6.0);

    // The rebuild gets its own copy of the input and empty tables, which leaves the room built by
    // the workflow untouched for the comparison.
    Input input = r.input;
    CalcState rebuilt;
    RoomFacades list;
    RebuildRoom(input, rebuilt, list, r.memory.elements);
    EXPECT_EQ(rebuilt.room.qcelk, r.calc.room.qcelk);
    EXPECT_EQ(rebuilt.room.qor, r.calc.room.qor);
    EXPECT_EQ(rebuilt.room.designLoad, r.calc.room.designLoad);
    EXPECT_EQ(rebuilt.element.qcelk, r.calc.element.qcelk);
    EXPECT_EQ(list.FacadeList, r.room.FacadeList);
    EXPECT_EQ(input.Facade.CalcNumber, r.input.Facade.CalcNumber);
}

TEST(RoomMemoryTest, ADeclinedFacadeIsNotRememberedAndCtrlF3LaterAddsTheCalculatedOne) {
    ScreenRoom r;
    r.Build({South});
    r.ui.answers = {true, false}; // calculate over the unsaved facade; do not include
    r.ui.steps = {[](Input& in) {
                      West(in);
                      return true;
                  },
                  ok, ok};
    r.flow.NextFacadeCommand();
    EXPECT_EQ(r.memory.elements.size(), 1u);
    r.input.Facade.Azimuth = 10.0; // the records change before Ctrl-F3
    r.flow.AddFacadeCommand();
    ASSERT_EQ(r.memory.elements.size(), 2u);
    // 270 is the azimuth West was calculated with. A 10 here would mean the element was taken from
    // the current records and no longer matched its calculated loads.
    EXPECT_EQ(r.memory.elements[1].Facade.Azimuth, 270.0);
}

TEST(RoomEditingTest, EditingTheSecondOfThreeFacadesEqualsAFreshRoomWithTheEditedValues) {
    ScreenRoom edited;
    edited.Build({South, West, Roof});
    // Drops the entries made while building, so the log compared below holds just what the edit
    // showed.
    edited.ui.log.clear();
    edited.ui.steps = {[](Input& in) {
                           EXPECT_EQ(in.Facade.FacadeName, "Zapad"); // prefilled
                           EXPECT_EQ(in.Facade.CalcNumber, 2);
                           EXPECT_EQ(in.Window.ShadingCoef, Real6(0.4));
                           WestEdited(in);
                           return true;
                       },
                       ok, ok};
    // Elements are indexed from zero, so index 1 is the facade with number 2.
    ASSERT_TRUE(edited.editing.EditElement(1));
    const std::vector<std::string> shown = {"facade", "wall", "window", "facade window",
                                            "room window"};
    EXPECT_EQ(edited.ui.log, shown);

    ScreenRoom fresh;
    fresh.Build({South, WestEdited, Roof});
    ExpectSameRoom(edited, fresh);
    // The facade shown keeps its own number; the next facade is still number 4.
    EXPECT_EQ(edited.input.Facade.CalcNumber, 2);
    // The running number is kept apart from the number shown: editing number 2 leaves it at 3, and
    // the next element gets 3 + 1 = 4.
    EXPECT_EQ(edited.memory.runningNumber, 3);
    EXPECT_EQ(edited.memory.elements[1].Facade.Azimuth, 240.0);
    EXPECT_FALSE(edited.state.RoomReported);
}

// After the first of three facades was edited, the record shows it with its number 1; a new
// facade given up in its first dialog leaves it so, and the next one is number 4; an inner
// wall follows the running number too.
TEST(RoomEditingTest, TheElementShownKeepsItsNumberAndNewOnesFollowTheLast) {
    ScreenRoom r;
    r.Build({South, West, Roof});
    // An edit with nothing changed: facade, wall and window are each accepted as prefilled.
    r.ui.steps = {ok, ok, ok};
    ASSERT_TRUE(r.editing.EditElement(0));
    EXPECT_EQ(r.input.Facade.CalcNumber, 1);
    EXPECT_EQ(r.input.Facade.FacadeName, "Jih");

    r.ui.answers = {true};
    r.ui.steps = {[](Input& in) {
        EXPECT_EQ(in.Facade.CalcNumber, 4); // the number the dialog offers
        return false;
    }};
    EXPECT_EQ(r.flow.NextFacadeCommand(), StepOutcome::Cancelled);
    EXPECT_EQ(r.input.Facade.CalcNumber, 1);
    EXPECT_EQ(r.input.Facade.FacadeName, "Jih");

    r.ui.answers = {true, true};
    r.ui.steps = {[](Input& in) {
        in.InnerWall.FacadeName = "Chodba";
        return true;
    }};
    ASSERT_EQ(r.flow.InnerWallCommand(), StepOutcome::Done);
    ASSERT_EQ(r.memory.elements.size(), 4u);
    EXPECT_EQ(ElementNumber(r.memory.elements[3]), 4);
    EXPECT_EQ(r.input.Facade.CalcNumber, 4);
}

TEST(RoomEditingTest, ACancelledEditChangesNothing) {
    ScreenRoom r;
    r.Build({South, West});
    // The record shown is West, the last one typed, with azimuth 270 and number 2. The edit works
    // on South and types 0 before the wall dialog is cancelled, so neither that 0 nor the 180 of
    // South may remain in the record.
    const Input before = r.input;
    const THourTable sums = r.calc.room.qcelk;
    r.ui.steps = {[](Input& in) {
                      in.Facade.Azimuth = 0.0;
                      return true;
                  },
                  cancel};
    EXPECT_FALSE(r.editing.EditElement(0));
    EXPECT_EQ(r.input.Facade.Azimuth, before.Facade.Azimuth);
    EXPECT_EQ(r.input.Facade.CalcNumber, before.Facade.CalcNumber);
    EXPECT_EQ(r.memory.elements[0].Facade.Azimuth, 180.0);
    EXPECT_EQ(r.calc.room.qcelk, sums);
}

TEST(RoomEditingTest, DeletingAnElementAfterTheQuestionEqualsARoomWithoutIt) {
    ScreenRoom r;
    r.Build({South, West, Roof});
    // The single scripted answer declines the first deletion. The second call has no answer
    // scripted and still goes through, so it relies on the ui agreeing by default.
    r.ui.answers = {false};
    EXPECT_FALSE(r.editing.DeleteElement(1));
    EXPECT_EQ(r.memory.elements.size(), 3u);
    ASSERT_TRUE(r.editing.DeleteElement(1));
    EXPECT_EQ(r.ui.Count("? " + std::string(MessageText(WorkflowMessage::DeleteElement))), 2);
    ASSERT_EQ(r.memory.elements.size(), 2u);

    ScreenRoom fresh;
    fresh.Build({South, Roof});
    // The numbers in the list stay those the elements were given.
    EXPECT_EQ(r.room.FacadeList[1].CalcNumber, 3);
    // The sums are compared one by one because the numbering differs: Roof keeps number 3 here but
    // is number 2 in the fresh room.
    EXPECT_EQ(r.calc.room.qcelk, fresh.calc.room.qcelk);
    EXPECT_EQ(r.calc.room.designLoad, fresh.calc.room.designLoad);
    EXPECT_EQ(r.calc.room.maxHour, fresh.calc.room.maxHour);
}

TEST(RoomEditingTest, TheLastElementAndALeadingInnerWallAreRefused) {
    ScreenRoom one;
    one.Build({South});
    EXPECT_FALSE(one.editing.DeleteElement(0));
    EXPECT_EQ(one.ui.Count("! " + std::string(MessageText(WorkflowMessage::LastElement))), 1);

    ScreenRoom r;
    r.Build({South});
    r.flow.InnerWallCommand();
    ASSERT_EQ(r.memory.elements.size(), 2u);
    EXPECT_FALSE(r.memory.elements[1].IsFacade());
    // Two elements remain, so the rule about the last one does not apply. Removing the facade is
    // refused because the inner wall would then come first.
    EXPECT_FALSE(r.editing.DeleteElement(0));
    EXPECT_EQ(r.ui.Count("! " + std::string(MessageText(WorkflowMessage::FirstMustBeFacade))), 1);
}

TEST(RoomEditingTest, EditingAnInnerWallRecalculatesIt) {
    ScreenRoom r;
    r.Build({South});
    r.flow.InnerWallCommand();
    const Real6 before = r.calc.room.maxLoad;
    r.ui.steps = {[](Input& in) {
        EXPECT_EQ(in.InnerWall.TempBehind, 28.0);
        in.InnerWall.TempBehind = 34.0;
        return true;
    }};
    ASSERT_TRUE(r.editing.EditElement(1));
    EXPECT_EQ(r.memory.elements[1].Inner.TempBehind, 34.0);
    // A warmer space behind the wall, 34 instead of 28, has to raise the maximum load, which shows
    // that the sums were calculated anew.
    EXPECT_GT(r.calc.room.maxLoad, before);
    EXPECT_FALSE(r.room.FacadeList[1].OuterFacade);
}

TEST(RoomEditingTest, EditingTheRoomDataRecalculatesEveryElement) {
    ScreenRoom r;
    r.Build({South, West});
    r.ui.steps = {[](Input& in) {
                      in.Room.Month = 4;
                      return true;
                  },
                  ok};
    ASSERT_TRUE(r.editing.EditRoomData());
    ScreenRoom fresh;
    // Built in month 4 from the start, so any element still calculated for July in the edited room
    // would show up as a difference.
    fresh.Build({South, West}, 4);
    ExpectSameRoom(r, fresh);
    EXPECT_EQ(r.input.Loads.PersonsFrom, 8); // same hours: the load periods stay
}

TEST(RoomEditingTest, ReversedHoursInTheRoomDataAreAskedAgainAndACancelRestores) {
    ScreenRoom r;
    r.Build({South});
    const THourTable sums = r.calc.room.qcelk;
    r.ui.steps = {[](Input& in) {
                      in.Room.OperFrom = 15;
                      in.Room.OperTo = 9;
                      return true;
                  },
                  cancel};
    EXPECT_FALSE(r.editing.EditRoomData());
    EXPECT_EQ(r.ui.Count("! " + std::string(MessageText(WorkflowMessage::WrongOperatingTime))), 2);
    // The 15 was typed in a dialog that was accepted, yet the later cancel takes it back too, to
    // the hour held before the editing began.
    EXPECT_EQ(r.input.Room.OperFrom, 8);
    EXPECT_EQ(r.calc.room.qcelk, sums);
}

} // namespace
