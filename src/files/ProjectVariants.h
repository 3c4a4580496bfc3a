#pragma once

#include "model/Project.h"
#include "model/VariantEdit.h"
#include "model/Variants.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The member "variants" of the project file, read from its own JSON text and written as it,
// so that the project's reader hands over the text alone (see docs/project.md).

// Where the text of the member begins in the document, for the position of a parse fault.
struct TextOrigin {
    std::size_t line = 1;
    std::size_t column = 1;
};

struct VariantsRead {
    std::vector<Variant> variants;
    // The faults in the order of the text, each with its JSON pointer from the document's
    // root ("/variants/0/changes/1/rooms").
    std::vector<VariantFault> faults;
};

// The variants from the text of the member's value, checked as the reader checks a value
// (types, ranges, whole numbers, texts, the names of the fields) and each applied to the rooms
// read, so that a change that selects nothing, a room it names that is not there and a
// changed value that may not stand are faults too.
VariantsRead ReadVariants(std::string_view variantsJson, TextOrigin origin,
                          const std::vector<ProjectRoom>& rooms);

// The text of a member of the document's top-level object and where it begins; nothing when
// the document has no such member. The document is JSON already checked by the reader.
struct MemberText {
    std::string_view text;
    TextOrigin origin;
};
std::optional<MemberText> FindTopMember(std::string_view document, std::string_view key);

// The value of the member "variants": an array, on one line; ReadVariants reads it back to
// the same variants.
void AppendVariantsJson(std::string& out, const std::vector<Variant>& variants);

// The schema of the member's value, as JSON text, for the project's schema.
std::string VariantsSchemaJson();

} // namespace dvor
