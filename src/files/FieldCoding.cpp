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
        for (int i = 0; i < desc.count; ++i) {
            std::visit(
                [&](auto* value) {
                    using T = std::remove_pointer_t<decltype(value)>;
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

// The bytes of one value, as WriteFields writes them.
std::size_t StoredSize(const FieldDesc& d) {
    switch (d.kind) {
    case FieldKind::Text:
        return static_cast<std::size_t>(d.maxLen) + 1;
    case FieldKind::Int:
        return 4;
    case FieldKind::Real:
        return 6;
    case FieldKind::CheckBoxes:
        break;
    }
    return 2;
}

RecordLayout BuildLayout(StoredIn file) {
    RecordLayout layout;
    const std::span<const FieldId> fields = StoredFields(file);
    std::size_t values = 0;
    for (FieldId id : fields)
        values += static_cast<std::size_t>(Describe(id).count);
    layout.values.reserve(values);
    for (FieldId id : fields) {
        const FieldDesc& d = Describe(id);
        for (int i = 0; i < d.count; ++i) {
            layout.values.push_back({d.kind, layout.size, d.maxLen, d.min, d.max, i, d.storage});
            layout.size += StoredSize(d);
        }
    }
    return layout;
}

bool InRange(const StoredValue& v, double x) {
    return x >= v.min && x <= v.max;
}

} // namespace

const RecordLayout& LayoutOf(StoredIn file) {
    // Each layout is built when it is first asked for; a batch run needs no other.
    switch (file) {
    case StoredIn::InputFile: {
        static const RecordLayout layout = BuildLayout(StoredIn::InputFile);
        return layout;
    }
    case StoredIn::Configuration: {
        static const RecordLayout layout = BuildLayout(StoredIn::Configuration);
        return layout;
    }
    case StoredIn::Nothing:
        break;
    }
    static const RecordLayout unstored = BuildLayout(StoredIn::Nothing);
    return unstored;
}

bool ReadRecord(std::span<const std::uint8_t> bytes, Input& input, StoredIn file) {
    const RecordLayout& layout = LayoutOf(file);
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
