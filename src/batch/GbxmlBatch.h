#pragma once

#include "batch/Batch.h"
#include "bim/GbxmlImport.h"

#include <optional>
#include <string>

namespace dvor {

struct BatchOptions;
struct BatchError;

// The command line of a gbXML import:
//
//   dvor35 --batch --import-gbxml FILE.xml [-o PROJECT.json] [--month M] [--hours 8-18]
//          [--behind 28] [--frame 0.05] [--thickness 0.3] [--format json]
//
// writes the project (to standard output without -o) and the import summary on standard
// error, as JSON with --format json.

// What the command line typed for the import, before it is checked.
struct GbxmlArguments {
    std::string month, hours, behind, plenum, frame, thickness, overshoot;
    bool noMass = false, noShades = false, keepSmall = false;
};

// A refused import: the reason, then the usage line of the import.
BatchError GbxmlUsage(const std::string& reason);

// The import's options from their texts, checked against the ranges of the fields they fill;
// the reason and the usage line when one makes no sense.
std::optional<BatchError> ApplyGbxmlArguments(const GbxmlArguments& typed, GbxmlOptions& options);

// Exit status 0 imported, 2 refused (one line, nothing written), 1 the output not written.
int RunGbxmlImport(const BatchOptions& o, const BatchIo& io);

} // namespace dvor
