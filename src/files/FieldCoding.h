#pragma once

#include "files/RecordBytes.h"
#include "model/FieldTable.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace dvor {

// The fields of a binary record, in the order of the list: a text as a length-prefixed
// string of its field's length, an integer as int32, a real as Real6 and the check boxes as a
// word. A field of several values gives each of them in turn.
void WriteFields(RecordWriter& out, const Input& input, std::span<const FieldId> fields);

// Reads the file's record from bytes into input, value by value as LayoutOf places them,
// checking the range of each number as it reads it (as FieldsInRange does): false when one
// lies outside. Throws std::out_of_range when bytes are shorter than the record.
bool ReadRecord(std::span<const std::uint8_t> bytes, Input& input, StoredIn file);

} // namespace dvor
