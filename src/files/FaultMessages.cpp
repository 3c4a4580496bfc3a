/*
 * Turns a Fault into one line of text. FaultWhat takes the words of its kind from a table indexed
 * by the enum's value, puts the arguments in and adds the room when inRoom is set. Line sets the
 * place from Where in front of them, when the fault has one. FaultText and FaultTextQuoted differ
 * only in the file name they pass to Line. The table must follow the order of FaultKind, which two
 * compile-time checks enforce.
 */
#include "files/FaultMessages.h"

#include "files/FileResult.h"
#include "text/CodePage.h"
#include "text/QuotedName.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace dvor {

namespace {

// Each kind's words; "{}" stands for its arguments in their order.
struct FaultWords {
    // Serves the compile-time check of the order; the look-up itself goes by index and does not
    // read it.
    FaultKind kind;
    std::string_view words;
};

// An entry's position is its kind's number, so a new one goes where its kind stands in the enum.
// The placeholders carry no numbers: rewording an entry must keep its arguments in the same order,
// or the values change places in the message.
constexpr auto kFaultWords = std::to_array<FaultWords>({
    {FaultKind::NoSuchFile, "cannot be read: there is no such file"},
    {FaultKind::FileIsDirectory, "cannot be read: it is a directory"},
    {FaultKind::FileNotRegular, "cannot be read: it is not a regular file"},
    {FaultKind::FileTooLarge, "{} bytes, larger than the 1 GB a project file may be"},
    {FaultKind::FileUnreadable, "cannot be read: {}"},
    {FaultKind::OutOfMemory, "out of memory: the project is too large for the memory available"},
    {FaultKind::NoMemoryToRead, "not enough memory to read it"},
    {FaultKind::ProjectIncomplete, "PROJEKT JE NEUPLNY, PUVODNI OBSAH JE V {}"},
    {FaultKind::ConfigurationUnreadable, "CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"},
    {FaultKind::NoDocument, "no JSON document"},
    {FaultKind::ValueExpectedAt, "{} where a JSON value was expected"},
    {FaultKind::AfterDocument, "{} after the end of the document"},
    {FaultKind::NestedTooDeep, "nested deeper than {} levels"},
    {FaultKind::NumberTooLarge, "a number too large"},
    {FaultKind::WrittenNumberTooLarge, "{} is too large a number"},
    {FaultKind::EscapeNoCharacter, "a \\u escape that is no character"},
    {FaultKind::EndInsideText, "the end of the file inside a text"},
    {FaultKind::NoEscape, "'\\{}' is no escape of JSON"},
    {FaultKind::LineBreakInText, "{} inside a text (a line break is written \\n)"},
    {FaultKind::NotUtf8InText, "a byte that is not UTF-8 inside a text"},
    {FaultKind::InsideText, "{} inside a text"},
    {FaultKind::NotANumber, "{} is not a number"},
    {FaultKind::NotAValue, "{} is not a value of JSON"},
    {FaultKind::DecimalComma, "{} is not a number (the decimal point is '.')"},
    {FaultKind::CommaBeforeClose, "a comma before '{}'"},
    {FaultKind::FoundWhereExpected, "{} where {} was expected"},
    {FaultKind::GivenTwice, "given twice"},
    {FaultKind::NotXml, "not XML: {} at byte {}"},
    {FaultKind::XmlWithDoctype, "XML with a DOCTYPE (entities are neither expanded nor fetched)"},
    {FaultKind::NestedElements, "nested deeper than {} elements"},
    {FaultKind::NotGbxml, "not gbXML: the document element is not gbXML"},
    {FaultKind::EncodingNotRead,
     "the encoding \"{}\" is not read: only UTF-8, UTF-16, UTF-32 and ISO-8859-1 (Latin-1)"},
    {FaultKind::LargerThanMegabytes, "larger than {} MB"},
    {FaultKind::CannotBeRead, "cannot be read"},
    {FaultKind::UnknownLengthUnit, "unknown lengthUnit \"{}\""},
    {FaultKind::UnknownAreaUnit, "unknown areaUnit \"{}\""},
    {FaultKind::UnknownTemperatureUnit, "unknown temperatureUnit \"{}\""},
    {FaultKind::NoSpaceToImport, "no space to import"},
    {FaultKind::NoConditionedSpace, "no conditioned space to import"},
    {FaultKind::EverySpaceRefused, "no space to import: every space was refused"},
    {FaultKind::NoMemoryToImport, "not enough memory to import it"},
    {FaultKind::ImportStopped, "the import was stopped"},
    {FaultKind::Missing, "missing"},
    {FaultKind::UnknownField, "unknown field"},
    {FaultKind::UnknownFieldDidYouMean, "unknown field, did you mean {}?"},
    {FaultKind::ObjectExpected, "an object expected"},
    {FaultKind::ArrayExpected, "an array expected"},
    {FaultKind::TextExpected, "a text expected"},
    {FaultKind::NumberExpected, "a number expected"},
    {FaultKind::NumberExpectedNotType, "a number expected, not {} (this program reads version {})"},
    {FaultKind::FormatExpected, "\"{}\" expected"},
    {FaultKind::VersionNotRead, "{} is not a version this program reads ({})"},
    {FaultKind::NumbersExpected, "an array of {} numbers expected"},
    {FaultKind::ValuesNotCount, "{} values, {} expected"},
    {FaultKind::NotWhole, "{} is not a whole number"},
    {FaultKind::Outside, "{} is outside {} to {}"},
    {FaultKind::NotFinite, "not a finite number"},
    {FaultKind::LongerThan, "longer than {} characters"},
    {FaultKind::ControlCharacter, "control character {}"},
    {FaultKind::NotInCodePage, "character {} is not in the code page of the files"},
    {FaultKind::SmallerThanField, "smaller than {}"},
    {FaultKind::ElementKindExpected, "\"facade\" or \"inner\" expected"},
    {FaultKind::NothingToCalculate, "nothing to calculate: WindowCount and Thickness are 0"},
    {FaultKind::WindowsBeyondWall, "the windows ({} m2) are larger than the wall ({} m2)"},
    {FaultKind::WindowsBeyondWallIn,
     "the windows ({} m2) are larger than the wall ({} m2) in \"{}\""},
    {FaultKind::NoElements, "no elements"},
    {FaultKind::TooManyElements, "{} elements, at most {}"},
    {FaultKind::FirstNotFacade, "the first element must be an outer facade"},
    {FaultKind::FloorAreaOutside, "{} m2 is not above 0 and at most {}"},
    {FaultKind::Empty, "empty"},
    {FaultKind::NoChanges, "no changes"},
    {FaultKind::ChangeKindExpected, "\"facade\", \"inner\" or \"room\" expected"},
    {FaultKind::NothingToChange, "nothing to change"},
    {FaultKind::RoomsExpected, "\"*\" or a list of room names expected"},
    {FaultKind::NoRooms, "no rooms"},
    {FaultKind::OnlyForFacade, "only for \"facade\""},
    {FaultKind::OnlyForElements, "only for \"facade\" or \"inner\""},
    {FaultKind::TwoNumbersExpected, "an array of 2 numbers expected"},
    {FaultKind::SmallerThanStart, "smaller than the start"},
    {FaultKind::ElementNumbersExpected, "an array of element numbers expected"},
    {FaultKind::NotAFieldOf, "not a field of \"{}\""},
    {FaultKind::TextNotGivenTo, "a text cannot be given to {}"},
    {FaultKind::SmallerThanMinimum, "smaller than the minimum"},
    {FaultKind::NegativeFactor, "{} is a negative factor"},
    {FaultKind::EarlierVariantName, "the name of an earlier variant"},
    {FaultKind::TextCannotChange, "a text cannot be changed so"},
    {FaultKind::NoRoomOfName, "no room of this name"},
    {FaultKind::NamesTwoRooms, "names two rooms"},
    {FaultKind::NoElementOfNumber, "no element of this number"},
    {FaultKind::NotOuterFacade, "not an outer facade"},
    {FaultKind::NotInnerWall, "not an inner wall"},
    {FaultKind::SelectsNothing, "selects nothing"},
    {FaultKind::OperToBeforeOperFrom, "OperTo smaller than OperFrom"},
    {FaultKind::LoadPeriodReversed, "a load period ends before it starts"},
    {FaultKind::NothingToCalculateIn,
     "nothing to calculate in \"{}\": WindowCount and Thickness are 0"},
    {FaultKind::NoVariants, "PROJEKT NEMA ZADNE VARIANTY"},
    {FaultKind::UnknownVariant, "NEZNAMA VARIANTA \"{}\""},
    {FaultKind::SystemRoomsExpected, "\"*\" or an array of room names expected"},
    {FaultKind::EmptyName, "an empty name"},
    {FaultKind::NameOfRoomsInNoSystem, "the name of the rooms in no system"},
    {FaultKind::EarlierSystemName, "the name of an earlier system"},
    {FaultKind::EarlierTakesOtherRooms, "an earlier system takes the other rooms (\"*\")"},
    {FaultKind::NoRoomInProject, "no room \"{}\" in the project"},
    {FaultKind::RoomNamedTwice, "\"{}\" named twice"},
    {FaultKind::RoomInOtherSystem, "\"{}\" is in system {} already"},
});

// Compares each entry's kind with its index while compiling, so that two entries swapped, one left
// out in the middle or one written twice stop the build.
constexpr bool EveryKindInItsPlace() {
    for (std::size_t i = 0; i < kFaultWords.size(); ++i)
        if (static_cast<std::size_t>(kFaultWords[i].kind) != i) return false;
    return true;
}
static_assert(EveryKindInItsPlace(), "the words of each kind stand in the kind's order");
// The check above walks only the entries that exist and would pass a table cut short at its end;
// the count catches that. When a kind is added after RoomInOtherSystem, its name takes that place
// here and its words go last in the table.
static_assert(kFaultWords.size() == static_cast<std::size_t>(FaultKind::RoomInOtherSystem) + 1,
              "every kind, up to the last, has its words");

// A room name fit to stand in a message line: no control characters, as the field allows.
bool Printable(std::string_view name) {
    // The limit counts bytes of UTF-8, so a name with accented letters reaches it with fewer than
    // 80 characters.
    if (name.empty() || name.size() > 80) return false;
    for (std::size_t pos = 0; pos < name.size();) {
        // DecodeUtf8 moves pos past the character it reads, which is why the loop has no step of
        // its own.
        const char32_t ch = CodePage::DecodeUtf8(name, pos);
        // Refuses the controls below the blank, line breaks and tabs among them, and DEL.
        if (ch < 0x20 || ch == 0x7F) return false;
    }
    return true;
}

// The arguments as the words show them: the system's reason for an errno, a backup's name
// quoted as messages quote names.
std::vector<std::string> Shown(const Fault& fault) {
    // A copy, since the rewriting below must not reach the caller's fault.
    std::vector<std::string> args = fault.args;
    // The argument is an errno written in decimal: "2" becomes the number 2, and FileResultText
    // words it as a failed read. The test for an empty list guards args[0].
    if (fault.kind == FaultKind::FileUnreadable && !args.empty())
        args[0] = FileResultText({FileStep::Read, std::atoi(args[0].c_str())});
    if (fault.kind == FaultKind::ProjectIncomplete && !args.empty()) args[0] = QuotedName(args[0]);
    return args;
}

// The first place that applies wins: line and column, then the file, then the pointer with its
// room and element. A fault with a position is therefore told without its file's name.
std::string Where(const Fault& fault, const std::string& file) {
    if (fault.position)
        return "line " + std::to_string(fault.position->line) + ", column " +
               std::to_string(fault.position->column);
    // Gives the caller's form of the name, not fault.file, so that FaultTextQuoted can have it
    // quoted.
    if (fault.file) return file;
    std::string where = fault.pointer.value_or("");
    const FaultPlace& place = fault.place;
    // Room and element count from 0 and are shown from 1. Room 0 named "Hall" with element 2 adds
    // (room "Hall", element 3) to the pointer; a name that is not Printable gives (room 1, element
    // 3). An element without a room is not told.
    if (place.room) {
        where += Printable(place.roomName) ? " (room \"" + place.roomName + "\""
                                           : " (room " + std::to_string(*place.room + 1);
        if (place.element) where += ", element " + std::to_string(*place.element + 1);
        where += ")";
    }
    return where;
}

std::string Line(const Fault& fault, const std::string& file) {
    // A room in fault.place is not enough by itself: without a pointer, position or file the words
    // stand alone.
    const bool placed = fault.pointer || fault.position || fault.file;
    return placed ? Where(fault, file) + ": " + FaultWhat(fault) : FaultWhat(fault);
}

} // namespace

// For Outside with the arguments 12, 0 and 10, the words "{} is outside {} to {}" become "12 is
// outside 0 to 10".
std::string FaultWhat(const Fault& fault) {
    const auto index = static_cast<std::size_t>(fault.kind);
    // A value beyond the table gives empty words instead of a read past its end.
    const std::string_view words = index < kFaultWords.size() ? kFaultWords[index].words : "";
    const std::vector<std::string> args = Shown(fault);
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // At the last character compare sees just that one, so it neither matches nor reads beyond
        // the words.
        if (words.compare(i, 2, "{}") == 0) {
            // A placeholder without an argument leaves nothing in the text, and arguments left
            // over are dropped.
            if (next < args.size()) out += args[next];
            ++next;
            // Steps over the "}", as the loop steps over the "{". Only the words are scanned, so a
            // "{}" inside an argument stays as it is.
            ++i;
        } else {
            out += words[i];
        }
    }
    // Comes after the words, apart from the place Where puts before them: "missing" with the room
    // "Hall" ends as missing (room "Hall").
    if (fault.inRoom) out += " (room \"" + *fault.inRoom + "\")";
    return out;
}

std::string FaultText(const Fault& fault) {
    // The empty name stands in when the fault has no file; Where returns the name only when there
    // is one, so it does not show.
    return Line(fault, fault.file.value_or(""));
}

std::string FaultTextQuoted(const Fault& fault) {
    return Line(fault, QuotedName(fault.file.value_or("")));
}

std::string FaultWhat(const std::optional<Fault>& fault) {
    // Dereferencing picks the overload for a plain Fault, so this one does not call itself.
    return fault ? FaultWhat(*fault) : std::string();
}

// Gives one line for each fault, repeated ones included, and an empty list for no faults. The
// lines come from FaultText, so file names are not quoted here.
std::vector<std::string> FaultLines(const std::vector<Fault>& faults) {
    std::vector<std::string> lines;
    lines.reserve(faults.size());
    for (const Fault& fault : faults)
        lines.push_back(FaultText(fault));
    return lines;
}

} // namespace dvor
