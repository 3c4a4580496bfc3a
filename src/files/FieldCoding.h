#pragma once

#include "files/RecordBytes.h"
#include "model/FieldTable.h"

#include <span>

namespace dvor {

// The fields of a binary record, written and read in the order of the list: a text as a
// length-prefixed string of its field's length, an integer as int32, a real as Real6 and the
// check boxes as a word. A field of several values gives each of them in turn.
void WriteFields(RecordWriter& out, const Input& input, std::span<const FieldId> fields);
void ReadFields(RecordReader& in, Input& input, std::span<const FieldId> fields);

} // namespace dvor
