/*
 * Checks the table that describes the fields of Input: kind, range, typing limit, record and the
 * place where each is stored. Describe gives the description of an id and Field a typed pointer
 * into a given Input, and the tests hold the two against each other. Many loops run over all ids
 * from 0 to FieldId::Count, so a new field is covered as soon as it has an id, but the numbers of
 * fields per record and per file are written out here and must be raised by hand.
 */
#include "model/FieldTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

using namespace dvor;

namespace {

TEST(FieldTable, EveryFieldHasADescriptionAndStorage) {
    Input in;
    // Relies on the ids running without gaps from 0, with Count last.
    for (int i = 0; i < static_cast<int>(FieldId::Count); ++i) {
        const auto id = static_cast<FieldId>(i);
        const FieldDesc& d = Describe(id);
        SCOPED_TRACE(d.name);
        ASSERT_NE(d.name, nullptr);
        const FieldRef ref = Field(in, id);
        // The pointer may be of several types, and visit runs the same null check on whichever is
        // held.
        const bool nonNull = std::visit([](auto* p) { return p != nullptr; }, ref);
        EXPECT_TRUE(nonNull);
        // The kind in the description and the type of the storage are set apart from each other;
        // each kind allows one type only.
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
        // A text has no numeric range to check.
        if (d.kind != FieldKind::Text) {
            EXPECT_LE(d.min, d.max);
        }
        // Check boxes are not typed, so a typing limit is asked only of the other kinds.
        if (d.kind != FieldKind::CheckBoxes) {
            EXPECT_GT(d.maxLen, 0);
        }
    }
}

// Every number of its range can be typed at its shown decimals: the typing limit fits the
// bounds written out ("-30.0" is five characters).
TEST(FieldTable, TypingLimitsFitTheLongestValueOfTheRange) {
    for (int i = 0; i < static_cast<int>(FieldId::Count); ++i) {
        const FieldDesc& d = Describe(static_cast<FieldId>(i));
        if (d.kind != FieldKind::Real && d.kind != FieldKind::Int) continue;
        SCOPED_TRACE(d.name);
        const int decimals = d.kind == FieldKind::Real ? d.decimals : 0;
        // Both ends are tried because the minus sign can make the lower bound the longer one:
        // "-30.0" has five characters, "30.0" four.
        for (double bound : {d.min, d.max}) {
            char text[64];
            std::snprintf(text, sizeof text, "%.*f", decimals, bound);
            EXPECT_GE(d.maxLen, static_cast<int>(std::strlen(text))) << text;
        }
    }
}

// Each value of each field is its own member of Input: no two ids share storage, which a
// slip in the layout (one member named twice) would do.
TEST(FieldTable, EveryIdHasItsOwnStorage) {
    // One object serves the whole test, since addresses can be compared only within the same
    // Input.
    Input in;
    const auto* first = reinterpret_cast<const unsigned char*>(&in);
    const auto* last = first + sizeof(Input);
    std::map<const void*, std::string> owners;
    for (int i = 0; i < static_cast<int>(FieldId::Count); ++i) {
        const auto id = static_cast<FieldId>(i);
        // A field may hold several values, and each needs storage of its own.
        for (int k = 0; k < Describe(id).count; ++k) {
            // The return type is spelled out because visit needs the same type from all
            // alternatives, and their pointers differ.
            const void* address =
                std::visit([](auto* p) -> const void* { return p; }, Field(in, id, k));
            const auto* byte = static_cast<const unsigned char*>(address);
            // The address must lie within the object itself. For a text this is the address of the
            // string member, not of its characters.
            EXPECT_TRUE(byte >= first && byte < last) << Describe(id).name;
            const std::string name = Describe(id).name + std::string(" ") + std::to_string(k);
            // emplace leaves an existing entry alone, so on a clash it->second still names the
            // value that had the address first.
            const auto [it, added] = owners.emplace(address, name);
            EXPECT_TRUE(added) << name << " shares its storage with " << it->second;
        }
    }
}

TEST(FieldTable, FieldsOfARecordAreFoundByTheirMemberNames) {
    struct Case {
        RecordKind record;
        const char* name;
        std::optional<FieldId> id;
    };
    // A name counts only within its record: WallU leads to one id in Wall and to another in
    // InnerWall. The member name may differ from that of the id, as CalcNumber does in InnerWall.
    // Case matters, and an unknown or empty name gives nullopt.
    const Case cases[] = {
        {RecordKind::Job, "JobName", FieldId::JobName},
        {RecordKind::Facade, "Azimuth", FieldId::Azimuth},
        {RecordKind::Window, "GlassWidth", FieldId::GlassWidth},
        {RecordKind::InnerWall, "WallU", FieldId::InnerWallU},
        {RecordKind::Wall, "WallU", FieldId::WallU},
        {RecordKind::InnerWall, "CalcNumber", FieldId::InnerCalcNumber},
        {RecordKind::Parameters, "Pollution", FieldId::Pollution},
        {RecordKind::Room, "Azimuth", std::nullopt},
        {RecordKind::Job, "jobname", std::nullopt},
        {RecordKind::Loads, "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindField(c.record, c.name), c.id) << RecordName(c.record) << "." << c.name;
}

TEST(FieldTable, RecordKindsCoverEveryFieldOnce) {
    // The sizes add up to 65, which must equal FieldId::Count. A new field therefore needs its
    // record's number raised here.
    const std::vector<std::pair<RecordKind, std::size_t>> expected = {
        {RecordKind::Job, 2},     {RecordKind::Room, 10},      {RecordKind::Facade, 4},
        {RecordKind::Window, 11}, {RecordKind::Wall, 5},       {RecordKind::InnerWall, 6},
        {RecordKind::Loads, 15},  {RecordKind::Parameters, 3}, {RecordKind::AirParameters, 2},
        {RecordKind::Air, 7},
    };
    std::set<FieldId> seen;
    for (const auto& [kind, size] : expected) {
        SCOPED_TRACE(RecordName(kind));
        EXPECT_EQ(FieldsOf(kind).size(), size);
        std::set<std::string> names;
        for (FieldId id : FieldsOf(kind)) {
            EXPECT_EQ(Describe(id).record, kind);
            // Names must be unique within a record, or FindField could not tell two fields apart.
            EXPECT_TRUE(names.insert(Describe(id).name).second) << Describe(id).name;
            // The set spans all records, so a field listed under two of them fails here. Together
            // with the total below, this shows that each id belongs to exactly one record.
            EXPECT_TRUE(seen.insert(id).second);
        }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(FieldId::Count));
    EXPECT_STREQ(RecordName(RecordKind::InnerWall), "InnerWall");
    EXPECT_STREQ(RecordName(RecordKind::Loads), "Loads");
}

TEST(FieldTable, FilesStoreTheirFieldsInIdOrder) {
    const auto input = StoredFields(StoredIn::InputFile);
    ASSERT_EQ(input.size(), 46u); // every field of job, room, facade, window, wall and loads
    EXPECT_EQ(input.front(), FieldId::JobName);
    EXPECT_EQ(input.back(), FieldId::OtherTo);
    // Compares the ids by value. Since the stored order follows them, moving an id within the enum
    // would move its field in the file.
    EXPECT_TRUE(std::is_sorted(input.begin(), input.end()));
    for (FieldId id : {FieldId::CalcNumber, FieldId::InnerWallU, FieldId::Pollution})
        EXPECT_EQ(std::count(input.begin(), input.end(), id), 0) << Describe(id).name;
    const auto config = StoredFields(StoredIn::Configuration);
    // Copied into a vector so that content and order are compared in one check.
    EXPECT_EQ(std::vector<FieldId>(config.begin(), config.end()),
              (std::vector<FieldId>{FieldId::Pollution, FieldId::PageLength, FieldId::Options}));
}

TEST(FieldTable, DefaultsLieInTheirRanges) {
    Input in;
    // Both calls change the input before the check, so the values they fill in are checked along
    // with the plain defaults.
    CopyOperatingHours(in);
    PrepareInnerWall(in);
    for (int i = 0; i < static_cast<int>(FieldId::Count); ++i) {
        const auto id = static_cast<FieldId>(i);
        if (Describe(id).kind == FieldKind::Text) continue;
        // The calculation numbers are left out, so their defaults are not held to a range.
        if (id == FieldId::CalcNumber || id == FieldId::InnerCalcNumber) continue;
        // FieldsInRange takes a list of ids. Passing one at a time lets the failure name the
        // field.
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
    // Pairs on either side of a bound show that the bound itself belongs to the range: Month takes
    // 1 and 12 but not 0 or 13, and IndoorRise takes -20 but not -20.01. InRange needs no Input,
    // so a value can be checked before it is stored.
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
