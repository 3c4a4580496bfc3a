/*
 * Turns a print format's name into its enum value by exact, case-sensitive comparison.
 */
#include "sys/Printer.h"

namespace dvor {

std::optional<PrintFormat> ParsePrintFormat(std::string_view text) {
    if (text == "raw") return PrintFormat::Raw;
    if (text == "pdf") return PrintFormat::Pdf;
    return std::nullopt;
}

} // namespace dvor
