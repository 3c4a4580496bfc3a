#pragma once

#include "batch/BatchOptions.h"
#include "files/FileResult.h"

#include <string>

namespace dvor {

class ReportFile;

// Where the batch mode writes: the file of -o, else standard output.

FileResult WriteText(ReportFile& file, const std::string& text);

void OpenOutput(ReportFile& file, const BatchOptions& o, const BatchIo& io);

// Tells the error on standard error; answers its exit status.
int Tell(const BatchError& error, const BatchIo& io);

// Closes the output; the first failure, of the writing or of the closing, is the one told.
// With io.endProcessWhenDone the process ends there with the status, standard output and
// error flushed.
int FinishOutput(ReportFile& file, const FileResult& written, const BatchIo& io);

} // namespace dvor
