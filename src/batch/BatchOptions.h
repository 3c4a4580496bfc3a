#pragma once

#include "batch/Batch.h"
#include "batch/OutputChoice.h"
#include "bim/GbxmlImport.h"
#include "files/Configuration.h"
#include "model/Fault.h"
#include "render/ChartFile.h"
#include "sys/Printer.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dvor {

// The batch mode's settings: what a command line asks for, read and checked before anything
// runs (BatchCommand.h).

struct InnerWallItem {
    double wallU, tempBehind, width, height;
};

// A further element: an input file loaded as a facade, or an inner wall.
using BatchItem = std::variant<std::string, InnerWallItem>;

enum class BatchChartKind { None, Room, Facade, Months, Building };

// The settings of a batch run, as its command's parse function checked them.
struct BatchOptions {
    std::string config = kConfigurationFileName;
    bool configNamed = false; // given with --config, so it must be there
    ReportKind report = ReportKind::Room;
    OutputFormat format = OutputFormat::Report;
    bool explain = false; // the chain behind every hour's value too
    std::string outFile;  // empty: standard output
    std::string roomFile;
    std::vector<BatchItem> items;
    // A project instead of the room's files; or the room's files written as a project.
    std::string projectFile;
    std::optional<std::vector<int>> months;
    unsigned threads = 0;
    // A shard: only these rooms, counted from 1 in project order.
    std::optional<std::pair<std::size_t, std::size_t>> rooms;
    std::vector<std::string> mergeFiles; // --merge-building: the shards to add, in their order
    std::string author;                  // the project report's author instead of the project's own
    bool czechCsv = false; // --csv cs: the CSV as a spreadsheet in the Czech locale reads it
    bool toProject = false;
    BatchChartKind chart = BatchChartKind::None;
    int chartElement = 0; // the element of --chart facade N
    ChartSize size;
    bool print = false;
    std::optional<PrintFormat> printFormat; // from --print-format
    // A gbXML file imported as a project, and the import's options.
    std::string gbxmlFile;
    GbxmlOptions gbxml;
    std::string gbxmlSummaryFile; // --summary: the import's summary there, not on standard error
    bool gbxmlSummaryDetail = false;
    // The design variants compared (--variants [NAME ...]; no names: all), and the advisor.
    std::optional<std::vector<std::string>> variants;
    bool advise = false;
};

// An error of the run, whatever it comes from (the command line, a file read, a project's
// faults, a failed write or drawing): its line for standard error (a refused command line's
// reason and then its usage line, a project's faults one line per fault) and the exit status.
// A run ended by faults of what it read (a project, its variants, a shard) carries them as they
// are; their lines are made when the error is told.
struct BatchError {
    std::string line;
    int status = kBatchInputError;
    std::vector<Fault> faults = {}; // told after the line, one line each
};

// The error of faults read: an input error, but a project that did not fit in memory, which
// ends the run as a failed output does.
BatchError FaultsError(std::vector<Fault> faults);

// A step's value, or the error that ends the run.
template <class T> using BatchOr = std::variant<T, BatchError>;

// The text of --help.
std::string BatchHelpText();

} // namespace dvor
