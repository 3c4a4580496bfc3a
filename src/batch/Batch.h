#pragma once

#include <iosfwd>

namespace dvor {

class Printer;

// The command line of the options that begin with "--": the batch mode, which calculates a
// saved room without the screen, and --help and --version.
//
//   dvor35 --batch [--config FILE] [--report room|facades|all] [--format report|json|csv]
//          [--explain] [-o FILE] ROOM.DAT [ITEM ...]
//
// ROOM.DAT is loaded as a new room; its facade is element 1. Each ITEM is a further element,
// calculated and added in the order given: an input file loaded as a facade, or
// "--inner U,TB,W,H", an inner wall. Nothing is saved. --explain adds the chain behind every
// hour's value to the reports and the JSON.

// Where the batch mode writes: standard output as a descriptor (reports, JSON, CSV, help),
// and a stream for the one-line error messages.
struct BatchIo {
    int outFd;
    std::ostream& err;
    Printer* printer = nullptr; // --print goes to the CUPS default destination when null
    // The run may end the process once its output is finished, without freeing its project
    // and results: the system takes the whole heap back at once. Only for the program's own
    // process; a caller that goes on after the run leaves it false.
    bool endProcessWhenDone = false;
};

// Exit status of a batch run.
inline constexpr int kBatchOk = 0;
inline constexpr int kBatchOutputFailed = 1; // the output could not be written
inline constexpr int kBatchInputError = 2;   // bad command line, file or input: nothing written

// True when the command line is for the batch handling: some argument begins with "--".
bool IsBatchCommandLine(int argc, const char* const argv[]);

// Runs the command line and answers the exit status.
int RunBatchCommandLine(int argc, const char* const argv[], BatchIo io);

} // namespace dvor
