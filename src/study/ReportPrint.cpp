/*
 * Sends a report to the printer as its own bytes or as a PDF, and reduces the spooler's answer to
 * one outcome.
 */
#include "study/ReportPrint.h"

#include "render/MonoFont.h"
#include "render/PdfDocument.h"
#include "render/ReportPdf.h"
#include "reports/ReportFile.h"

namespace dvor {

PrintOutcome SendReport(Printer& printer, std::string_view reportBytes, PrintFormat format,
                        int pageLength, std::string* error) {
    SpoolResult spooled;
    if (format == PrintFormat::Pdf) {
        std::string pdf;
        try {
            const MonoFont font;
            pdf = ReportPdf(reportBytes, pageLength, {}, font);
        } catch (const RenderError& e) {
            // Nothing has been spooled at this point.
            if (error) *error = e.what();
            return PrintOutcome::Failed;
        }
        spooled = printer.SpoolPdf(pdf);
    } else {
        spooled = printer.Spool(reportBytes);
    }
    if (error) *error = spooled.error;
    // The order decides when several flags are set: a job both handed over and cancelled counts as
    // handed over.
    if (spooled.ok) return PrintOutcome::Printed;
    if (spooled.handedOver) return PrintOutcome::HandedOver;
    if (spooled.cancelled) return PrintOutcome::Cancelled;
    return PrintOutcome::Failed;
}

} // namespace dvor
