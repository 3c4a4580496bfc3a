/*
 * Runs the design studies of a batch line: the comparison of variants or the advice for a prepared
 * project, and the advice for a single room read from its files. Each path calculates first and
 * opens its output once there is a result to write, so a refused study leaves the output unopened.
 * Both kinds of advice end in WriteAdvice. The value returned is the exit status of the step that
 * ended the run.
 */
#include "batch/VariantBatch.h"

#include "batch/BatchOutputFile.h"
#include "batch/BatchRoomFiles.h"
#include "render/DocumentDate.h"
#include "render/DocumentFonts.h"
#include "render/PdfDocument.h"
#include "render/ProjectDocument.h"
#include "render/VariantsPdf.h"
#include "reports/AdviceFormats.h"
#include "reports/ReportFile.h"
#include "reports/VariantFormats.h"
#include "study/Advisor.h"
#include "study/VariantStudy.h"

#include <cstdlib>
#include <ctime>
#include <ostream>

namespace dvor {

namespace {

// Formats other than JSON and CSV fall to the paged text report, the one form that needs
// pageLength.
int WriteAdvice(const BatchOptions& o, const Advice& advice, int pageLength, const BatchIo& io) {
    ReportFile file;
    OpenOutput(file, o, io);
    switch (o.format) {
    case OutputFormat::Json:
        return FinishOutput(file, WriteText(file, AdviceJson(advice)), io);
    case OutputFormat::Csv:
        return FinishOutput(file, WriteText(file, AdviceCsv(advice)), io);
    default:
        return FinishOutput(file, WriteAdviceReport(file, advice, pageLength), io);
    }
}

} // namespace

int RunProjectStudy(const BatchOptions& o, const PreparedProject& prepared, const BatchIo& io) {
    const int pageLength = prepared.parameters.PageLength;
    if (o.advise)
        return WriteAdvice(
            o, AdviseProject(prepared.project, prepared.parameters, o.months, o.threads),
            pageLength, io);

    // Past the advice branch o.variants must hold a value, as it is dereferenced here.
    auto compared =
        CompareVariants(prepared.project, prepared.parameters, *o.variants, o.months, o.threads);
    if (auto* faults = std::get_if<std::vector<Fault>>(&compared))
        return Tell(FaultsError(std::move(*faults)), io);
    // c refers into compared, which therefore has to live until the output is written.
    const VariantComparison& c = std::get<VariantComparison>(compared);
    ReportFile file;
    if (o.format == OutputFormat::Pdf) {
        // A malformed SOURCE_DATE_EPOCH is refused, as for the project report.
        const auto date = DocumentDateFor(std::getenv("SOURCE_DATE_EPOCH"),
                                          static_cast<std::int64_t>(std::time(nullptr)));
        if (const auto* fault = std::get_if<DocumentDateFault>(&date)) {
            io.err << fault->line << '\n';
            return kBatchInputError;
        }
        std::string pdf;
        // The fonts are loaded and the whole PDF is built in memory before OpenOutput, so a
        // RenderError from either ends the run without a half-written document.
        try {
            const DocumentFonts fonts;
            pdf = VariantsPdf(c, prepared.project, DocumentAuthor(o.author, prepared.project),
                              std::get<DocumentDate>(date), fonts);
        } catch (const RenderError& e) {
            io.err << "NEPOVEDLO SE ZAPSAT! (" << e.what() << ")\n";
            return kBatchOutputFailed;
        }
        OpenOutput(file, o, io);
        return FinishOutput(file, WriteText(file, pdf), io);
    }
    OpenOutput(file, o, io);
    switch (o.format) {
    case OutputFormat::Json:
        return FinishOutput(file, WriteText(file, VariantsJson(c)), io);
    case OutputFormat::Csv:
        return FinishOutput(file, WriteText(file, VariantsCsv(c)), io);
    default:
        return FinishOutput(file, WriteVariantsReport(file, c, pageLength), io);
    }
}

// A room that cannot be read ends the run with the error's own status; warnings go to io.err and
// the advice still follows.
int RunRoomAdvice(const BatchOptions& o, const BatchIo& io) {
    auto read = ReadDatRoom(o);
    if (const auto* error = std::get_if<BatchError>(&read)) {
        io.err << error->line << '\n';
        return error->status;
    }
    const DatRoom& dat = std::get<DatRoom>(read);
    for (const std::string& warning : dat.warnings)
        io.err << warning << '\n';
    // The one room is wrapped as an Advice with a single entry, so that WriteAdvice serves it just
    // as it serves a project.
    Advice advice;
    advice.job = dat.room.Job;
    advice.rooms.push_back(AdviseRoom(dat.room, dat.parameters, o.months));
    return WriteAdvice(o, advice, dat.parameters.PageLength, io);
}

} // namespace dvor
