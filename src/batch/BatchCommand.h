#pragma once

#include "batch/BatchOptions.h"

#include <variant>

namespace dvor {

// The commands of a batch command line, each with the settings its parse function checked.
struct HelpCommand {};
struct VersionCommand {};
struct RoomCommand : BatchOptions {};      // a room's reports, PDF, chart, printout or advice
struct ToProjectCommand : BatchOptions {}; // a room's files written as a project
struct ProjectCommand : BatchOptions {};   // a project's reports, charts, variants or advice
struct MergeCommand : BatchOptions {};     // the building added up from the shards of a project
struct GbxmlCommand : BatchOptions {};     // a gbXML file imported as a project

using BatchCommand = std::variant<HelpCommand, VersionCommand, RoomCommand, ToProjectCommand,
                                  ProjectCommand, MergeCommand, GbxmlCommand>;

// The command of the arguments (argv[0] is the program's name). The options the line gives
// choose the command, and the command's own parse function reads the rest; the files and
// the inner walls are kept in one list, as the elements are added in the order given. A
// command line that makes no sense is answered with its reason and the usage line of what
// it was meant as.
BatchOr<BatchCommand> ParseBatchCommand(int argc, const char* const argv[]);

} // namespace dvor
