/*
 * Holds one compile-time table of the fields of Input's records, with their limits, their record,
 * their file and the accessor of the member that holds the value. From the order of its rows come
 * the id lists of the files and the byte offsets of the values in their records, worked out and
 * checked by the compiler. The functions at the end look up a row by its FieldId and, for a value,
 * call the accessor in the slot of the row's kind. The tables are static, so spans and references
 * to them stay valid.
 */
#include "model/FieldTable.h"

#include "text/CodePage.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace dvor {

namespace {

using K = FieldKind;
using R = RecordKind;
using S = StoredIn;

// The accessor of a member of type T goes into the slot of T's kind.
template <typename T> constexpr FieldStorage StorageOf(T* (*at)(Input&, int)) {
    // One slot is filled here, so a caller must choose the slot by the field's kind. A type other
    // than the three named goes to word and compiles only if it fits there.
    FieldStorage s;
    if constexpr (std::is_same_v<T, std::string>)
        s.text = at;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        s.integer = at;
    else if constexpr (std::is_same_v<T, Real6>)
        s.real = at;
    else
        s.word = at;
    return s;
}

// Record picks the record within Input and Value the member within it. T comes from the member's
// declaration, so a table row need not repeat its type.
template <auto Record, auto Value> constexpr FieldStorage Member() {
    using T = std::remove_cvref_t<decltype(std::declval<Input&>().*Record.*Value)>;
    // The lambda captures nothing, so the unary plus turns it into a plain function pointer, which
    // a constexpr table can hold. The index is ignored, as the member is a single value.
    return StorageOf<T>(+[](Input& in, int) -> T* { return &(in.*Record.*Value); });
}

template <auto Record, auto Values> constexpr FieldStorage Element() {
    using T =
        typename std::remove_cvref_t<decltype(std::declval<Input&>().*Record.*Values)>::value_type;
    // at() throws on an index beyond the array; a negative one becomes a huge number in the cast
    // and is refused likewise.
    return StorageOf<T>(+[](Input& in, int index) -> T* {
        return &(in.*Record.*Values).at(static_cast<std::size_t>(index));
    });
}

constexpr std::size_t kFieldCount = static_cast<std::size_t>(FieldId::Count);

// Row i describes the FieldId of value i, so the rows stand in the enum's order. The three numbers
// before the file are the least value, the greatest and the count: Month runs from 1 to 12,
// Pollution has 12 values from 1 to 9. Moving a stored row, or changing its kind, count or text
// length, shifts the offsets of the values after it in that file's record.
constexpr std::array<FieldDesc, kFieldCount> kFields = {{
    {"JobName", R::Job, K::Text, 60, 0, 0, 0, 0, 1, S::InputFile,
     Member<&Input::Job, &TJobData::JobName>()},
    {"JobNumber", R::Job, K::Text, 20, 0, 0, 0, 0, 1, S::InputFile,
     Member<&Input::Job, &TJobData::JobNumber>()},
    {"RoomName", R::Room, K::Text, 20, 0, 0, 0, 0, 1, S::InputFile,
     Member<&Input::Room, &TRoomData::RoomName>()},
    {"Month", R::Room, K::Int, 2, 0, 0, 1, 12, 1, S::InputFile,
     Member<&Input::Room, &TRoomData::Month>()},
    {"IndoorTemp", R::Room, K::Real, 4, 3, 1, 0, 60, 1, S::InputFile,
     Member<&Input::Room, &TRoomData::IndoorTemp>()},
    {"IndoorRise", R::Room, K::Real, 5, 3, 1, -20, 20, 1, S::InputFile,
     Member<&Input::Room, &TRoomData::IndoorRise>()},
    {"OperFrom", R::Room, K::Int, 2, 0, 0, 1, 24, 1, S::InputFile,
     Member<&Input::Room, &TRoomData::OperFrom>()},
    {"OperTo", R::Room, K::Int, 2, 0, 0, 1, 24, 1, S::InputFile,
     Member<&Input::Room, &TRoomData::OperTo>()},
    {"Altitude", R::Room, K::Real, 7, 7, 1, 0, 10000, 1, S::InputFile,
     Member<&Input::Room, &TRoomData::Altitude>()},
    {"CleanCorr", R::Room, K::Real, 4, 3, 2, 0, 2, 1, S::InputFile,
     Member<&Input::Room, &TRoomData::CleanCorr>()},
    {"SurroundMass", R::Room, K::Real, 9, 7, 1, 0, 9999999, 1, S::InputFile,
     Member<&Input::Room, &TRoomData::SurroundMass>()},
    {"Overshoot", R::Room, K::Int, 2, 0, 0, 0, 10, 1, S::InputFile,
     Member<&Input::Room, &TRoomData::Overshoot>()},
    {"CalcNumber", R::Facade, K::Int, 3, 0, 0, 0, 999, 1, S::Nothing,
     Member<&Input::Facade, &TFacadeData::CalcNumber>()},
    {"FacadeName", R::Facade, K::Text, 30, 0, 0, 0, 0, 1, S::InputFile,
     Member<&Input::Facade, &TFacadeData::FacadeName>()},
    {"Azimuth", R::Facade, K::Real, 5, 3, 1, 0, 360, 1, S::InputFile,
     Member<&Input::Facade, &TFacadeData::Azimuth>()},
    {"Slope", R::Facade, K::Real, 5, 3, 1, 0, 180, 1, S::InputFile,
     Member<&Input::Facade, &TFacadeData::Slope>()},
    {"WindowCount", R::Window, K::Int, 3, 0, 0, 0, 999, 1, S::InputFile,
     Member<&Input::Window, &TWindowData::WindowCount>()},
    {"ShadingCoef", R::Window, K::Real, 4, 3, 2, 0, 1, 1, S::InputFile,
     Member<&Input::Window, &TWindowData::ShadingCoef>()},
    {"WindowU", R::Window, K::Real, 5, 4, 2, 0, 99, 1, S::InputFile,
     Member<&Input::Window, &TWindowData::WindowU>()},
    {"GlassWidth", R::Window, K::Real, 6, 3, 2, 0, 500, 1, S::InputFile,
     Member<&Input::Window, &TWindowData::GlassWidth>()},
    {"GlassHeight", R::Window, K::Real, 6, 3, 2, 0, 500, 1, S::InputFile,
     Member<&Input::Window, &TWindowData::GlassHeight>()},
    {"ShadeDistH", R::Window, K::Real, 5, 2, 2, 0, 90, 1, S::InputFile,
     Member<&Input::Window, &TWindowData::ShadeDistH>()},
    {"ShadeDistV", R::Window, K::Real, 5, 2, 2, 0, 90, 1, S::InputFile,
     Member<&Input::Window, &TWindowData::ShadeDistV>()},
    {"ShadeDepthH", R::Window, K::Real, 5, 1, 2, 0, 90, 1, S::InputFile,
     Member<&Input::Window, &TWindowData::ShadeDepthH>()},
    {"ShadeDepthV", R::Window, K::Real, 5, 1, 2, 0, 90, 1, S::InputFile,
     Member<&Input::Window, &TWindowData::ShadeDepthV>()},
    {"FrameWidthH", R::Window, K::Real, 4, 1, 2, 0, 1, 1, S::InputFile,
     Member<&Input::Window, &TWindowData::FrameWidthH>()},
    {"FrameWidthV", R::Window, K::Real, 4, 1, 2, 0, 1, 1, S::InputFile,
     Member<&Input::Window, &TWindowData::FrameWidthV>()},
    {"Thickness", R::Wall, K::Real, 4, 1, 2, 0, 9, 1, S::InputFile,
     Member<&Input::Wall, &TWallData::Thickness>()},
    {"Absorptivity", R::Wall, K::Real, 4, 3, 2, 0, 1, 1, S::InputFile,
     Member<&Input::Wall, &TWallData::Absorptivity>()},
    {"WallU", R::Wall, K::Real, 5, 4, 2, 0, 99, 1, S::InputFile,
     Member<&Input::Wall, &TWallData::WallU>()},
    {"WallWidth", R::Wall, K::Real, 6, 3, 2, 0, 999, 1, S::InputFile,
     Member<&Input::Wall, &TWallData::WallWidth>()},
    {"WallHeight", R::Wall, K::Real, 6, 3, 2, 0, 999, 1, S::InputFile,
     Member<&Input::Wall, &TWallData::WallHeight>()},
    {"CalcNumber", R::InnerWall, K::Int, 3, 0, 0, 0, 999, 1, S::Nothing,
     Member<&Input::InnerWall, &TInnerWallData::CalcNumber>()},
    {"FacadeName", R::InnerWall, K::Text, 30, 0, 0, 0, 0, 1, S::Nothing,
     Member<&Input::InnerWall, &TInnerWallData::FacadeName>()},
    {"WallU", R::InnerWall, K::Real, 5, 4, 2, 0, 99, 1, S::Nothing,
     Member<&Input::InnerWall, &TInnerWallData::WallU>()},
    {"TempBehind", R::InnerWall, K::Real, 5, 3, 1, -30, 30, 1, S::Nothing,
     Member<&Input::InnerWall, &TInnerWallData::TempBehind>()},
    {"WallWidth", R::InnerWall, K::Real, 6, 3, 2, 0, 999, 1, S::Nothing,
     Member<&Input::InnerWall, &TInnerWallData::WallWidth>()},
    {"WallHeight", R::InnerWall, K::Real, 6, 3, 2, 0, 999, 1, S::Nothing,
     Member<&Input::InnerWall, &TInnerWallData::WallHeight>()},
    {"Persons", R::Loads, K::Real, 6, 4, 1, 0, 9999, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::Persons>()},
    {"PersonsFrom", R::Loads, K::Int, 2, 0, 0, 1, 24, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::PersonsFrom>()},
    {"PersonsTo", R::Loads, K::Int, 2, 0, 0, 1, 24, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::PersonsTo>()},
    {"LightPower", R::Loads, K::Real, 8, 6, 1, 0, 999999, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::LightPower>()},
    {"LightSimult", R::Loads, K::Real, 4, 3, 2, 0, 1, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::LightSimult>()},
    {"LightResidual", R::Loads, K::Real, 4, 3, 2, 0, 1, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::LightResidual>()},
    {"LightFrom", R::Loads, K::Int, 2, 0, 0, 1, 24, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::LightFrom>()},
    {"LightTo", R::Loads, K::Int, 2, 0, 0, 1, 24, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::LightTo>()},
    {"TechLoad", R::Loads, K::Real, 8, 6, 1, 0, 999999, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::TechLoad>()},
    {"TechFrom", R::Loads, K::Int, 2, 0, 0, 1, 24, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::TechFrom>()},
    {"TechTo", R::Loads, K::Int, 2, 0, 0, 1, 24, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::TechTo>()},
    {"OtherText", R::Loads, K::Text, 40, 0, 0, 0, 0, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::OtherText>()},
    {"OtherLoad", R::Loads, K::Real, 8, 6, 1, 0, 999999, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::OtherLoad>()},
    {"OtherFrom", R::Loads, K::Int, 2, 0, 0, 1, 24, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::OtherFrom>()},
    {"OtherTo", R::Loads, K::Int, 2, 0, 0, 1, 24, 1, S::InputFile,
     Member<&Input::Loads, &TInternalLoadsData::OtherTo>()},
    {"Pollution", R::Parameters, K::Real, 3, 1, 1, 1, 9, 12, S::Configuration,
     Element<&Input::Parameters, &TParameters::Pollution>()},
    {"PageLength", R::Parameters, K::Int, 3, 0, 0, 45, 100, 1, S::Configuration,
     Member<&Input::Parameters, &TParameters::PageLength>()},
    {"Options", R::Parameters, K::CheckBoxes, 0, 0, 0, 0, 3, 1, S::Configuration,
     Member<&Input::Parameters, &TParameters::Options>()},
    {"OutdoorMoisture", R::AirParameters, K::Real, 5, 4, 1, 0, 30, 1, S::Nothing,
     Member<&Input::AirParameters, &TAirParameters::OutdoorMoisture>()},
    {"SupplyTempDifference", R::AirParameters, K::Real, 4, 4, 1, 1, 20, 1, S::Nothing,
     Member<&Input::AirParameters, &TAirParameters::SupplyTempDifference>()},
    {"OutdoorAirPerPerson", R::Air, K::Real, 6, 6, 1, 0, 1000, 1, S::Nothing,
     Member<&Input::Air, &TAirData::OutdoorAirPerPerson>()},
    {"OutdoorAirPerArea", R::Air, K::Real, 6, 6, 2, 0, 100, 1, S::Nothing,
     Member<&Input::Air, &TAirData::OutdoorAirPerArea>()},
    {"OutdoorAirMin", R::Air, K::Real, 8, 8, 1, 0, 999999, 1, S::Nothing,
     Member<&Input::Air, &TAirData::OutdoorAirMin>()},
    {"Infiltration", R::Air, K::Real, 8, 8, 1, 0, 999999, 1, S::Nothing,
     Member<&Input::Air, &TAirData::Infiltration>()},
    {"IndoorRH", R::Air, K::Real, 5, 5, 1, 0, 100, 1, S::Nothing,
     Member<&Input::Air, &TAirData::IndoorRH>()},
    {"LatentPerPerson", R::Air, K::Real, 5, 5, 1, 0, 500, 1, S::Nothing,
     Member<&Input::Air, &TAirData::LatentPerPerson>()},
    {"MoistureLoad", R::Air, K::Real, 8, 8, 1, 0, 999999, 1, S::Nothing,
     Member<&Input::Air, &TAirData::MoistureLoad>()},
}};

// Lists the ids 0, 1, 2 and so on in table order: FieldsOf returns a span, which needs ids in
// memory to point at.
constexpr std::array<FieldId, kFieldCount> AllIds() {
    std::array<FieldId, kFieldCount> ids{};
    for (std::size_t i = 0; i < kFieldCount; ++i)
        ids[i] = static_cast<FieldId>(i);
    return ids;
}

constexpr std::array<FieldId, kFieldCount> kAllIds = AllIds();

// The ids of a file in their order; the unused tail stays unread.
struct FileIds {
    std::array<FieldId, kFieldCount> ids{};
    std::size_t size = 0;
};

constexpr FileIds IdsOf(StoredIn file) {
    FileIds layout;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (kFields[i].stored == file) layout.ids[layout.size++] = static_cast<FieldId>(i);
    return layout;
}

constexpr FileIds kInputFileIds = IdsOf(StoredIn::InputFile);
constexpr FileIds kConfigurationIds = IdsOf(StoredIn::Configuration);
constexpr FileIds kUnstoredIds = IdsOf(StoredIn::Nothing);

// The bytes of one value in a record.
constexpr std::size_t StoredBytes(FieldKind kind, int maxLen) {
    // A text takes one byte more than its greatest length: JobName, at most 60 characters, takes
    // 61 bytes however short its text is. Check boxes take the 2 bytes after the switch.
    switch (kind) {
    case K::Text:
        return static_cast<std::size_t>(maxLen) + 1;
    case K::Int:
        return 4;
    case K::Real:
        return 6;
    case K::CheckBoxes:
        break;
    }
    return 2;
}

// Counts values, not fields: the configuration's three fields give 12 + 1 + 1 = 14, as Pollution
// holds twelve.
constexpr std::size_t ValueCount(const FileIds& file) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < file.size; ++i)
        n += static_cast<std::size_t>(kFields[static_cast<std::size_t>(file.ids[i])].count);
    return n;
}

// The values of a file's record: each field's values in turn, one after the other.
template <const FileIds& File> constexpr std::array<StoredValue, ValueCount(File)> ValuesOf() {
    // File is a template argument so that its value count is a constant and can size the array; a
    // function parameter could not.
    std::array<StoredValue, ValueCount(File)> values{};
    std::size_t n = 0;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < File.size; ++i) {
        const FieldDesc& d = kFields[static_cast<std::size_t>(File.ids[i])];
        for (int index = 0; index < d.count; ++index) {
            // The offset advances by the fixed size of the value just placed, without padding. In
            // the configuration the Pollution values stand at 0, 6 and so on up to 66, PageLength
            // at 72 and Options at 76; in the input file JobNumber starts at 61 and RoomName at
            // 82.
            values[n++] = {d.kind, offset, d.maxLen, d.min, d.max, index, d.storage};
            offset += StoredBytes(d.kind, d.maxLen);
        }
    }
    return values;
}

// The record ends where its last value does, as the offsets rise: for the configuration 76 + 2 =
// 78 bytes. The empty case is taken first because back() needs an element.
constexpr std::size_t RecordSize(std::span<const StoredValue> values) {
    if (values.empty()) return 0;
    return values.back().offset + StoredBytes(values.back().kind, values.back().maxLen);
}

constexpr auto kInputFileValues = ValuesOf<kInputFileIds>();
constexpr auto kConfigurationValues = ValuesOf<kConfigurationIds>();
constexpr auto kUnstoredValues = ValuesOf<kUnstoredIds>();

// The fields of one record are consecutive ids, so a record kind is a slice of kAllIds.
constexpr bool RecordsAreConsecutive() {
    // Comparing neighbours is enough: if no row's record is below that of the row before, the rows
    // of one kind cannot be split. FieldsOf depends on it, as it stops at the first row of another
    // kind.
    for (std::size_t i = 1; i < kFieldCount; ++i)
        if (kFields[i].record < kFields[i - 1].record) return false;
    return true;
}
static_assert(RecordsAreConsecutive());

// Each field's member has the type of its kind.
constexpr bool StorageMatchesKind() {
    // Field and NumberOf call the slot of the row's kind without testing it for null. A Real row
    // over an int32 member would fill the integer slot and leave real empty, which stops the build
    // here.
    for (const FieldDesc& d : kFields) {
        const FieldStorage& s = d.storage;
        const bool match = d.kind == K::Text   ? s.text != nullptr
                           : d.kind == K::Int  ? s.integer != nullptr
                           : d.kind == K::Real ? s.real != nullptr
                                               : s.word != nullptr;
        if (!match) return false;
    }
    return true;
}
static_assert(StorageMatchesKind());

// Indexed by RecordKind, so the names follow the enum's order; the assertion below compares only
// how many there are.
constexpr const char* kRecordNames[] = {"Job",   "Room",       "Facade",        "Window",
                                        "Wall",  "InnerWall",  "Loads",         "Parameters",
                                        "AirParameters", "Air"};
static_assert(std::size(kRecordNames) == static_cast<std::size_t>(RecordKind::Count));

} // namespace

// The id is used as an index without a check, so FieldId::Count must not be passed.
const FieldDesc& Describe(FieldId id) {
    return kFields[static_cast<std::size_t>(id)];
}

// The result points into in, so the caller can read or write the member and must not keep it
// beyond in. The index matters for a field of several values; for the others the accessor ignores
// it.
FieldRef Field(Input& in, FieldId id, int index) {
    const FieldDesc& d = Describe(id);
    switch (d.kind) {
    case FieldKind::Text:
        return d.storage.text(in, index);
    case FieldKind::Int:
        return d.storage.integer(in, index);
    case FieldKind::Real:
        return d.storage.real(in, index);
    case FieldKind::CheckBoxes:
        break;
    }
    return d.storage.word(in, index);
}

// Brings integers, reals and check box words to one type, double, which InRange can compare with
// the limits. A text field has no number and gives 0, so FieldsInRange leaves texts out before it
// calls this.
double NumberOf(const Input& input, FieldId id, int index) {
    // The accessors hand out writable members; nothing is written through them here.
    Input& in = const_cast<Input&>(input);
    const FieldDesc& d = Describe(id);
    switch (d.kind) {
    case FieldKind::Text:
        break;
    case FieldKind::Int:
        return *d.storage.integer(in, index);
    case FieldKind::Real:
        return *d.storage.real(in, index);
    case FieldKind::CheckBoxes:
        return *d.storage.word(in, index);
    }
    return 0.0;
}

const char* RecordName(RecordKind kind) {
    return kRecordNames[static_cast<std::size_t>(kind)];
}

// Two scans find the slice: first stops at the kind's first row, last at the row after its final
// one. A kind with no rows drives both to the end and gives an empty span.
std::span<const FieldId> FieldsOf(RecordKind kind) {
    std::size_t first = 0;
    while (first < kFieldCount && kFields[first].record != kind)
        ++first;
    std::size_t last = first;
    while (last < kFieldCount && kFields[last].record == kind)
        ++last;
    return std::span<const FieldId>(kAllIds).subspan(first, last - first);
}

// The name is looked for within one record, as some names stand in two: CalcNumber belongs to both
// Facade and InnerWall. Upper and lower case count as different.
std::optional<FieldId> FindField(RecordKind kind, std::string_view name) {
    for (FieldId id : FieldsOf(kind))
        if (name == Describe(id).name) return id;
    return std::nullopt;
}

std::span<const FieldId> StoredFields(StoredIn file) {
    // Bound by reference to a static list; a copy would die on return and leave the span dangling.
    const FileIds& ids = file == StoredIn::InputFile       ? kInputFileIds
                         : file == StoredIn::Configuration ? kConfigurationIds
                                                           : kUnstoredIds;
    return std::span<const FieldId>(ids.ids).first(ids.size);
}

// Fields stored in neither file get a layout too, with offsets counted from 0 in a record of their
// own.
RecordLayout LayoutOf(StoredIn file) {
    switch (file) {
    case StoredIn::InputFile:
        return {kInputFileValues, RecordSize(kInputFileValues)};
    case StoredIn::Configuration:
        return {kConfigurationValues, RecordSize(kConfigurationValues)};
    case StoredIn::Nothing:
        break;
    }
    return {kUnstoredValues, RecordSize(kUnstoredValues)};
}

// Both limits are allowed: a Month of 1 or 12 passes, 0 or 13 does not. NaN fails, as both
// comparisons are false for it. A fraction in an integer field passes here; NumberFault tests for
// whole numbers itself.
bool InRange(FieldId id, double value) {
    const FieldDesc& d = Describe(id);
    return value >= d.min && value <= d.max;
}

// Stops at the first value out of range, testing all the values of a field, such as Pollution's
// twelve. An empty list of fields gives true.
bool FieldsInRange(const Input& input, std::span<const FieldId> fields) {
    for (FieldId id : fields) {
        if (Describe(id).kind == FieldKind::Text) continue;
        const int count = Describe(id).count;
        for (int i = 0; i < count; ++i)
            if (!InRange(id, NumberOf(input, id, i))) return false;
    }
    return true;
}

// The limit counts characters while the text is bytes of UTF-8, so the cut falls between whole
// characters: "Dvůr" cut to 3 gives "Dvů", which is 4 bytes. A limit of 0 or less gives an empty
// text.
std::string CutText(const std::string& text, int maxChars) {
    std::string out;
    std::size_t pos = 0;
    for (int n = 0; n < maxChars && pos < text.size(); ++n) {
        const std::size_t start = pos;
        CodePage::DecodeUtf8(text, pos);
        out.append(text, start, pos - start);
    }
    return out;
}

} // namespace dvor
