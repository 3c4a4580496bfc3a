#pragma once

#include "model/Input.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace dvor {

// Every input field with its entry format and its range. This table is the only place where
// ranges and formats are written: the input lines of the dialogs, the range check of the
// input file and the check of the configuration file all read it.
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
    Count
};

enum class FieldKind { Text, Int, Real, CheckBoxes };

struct FieldDesc {
    const char* name; // the field's name in the records
    FieldKind kind;
    int maxLen;   // the most characters the input line accepts
    int width;    // display width W of the W.D format (Real); 0 for others
    int decimals; // D of the W.D format (Real)
    double min;   // inclusive range, for numbers
    double max;
};

const FieldDesc& Describe(FieldId id);

// A reference to the live value of a field in an input.
using FieldRef = std::variant<std::string*, std::int32_t*, Real6*, std::uint16_t*>;

// The field's storage in input; index selects the month of Pollution (0 = January).
FieldRef Field(Input& input, FieldId id, int index = 0);
double NumberOf(const Input& input, FieldId id, int index = 0);

bool InRange(FieldId id, double value);

// True when every numeric field of the list lies in its range (Pollution: all twelve).
bool FieldsInRange(const Input& input, std::span<const FieldId> fields);

// Cuts a UTF-8 text to the character limit of a text field.
std::string CutText(const std::string& text, int maxChars);

} // namespace dvor
