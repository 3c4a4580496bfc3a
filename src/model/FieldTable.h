#pragma once

#include "model/Input.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace dvor {

// Every input field with its entry format, its range, its storage in Input and the file that
// stores it. This table is the only place where the record layout is written: the input lines
// of the dialogs, the encoding and range check of the input file and of the configuration
// file, and the readers of other formats all read it.
enum class FieldId {
    JobName,
    JobNumber,
    RoomName,
    Month,
    IndoorTemp,
    IndoorRise,
    OperFrom,
    OperTo,
    Altitude,
    CleanCorr,
    SurroundMass,
    Overshoot,
    CalcNumber,
    FacadeName,
    Azimuth,
    Slope,
    WindowCount,
    ShadingCoef,
    WindowU,
    GlassWidth,
    GlassHeight,
    ShadeDistH,
    ShadeDistV,
    ShadeDepthH,
    ShadeDepthV,
    FrameWidthH,
    FrameWidthV,
    Thickness,
    Absorptivity,
    WallU,
    WallWidth,
    WallHeight,
    InnerCalcNumber,
    InnerFacadeName,
    InnerWallU,
    TempBehind,
    InnerWallWidth,
    InnerWallHeight,
    Persons,
    PersonsFrom,
    PersonsTo,
    LightPower,
    LightSimult,
    LightResidual,
    LightFrom,
    LightTo,
    TechLoad,
    TechFrom,
    TechTo,
    OtherText,
    OtherLoad,
    OtherFrom,
    OtherTo,
    Pollution, // twelve values, one per month
    PageLength,
    Options,
    OutdoorMoisture,
    SupplyTempDifference,
    OutdoorAirPerPerson,
    OutdoorAirPerArea,
    OutdoorAirMin,
    Infiltration,
    IndoorRH,
    LatentPerPerson,
    MoistureLoad,
    Count
};

// The record of Input that holds a field; the fields of one record are consecutive ids.
enum class RecordKind {
    Job,
    Room,
    Facade,
    Window,
    Wall,
    InnerWall,
    Loads,
    Parameters,
    AirParameters,
    Air,
    Count
};

enum class FieldKind { Text, Int, Real, CheckBoxes };

// The file that stores a field. Fields of a file are written in the order of their ids.
enum class StoredIn { Nothing, InputFile, Configuration };

// A reference to the live value of a field in an input.
using FieldRef = std::variant<std::string*, std::int32_t*, Real6*, std::uint16_t*>;

// The member of an input that holds a field's value, typed: only the accessor of the field's
// kind is set. Readers of whole records resolve a field once through it, with no variant.
struct FieldStorage {
    std::string* (*text)(Input& input, int index) = nullptr;
    std::int32_t* (*integer)(Input& input, int index) = nullptr;
    Real6* (*real)(Input& input, int index) = nullptr;
    std::uint16_t* (*word)(Input& input, int index) = nullptr; // the check boxes
};

struct FieldDesc {
    const char* name; // the member's name in its record, e.g. "Azimuth"
    RecordKind record;
    FieldKind kind;
    int maxLen;   // the most characters the input line accepts; a text's stored length
    int width;    // display width W of the W.D format (Real); 0 for others
    int decimals; // D of the W.D format (Real)
    double min;   // inclusive range, for numbers
    double max;
    int count; // values in the field: 12 for Pollution (one per month), 1 for the others
    StoredIn stored;
    FieldStorage storage; // the member of input that holds the value
};

const FieldDesc& Describe(FieldId id);

// The field's storage in input; index selects the month of Pollution (0 = January).
FieldRef Field(Input& input, FieldId id, int index = 0);
double NumberOf(const Input& input, FieldId id, int index = 0);

bool InRange(FieldId id, double value);

// The name of a record kind: its member's name in Input, e.g. "Room".
const char* RecordName(RecordKind kind);

// The fields of a record kind, in their order in the record.
std::span<const FieldId> FieldsOf(RecordKind kind);

// The field of a record kind with the given member name; nothing for an unknown name.
std::optional<FieldId> FindField(RecordKind kind, std::string_view name);

// The fields a file stores, in the order in which it stores them.
std::span<const FieldId> StoredFields(StoredIn file);

// One value of a file's binary record: its field's kind, text length, range and member, and
// where its bytes lie. A text takes a length byte and its stored length, an integer 4 bytes
// (int32), a real 6 (Real6) and the check boxes 2 (a word); a field of several values gives
// each of them in turn.
struct StoredValue {
    FieldKind kind = FieldKind::Text;
    std::size_t offset = 0;
    int maxLen = 0;
    double min = 0;
    double max = 0;
    int index = 0; // the month of Pollution, 0 for the others
    FieldStorage storage;
};

// A file's record, its values in order and its size in bytes, worked out from the table when
// the program is compiled.
struct RecordLayout {
    std::span<const StoredValue> values;
    std::size_t size = 0;
};
RecordLayout LayoutOf(StoredIn file);

// True when every numeric field of the list lies in its range (Pollution: all twelve).
bool FieldsInRange(const Input& input, std::span<const FieldId> fields);

// Cuts a UTF-8 text to the character limit of a text field.
std::string CutText(const std::string& text, int maxChars);

} // namespace dvor
