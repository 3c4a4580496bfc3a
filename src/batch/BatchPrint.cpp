/*
 * Sends a calculated room's reports to a printer and turns the outcome into an exit status. The
 * print format is settled first, then the printer is asked for its status, and only a ready one
 * gets the bytes that ReportBytes makes.
 */
#include "batch/BatchPrint.h"

#include "batch/BatchOutputFile.h"
#include "batch/BatchRoomRun.h"
#include "study/ReportPrint.h"
#include "sys/CupsPrinter.h"
#include "text/QuotedName.h"

#include <cstdlib>
#include <ostream>
#include <string>

namespace dvor {

int PrintReports(const BatchOptions& o, const BatchRoom& room, const BatchIo& io) {
    PrintFormat format = PrintFormat::Raw;
    if (o.format == OutputFormat::Pdf) format = PrintFormat::Pdf;
    // An explicit o.printFormat wins over the environment variable, and a set, non-empty variable
    // wins over o.format: with format Pdf and the variable at raw, the reports go out raw.
    if (o.printFormat) {
        format = *o.printFormat;
    } else if (const char* chosen = std::getenv(kPrintFormatVariable); chosen && *chosen) {
        const std::optional<PrintFormat> parsed = ParsePrintFormat(chosen);
        if (!parsed) return Tell({std::string(kPrintFormatVariable) + ": raw nebo pdf"}, io);
        format = *parsed;
    }
    CupsPrinter cups;
    Printer& printer = io.printer != nullptr ? *io.printer : cups;
    const std::uint8_t status = printer.Status();
    // Asked before the general readiness test, so that a missing destination is told with its
    // cause instead of as a printer that is switched off.
    if (status == PrinterStatusCode::NoDestination) {
        std::string named;
        switch (printer.WhyNoDestination(&named)) {
        case NoDestinationCause::NoServer:
            return Tell({kNoPrintServerText, kBatchOutputFailed}, io);
        case NoDestinationCause::UnknownDestination:
            return Tell({std::string(kUnknownPrinterText) + " " + QuotedName(named),
                         kBatchOutputFailed},
                        io);
        case NoDestinationCause::NotChosen:
            break;
        }
        return Tell({kNoPrinterText, kBatchOutputFailed}, io);
    }
    if (!PrinterStatusReady(status)) return Tell({"ZAPNI TISKARNU !", kBatchOutputFailed}, io);
    std::string error;
    switch (SendReport(printer, ReportBytes(o.report, room), format,
                       room.input.Parameters.PageLength, &error)) {
    // Only a confirmed print answers kBatchOk; a cancelled job ends with the same message and
    // status as a failed one.
    case PrintOutcome::Printed:
        return kBatchOk;
    case PrintOutcome::HandedOver:
        // Nothing confirmed the job: a run that cannot tell it was printed is a failure.
        io.err << kNotConfirmedText << '\n';
        return kBatchOutputFailed;
    case PrintOutcome::Cancelled:
    case PrintOutcome::Failed:
        break;
    }
    return Tell({"NEPOVEDLO SE ZAPSAT! lp (" + error + ")", kBatchOutputFailed}, io);
}

} // namespace dvor
