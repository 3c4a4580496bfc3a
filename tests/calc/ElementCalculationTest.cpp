// One element calculated for a prepared room: the tables come from the breakdown, the entry
// point agrees with the room's current element, and rooms can be calculated side by side.
#include "CalcTestInput.h"
#include "support/ElementKinds.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace dvor;

namespace {

// One variation of ExampleInput. An empty change leaves the example as it is, and outer chooses
// between an outer facade and the inner wall.
struct ElementCase {
    std::string what;
    bool outer;
    std::function<void(Input&)> change;
};

// Returns the cases by value, so each test starts from its own unchanged list.
std::vector<ElementCase> Cases() {
    return {
        {"south window and thin wall", true, {}},
        {"east, shaded, thick wall, summer", true,
         [](Input& in) {
             in.Facade.Azimuth = 90.0;
             in.Window.ShadeDepthH = 0.6;
             in.Window.ShadeDepthV = 0.4;
             in.Wall.Thickness = 0.45;
             in.Room.OperFrom = 6;
             in.Room.OperTo = 20;
         }},
        {"roof light in March", true,
         [](Input& in) {
             in.Room.Month = 3;
             in.Facade.Slope = 30.0;
             in.Window.WindowCount = 3;
         }},
        {"wall without windows", true, [](Input& in) { in.Window.WindowCount = 0; }},
        {"windows without wall", true, [](Input& in) { in.Wall.Thickness = 0.0; }},
        {"inner wall", false, [](Input& in) { in.InnerWall.TempBehind = 31.0; }},
    };
}

// The check is needed because calling an empty std::function throws.
Input CaseInput(const ElementCase& c) {
    Input input = ExampleInput();
    if (c.change) c.change(input);
    return input;
}

// Compares exactly, over the whole table and not just the operating hours, so values left outside
// them show as well.
void ExpectSameTable(const THourTable& a, const THourTable& b, const char* name) {
    for (std::size_t h = 0; h < a.size(); ++h)
        EXPECT_EQ(a[h].Value(), b[h].Value()) << name << " hour " << h;
}

// Each table entry must equal the value that the breakdown records for the same hour, so a report
// made from the breakdown cannot differ from the tables.
TEST(ElementCalculation, TheTablesAreTheLastValuesOfTheBreakdown) {
    for (const ElementCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const Input input = CaseInput(c);
        const CalcState room = PreparedRoom(input);
        const ElementValues r =
            CalcElement(input, room.inputs, MonthTablesOf(input, room.inputs), KindOf(c.outer));
        EXPECT_EQ(r.breakdown.OuterFacade, c.outer);
        for (int hour = FirstHour(room); hour <= LastHour(room); ++hour) {
            const auto h = static_cast<std::size_t>(hour);
            const TElementHour& e = r.breakdown.Hours[h];
            SCOPED_TRACE(hour);
            EXPECT_EQ(r.qor[h].Value(), e.WindowSun.Qor.Value());
            EXPECT_EQ(r.qok[h].Value(), e.WindowConduction.Qok.Value());
            // The wall's load sits in a different part of the breakdown for a facade than for the
            // inner wall.
            EXPECT_EQ(r.qsk[h].Value(), (c.outer ? e.Wall.Qsk : e.InnerWall.Qsk).Value());
            // The order of the sum matters: rounding can differ between (qok + qsk) + qor and
            // another grouping, and the comparison is exact.
            EXPECT_EQ(r.qcelk[h].Value(), Real6((r.qok[h] + r.qsk[h]) + r.qor[h]).Value());
            EXPECT_EQ(e.Qcelk.Value(), r.qcelk[h].Value());
            // With the sun down, the load through the window from radiation must be exactly 0, not
            // merely small.
            if (!e.WindowSun.SunUp) {
                EXPECT_EQ(e.WindowSun.Qor, 0.0);
            }
        }
        EXPECT_EQ(r.maxLoad.Value(), MaxOfTable(room, r.qcelk).Value.Value());
        // The table's index is a calculation hour while maxHour is a clock hour, hence the
        // conversion; in summer time the two differ.
        EXPECT_EQ(r.maxHour, ClockHour(room, MaxOfTable(room, r.qcelk).Hour));
    }
}

// Calculates the same element twice, directly with CalcElement and through CalcFacade on a room
// state, and expects equal results to the bit.
TEST(ElementCalculation, TheEntryPointGivesWhatTheRoomsCurrentElementHolds) {
    for (const ElementCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const Input input = CaseInput(c);
        const CalcState room = PreparedRoom(input);
        const ElementValues r =
            CalcElement(input, room.inputs, MonthTablesOf(input, room.inputs), KindOf(c.outer));
        const CalcState current = CalculatedFacade(input, KindOf(c.outer));
        ExpectSameTable(r.qor, current.element.qor, "Qor");
        ExpectSameTable(r.qok, current.element.qok, "Qok");
        ExpectSameTable(r.qsk, current.element.qsk, "Qsk");
        ExpectSameTable(r.qcelk, current.element.qcelk, "Qcelk");
        EXPECT_EQ(r.maxLoad.Value(), current.element.maxLoad.Value());
        EXPECT_EQ(r.maxHour, current.element.maxHour);
        EXPECT_EQ(r.breakdown.WallDay.SolAirMean.Value(),
                  current.element.breakdown.WallDay.SolAirMean.Value());
    }
}

// Rooms of different months and elements on several threads at once give what one thread
// gives.
TEST(ElementCalculation, RoomsCalculatedSideBySideGiveTheSameTables) {
    std::vector<Input> inputs;
    std::vector<bool> outer;
    for (int month = 1; month <= 12; ++month) {
        for (const ElementCase& c : Cases()) {
            Input input = CaseInput(c);
            // Set after the case's own change, so it also replaces the March of the roof light.
            // Twelve months by six cases give 72 rooms.
            input.Room.Month = month;
            inputs.push_back(input);
            outer.push_back(c.outer);
        }
    }
    // Each call builds its own CalcState and only reads the shared inputs, so calls on several
    // threads share no data that the test itself writes.
    auto calculate = [&](std::size_t i) {
        CalcState room = PreparedRoom(inputs[i]);
        ClearFacadeTables(room);
        CalcFacade(inputs[i], room, KindOf(outer[i]));
        AddFacadeToRoom(inputs[i], room);
        return room;
    };
    std::vector<CalcState> serial;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        serial.push_back(calculate(i));

    constexpr std::size_t kThreads = 4;
    // Sized before the threads start: each thread assigns to its own elements, and the vector must
    // not reallocate meanwhile.
    std::vector<CalcState> parallel(inputs.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // The threads take the rooms in strides, so none is calculated twice: thread 1 takes
            // 1, 5, 9 and so on. Neighbouring cases thereby run at the same time.
            for (std::size_t i = t; i < inputs.size(); i += kThreads)
                parallel[i] = calculate(i);
        });
    // The results may be read only after every join, and destroying a thread that is still
    // joinable would end the program.
    for (std::thread& thread : threads)
        thread.join();

    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameTable(parallel[i].room.qcelk, serial[i].room.qcelk, "RoomQcelk");
        EXPECT_EQ(parallel[i].room.maxLoad.Value(), serial[i].room.maxLoad.Value());
    }
}

// The room's current element holds nothing of the element before it, also outside its own
// hours: its breakdown is that of the element calculated alone.
TEST(ElementCalculation, TheBreakdownHoldsNothingOfTheElementBefore) {
    // Operating hours and kind of one element; each case calculates two of them in turn on the
    // same room state.
    struct Step {
        int operFrom;
        int operTo;
        bool outer;
    };
    struct Case {
        Step before;
        Step element;
    };
    // The pairs go from long to short hours, from short to long, and between facade and inner
    // wall. After 1 to 24, an element of 9 to 15 would still show the old values at hour 20 if
    // they were not cleared.
    const Case cases[] = {
        {{1, 24, true}, {9, 15, false}}, {{1, 24, false}, {9, 15, true}},
        {{1, 24, true}, {9, 15, true}},  {{6, 18, true}, {1, 24, true}},
        {{1, 24, true}, {20, 8, true}}, // an empty range
    };
    for (const Case& c : cases) {
        auto inputOf = [](const Step& step) {
            Input input = ExampleInput();
            input.Room.OperFrom = step.operFrom;
            input.Room.OperTo = step.operTo;
            input.Window.ShadeDepthH = 0.4;
            input.Wall.Thickness = 0.3;
            return input;
        };
        const Input input = inputOf(c.element);
        // Starts from the state that the earlier element has filled, then takes the steps of a new
        // one in their order: prepare the room, clear the facade tables, calculate.
        CalcState room = CalculatedFacade(inputOf(c.before), KindOf(c.before.outer));
        PrepareRoom(input, room);
        ClearFacadeTables(room);
        CalcFacade(input, room, KindOf(c.element.outer));
        // The reference comes from states prepared from scratch, so nothing of the earlier element
        // can reach it.
        const ElementValues alone = CalcElement(input, PreparedRoom(input).inputs,
                                                PreparedMonth(input), KindOf(c.element.outer));
        // Compares the whole breakdown, including hours outside the operating time, where
        // leftovers would lie.
        EXPECT_EQ(room.element.breakdown, alone.breakdown)
            << c.before.operFrom << "-" << c.before.operTo << " then " << c.element.operFrom << "-"
            << c.element.operTo << (c.element.outer ? " facade" : " inner wall");
    }
}

} // namespace
