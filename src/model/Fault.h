#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dvor {

// A fault of something read or checked below the front ends, as data: where it lies, its kind
// and the values its message names. Its words are made only where it is shown, from the one
// table of the faults' texts (files/FaultMessages.h), so no code decides on a message's words.

enum class FaultKind : std::uint8_t {
    // The file as a whole.
    NoSuchFile,
    FileIsDirectory,
    FileNotRegular,
    FileTooLarge,   // its size in bytes
    FileUnreadable, // the system's reason, errno
    OutOfMemory,
    NoMemoryToRead,    // the screen's, when the file's bytes do not fit
    ProjectIncomplete, // the name of the backup that holds the old content
    ConfigurationUnreadable,
    // The JSON of the document.
    NoDocument,
    ValueExpectedAt, // what was found
    AfterDocument,   // what was found
    NestedTooDeep,   // the deepest nesting read
    NumberTooLarge,
    WrittenNumberTooLarge, // the number as written
    EscapeNoCharacter,
    EndInsideText,
    NoEscape,        // the escaped character, or '?'
    LineBreakInText, // what was found
    NotUtf8InText,
    InsideText,         // what was found
    NotANumber,         // the token, quoted
    NotAValue,          // the token, quoted
    DecimalComma,       // the number, quoted
    CommaBeforeClose,   // the bracket
    FoundWhereExpected, // what was found, what was expected
    GivenTwice,
    // A gbXML file refused as a whole.
    NotXml, // the parser's description, the byte offset
    XmlWithDoctype,
    NestedElements, // the deepest nesting read
    NotGbxml,
    EncodingNotRead,     // the encoding named, shown
    LargerThanMegabytes, // the most, MB
    CannotBeRead,
    UnknownLengthUnit,      // the unit
    UnknownAreaUnit,        // the unit
    UnknownTemperatureUnit, // the unit
    NoSpaceToImport,
    NoConditionedSpace,
    EverySpaceRefused,
    NoMemoryToImport, // the screen's, when the import does not fit
    ImportStopped,    // the screen's Esc, while the import works
    // The values of the records and of the members of the project.
    Missing,
    UnknownField,
    UnknownFieldDidYouMean, // the name meant
    ObjectExpected,
    ArrayExpected,
    TextExpected,
    NumberExpected,
    NumberExpectedNotType, // the type given, the version read
    FormatExpected,        // the format
    VersionNotRead,        // the version as written, the version read
    NumbersExpected,       // how many
    ValuesNotCount,        // how many given, how many expected
    NotWhole,              // the number
    Outside,               // the number, the least, the most
    NotFinite,
    LongerThan,       // the most characters
    ControlCharacter, // the code, U+XXXX
    NotInCodePage,    // the code, U+XXXX
    SmallerThanField, // the field it follows
    ElementKindExpected,
    NothingToCalculate,
    WindowsBeyondWall,   // the windows' area, the wall's, both m2 as written
    WindowsBeyondWallIn, // the same, and the facade's name
    NoElements,
    TooManyElements, // how many, the most
    FirstNotFacade,
    FloorAreaOutside, // the area as written, the most
    // The variants.
    Empty,
    NoChanges,
    ChangeKindExpected,
    NothingToChange,
    RoomsExpected,
    NoRooms,
    OnlyForFacade,
    OnlyForElements,
    TwoNumbersExpected,
    SmallerThanStart,
    ElementNumbersExpected,
    NotAFieldOf,    // the kind of element
    TextNotGivenTo, // the operation
    SmallerThanMinimum,
    NegativeFactor, // the factor
    EarlierVariantName,
    TextCannotChange,
    NoRoomOfName,
    NamesTwoRooms,
    NoElementOfNumber,
    NotOuterFacade,
    NotInnerWall,
    SelectsNothing,
    OperToBeforeOperFrom,
    LoadPeriodReversed,
    NothingToCalculateIn, // the facade's name
    NoVariants,
    UnknownVariant, // the name
    // The systems.
    SystemRoomsExpected,
    EmptyName,
    NameOfRoomsInNoSystem,
    EarlierSystemName,
    EarlierTakesOtherRooms,
    NoRoomInProject,   // the room's name
    RoomNamedTwice,    // the room's name
    RoomInOtherSystem, // the room's name, the other system, shown
    // (The last kind: the table of words ends with it.)
};

// A place in a text file, counted from 1; the column counts characters.
struct FilePosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// The room (from 0) and its element (from 0) a fault of a project lies in; the room is named by
// its RoomName when it has a printable one, else by its number.
struct FaultPlace {
    std::optional<std::size_t> room;
    std::string roomName;
    std::optional<std::size_t> element;
};

struct Fault {
    FaultKind kind = FaultKind::Missing;
    std::vector<std::string> args;
    // Where: a JSON pointer from the document's root (or from the variant checked), a place in
    // the file, or the file as a whole; none of them for a fault of no one place.
    std::optional<std::string> pointer;
    std::optional<FilePosition> position;
    std::optional<std::string> file;
    FaultPlace place;
    // A variant's change names the room where its fault arises after the words.
    std::optional<std::string> inRoom;

    // The same fault at a pointer.
    Fault At(std::string where) && {
        pointer = std::move(where);
        return std::move(*this);
    }
};

inline Fault MakeFault(FaultKind kind, std::vector<std::string> args = {}) {
    Fault fault;
    fault.kind = kind;
    fault.args = std::move(args);
    return fault;
}

} // namespace dvor
