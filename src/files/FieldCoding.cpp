/*
 * Converts between the members of an Input and the packed bytes of a stored record. Writing
 * follows a list of field ids and picks the encoding from the member's C++ type; reading follows a
 * layout of offsets and picks the decoding from the field kind. Both must agree on order and
 * widths, or values read back from the wrong place.
 */
#include "files/FieldCoding.h"

#include <stdexcept>
#include <type_traits>
#include <variant>

namespace dvor {

void WriteFields(RecordWriter& out, const Input& input, std::span<const FieldId> fields) {
    // Field() hands out writable references; nothing is written through them here.
    Input& source = const_cast<Input&>(input);
    for (FieldId id : fields) {
        const FieldDesc& desc = Describe(id);
        // A field with a count of 12 writes its elements 0 to 11 in a row before the next id.
        for (int i = 0; i < desc.count; ++i) {
            std::visit(
                [&](auto* value) {
                    using T = std::remove_pointer_t<decltype(value)>;
                    // A type not named in these branches is written as a word, so a new member
                    // type needs its own branch.
                    if constexpr (std::is_same_v<T, std::string>)
                        out.LString(*value, desc.maxLen);
                    else if constexpr (std::is_same_v<T, std::int32_t>)
                        out.Int32(*value);
                    else if constexpr (std::is_same_v<T, Real6>)
                        out.Real(*value);
                    else
                        out.Word(*value);
                },
                Field(source, id, i));
        }
    }
}

namespace {

bool InRange(const StoredValue& v, double x) {
    return x >= v.min && x <= v.max;
}

} // namespace

bool ReadRecord(std::span<const std::uint8_t> bytes, Input& input, StoredIn file) {
    const RecordLayout layout = LayoutOf(file);
    // Tested before anything is stored, so a short record leaves the input untouched; surplus
    // bytes are ignored.
    if (bytes.size() < layout.size) throw std::out_of_range("record too short");
    bool inRange = true;
    for (const StoredValue& v : layout.values) {
        const std::uint8_t* p = bytes.data() + v.offset;
        switch (v.kind) {
        case FieldKind::Text:
            LStringAt(p, v.maxLen, *v.storage.text(input, v.index));
            break;
        case FieldKind::Int: {
            const std::int32_t x = Int32At(p);
            *v.storage.integer(input, v.index) = x;
            // The value is stored even when out of range, and one failure keeps the result false
            // while reading goes on. A caller that must keep its old values passes a scratch
            // Input, as ReadConfiguration does.
            inRange = InRange(v, x) && inRange;
            break;
        }
        case FieldKind::Real: {
            const Real6 x = Real6::FromBytes(p);
            *v.storage.real(input, v.index) = x;
            inRange = InRange(v, x) && inRange;
            break;
        }
        case FieldKind::CheckBoxes: {
            const std::uint16_t x = WordAt(p);
            *v.storage.word(input, v.index) = x;
            inRange = InRange(v, x) && inRange;
            break;
        }
        }
    }
    return inRange;
}

} // namespace dvor
