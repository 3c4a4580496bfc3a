#include "batch/BatchOutputFile.h"

#include "files/FaultMessages.h"
#include "reports/CzechCsv.h"
#include "reports/ReportFile.h"
#include "text/QuotedName.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>

namespace dvor {

FileResult WriteText(ReportFile& file, const std::string& text) {
    file.Write(text);
    return file.Result();
}

void OpenOutput(ReportFile& file, const BatchOptions& o, const BatchIo& io) {
    if (o.outFile.empty())
        file.OpenDescriptor(io.outFd, "standardni vystup");
    else
        file.OpenFile(o.outFile);
    if (o.czechCsv)
        file.SetFilter([csv = std::make_shared<CzechCsv>()](std::string_view piece) {
            return csv->Convert(piece);
        });
}

BatchError FaultsError(std::vector<Fault> faults) {
    const bool memory = faults.size() == 1 && faults.front().kind == FaultKind::OutOfMemory;
    return BatchError{{}, memory ? kBatchOutputFailed : kBatchInputError, std::move(faults)};
}

int Tell(const BatchError& error, const BatchIo& io) {
    if (error.faults.empty() || !error.line.empty()) io.err << error.line << '\n';
    // The file is named as standard error names files: quoted when its name needs it.
    for (const Fault& fault : error.faults)
        io.err << FaultTextQuoted(fault) << '\n';
    return error.status;
}

namespace {

int Finished(int status, const BatchIo& io) {
    if (!io.endProcessWhenDone) return status;
    // Freeing the run's project and results piece by piece would only hand the heap back to
    // the system, which the end of the process does at once.
    io.err.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

int FinishOutput(ReportFile& file, const FileResult& written, const BatchIo& io) {
    const FileResult closed = file.Close();
    const FileResult& result = written.Ok() ? closed : written;
    if (result.Ok()) return Finished(kBatchOk, io);
    return Finished(Tell({"NEPOVEDLO SE ZAPSAT! " + QuotedName(file.Name()) + " (" +
                              FileResultText(result) + ")",
                          kBatchOutputFailed},
                         io),
                    io);
}

} // namespace dvor
