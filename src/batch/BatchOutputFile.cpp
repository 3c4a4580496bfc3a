#include "batch/BatchOutputFile.h"

#include "reports/CzechCsv.h"
#include "reports/ReportFile.h"
#include "text/QuotedName.h"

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

int Tell(const BatchError& error, const BatchIo& io) {
    io.err << error.line << '\n';
    return error.status;
}

int FinishOutput(ReportFile& file, const FileResult& written, const BatchIo& io) {
    const FileResult closed = file.Close();
    const FileResult& result = written.Ok() ? closed : written;
    if (result.Ok()) return kBatchOk;
    return Tell({"NEPOVEDLO SE ZAPSAT! " + QuotedName(file.Name()) + " (" + FileResultText(result) +
                     ")",
                 kBatchOutputFailed},
                io);
}

} // namespace dvor
