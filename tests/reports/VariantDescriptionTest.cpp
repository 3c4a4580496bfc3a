/*
 * Compares the Czech sentences that describe a variant with the values of the three-room fixture
 * project. DescribeVariant takes the project and a variant holding a list of changes, and returns
 * one sentence for each change. A sentence names the selection first, then the field and the
 * operation, and last the values before and after. The values depend on the changes that come
 * earlier in the same variant, so the order of the list matters.
 */
#include "reports/VariantDescription.h"

#include "support/ThreeRoomProject.h"

#include <gtest/gtest.h>

using namespace dvor;
using namespace dvor::test;

namespace {

// The last member stays empty, since the changes here are all given by a number.
FieldChange Change(ChangeOperation operation, FieldId field, double number) {
    return {operation, field, number, {}};
}

} // namespace

// Each change in words: the rooms, the elements, the field, what is done to it and from what to
// what over the elements the change selects (the fixture's windows have U 1.15, 3.20, 3.20).
TEST(VariantDescription, RoomsElementsFieldAndFromWhatToWhat) {
    const Project p = ThreeRoomProject();
    VariantChange all;
    all.target = ChangeTarget::Facade;
    all.fields = {Change(ChangeOperation::Set, FieldId::WindowU, 0.9)};
    // Starts as a copy, so the target carries over and only the selection and the fields are set
    // again. To name single rooms, allRooms is switched off as well as the list filled.
    VariantChange south = all;
    south.allRooms = false;
    south.rooms = {"1.01 Kancelář vedoucí"};
    south.azimuth = DegreeRange{135, 225};
    south.fields = {Change(ChangeOperation::Scale, FieldId::ShadeDepthH, 2)};
    VariantChange room;
    room.target = ChangeTarget::Room;
    room.fields = {Change(ChangeOperation::Add, FieldId::Persons, 1)};
    VariantChange inner;
    inner.target = ChangeTarget::Inner;
    inner.fields = {Change(ChangeOperation::Set, FieldId::TempBehind, 30)};
    VariantChange numbered = inner;
    numbered.allRooms = false;
    numbered.rooms = {"1.01 Kancelář vedoucí"};
    numbered.elements = {2};
    numbered.fields = {Change(ChangeOperation::Set, FieldId::InnerWallU, 1.2)};
    struct Case {
        VariantChange change;
        std::string words;
    };
    // Equal steps are written once: four elements take part in the first case, but only 1.15 →
    // 0.90 and 3.20 → 0.90 are listed. A change of the room's own data lists its rooms without a
    // count of elements. Decimals follow the field: one for persons and temperatures, two for U
    // values and depths.
    const Case cases[] = {
        {all, "všechny místnosti, fasády: U okna [W/m²K] na 0.90: 1.15 → 0.90, 3.20 → 0.90 "
              "(4 prvky)"},
        {south, "místnost 1.01 Kancelář vedoucí, fasády s azimutem 135.0–225.0°: hloubka markýzy "
                "[m] × 2.00: 0.85 → 1.70 (1 prvek)"},
        {room, "všechny místnosti, zadání místnosti: počet osob + 1.0: 3.0 → 4.0, 12.0 → 13.0, "
               "2.0 → 3.0"},
        {inner, "všechny místnosti, vnitřní stěny: teplota za stěnou [°C] na 30.0: 22.5 → 30.0 "
                "(1 prvek)"},
        {numbered, "místnost 1.01 Kancelář vedoucí, vnitřní stěny prvek č. 2: U vnitřní stěny "
                   "[W/m²K] na 1.20: 1.45 → 1.20 (1 prvek)"}};
    for (const Case& c : cases) {
        const std::vector<std::string> words = DescribeVariant(p, {"v", {c.change}});
        ASSERT_EQ(words.size(), 1u);
        EXPECT_EQ(words[0], c.words);
    }
}

// Changes apply in order: a second change of the same field starts from the first's values.
TEST(VariantDescription, ALaterChangeStartsFromTheEarlierOne) {
    VariantChange first;
    first.target = ChangeTarget::Room;
    first.fields = {Change(ChangeOperation::Set, FieldId::IndoorTemp, 24)};
    VariantChange second = first;
    second.fields = {Change(ChangeOperation::Add, FieldId::IndoorTemp, 1)};
    const std::vector<std::string> words =
        DescribeVariant(ThreeRoomProject(), {"v", {first, second}});
    ASSERT_EQ(words.size(), 2u);
    // The second sentence starts at 24.0, which the first change set, and adds 1. A 26.0 in it
    // would mean another start or an addition made twice.
    EXPECT_NE(words[1].find("24.0 → 25.0"), std::string::npos) << words[1];
    EXPECT_EQ(words[1].find("26.0"), std::string::npos) << words[1];
}
