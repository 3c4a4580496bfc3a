#pragma once

#include "sys/Printer.h"

#include <chrono>

namespace dvor {

// The default destination of the CUPS spooler as the printer. Its state is read with
// lpstat, reports go to it with "lp -o raw", so the bytes reach the printer as they are.
class CupsPrinter : public Printer {
  public:
    // The time each spooler command may take before it is given up.
    explicit CupsPrinter(std::chrono::milliseconds askTimeout = std::chrono::seconds(10),
                         std::chrono::milliseconds spoolTimeout = std::chrono::seconds(60))
        : askTimeout_(askTimeout), spoolTimeout_(spoolTimeout) {}

    // Ready (0x90) when a default destination exists, is enabled and accepts jobs; else
    // Disabled, NotAccepting, DisabledNotAccepting, NoDestination, Error or TimedOut.
    std::uint8_t Status() override;
    // One raw job on the default destination; fails when lp cannot be started, stops
    // reading its input, exits with a code other than 0 or runs out of time.
    SpoolResult Spool(std::string_view bytes) override;

  private:
    std::chrono::milliseconds askTimeout_;
    std::chrono::milliseconds spoolTimeout_;
};

} // namespace dvor
