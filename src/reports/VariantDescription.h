#pragma once

#include "model/Project.h"
#include "model/Variants.h"

#include <string>
#include <vector>

namespace dvor {

// A variant's changes in words, as the typeset documents give them: for each change the rooms
// and the elements it selects, then each field with what it does and from what to what, in
// UTF-8 with the accents ("stínicí součinitel na 0.30: 0.60 → 0.30 (3 prvky)").
std::vector<std::string> DescribeVariant(const Project& base, const Variant& variant);

// The field's name in the documents' Czech with its unit.
std::string DocumentFieldName(FieldId field);

} // namespace dvor
