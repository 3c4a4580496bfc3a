#pragma once

#include "model/FieldTable.h"
#include "model/Input.h"

#include <string>
#include <variant>

namespace dvor {

// The first field in which two inputs differ, by its name in the field table, or "" when
// they hold the same values.
inline std::string FirstDifference(Input& a, Input& b) {
    for (int i = 0; i < static_cast<int>(FieldId::Count); ++i) {
        const auto id = static_cast<FieldId>(i);
        const int count = Describe(id).count;
        for (int k = 0; k < count; ++k) {
            const FieldRef x = Field(a, id, k);
            const FieldRef y = Field(b, id, k);
            const bool same = std::visit(
                [&y](auto* p) {
                    using T = std::remove_pointer_t<decltype(p)>;
                    const T& other = *std::get<T*>(y);
                    if constexpr (std::is_same_v<T, Real6>)
                        return p->Value() == other.Value();
                    else
                        return *p == other;
                },
                x);
            if (!same) return Describe(id).name + (count > 1 ? " " + std::to_string(k + 1) : "");
        }
    }
    return "";
}

} // namespace dvor
