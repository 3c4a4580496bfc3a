#include "files/FieldCoding.h"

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

void ReadFields(RecordReader& in, Input& input, std::span<const FieldId> fields) {
    for (FieldId id : fields) {
        const FieldDesc& desc = Describe(id);
        for (int i = 0; i < desc.count; ++i) {
            std::visit(
                [&](auto* value) {
                    using T = std::remove_pointer_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::string>)
                        *value = in.LString(desc.maxLen);
                    else if constexpr (std::is_same_v<T, std::int32_t>)
                        *value = in.Int32();
                    else if constexpr (std::is_same_v<T, Real6>)
                        *value = in.Real();
                    else
                        *value = in.Word();
                },
                Field(input, id, i));
        }
    }
}

} // namespace dvor
