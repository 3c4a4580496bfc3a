/*
 * Reaches the CUPS spooler by running its command-line tools as child processes. Status and
 * WhyNoDestination put questions to lpstat through Ask and turn the answers into codes, while both
 * spool methods feed a document to lp through SpoolJob. Every run has a time limit and can be
 * cancelled through waitCheck_.
 */
#include "sys/CupsPrinter.h"

#include "sys/LpstatOutput.h"
#include "sys/ProcessRunner.h"

#include <cstdlib>
#include <optional>

namespace dvor {

namespace {

// lpstat's answers are read in the C locale, whatever language the user has chosen.
std::optional<std::string> Ask(std::vector<std::string> argv, std::chrono::milliseconds timeout,
                               const std::function<bool()>& cancelled, bool& timedOut) {
    ProcessRequest request;
    request.cancelled = cancelled;
    request.argv = std::move(argv);
    request.captureOutput = true;
    // LC_ALL outranks the other locale variables, so the parsers meet the English wording they
    // search for.
    request.environment = {{"LC_ALL", "C"}, {"LANG", "C"}, {"LANGUAGE", ""}};
    request.timeout = timeout;
    ProcessResult result = RunProcess(request);
    // The flag is only ever raised, so one variable can serve several questions in a row. A
    // cancelled wait counts as a timeout here.
    timedOut = timedOut || result.timedOut || result.cancelled;
    if (!result.Succeeded()) return std::nullopt;
    return std::move(result.output);
}

} // namespace

std::uint8_t CupsPrinter::Status() {
    bool timedOut = false;
    const auto defaultAnswer = Ask({"lpstat", "-d"}, askTimeout_, waitCheck_, timedOut);
    // A missing answer alone does not tell why; the flag separates a timeout from a failed
    // command.
    if (!defaultAnswer) return timedOut ? PrinterStatusCode::TimedOut : PrinterStatusCode::Error;
    const auto destination = ParseDefaultDestination(*defaultAnswer);
    if (!destination) return PrinterStatusCode::NoDestination;

    const std::string printer = PrinterOfDestination(*destination);
    const auto printerAnswer = Ask({"lpstat", "-p", printer}, askTimeout_, waitCheck_, timedOut);
    const auto acceptAnswer = Ask({"lpstat", "-a", printer}, askTimeout_, waitCheck_, timedOut);
    // Tested before the missing answers, because a question that timed out has no answer either
    // and would otherwise be reported as Error.
    if (timedOut) return PrinterStatusCode::TimedOut;
    if (!printerAnswer || !acceptAnswer) return PrinterStatusCode::Error;
    const auto enabled = ParsePrinterEnabled(*printerAnswer, printer);
    const auto accepting = ParseAcceptingJobs(*acceptAnswer, printer);
    // An empty optional means that the answer could not be read, which differs from a readable
    // "disabled" or "rejecting".
    if (!enabled || !accepting) return PrinterStatusCode::Error;

    // Disabled clears "selected", rejecting jobs clears "not busy".
    std::uint8_t status = PrinterStatusCode::Ready;
    // The complement is computed as int, hence the cast back to eight bits. Each bit is cleared on
    // its own, so a printer that is both disabled and rejecting loses both.
    if (!*enabled) status &= static_cast<std::uint8_t>(~PrinterStatusBits::Selected);
    if (!*accepting) status &= static_cast<std::uint8_t>(~PrinterStatusBits::NotBusy);
    return status;
}

NoDestinationCause CupsPrinter::WhyNoDestination(std::string* named) {
    bool timedOut = false;
    const auto scheduler = Ask({"lpstat", "-r"}, askTimeout_, waitCheck_, timedOut);
    // A question that fails or times out is also taken as no server.
    if (!scheduler || scheduler->find("not running") != std::string::npos)
        return NoDestinationCause::NoServer;
    for (const char* variable : {"LPDEST", "PRINTER"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            // named may be null, and it is written just for this cause; the other two leave it
            // untouched.
            if (named != nullptr) *named = value;
            return NoDestinationCause::UnknownDestination;
        }
    return NoDestinationCause::NotChosen;
}

// -s: no "request id is ..." line; it would land on the screen.
SpoolResult CupsPrinter::Spool(std::string_view bytes) {
    return SpoolJob({"lp", "-s", "-o", "raw"}, bytes);
}

SpoolResult CupsPrinter::SpoolPdf(std::string_view pdf) {
    return SpoolJob({"lp", "-s"}, pdf);
}

// No destination is put in argv, so lp picks the default one itself.
SpoolResult CupsPrinter::SpoolJob(std::vector<std::string> argv, std::string_view bytes) {
    ProcessRequest request;
    request.argv = std::move(argv);
    request.input = std::string(bytes);
    request.timeout = spoolTimeout_;
    request.cancelled = waitCheck_;
    const ProcessResult result = RunProcess(request);
    if (result.Succeeded()) return {true, {}, false, false};
    // If lp reads everything and then exceeds the limit, handedOver is true beside the error, and
    // sending again could print the report twice. If it reads everything and exits with code 1,
    // handedOver stays false.
    SpoolResult failure;
    // lp sends the job once it has read its input; only its answer is missing.
    failure.handedOver =
        result.inputComplete && !result.inputFailed && (result.timedOut || result.cancelled);
    failure.cancelled = result.cancelled;
    // The first matching cause wins, so the order matters: when lp stops reading and exits with an
    // error, the message names the incomplete input, not the exit code.
    if (!result.started)
        failure.error = "cannot start lp: " + result.error;
    else if (result.cancelled)
        failure.error = "lp: the wait was given up";
    else if (result.timedOut)
        failure.error = "lp: time limit reached";
    else if (result.inputFailed)
        failure.error = "lp did not take the whole report: " + result.error;
    else if (result.signal != 0)
        failure.error = "lp ended by signal " + std::to_string(result.signal);
    else
        failure.error = "lp exited with code " + std::to_string(result.exitCode);
    return failure;
}

} // namespace dvor
