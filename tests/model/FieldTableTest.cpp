#include "model/FieldTable.h"

#include <gtest/gtest.h>

#include <variant>

using namespace dvor;

namespace {

TEST(FieldTable, EveryFieldHasADescriptionAndStorage) {
    Input in;
    for (int i = 0; i < static_cast<int>(FieldId::Count); ++i) {
        const auto id = static_cast<FieldId>(i);
        const FieldDesc& d = Describe(id);
        SCOPED_TRACE(d.name);
        ASSERT_NE(d.name, nullptr);
        const FieldRef ref = Field(in, id);
        const bool nonNull = std::visit([](auto* p) { return p != nullptr; }, ref);
        EXPECT_TRUE(nonNull);
        switch (d.kind) {
        case FieldKind::Text:
            EXPECT_TRUE(std::holds_alternative<std::string*>(ref));
            break;
        case FieldKind::Int:
            EXPECT_TRUE(std::holds_alternative<std::int32_t*>(ref));
            break;
        case FieldKind::Real:
            EXPECT_TRUE(std::holds_alternative<Real6*>(ref));
            break;
        case FieldKind::CheckBoxes:
            EXPECT_TRUE(std::holds_alternative<std::uint16_t*>(ref));
            break;
        }
        if (d.kind != FieldKind::Text) {
            EXPECT_LE(d.min, d.max);
        }
        if (d.kind != FieldKind::CheckBoxes) {
            EXPECT_GT(d.maxLen, 0);
        }
    }
}

TEST(FieldTable, DefaultsLieInTheirRanges) {
    Input in;
    CopyOperatingHours(in);
    PrepareInnerWall(in);
    for (int i = 0; i < static_cast<int>(FieldId::Count); ++i) {
        const auto id = static_cast<FieldId>(i);
        if (Describe(id).kind == FieldKind::Text) continue;
        if (id == FieldId::CalcNumber || id == FieldId::InnerCalcNumber) continue;
        const FieldId one[] = {id};
        EXPECT_TRUE(FieldsInRange(in, one)) << Describe(id).name;
    }
}

TEST(FieldTable, BoundsAreInclusive) {
    struct Case {
        FieldId id;
        double value;
        bool ok;
    };
    const Case cases[] = {
        {FieldId::Month, 1, true},
        {FieldId::Month, 12, true},
        {FieldId::Month, 13, false},
        {FieldId::Month, 0, false},
        {FieldId::IndoorRise, -20, true},
        {FieldId::IndoorRise, -20.01, false},
        {FieldId::OperTo, 24, true},
        {FieldId::OperFrom, 0, false},
        {FieldId::SurroundMass, 9999999, true},
        {FieldId::TempBehind, -30, true},
        {FieldId::TempBehind, 30.5, false},
        {FieldId::Pollution, 0.5, false},
        {FieldId::PageLength, 44, false},
        {FieldId::PageLength, 101, false},
        {FieldId::Options, 4, false},
        {FieldId::Options, 3, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InRange(c.id, c.value), c.ok) << Describe(c.id).name << " " << c.value;
}

TEST(FieldTable, CutTextCountsCharactersNotBytes) {
    EXPECT_EQ(CutText("abcdef", 4), "abcd");
    EXPECT_EQ(CutText("20\u00B0C", 3), "20\u00B0");
    EXPECT_EQ(CutText("ab", 30), "ab");
}

} // namespace
