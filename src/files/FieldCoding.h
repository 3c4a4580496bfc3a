#pragma once

#include "files/RecordBytes.h"
#include "model/FieldTable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dvor {

// The fields of a binary record, in the order of the list: a text as a length-prefixed
// string of its field's length, an integer as int32, a real as Real6 and the check boxes as a
// word. A field of several values gives each of them in turn.
void WriteFields(RecordWriter& out, const Input& input, std::span<const FieldId> fields);

// One value of a file's record, resolved once from the field table: its kind, where its
// bytes lie, a text's stored length, a number's range and the member of Input that holds it.
struct StoredValue {
    FieldKind kind;
    std::size_t offset;
    int maxLen;
    double min;
    double max;
    int index; // the month of Pollution, 0 for the others
    FieldStorage storage;
};

// The record of a file as the field table lays it out: its values in order and its size.
struct RecordLayout {
    std::vector<StoredValue> values;
    std::size_t size = 0;
};

// Built from the table on first use.
const RecordLayout& LayoutOf(StoredIn file);

// Reads the file's record from bytes into input, checking the range of each number as it
// reads it (as FieldsInRange does): false when one lies outside. Throws std::out_of_range
// when bytes are shorter than the record.
bool ReadRecord(std::span<const std::uint8_t> bytes, Input& input, StoredIn file);

} // namespace dvor
