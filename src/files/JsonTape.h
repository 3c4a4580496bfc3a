#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dvor {

// The values of a part of a JSON document, kept in document order for the reader of the
// records: each container is followed by its kept members or elements, up to its end.

enum class JsonType : std::uint8_t { Null, Bool, Number, Text, Array, Object };

struct JsonNode {
    JsonType type = JsonType::Null;
    bool truth = false;     // of a Bool
    std::uint32_t size = 0; // the members of an object, the elements of an array
    std::uint32_t end = 0;  // the index one past its kept descendants
    std::string_view key;   // its key, as a member of an object (escapes decoded)
    std::string_view text;  // a text, its escapes decoded; a number as written
    std::size_t offset = 0; // where a number starts in the document, in bytes
};

using JsonTape = std::vector<JsonNode>;

// The kept members or elements of the container at `at`, in order.
template <typename Visit> void ForEachChild(const JsonTape& tape, std::uint32_t at, Visit visit) {
    for (std::uint32_t c = at + 1; c < tape[at].end; c = tape[c].end)
        visit(c, tape[c]);
}

// The first member of an object with this key; nothing (0) when there is none.
inline std::uint32_t FindMember(const JsonTape& tape, std::uint32_t object, std::string_view key) {
    for (std::uint32_t c = object + 1; c < tape[object].end; c = tape[c].end)
        if (tape[c].key == key) return c;
    return 0;
}

} // namespace dvor
