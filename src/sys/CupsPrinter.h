#pragma once

#include "sys/Printer.h"

#include <chrono>
#include <string>
#include <vector>

namespace dvor {

// The default destination of the CUPS spooler as the printer. Its state is read with
// lpstat; raw reports go to it with "lp -o raw", so the bytes reach the printer as they
// are, and PDF documents with a plain "lp", so that CUPS converts them for the printer.
class CupsPrinter : public Printer {
  public:
    // The time each spooler command may take before it is given up.
    explicit CupsPrinter(std::chrono::milliseconds askTimeout = std::chrono::seconds(3),
                         std::chrono::milliseconds spoolTimeout = std::chrono::seconds(60))
        : askTimeout_(askTimeout), spoolTimeout_(spoolTimeout) {}

    // Ready (0x90) when a default destination exists, is enabled and accepts jobs; else
    // Disabled, NotAccepting, DisabledNotAccepting, NoDestination, Error or TimedOut.
    std::uint8_t Status() override;
    // "lpstat -r" tells a scheduler that is not running; LPDEST, else PRINTER, names a
    // destination it does not know.
    NoDestinationCause WhyNoDestination(std::string* named) override;
    // One raw job on the default destination; fails when lp cannot be started, stops
    // reading its input, exits with a code other than 0 or runs out of time (handedOver
    // when it had taken every byte by then).
    SpoolResult Spool(std::string_view bytes) override;
    // The same for a PDF document.
    SpoolResult SpoolPdf(std::string_view pdf) override;

  private:
    SpoolResult SpoolJob(std::vector<std::string> argv, std::string_view bytes);

    std::chrono::milliseconds askTimeout_;
    std::chrono::milliseconds spoolTimeout_;
};

} // namespace dvor
