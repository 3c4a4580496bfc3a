#include "files/FieldCoding.h"

#include "text/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

using namespace dvor;

namespace {

// The references come from the other route through the table: the variant of Field(), the
// sequential WriteFields and FieldsInRange.

std::vector<std::uint8_t> Written(const Input& in, StoredIn file) {
    RecordWriter w;
    WriteFields(w, in, StoredFields(file));
    return w.Bytes();
}

// An input whose every number lies in its range.
Input InRangeInput() {
    Input in;
    CopyOperatingHours(in);
    return in;
}

// Each stored value of a file with the field and month it stands for, in the file's order.
struct Slot {
    FieldId id;
    int index;
};
std::vector<Slot> Slots(StoredIn file) {
    std::vector<Slot> slots;
    for (FieldId id : StoredFields(file))
        for (int i = 0; i < Describe(id).count; ++i)
            slots.push_back({id, i});
    return slots;
}

bool SameValue(const FieldRef& a, const FieldRef& b) {
    return std::visit(
        [&](auto* x) {
            using P = decltype(x);
            const P y = std::get<P>(b);
            if constexpr (std::is_same_v<P, Real6*>)
                return x->Value() == y->Value();
            else
                return *x == *y;
        },
        a);
}

// A value of every kind that differs from the default, set through the variant.
void SetOther(Input& in, const Slot& s) {
    const FieldDesc& d = Describe(s.id);
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>)
                *p = std::string(static_cast<std::size_t>(d.maxLen) - 1, 'q') + "\u017D";
            else if constexpr (std::is_same_v<T, Real6>)
                *p = Real6(d.max - (d.max - d.min) / 3);
            else
                *p = static_cast<T>(*p == d.max ? d.min : d.max);
        },
        Field(in, s.id, s.index));
}

TEST(RecordLayout, SizesAreThoseOfTheFiles) {
    EXPECT_EQ(LayoutOf(StoredIn::InputFile).size, 395u);
    EXPECT_EQ(LayoutOf(StoredIn::Configuration).size, 78u);
    EXPECT_EQ(LayoutOf(StoredIn::InputFile).values.size(), Slots(StoredIn::InputFile).size());
    EXPECT_EQ(LayoutOf(StoredIn::Configuration).values.size(), 14u);
}

// Every value of every kind: the writer puts it at the layout's offset and the reader gives
// it back into its own member, nothing else changed.
TEST(RecordLayout, EveryValueIsReadBackFromWhereTheWriterPutsIt) {
    for (StoredIn file : {StoredIn::InputFile, StoredIn::Configuration}) {
        const RecordLayout layout = LayoutOf(file);
        const std::vector<Slot> slots = Slots(file);
        const Input base = InRangeInput();
        const std::vector<std::uint8_t> baseBytes = Written(base, file);
        ASSERT_EQ(baseBytes.size(), layout.size);
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const StoredValue& v = layout.values[k];
            SCOPED_TRACE(std::string(Describe(slots[k].id).name) + " " +
                         std::to_string(slots[k].index));
            EXPECT_EQ(v.kind, Describe(slots[k].id).kind);
            Input changed = base;
            SetOther(changed, slots[k]);
            const std::vector<std::uint8_t> bytes = Written(changed, file);
            std::size_t first = bytes.size();
            std::size_t last = 0;
            for (std::size_t b = 0; b < bytes.size(); ++b)
                if (bytes[b] != baseBytes[b]) {
                    first = std::min(first, b);
                    last = b;
                }
            ASSERT_LT(first, bytes.size());
            EXPECT_GE(first, v.offset);
            const std::size_t end =
                k + 1 < layout.values.size() ? layout.values[k + 1].offset : layout.size;
            EXPECT_LT(last, end);

            Input read;
            EXPECT_TRUE(ReadRecord(bytes, read, file));
            for (const Slot& s : slots)
                EXPECT_TRUE(SameValue(Field(read, s.id, s.index), Field(changed, s.id, s.index)))
                    << Describe(s.id).name;
        }
    }
}

// What the reader's check says at each bound, just inside it and just outside it, is what
// FieldsInRange says of the same record.
TEST(RecordLayout, RangeCheckAgreesWithTheTableAtEveryBound) {
    for (StoredIn file : {StoredIn::InputFile, StoredIn::Configuration}) {
        for (const Slot& s : Slots(file)) {
            const FieldDesc& d = Describe(s.id);
            if (d.kind == FieldKind::Text) continue;
            SCOPED_TRACE(d.name);
            struct Case {
                double value;
                bool ok;
            };
            std::vector<Case> cases;
            if (d.kind == FieldKind::Real) {
                // A step the 39 fraction bits of a Real6 still tell apart from the bound.
                const auto step = [](double x) { return std::max(1.0, std::fabs(x)) * 0x1p-30; };
                cases = {{d.min, true},
                         {d.max, true},
                         {d.min + step(d.min), true},
                         {d.max - step(d.max), true},
                         {d.min - step(d.min), false},
                         {d.max + step(d.max), false}};
            } else if (d.kind == FieldKind::Int) {
                cases = {{d.min, true},
                         {d.max, true},
                         {d.min - 1, false},
                         {d.max + 1, false},
                         {std::numeric_limits<std::int32_t>::min(), false},
                         {std::numeric_limits<std::int32_t>::max(), false}};
            } else {
                cases = {{d.min, true}, {d.max, true}, {d.max + 1, false}, {65535, false}};
            }
            for (const Case& c : cases) {
                SCOPED_TRACE(c.value);
                Input in = InRangeInput();
                std::visit(
                    [&](auto* p) {
                        using T = std::remove_pointer_t<decltype(p)>;
                        if constexpr (std::is_same_v<T, Real6>)
                            *p = Real6(c.value);
                        else if constexpr (!std::is_same_v<T, std::string>)
                            *p = static_cast<T>(c.value);
                    },
                    Field(in, s.id, s.index));
                EXPECT_EQ(FieldsInRange(in, StoredFields(file)), c.ok);
                Input read;
                EXPECT_EQ(ReadRecord(Written(in, file), read, file), c.ok);
            }
        }
    }
}

// The characters of a text, byte by byte through the page's table.
std::string ByteByByte(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        CodePage::AppendUtf8(out, CodePage::ToUnicode(bytes[from + i]));
    return out;
}

// Every text field at length 0, one short of its limit, at it and with a length byte above
// it, filled with every byte of the page: control bytes, ASCII and the upper half.
TEST(RecordLayout, TextsAreReadToTheirLengthWithEveryByteOfThePage) {
    const RecordLayout layout = LayoutOf(StoredIn::InputFile);
    const std::vector<Slot> slots = Slots(StoredIn::InputFile);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const StoredValue& v = layout.values[k];
        if (v.kind != FieldKind::Text) continue;
        SCOPED_TRACE(Describe(slots[k].id).name);
        const auto maxLen = static_cast<std::size_t>(v.maxLen);
        for (std::size_t start = 0; start < 256; start += maxLen) {
            std::vector<std::uint8_t> bytes = Written(InRangeInput(), StoredIn::InputFile);
            for (std::size_t i = 0; i < maxLen; ++i)
                bytes[v.offset + 1 + i] = static_cast<std::uint8_t>(start + i);
            const std::size_t lengthBytes[] = {0, maxLen - 1, maxLen, 255};
            const std::size_t expected[] = {0, maxLen - 1, maxLen, maxLen};
            for (std::size_t c = 0; c < std::size(lengthBytes); ++c) {
                bytes[v.offset] = static_cast<std::uint8_t>(lengthBytes[c]);
                Input read;
                EXPECT_TRUE(ReadRecord(bytes, read, StoredIn::InputFile));
                EXPECT_EQ(*std::get<std::string*>(Field(read, slots[k].id)),
                          ByteByByte(bytes, v.offset + 1, expected[c]))
                    << "from byte " << start << ", length byte " << lengthBytes[c];
            }
        }
    }
}

TEST(RecordLayout, AShortRecordIsRefused) {
    const std::vector<std::uint8_t> bytes(394, 0);
    Input read;
    EXPECT_THROW(ReadRecord(bytes, read, StoredIn::InputFile), std::out_of_range);
}

} // namespace
