#pragma once

#include "batch/BatchOptionTable.h"
#include "batch/BatchOptions.h"
#include "batch/GbxmlBatch.h"

#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// What a batch command line typed, each option read by CLI11 as the text it was given, before
// the parse function of its command checks it. Only the options the line names are set up,
// so a short line costs CLI11 a few options, not the whole table.
struct TypedCommandLine {
    BatchForm form = kFormRoom; // the usage a refusal shows
    bool help = false, version = false, batch = false, explain = false, print = false;
    bool toProject = false, merge = false, advise = false;
    bool importFileGiven = false; // --import-gbxml with its file, if an empty name
    std::string config = kConfigurationFileName;
    std::string report = "room", format = "report";
    std::string out, chart, size, printFormat, project, months, author, rooms, gbxmlFile, csv;
    unsigned threads = 0;
    GbxmlArguments gbxml;
    // The names of --variants, once for each time the option is given.
    std::vector<std::string> variants;
    std::size_t variantsGiven = 0;
    bool emptyVariantName = false; // "--variants ''", which CLI11 reads as no name
    // The room's files (or the shards) and the inner walls, each in the order typed.
    struct Item {
        bool inner = false;
        std::string text;
    };
    std::vector<Item> items;
    std::size_t files = 0, innerWalls = 0;
    // The options read, in the order they are set up ("files" for the positional ones); an
    // option of the import when it is named at all.
    std::vector<std::string> given;

    bool Given(std::string_view name) const;
};

// A refused command line: its reason on one line, then the usage of the form it was meant as.
BatchError Refused(const std::string& reason, BatchForm form);

// Reads the arguments (after the program's name) as CLI11 takes them; a line CLI11 cannot
// read is refused with the reason: an unknown option, one without its value, one given twice.
BatchOr<TypedCommandLine> ReadCommandLine(int argc, const char* const argv[]);

} // namespace dvor
