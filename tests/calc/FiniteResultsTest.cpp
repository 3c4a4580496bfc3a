// Random valid inputs over the full ranges of the input fields give finite results, and no
// step of the calculation divides by zero or takes the root or logarithm of a negative number.
#include "CalcTestInput.h"
#include "support/ElementKinds.h"

#include "model/FieldTable.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <variant>

using namespace dvor;

namespace {

// Draws inputs from one generator with a given seed, so a run repeats the same cases with the same
// standard library. Chance and Between draw from the same sequence, so a call to them between two
// inputs changes the inputs that follow.
class RandomInput {
  public:
    explicit RandomInput(std::uint64_t seed) : rng_(seed) {}

    // Every numeric field at random within its range, a tenth of the time at each end, with
    // the decimals its input line keeps; the operating time in order, as the workflow keeps it.
    Input Next() {
        Input input;
        // Relies on the field ids running from 0 to Count without gaps. PageLength keeps its
        // default, and a field with several entries gets a separate draw for each.
        for (int i = 0; i < static_cast<int>(FieldId::Count); ++i) {
            const auto id = static_cast<FieldId>(i);
            if (id == FieldId::PageLength) continue;
            const int count = Describe(id).count;
            for (int k = 0; k < count; ++k)
                Set(input, id, k);
        }
        // The two hours are drawn independently and may come out reversed: 18 and 8 become 8 to
        // 18.
        if (input.Room.OperFrom > input.Room.OperTo)
            std::swap(input.Room.OperFrom, input.Room.OperTo);
        return input;
    }

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    // Both ends are included.
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  private:
    double Value(const FieldDesc& d) {
        // One draw picks the case: below 0.1 the minimum, from 0.1 to 0.2 the maximum, otherwise a
        // value from the whole range.
        const double u = std::uniform_real_distribution<double>(0, 1)(rng_);
        if (u < 0.1) return d.min;
        if (u < 0.2) return d.max;
        if (d.kind != FieldKind::Real)
            return Between(static_cast<int>(d.min), static_cast<int>(d.max));
        // With 2 decimals the scale is 100, so 3.14159 becomes 314 / 100 = 3.14. Rounding cannot
        // leave the range as long as min and max have no more decimals than the field.
        const double scale = std::pow(10.0, d.decimals);
        const double v = std::uniform_real_distribution<double>(d.min, d.max)(rng_);
        return std::round(v * scale) / scale;
    }

    void Set(Input& input, FieldId id, int index) {
        const FieldDesc& d = Describe(id);
        // Text fields keep their default and use up no random number.
        if (d.kind == FieldKind::Text) return;
        const double v = Value(d);
        const FieldRef ref = Field(input, id, index);
        // The reference holds a pointer to the field, in the type the field is stored in. get_if
        // gives a pointer to that pointer, or null for the other types, hence the double
        // dereference and a single assignment.
        if (auto p = std::get_if<Real6*>(&ref)) **p = v;
        if (auto p = std::get_if<std::int32_t*>(&ref)) **p = static_cast<std::int32_t>(v);
        if (auto p = std::get_if<std::uint16_t*>(&ref)) **p = static_cast<std::uint16_t>(v);
    }

    std::mt19937_64 rng_;
};

// Overload for a whole input, beside the one for a field id. Its text goes into the trace of a
// failure, so that a random case can be recognised by its values.
std::string Describe(const Input& in) {
    std::ostringstream s;
    s << "month " << in.Room.Month << ", hours " << in.Room.OperFrom << "-" << in.Room.OperTo
      << ", altitude " << in.Room.Altitude << ", rise " << in.Room.IndoorRise << ", azimuth "
      << in.Facade.Azimuth << ", slope " << in.Facade.Slope << ", windows " << in.Window.WindowCount
      << " of " << in.Window.GlassWidth << "x" << in.Window.GlassHeight << ", shades "
      << in.Window.ShadeDistH << "/" << in.Window.ShadeDepthH << " " << in.Window.ShadeDistV << "/"
      << in.Window.ShadeDepthV << ", frames " << in.Window.FrameWidthH << "/"
      << in.Window.FrameWidthV << ", thickness " << in.Wall.Thickness << ", wall "
      << in.Wall.WallWidth << "x" << in.Wall.WallHeight << ", mass " << in.Room.SurroundMass;
    return s.str();
}

// False for NaN as well as for either infinity.
bool AllFinite(const THourTable& table) {
    for (const Real6& v : table)
        if (!std::isfinite(v.Value())) return false;
    return true;
}

// The workflow's steps for one room: prepare, then facades (outer or inner) added one by one.
void CheckRoom(const Input& base, RandomInput& random, const std::string& what) {
    Input input = base;
    CalcState state;
    // The caller decides on accumulation before the first facade; a surrounding mass of 0 turns it
    // off.
    state.room.accumulationOn = input.Room.SurroundMass > 0.0;
    ClearRoomTables(state);

    // The floating-point flags are sticky: once raised they stay until cleared, so anything raised
    // before this room has to be wiped first.
    std::feclearexcept(FE_ALL_EXCEPT);
    const int facades = random.Between(1, 3);
    for (int f = 0; f < facades; ++f) {
        // The first facade is always an outer one; later ones are outer in about 70 % of the
        // draws.
        const bool outer = f == 0 || random.Chance(0.7);
        if (outer && input.Window.WindowCount == 0 && input.Wall.Thickness == 0.0)
            input.Window.WindowCount = 1; // the workflow refuses a facade with nothing in it
        // The order matters: the facade tables are cleared before CalcFacade fills them, and
        // AddFacadeToRoom takes them over before the next round clears them.
        PrepareRoom(input, state);
        ClearFacadeTables(state);
        CalcFacade(input, state, KindOf(outer));
        AddFacadeToRoom(input, state);
    }
    // Read before the table lookups and checks below, so that their own arithmetic cannot raise a
    // flag blamed on the calculation.
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);

    const AirTables air = MonthTablesOf(input, state.inputs).air;
    SCOPED_TRACE(what);
    EXPECT_EQ(raised & FE_INVALID, 0) << "an invalid operation (NaN)";
    EXPECT_EQ(raised & FE_DIVBYZERO, 0) << "a division by zero";
    EXPECT_EQ(raised & FE_OVERFLOW, 0) << "an overflow";
    const THourTable* tables[] = {&air.te,
                                  &air.ti,
                                  &state.element.qor,
                                  &state.element.qok,
                                  &state.element.qsk,
                                  &state.element.qcelk,
                                  &state.room.qor,
                                  &state.room.qok,
                                  &state.room.qsk,
                                  &state.room.qvnitr,
                                  &state.room.qcelk,
                                  &state.room.persons,
                                  &state.room.light,
                                  &state.room.tech,
                                  &state.room.other};
    for (const THourTable* t : tables)
        EXPECT_TRUE(AllFinite(*t));
    for (double v : {state.element.maxLoad.Value(), state.room.maxLoad.Value(),
                     state.room.accumReduction.Value(), state.room.designLoad.Value(),
                     state.element.breakdown.WallDay.SolAirMean.Value(),
                     state.element.breakdown.WallDay.NetArea.Value(), state.room.qorSum.Value()})
        EXPECT_TRUE(std::isfinite(v));
    // The highest table index, 24, plus the summer hour gives 25 as the upper bound.
    EXPECT_LE(state.element.maxHour, 25);
    EXPECT_LE(state.room.maxHour, 25);
}

TEST(FiniteResults, RandomValidInputsGiveFiniteTables) {
    RandomInput random(20240501);
    for (int i = 0; i < 1500; ++i) {
        const Input input = random.Next();
        CheckRoom(input, random, "case " + std::to_string(i) + ": " + Describe(input));
        // Failed expectations do not end CheckRoom or this loop, so it stops here at the first
        // failing case instead of reporting hundreds.
        if (testing::Test::HasFailure()) break;
    }
}

TEST(FiniteResults, TheExtremesOfTheRangesGiveFiniteTables) {
    // Each entry changes an example input; with 12 months and 5 azimuths it is tried in 60 rooms.
    const std::pair<const char*, std::function<void(Input&)>> extremes[] = {
        {"altitude 10000", [](Input& in) { in.Room.Altitude = 10000.0; }},
        {"thickness 9", [](Input& in) { in.Wall.Thickness = 9.0; }},
        {"thickness 0.01", [](Input& in) { in.Wall.Thickness = 0.01; }},
        {"slope 0", [](Input& in) { in.Facade.Slope = 0.0; }},
        {"slope 180", [](Input& in) { in.Facade.Slope = 180.0; }},
        {"azimuth 360", [](Input& in) { in.Facade.Azimuth = 360.0; }},
        {"999 windows", [](Input& in) { in.Window.WindowCount = 999; }},
        {"999 windows of 500 m by 500 m, shades 90 m deep",
         [](Input& in) {
             in.Window.WindowCount = 999;
             in.Window.GlassWidth = in.Window.GlassHeight = 500.0;
             in.Window.ShadeDepthH = in.Window.ShadeDepthV = 90.0;
             in.Window.FrameWidthH = in.Window.FrameWidthV = 1.0;
         }},
        {"glass of 0 m", [](Input& in) { in.Window.GlassWidth = in.Window.GlassHeight = 0.0; }},
        {"shades 90 m away", [](Input& in) { in.Window.ShadeDistH = in.Window.ShadeDistV = 90.0; }},
        {"mass 9999999, overshoot 10",
         [](Input& in) {
             in.Room.SurroundMass = 9999999.0;
             in.Room.Overshoot = 10;
         }},
        {"pollution 9 and 1",
         [](Input& in) {
             // Neighbouring months get opposite ends of the range: January 1, February 9, March 1.
             for (std::size_t m = 0; m < 12; ++m)
                 in.Parameters.Pollution[m] = m % 2 ? 9.0 : 1.0;
         }},
    };
    RandomInput random(7);
    for (int month = 1; month <= 12; ++month) {
        for (const auto& [name, apply] : extremes) {
            // 0 and 360 are the same direction but both ends of the field's range, so both are
            // tried.
            for (double azimuth : {0.0, 90.0, 180.0, 270.0, 360.0}) {
                // A new example each time, so that the extremes do not pile up.
                Input input = ExampleInput();
                input.Room.Month = month;
                // A mass above 0 turns accumulation on in CheckRoom.
                input.Room.SurroundMass = 5000.0;
                input.Facade.Azimuth = azimuth;
                input.Window.ShadeDepthH = input.Window.ShadeDepthV = 0.5;
                // Applied last, so that an extreme wins over the values set above: the mass of
                // 9999999 replaces 5000, and shades 90 m deep replace those of 0.5 m.
                apply(input);
                CheckRoom(input, random,
                          std::string(name) + ", month " + std::to_string(month) + ", azimuth " +
                              std::to_string(azimuth));
            }
        }
    }
}

} // namespace
