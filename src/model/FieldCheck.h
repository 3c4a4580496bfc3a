#pragma once

#include "model/Fault.h"
#include "model/FieldTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace dvor {

// Whether a value may stand in a field, worded as the project file's faults are: a number
// finite, whole for an integer field and within the field's range; a text within the field's
// length and the code page of the files. Nothing when the value is sound.
// The fault has no place yet: the caller knows where the value stands.
std::optional<Fault> NumberFault(FieldId id, double number);
std::optional<Fault> TextFault(FieldId id, const std::string& text);
// A text of at most maxChars characters, as a text field.
std::optional<Fault> TextFault(std::string_view text, int maxChars);

// A number as the faults show it: the shortest decimal that reads back to it.
std::string FaultNumber(double value);

} // namespace dvor
