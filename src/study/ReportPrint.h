#pragma once

#include "files/FileResult.h"
#include "reports/ReportFile.h"
#include "sys/Printer.h"

#include <functional>
#include <string>
#include <string_view>

namespace dvor {

// Printing a report, the same for the screen's print commands and the batch mode's --print.

inline constexpr const char* kNoPrinterText = "NENI NASTAVENA ZADNA TISKARNA";
inline constexpr const char* kNoPrintServerText = "TISKOVY SERVER (CUPS) NEBEZI";
inline constexpr const char* kUnknownPrinterText = "TISKARNA NEEXISTUJE:";
inline constexpr const char* kHandedOverText = "TISK ODESLAN, NEPOTVRZEN";
// The batch mode's word for a job that was not confirmed: it ends as a failure.
inline constexpr const char* kNotConfirmedText =
    "TISK ODESLAN, NEPOTVRZEN: uloha mozna nebyla vytistena";
inline constexpr const char* kPrintingText = "TISKNU ...";

// The variable that chooses the print format, "raw" (the default) or "pdf".
inline constexpr const char* kPrintFormatVariable = "DVOR35_PRINT";

enum class PrintOutcome {
    Printed,    // the spooler confirmed the job
    HandedOver, // the spooler took every byte but did not confirm in time
    Cancelled,  // the user gave up waiting, before the job was handed over
    Failed,     // the job did not reach the spooler (or the PDF could not be made)
};

// Sends the report in the format: the bytes themselves, or its pages as a PDF (the report
// alone, no chart, so the paper shows what a raw printer would). The printer's status is
// the caller's to check first.
PrintOutcome SendReport(Printer& printer, std::string_view reportBytes, PrintFormat format,
                        int pageLength, std::string* error = nullptr);

} // namespace dvor
