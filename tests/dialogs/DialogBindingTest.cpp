#include "DialogHarness.h"

#include "dialogs/InputDialogs.h"
#include "model/FieldTable.h"
#include "text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace dvor;

namespace {

using EditFunction = bool (*)(TProgram&, Input&);

struct FieldAt {
    FieldId id;
    int index = 0; // the month of Pollution
};

struct BindingCase {
    const char* name;
    EditFunction edit;
    std::vector<FieldAt> fields; // in the order of the record
};

using F = FieldId;

// The fields of each dialog in the order of its record.
const std::vector<BindingCase> kDialogs = {
    {"job", EditJobData, {{F::JobName}, {F::JobNumber}}},
    {"room",
     EditRoomData,
     {{F::RoomName},
      {F::Month},
      {F::IndoorTemp},
      {F::IndoorRise},
      {F::OperFrom},
      {F::OperTo},
      {F::Altitude},
      {F::CleanCorr},
      {F::SurroundMass},
      {F::Overshoot}}},
    {"facade", EditFacadeData, {{F::CalcNumber}, {F::FacadeName}, {F::Azimuth}, {F::Slope}}},
    {"wall",
     EditWallData,
     {{F::Thickness}, {F::Absorptivity}, {F::WallU}, {F::WallWidth}, {F::WallHeight}}},
    {"window",
     EditWindowData,
     {{F::WindowCount},
      {F::ShadingCoef},
      {F::WindowU},
      {F::GlassWidth},
      {F::GlassHeight},
      {F::ShadeDistH},
      {F::ShadeDistV},
      {F::ShadeDepthH},
      {F::ShadeDepthV},
      {F::FrameWidthH},
      {F::FrameWidthV}}},
    {"inner wall",
     EditInnerWallData,
     {{F::InnerCalcNumber},
      {F::InnerFacadeName},
      {F::InnerWallU},
      {F::TempBehind},
      {F::InnerWallWidth},
      {F::InnerWallHeight}}},
    {"internal loads",
     EditInternalLoads,
     {{F::Persons},
      {F::PersonsFrom},
      {F::PersonsTo},
      {F::LightPower},
      {F::LightSimult},
      {F::LightResidual},
      {F::LightFrom},
      {F::LightTo},
      {F::TechLoad},
      {F::TechFrom},
      {F::TechTo},
      {F::OtherText},
      {F::OtherLoad},
      {F::OtherFrom},
      {F::OtherTo}}},
    {"parameters",
     EditParameters,
     {{F::Pollution, 0},
      {F::Pollution, 1},
      {F::Pollution, 2},
      {F::Pollution, 3},
      {F::Pollution, 4},
      {F::Pollution, 5},
      {F::Pollution, 6},
      {F::Pollution, 7},
      {F::Pollution, 8},
      {F::Pollution, 9},
      {F::Pollution, 10},
      {F::Pollution, 11},
      {F::PageLength}}},
};

// A text for the k-th field of a dialog that differs from the texts of the other fields, lies
// in the field's range and fits its typing limit.
std::string DistinctText(FieldId id, int k) {
    const FieldDesc& d = Describe(id);
    switch (d.kind) {
    case FieldKind::Text:
        return "T" + std::to_string(k);
    case FieldKind::Int:
        return std::to_string(static_cast<int>(d.min) + k + 1);
    default:
        if (d.max - d.min >= 20) return std::to_string(static_cast<int>(d.min) + k + 1);
        return FixedText(d.min + (k + 1) * std::pow(10.0, -d.decimals), d.decimals);
    }
}

// Typing a distinct value into each field in turn, with Tab between them, and OK stores each
// value in its own field: the lines follow the record's order and each is bound to its field.
TEST(DialogBinding, TabVisitsTheFieldsInRecordOrderAndOkStoresEach) {
    for (const BindingCase& c : kDialogs) {
        SCOPED_TRACE(c.name);
        DialogHarness h;
        std::vector<std::string> typed;
        for (std::size_t k = 0; k < c.fields.size(); ++k) {
            typed.push_back(DistinctText(c.fields[k].id, static_cast<int>(k)));
            h.script.Type(typed.back()).Tab();
        }
        h.script.Enter();
        ASSERT_TRUE(c.edit(h.app, h.input));
        for (std::size_t k = 0; k < c.fields.size(); ++k) {
            const FieldAt& f = c.fields[k];
            SCOPED_TRACE(Describe(f.id).name + std::string(" typed ") + typed[k]);
            if (Describe(f.id).kind == FieldKind::Text)
                EXPECT_EQ(*std::get<std::string*>(Field(h.input, f.id)), typed[k]);
            else
                EXPECT_EQ(NumberOf(h.input, f.id, f.index), Real6(std::stod(typed[k])).Value());
        }
    }
}

// The check boxes come after the page length; Space toggles the focused one.
TEST(DialogBinding, ParameterCheckBoxesEditTheOptionBits) {
    struct Case {
        std::uint16_t before;
        int down; // arrow presses to the item
        std::uint16_t after;
    };
    for (const Case& c :
         {Case{optComputeInternalLoads | optAutoSaveInput, 0, optAutoSaveInput},
          Case{optComputeInternalLoads | optAutoSaveInput, 1, optComputeInternalLoads},
          Case{0, 0, optComputeInternalLoads}}) {
        DialogHarness h;
        h.input.Parameters.Options = c.before;
        h.script.Tab(13);
        for (int i = 0; i < c.down; ++i)
            h.script.Key(Keys::kbDown);
        h.script.Type(" ").Enter();
        ASSERT_TRUE(EditParameters(h.app, h.input));
        EXPECT_EQ(h.input.Parameters.Options, c.after) << c.before << " " << c.down;
    }
}

} // namespace
