/*
 * Turns lpstat's text into values by looking for a line with a known beginning and testing what
 * follows it. The parsers share LineAfter, which takes the first matching line, and they return
 * nothing for wording they do not know, so that a caller can tell an unknown state from a negative
 * one. The line helpers work on views into the caller's text, which must outlive them.
 */
#include "sys/LpstatOutput.h"

#include <vector>

namespace dvor {

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // For a last line without a newline find gives npos, and substr then takes all that is
        // left.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The rest of the line that begins with prefix, when there is one.
std::optional<std::string_view> LineAfter(std::string_view text, std::string_view prefix) {
    for (std::string_view line : Lines(text))
        if (StartsWith(line, prefix)) return line.substr(prefix.size());
    return std::nullopt;
}

} // namespace

std::optional<std::string> ParseDefaultDestination(std::string_view lpstatD) {
    const auto rest = LineAfter(lpstatD, "system default destination:");
    if (!rest) return std::nullopt;
    const std::string_view name = Trim(*rest);
    // The name goes on to the spooler's commands as an argument, where a leading dash would read
    // as an option.
    if (!PlausibleDestinationName(name)) return std::nullopt;
    return std::string(name);
}

std::string PrinterOfDestination(std::string_view destination) {
    // Without a slash find gives npos, and the whole name is kept.
    return std::string(destination.substr(0, destination.find('/')));
}

bool PlausibleDestinationName(std::string_view name) {
    if (name.empty() || name.front() == '-') return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::optional<bool> ParsePrinterEnabled(std::string_view lpstatP, std::string_view printer) {
    // The blank after the name keeps a query for lp from matching the line of lp2.
    const auto rest = LineAfter(lpstatP, "printer " + std::string(printer) + " ");
    if (!rest) return std::nullopt;
    // Tested first, so that the word enabled further along the same line cannot turn the answer
    // round.
    if (StartsWith(*rest, "disabled")) return false;
    // "is idle.  enabled since", "now printing X-1.  enabled since", "is holding new jobs.
    // enabled since": the state ends with the word enabled.
    if (rest->find(" enabled") != std::string_view::npos || StartsWith(*rest, "enabled"))
        return true;
    return std::nullopt;
}

std::optional<bool> ParseAcceptingJobs(std::string_view lpstatA, std::string_view printer) {
    const auto rest = LineAfter(lpstatA, std::string(printer) + " ");
    if (!rest) return std::nullopt;
    if (StartsWith(*rest, "accepting requests")) return true;
    if (StartsWith(*rest, "not accepting requests")) return false;
    return std::nullopt;
}

} // namespace dvor
