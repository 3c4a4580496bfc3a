#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The batch options as one table: --help's usage lines and option list, the usage line of a
// refused command line, the man page's OPTIONS and the shell completion are all made from it.
// A new option is a new row in BatchOptionTable.cpp; its name goes into the usage template of
// each line of the usage it is shown in (kTemplates there, a new form for a new kind of
// command line), the command line's reader sets it up when a line names it, and the parse
// function of each command it belongs to reads it. The tests then hold --help,
// the man page (docs/dvor35.1.md: `optiondoc update-man` writes its OPTIONS) and the
// completion to the table, and tell a row that the parser does not read.

// The command lines of the usage, each a line of --help. A row belongs to the forms it is
// offered in (the completion offers it on such a command line); the form's template names
// the options in their order, each with its values in the rows of that form.
enum BatchForm : unsigned {
    kFormRoom = 1u << 0,         // a room's reports, JSON or CSV
    kFormRoomPdf = 1u << 1,      // a room's reports as PDF
    kFormRoomChart = 1u << 2,    // a chart alone
    kFormRoomPrint = 1u << 3,    // the report on the printer
    kFormProject = 1u << 4,      // a project
    kFormProjectChart = 1u << 5, // a project's month or building chart
    kFormToProject = 1u << 6,    // the room's files written as a project
    kFormGbxml = 1u << 7,        // a gbXML file imported as a project
    kFormGeneral = 1u << 8,      // --help and --version
};
inline constexpr unsigned kFormsOfARoom =
    kFormRoom | kFormRoomPdf | kFormRoomChart | kFormRoomPrint;
inline constexpr unsigned kFormsOfAProject = kFormProject | kFormProjectChart;

// The command a line asks for, each parsed by its own function. Of the options a line gives,
// the one that starts the command latest in this order decides: a gbXML option makes an
// import of any line, --merge-building a merge even beside --project.
enum class BatchCommandKind { Room, ToProject, Project, Merge, Gbxml };

// The man page's subsections, in the order of --help's list.
enum class BatchGroup { General, Room, Drawing, Printing, Project, ToProject, Gbxml, Files };

enum class BatchValue {
    None,   // a flag
    Choice, // the value is one of the option's fixed words, given in the row ("--report all")
    Text,   // a value typed freely, shown by its placeholder ("--months LIST")
    File,   // a file name, shown by its placeholder ("--config FILE")
};

struct BatchOptionRow {
    std::string_view name; // "--report", "-o"; for the operands their placeholder, "ROOM.DAT"
    BatchValue kind = BatchValue::None;
    std::string_view value{}; // the word after the name in --help's list: "all", "FILE"
    // Text: the values the completion offers, blank-separated ("raw pdf"); File: the
    // extensions of the files offered, blank-separated, any case ("DAT"); empty for any.
    std::string_view offered{};
    // The value in the usage line where it differs from `value` ("FILE.json", "raw|pdf").
    std::string_view usageValue{};
    BatchGroup group = BatchGroup::General;
    unsigned forms = 0; // BatchForm bits
    // The text of --help's list, in Czech; each '\n' goes on to a further indented line.
    // Empty: the row is not in the list (--help and --version are in the usage lines, --inner
    // in the text of ITEM).
    std::string_view help{};
    std::string_view manual{}; // the man page's text, in English
    // The command that the option, given, makes of the line (BatchCommandOf).
    BatchCommandKind command = BatchCommandKind::Room;
};

// Every row, in the order of --help's list.
std::span<const BatchOptionRow> BatchOptionRows();

// The name of a group as the man page heads it.
std::string_view BatchGroupTitle(BatchGroup group);

// The fixed words of an option ("--report": room facades all months building), in the order
// of the table; for a Text row those it offers.
std::vector<std::string_view> BatchChoices(std::string_view name);

// Whether a word names an option ("-o", "--report") rather than an operand ("ROOM.DAT").
bool IsOptionName(std::string_view word);

// Whether an argument names the option as CLI11 reads it: "--name" or "--name=VALUE"; a short
// option "-o" also as "-oVALUE".
bool ArgumentNames(std::string_view argument, std::string_view name);

// Whether the option of that name has a row in any of the forms.
bool BatchOptionIn(std::string_view name, unsigned forms);

// The form whose usage a refusal of the command line shows: the first of an import, a
// project, a room written as a project, the printer and a chart that the arguments name, or
// else a room's reports.
BatchForm BatchFormOf(std::span<const std::string> args);

// The command of a line that gave the options named (each once, in any order).
BatchCommandKind BatchCommandOf(std::span<const std::string> given);

// The first row of the option that an argument names; nothing for an operand or an option the
// table does not know.
const BatchOptionRow* BatchOptionOf(std::string_view argument);

} // namespace dvor
