/*
 * Pins the wording of the messages that FaultText and FaultTextQuoted make from a Fault. Small
 * helpers build a fault from its kind and arguments and add where it happened: a pointer, a room,
 * a line and column, or a file. A table pairs such faults with the exact line expected, and the
 * first test walks through it and also demands a row for each kind up to the last one it counts.
 * The other two tests look at the two things that depend on the data rather than on the kind: how
 * a file name is quoted and when a room is told by its name.
 */
#include "files/FaultMessages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

using namespace dvor;

namespace {

// Builds a fault at a place in the project document. The pointer counts from zero, as in
// "/rooms/0/Elements/1/Azimuth", and is told unchanged in front of the message, with a colon after
// it. An empty pointer stands for the document itself and leaves just the colon, as in ": an
// object expected". The args fill the variable parts of the message in order; kinds with a fixed
// wording take none.
Fault At(std::string pointer, FaultKind kind, std::vector<std::string> args = {}) {
    return MakeFault(kind, std::move(args)).At(std::move(pointer));
}

// Adds the room, and if given the element, that the pointer leads to; they are told in parentheses
// between the pointer and the colon. Both indexes count from zero while the text counts from one:
// room 0 without a name is told as "room 1", and element 1 as "element 2". The helper does not
// read them from the pointer, so a row has to give the same numbers in both places.
Fault InRoom(Fault fault, std::size_t room, std::string name,
             std::optional<std::size_t> element = std::nullopt) {
    // The place is set as a whole. With no element the parentheses hold the room alone, as in
    // (room "1.05").
    fault.place = {room, std::move(name), element};
    return fault;
}

Fault AtLine(std::size_t line, std::size_t column, FaultKind kind,
             std::vector<std::string> args = {}) {
    Fault fault = MakeFault(kind, std::move(args));
    fault.position = FilePosition{line, column};
    return fault;
}

// Builds a fault that concerns a file as a whole. The name comes first in the line, so "d" gives
// "d: cannot be read: it is a directory". The same kind made by MakeFault alone has no such start;
// the two OutOfMemory rows with and without "p.json" show both forms.
Fault OfFile(std::string file, FaultKind kind, std::vector<std::string> args = {}) {
    Fault fault = MakeFault(kind, std::move(args));
    fault.file = std::move(file);
    return fault;
}

// Names a room for a fault whose pointer leads into a variant and so says nothing of the room.
// Unlike the place set by InRoom, this name is told at the end of the line:
// "/variants/0/changes/0/elements/0: not an inner wall (room "1.01")". It takes no index, so there
// is no number to fall back on.
Fault NamingRoom(Fault fault, std::string room) {
    fault.inRoom = std::move(room);
    return fault;
}

// One row of the table: a fault and the complete line FaultText must give for it, including the
// file, pointer or position in front.
struct Told {
    Fault fault;
    std::string line;
};

// The lines as the project reader, the variants, the systems and the batch mode told them
// before their faults were kept as data: taken from docs/project.md, docs/gbxml.md and the
// refusal tests, one row per kind.
const std::vector<Told>& Lines() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. The lines are written out in full and not put together from parts, so that a change
    // of wording shows up here. An argument carries whatever the message does not add itself, and
    // kinds differ in this: ValueExpectedAt gets 'x' with its quotes, NoEscape gets a bare x and
    // adds quotes and backslash. RoomInOtherSystem does both, with 1.01 bare and "A" already
    // quoted. The order of the rows does not matter, and a kind may have several.
    static const std::vector<Told> lines = {
        // The file as a whole.
        {OfFile("missing.json", FaultKind::NoSuchFile),
         "missing.json: cannot be read: there is no such file"},
        {OfFile("d", FaultKind::FileIsDirectory), "d: cannot be read: it is a directory"},
        {OfFile("fifo", FaultKind::FileNotRegular),
         "fifo: cannot be read: it is not a regular file"},
        {OfFile("huge.json", FaultKind::FileTooLarge, {"1073741825"}),
         "huge.json: 1073741825 bytes, larger than the 1 GB a project file may be"},
        {OfFile("p.json", FaultKind::FileUnreadable, {std::to_string(EIO)}),
         "p.json: cannot be read: read: Input/output error"},
        {OfFile("p.json", FaultKind::OutOfMemory),
         "p.json: out of memory: the project is too large for the memory available"},
        {MakeFault(FaultKind::OutOfMemory),
         "out of memory: the project is too large for the memory available"},
        {MakeFault(FaultKind::NoMemoryToRead), "not enough memory to read it"},
        {MakeFault(FaultKind::ProjectIncomplete, {"T.BAK"}),
         "PROJEKT JE NEUPLNY, PUVODNI OBSAH JE V T.BAK"},
        {MakeFault(FaultKind::ProjectIncomplete, {"my t.bak"}),
         "PROJEKT JE NEUPLNY, PUVODNI OBSAH JE V 'my t.bak'"},
        {MakeFault(FaultKind::ConfigurationUnreadable), "CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"},
        // The JSON of the document.
        {AtLine(1, 1, FaultKind::NoDocument), "line 1, column 1: no JSON document"},
        {AtLine(1, 1, FaultKind::ValueExpectedAt, {"'x'"}),
         "line 1, column 1: 'x' where a JSON value was expected"},
        {AtLine(1, 3, FaultKind::AfterDocument, {"'x'"}),
         "line 1, column 3: 'x' after the end of the document"},
        {AtLine(3, 40, FaultKind::NestedTooDeep, {"32"}),
         "line 3, column 40: nested deeper than 32 levels"},
        {AtLine(1, 7, FaultKind::NumberTooLarge), "line 1, column 7: a number too large"},
        {AtLine(7, 20, FaultKind::WrittenNumberTooLarge, {"1e400"}),
         "line 7, column 20: 1e400 is too large a number"},
        {AtLine(1, 9, FaultKind::EscapeNoCharacter),
         "line 1, column 9: a \\u escape that is no character"},
        {AtLine(1, 9, FaultKind::EndInsideText),
         "line 1, column 9: the end of the file inside a text"},
        {AtLine(1, 9, FaultKind::NoEscape, {"x"}), "line 1, column 9: '\\x' is no escape of JSON"},
        {AtLine(1, 9, FaultKind::LineBreakInText, {"the control character U+000A"}),
         "line 1, column 9: the control character U+000A inside a text (a line break is written "
         "\\n)"},
        {AtLine(1, 9, FaultKind::NotUtf8InText),
         "line 1, column 9: a byte that is not UTF-8 inside a text"},
        {AtLine(1, 9, FaultKind::InsideText, {"'x'"}), "line 1, column 9: 'x' inside a text"},
        {AtLine(1, 7, FaultKind::NotANumber, {"'012'"}), "line 1, column 7: '012' is not a number"},
        {AtLine(1, 7, FaultKind::NotAValue, {"'nul'"}),
         "line 1, column 7: 'nul' is not a value of JSON"},
        {AtLine(9, 21, FaultKind::DecimalComma, {"'1,2'"}),
         "line 9, column 21: '1,2' is not a number (the decimal point is '.')"},
        {AtLine(14, 44, FaultKind::CommaBeforeClose, {"}"}),
         "line 14, column 44: a comma before '}'"},
        {AtLine(4, 3, FaultKind::FoundWhereExpected, {"the text \"rooms\"", "',' or '}'"}),
         "line 4, column 3: the text \"rooms\" where ',' or '}' was expected"},
        {InRoom(At("/rooms/0/Elements/1/Azimuth", FaultKind::GivenTwice), 0, "1.05", 1),
         "/rooms/0/Elements/1/Azimuth (room \"1.05\", element 2): given twice"},
        // A gbXML file refused as a whole, as the batch mode names the file.
        {OfFile("a.xml", FaultKind::NotXml, {"Start-end tags mismatch", "120"}),
         "a.xml: not XML: Start-end tags mismatch at byte 120"},
        {MakeFault(FaultKind::XmlWithDoctype),
         "XML with a DOCTYPE (entities are neither expanded nor fetched)"},
        {MakeFault(FaultKind::NestedElements, {"256"}), "nested deeper than 256 elements"},
        {MakeFault(FaultKind::NotGbxml), "not gbXML: the document element is not gbXML"},
        {MakeFault(FaultKind::EncodingNotRead, {"windows-1250"}),
         "the encoding \"windows-1250\" is not read: only UTF-8, UTF-16, UTF-32 and ISO-8859-1 "
         "(Latin-1)"},
        {MakeFault(FaultKind::LargerThanMegabytes, {"256"}), "larger than 256 MB"},
        {OfFile("b.xml", FaultKind::CannotBeRead), "b.xml: cannot be read"},
        {MakeFault(FaultKind::UnknownLengthUnit, {"Furlongs"}), "unknown lengthUnit \"Furlongs\""},
        {MakeFault(FaultKind::UnknownAreaUnit, {"Acres"}), "unknown areaUnit \"Acres\""},
        {MakeFault(FaultKind::UnknownTemperatureUnit, {"Reaumur"}),
         "unknown temperatureUnit \"Reaumur\""},
        {MakeFault(FaultKind::NoSpaceToImport), "no space to import"},
        {MakeFault(FaultKind::NoConditionedSpace), "no conditioned space to import"},
        {MakeFault(FaultKind::EverySpaceRefused), "no space to import: every space was refused"},
        {MakeFault(FaultKind::NoMemoryToImport), "not enough memory to import it"},
        {MakeFault(FaultKind::ImportStopped), "the import was stopped"},
        // The records and the members of the project.
        {At("/format", FaultKind::Missing), "/format: missing"},
        {InRoom(At("/rooms/1/Colour", FaultKind::UnknownField), 1, "1.06"),
         "/rooms/1/Colour (room \"1.06\"): unknown field"},
        {InRoom(At("/rooms/1/Azimth", FaultKind::UnknownFieldDidYouMean, {"Azimuth"}), 1, "1.06"),
         "/rooms/1/Azimth (room \"1.06\"): unknown field, did you mean Azimuth?"},
        {At("", FaultKind::ObjectExpected), ": an object expected"},
        {At("/rooms", FaultKind::ArrayExpected), "/rooms: an array expected"},
        {At("/parameters/Author", FaultKind::TextExpected), "/parameters/Author: a text expected"},
        {InRoom(At("/rooms/0/FloorArea", FaultKind::NumberExpected), 0, "1.05"),
         "/rooms/0/FloorArea (room \"1.05\"): a number expected"},
        {At("/version", FaultKind::NumberExpectedNotType, {"a text", "1"}),
         "/version: a number expected, not a text (this program reads version 1)"},
        {At("/format", FaultKind::FormatExpected, {"dvor35-project"}),
         "/format: \"dvor35-project\" expected"},
        {At("/version", FaultKind::VersionNotRead, {"2", "1"}),
         "/version: 2 is not a version this program reads (1)"},
        {InRoom(At("/rooms/0/Pollution", FaultKind::NumbersExpected, {"12"}), 0, "1.05"),
         "/rooms/0/Pollution (room \"1.05\"): an array of 12 numbers expected"},
        {InRoom(At("/rooms/0/Pollution", FaultKind::ValuesNotCount, {"3", "12"}), 0, "1.05"),
         "/rooms/0/Pollution (room \"1.05\"): 3 values, 12 expected"},
        {InRoom(At("/rooms/0/Month", FaultKind::NotWhole, {"7.5"}), 0, "1.05"),
         "/rooms/0/Month (room \"1.05\"): 7.5 is not a whole number"},
        {InRoom(At("/rooms/3/Elements/0/Azimuth", FaultKind::Outside, {"400", "0", "360"}), 3,
                "2.01", 0),
         "/rooms/3/Elements/0/Azimuth (room \"2.01\", element 1): 400 is outside 0 to 360"},
        {At("/variants/0/changes/0/add/Azimuth/by", FaultKind::NotFinite),
         "/variants/0/changes/0/add/Azimuth/by: not a finite number"},
        {InRoom(At("/rooms/0/RoomName", FaultKind::LongerThan, {"20"}), 0, ""),
         "/rooms/0/RoomName (room 1): longer than 20 characters"},
        {InRoom(At("/rooms/0/RoomName", FaultKind::ControlCharacter, {"U+0007"}), 0, "a\x07"),
         "/rooms/0/RoomName (room 1): control character U+0007"},
        {InRoom(At("/rooms/0/RoomName", FaultKind::NotInCodePage, {"U+20AC"}), 0, "5 €"),
         "/rooms/0/RoomName (room \"5 €\"): character U+20AC is not in the code page of the files"},
        {InRoom(At("/rooms/0/OperTo", FaultKind::SmallerThanField, {"OperFrom"}), 0, "1.05"),
         "/rooms/0/OperTo (room \"1.05\"): smaller than OperFrom"},
        {InRoom(At("/rooms/0/Elements/0/Kind", FaultKind::ElementKindExpected), 0, "1.05", 0),
         "/rooms/0/Elements/0/Kind (room \"1.05\", element 1): \"facade\" or \"inner\" expected"},
        {InRoom(At("/rooms/0/Elements/2", FaultKind::NothingToCalculate), 0, "", 2),
         "/rooms/0/Elements/2 (room 1, element 3): nothing to calculate: WindowCount and "
         "Thickness are 0"},
        {InRoom(At("/rooms/0/Elements/0", FaultKind::WindowsBeyondWall, {"12.0", "10.0"}), 0,
                "1.05", 0),
         "/rooms/0/Elements/0 (room \"1.05\", element 1): the windows (12.0 m2) are larger than "
         "the wall (10.0 m2)"},
        {NamingRoom(At("/variants/0", FaultKind::WindowsBeyondWallIn, {"6.7", "6.0", "Jih"}),
                    "1.01"),
         "/variants/0: the windows (6.7 m2) are larger than the wall (6.0 m2) in \"Jih\" (room "
         "\"1.01\")"},
        {InRoom(At("/rooms/0/Elements", FaultKind::NoElements), 0, "1.05"),
         "/rooms/0/Elements (room \"1.05\"): no elements"},
        {InRoom(At("/rooms/0/Elements", FaultKind::TooManyElements, {"51", "50"}), 0, "1.05"),
         "/rooms/0/Elements (room \"1.05\"): 51 elements, at most 50"},
        {InRoom(At("/rooms/0/Elements/0/Kind", FaultKind::FirstNotFacade), 0, "1.05", 0),
         "/rooms/0/Elements/0/Kind (room \"1.05\", element 1): the first element must be an "
         "outer facade"},
        {InRoom(At("/rooms/0/FloorArea", FaultKind::FloorAreaOutside, {"0", "100000"}), 0, "1.05"),
         "/rooms/0/FloorArea (room \"1.05\"): 0 m2 is not above 0 and at most 100000"},
        // The variants.
        {At("/variants/0/name", FaultKind::Empty), "/variants/0/name: empty"},
        {At("/variants/0/changes", FaultKind::NoChanges), "/variants/0/changes: no changes"},
        {At("/variants/0/changes/0/kind", FaultKind::ChangeKindExpected),
         "/variants/0/changes/0/kind: \"facade\", \"inner\" or \"room\" expected"},
        {At("/variants/0/changes/0", FaultKind::NothingToChange),
         "/variants/0/changes/0: nothing to change"},
        {At("/variants/0/changes/0/rooms", FaultKind::RoomsExpected),
         "/variants/0/changes/0/rooms: \"*\" or a list of room names expected"},
        {At("/variants/0/changes/0/rooms", FaultKind::NoRooms),
         "/variants/0/changes/0/rooms: no rooms"},
        {At("/variants/0/changes/0/azimuth", FaultKind::OnlyForFacade),
         "/variants/0/changes/0/azimuth: only for \"facade\""},
        {At("/variants/0/changes/0/elements", FaultKind::OnlyForElements),
         "/variants/0/changes/0/elements: only for \"facade\" or \"inner\""},
        {At("/variants/0/changes/0/slope", FaultKind::TwoNumbersExpected),
         "/variants/0/changes/0/slope: an array of 2 numbers expected"},
        {At("/variants/0/changes/0/slope/1", FaultKind::SmallerThanStart),
         "/variants/0/changes/0/slope/1: smaller than the start"},
        {At("/variants/0/changes/0/elements", FaultKind::ElementNumbersExpected),
         "/variants/0/changes/0/elements: an array of element numbers expected"},
        {At("/variants/0/changes/0/set/Shading", FaultKind::NotAFieldOf, {"facade"}),
         "/variants/0/changes/0/set/Shading: not a field of \"facade\""},
        {At("/variants/0/changes/0/scale/RoomName", FaultKind::TextNotGivenTo, {"scale"}),
         "/variants/0/changes/0/scale/RoomName: a text cannot be given to scale"},
        {At("/variants/0/changes/0/add/WindowU/max", FaultKind::SmallerThanMinimum),
         "/variants/0/changes/0/add/WindowU/max: smaller than the minimum"},
        {At("/variants/0/changes/0/scale/WindowU", FaultKind::NegativeFactor, {"-2"}),
         "/variants/0/changes/0/scale/WindowU: -2 is a negative factor"},
        {At("/variants/1/name", FaultKind::EarlierVariantName),
         "/variants/1/name: the name of an earlier variant"},
        {NamingRoom(At("/variants/0/changes/0/set/RoomName", FaultKind::TextCannotChange), "1.01"),
         "/variants/0/changes/0/set/RoomName: a text cannot be changed so (room \"1.01\")"},
        {At("/variants/0/changes/0/rooms/0", FaultKind::NoRoomOfName),
         "/variants/0/changes/0/rooms/0: no room of this name"},
        {At("/variants/0/changes/0/rooms/1", FaultKind::NamesTwoRooms),
         "/variants/0/changes/0/rooms/1: names two rooms"},
        {NamingRoom(At("/variants/0/changes/0/elements/0", FaultKind::NoElementOfNumber), "1.01"),
         "/variants/0/changes/0/elements/0: no element of this number (room \"1.01\")"},
        {NamingRoom(At("/variants/0/changes/0/elements/0", FaultKind::NotOuterFacade), "1.01"),
         "/variants/0/changes/0/elements/0: not an outer facade (room \"1.01\")"},
        {NamingRoom(At("/variants/0/changes/0/elements/0", FaultKind::NotInnerWall), "1.01"),
         "/variants/0/changes/0/elements/0: not an inner wall (room \"1.01\")"},
        {At("/variants/0/changes/0", FaultKind::SelectsNothing),
         "/variants/0/changes/0: selects nothing"},
        {NamingRoom(At("/variants/0", FaultKind::OperToBeforeOperFrom), "1.01"),
         "/variants/0: OperTo smaller than OperFrom (room \"1.01\")"},
        {NamingRoom(At("/variants/0", FaultKind::LoadPeriodReversed), "1.01"),
         "/variants/0: a load period ends before it starts (room \"1.01\")"},
        {NamingRoom(At("/variants/0", FaultKind::NothingToCalculateIn, {"Jih"}), "1.01"),
         "/variants/0: nothing to calculate in \"Jih\": WindowCount and Thickness are 0 (room "
         "\"1.01\")"},
        {MakeFault(FaultKind::NoVariants), "PROJEKT NEMA ZADNE VARIANTY"},
        {MakeFault(FaultKind::UnknownVariant, {"Sever"}), "NEZNAMA VARIANTA \"Sever\""},
        // The systems.
        {At("/systems/0/rooms", FaultKind::SystemRoomsExpected),
         "/systems/0/rooms: \"*\" or an array of room names expected"},
        {At("/systems/0/name", FaultKind::EmptyName), "/systems/0/name: an empty name"},
        {At("/systems/0/name", FaultKind::NameOfRoomsInNoSystem),
         "/systems/0/name: the name of the rooms in no system"},
        {At("/systems/1/name", FaultKind::EarlierSystemName),
         "/systems/1/name: the name of an earlier system"},
        {At("/systems/1/rooms", FaultKind::EarlierTakesOtherRooms),
         "/systems/1/rooms: an earlier system takes the other rooms (\"*\")"},
        {At("/systems/0/rooms/1", FaultKind::NoRoomInProject, {"1.09"}),
         "/systems/0/rooms/1: no room \"1.09\" in the project"},
        {At("/systems/0/rooms/1", FaultKind::RoomNamedTwice, {"1.01"}),
         "/systems/0/rooms/1: \"1.01\" named twice"},
        {At("/systems/1/rooms/0", FaultKind::RoomInOtherSystem, {"1.01", "\"A\""}),
         "/systems/1/rooms/0: \"1.01\" is in system \"A\" already"},
    };
    return lines;
}

// Checks two things in one pass: that each row gives its line to the letter, and that no kind is
// left without a row. Whoever adds a kind of fault has to add a row to Lines() as well.
TEST(FaultMessages, EveryKindIsToldAsBefore) {
    // One mark for each kind, indexed by its number. The size rests on RoomInOtherSystem having
    // the highest number in FaultKind: if a kind is added after it, this line has to name the new
    // last one, since the mark of a higher number would lie past the end of the vector and a
    // missing row for it would not be noticed.
    std::vector<bool> told(static_cast<std::size_t>(FaultKind::RoomInOtherSystem) + 1, false);
    for (const Told& t : Lines()) {
        // EXPECT rather than ASSERT lets the loop go on, so one run lists all the lines that
        // differ. The kind is printed as a number, to be looked up by counting in the enumeration.
        EXPECT_EQ(FaultText(t.fault), t.line) << "kind " << static_cast<int>(t.fault.kind);
        // The mark is set even when the text was wrong; a row that differs is thus reported once
        // and not a second time as missing.
        told[static_cast<std::size_t>(t.fault.kind)] = true;
    }
    // Runs over each number from zero to the last, so it also relies on the kinds being numbered
    // without gaps: a number that belongs to no kind could never get a row and would fail here.
    for (std::size_t k = 0; k < told.size(); ++k)
        EXPECT_TRUE(told[k]) << "kind " << k << " has no row";
}

// Standard error names a file as it names files elsewhere; the screen names it as given.
TEST(FaultMessages, StandardErrorQuotesAFileNameThatNeedsIt) {
    // Each case holds one file name and the line expected from each of the two functions. P.JSON
    // needs no quotes and reads the same in both, the blank in "my p.json" brings quotes, and the
    // line break in the third name is written as a backslash and an n within quotes. That keeps
    // the quoted message on a single line, while the plain one holds the break as it is.
    const struct {
        std::string file;
        std::string plain;
        std::string quoted;
    } cases[] = {
        {"P.JSON", "P.JSON: cannot be read: there is no such file",
         "P.JSON: cannot be read: there is no such file"},
        {"my p.json", "my p.json: cannot be read: there is no such file",
         "'my p.json': cannot be read: there is no such file"},
        {"a\nb", "a\nb: cannot be read: there is no such file",
         "'a\\nb': cannot be read: there is no such file"},
    };
    for (const auto& c : cases) {
        // The same fault goes to both functions. The name is stored as given, and quoting is a
        // matter of telling it, so the two texts can differ without any change to the data.
        const Fault fault = OfFile(c.file, FaultKind::NoSuchFile);
        EXPECT_EQ(FaultText(fault), c.plain) << c.file;
        EXPECT_EQ(FaultTextQuoted(fault), c.quoted) << c.file;
    }
    // A fault at a pointer or a line has no file to quote.
    const Fault atPointer = At("/my p", FaultKind::Missing);
    // The blank in "/my p" would bring quotes in a file name, as "my p.json" does above. In a
    // pointer it stays as it is, so FaultTextQuoted gives the text without quotes here.
    EXPECT_EQ(FaultTextQuoted(atPointer), "/my p: missing");
}

// The room is named by its RoomName when it can stand on one line, else by its number.
TEST(FaultMessages, ARoomIsNamedWhenItsNameIsPrintable) {
    // All the cases stand at index 4, which is told as "room 5" whenever the name cannot be used.
    // That happens for an empty name, for one with a tab, which is a control character, and for
    // one of 81 characters. A name beyond ASCII is no obstacle: the table above has a row told as
    // (room "5 €").
    const struct {
        std::string name;
        std::string line;
    } cases[] = {
        {"1.05", "/rooms/4/Month (room \"1.05\"): missing"},
        {"", "/rooms/4/Month (room 5): missing"},
        {"a\tb", "/rooms/4/Month (room 5): missing"},
        {std::string(81, 'x'), "/rooms/4/Month (room 5): missing"},
    };
    // The pointer stays "/rooms/4/Month" in each line whatever the name is; just the part in
    // parentheses changes. The name is printed with a failure because the cases differ in nothing
    // else.
    for (const auto& c : cases)
        EXPECT_EQ(FaultText(InRoom(At("/rooms/4/Month", FaultKind::Missing), 4, c.name)), c.line)
            << c.name;
}

} // namespace
