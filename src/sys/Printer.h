#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dvor {

// The printer as the program sees it: a status byte in the manner of the PC printer port,
// and a spooler that takes one whole report.
//
// Status bits: 0x80 not busy, 0x40 acknowledge, 0x20 out of paper, 0x10 selected,
// 0x08 I/O error, 0x01 time-out. Only 0x90 exactly (not busy and selected, nothing else)
// means ready.
namespace PrinterStatusBits {
inline constexpr std::uint8_t NotBusy = 0x80;
inline constexpr std::uint8_t Acknowledge = 0x40;
inline constexpr std::uint8_t OutOfPaper = 0x20;
inline constexpr std::uint8_t Selected = 0x10;
inline constexpr std::uint8_t IoError = 0x08;
inline constexpr std::uint8_t TimeOut = 0x01;
} // namespace PrinterStatusBits

// The status values the spooler printer reports.
namespace PrinterStatusCode {
// A default destination that is enabled and accepts jobs.
inline constexpr std::uint8_t Ready = 0x90;
// The default destination is disabled (stopped): off line, not selected.
inline constexpr std::uint8_t Disabled = 0x80;
// The default destination is enabled but rejects jobs: selected but busy.
inline constexpr std::uint8_t NotAccepting = 0x10;
// Disabled and rejecting jobs.
inline constexpr std::uint8_t DisabledNotAccepting = 0x00;
// No default destination: what an empty printer port reads (out of paper, selected).
inline constexpr std::uint8_t NoDestination = 0x30;
// The spooler could not be asked or answered in an unknown way.
inline constexpr std::uint8_t Error = 0x08;
// The spooler did not answer in time.
inline constexpr std::uint8_t TimedOut = 0x01;
} // namespace PrinterStatusCode

// True for the one status that allows printing; any further bit (0xD0) counts as not ready.
constexpr bool PrinterStatusReady(std::uint8_t status) {
    return status == PrinterStatusCode::Ready;
}

struct SpoolResult {
    bool ok = false;
    std::string error; // the reason of a failure, for the caller's own use
    // Not ok, but the spooler took every byte and did not answer in time: the job is most
    // likely on its way, which the user is told instead of a failure.
    bool handedOver = false;
    bool cancelled = false; // the user gave up waiting
};

// What a print job carries: the report's own code-page bytes for the printer as they are
// (the default), or the report as PDF, which the spooler converts for any printer.
enum class PrintFormat { Raw, Pdf };

// "raw" or "pdf" (the value of DVOR35_PRINT and of --print-format); nothing for any other
// text.
std::optional<PrintFormat> ParsePrintFormat(std::string_view text);

// Why there is no destination (the status NoDestination): none chosen; no print server
// answering; or a destination named (LPDEST, PRINTER) that the server does not know.
enum class NoDestinationCause { NotChosen, NoServer, UnknownDestination };

class Printer {
  public:
    virtual ~Printer() = default;
    // The status byte, asked afresh on every call.
    virtual std::uint8_t Status() = 0;
    // After the status NoDestination: why, and the destination named when there is one.
    virtual NoDestinationCause WhyNoDestination(std::string* named) {
        (void)named;
        return NoDestinationCause::NotChosen;
    }
    // Sends the bytes unchanged (code page, form feeds) as one print job.
    virtual SpoolResult Spool(std::string_view bytes) = 0;
    // Sends a PDF document as one print job, for the spooler to convert. A printer that
    // takes any bytes as they are takes a PDF the same way.
    virtual SpoolResult SpoolPdf(std::string_view pdf) { return Spool(pdf); }

    // Asked again and again while Status or a spool waits for the spooler; true gives up
    // the wait at once. Empty: the waits run to their time limits.
    void SetWaitCheck(std::function<bool()> check) { waitCheck_ = std::move(check); }

  protected:
    std::function<bool()> waitCheck_;
};

} // namespace dvor
