#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dvor {

// Reading the answers of the spooler's status command in the C locale.

// "system default destination: NAME" (or NAME/INSTANCE): the destination; nothing for
// "no system default destination", an error text or anything else.
std::optional<std::string> ParseDefaultDestination(std::string_view lpstatD);

// The printer part of a destination: NAME/INSTANCE -> NAME.
std::string PrinterOfDestination(std::string_view destination);

// A name that can be passed to the spooler as one argument: not empty, no leading '-',
// no blanks or control characters.
bool PlausibleDestinationName(std::string_view name);

// From "lpstat -p NAME": true for "printer NAME is idle.  enabled since ..." and the other
// enabled states, false for "printer NAME disabled since ...", nothing when the printer's
// line is missing or unknown.
std::optional<bool> ParsePrinterEnabled(std::string_view lpstatP, std::string_view printer);

// From "lpstat -a NAME": true for "NAME accepting requests since ...", false for
// "NAME not accepting requests since ...", nothing otherwise.
std::optional<bool> ParseAcceptingJobs(std::string_view lpstatA, std::string_view printer);

} // namespace dvor
