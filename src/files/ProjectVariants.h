#pragma once

#include "files/JsonTape.h"
#include "model/Project.h"
#include "model/VariantEdit.h"
#include "model/Variants.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The member "variants" of the project file, read from the tape of its value that the
// project's one reading pass hands over, and written as it (see docs/project.md).

// One element of the member's value: the variant, or the faults of its own text.
struct VariantEntry {
    std::optional<Variant> variant;
    std::vector<Fault> faults; // with their JSON pointers from the document's root
};

// The member's value read on its own: the faults of a value that is no array, or each
// element checked as the reader checks a value (types, ranges, whole numbers, texts, the
// names of the fields).
struct VariantsValue {
    std::optional<Fault> fault;
    std::vector<VariantEntry> entries;
};
VariantsValue ReadVariantsValue(const JsonTape& tape);

struct VariantsRead {
    std::vector<Variant> variants; // none when there is a fault
    // The faults in the order of the text, each with its JSON pointer from the document's
    // root ("/variants/0/changes/1/rooms").
    std::vector<Fault> faults;
};

// The variants read, each applied to the rooms read, so that a name of an earlier variant, a
// change that selects nothing, a room it names that is not there (or is there twice) and a
// changed value that may not stand are faults too.
VariantsRead CheckVariants(VariantsValue&& value, const std::vector<ProjectRoom>& rooms);

// The value of the member "variants": an array, on one line; the reader reads it back to
// the same variants.
void AppendVariantsJson(std::string& out, const std::vector<Variant>& variants);

// The schema of the member's value, as JSON text, for the project's schema.
std::string VariantsSchemaJson();

} // namespace dvor
