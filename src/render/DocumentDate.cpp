/*
 * Chooses the date a document carries and writes it both for readers and for PDF metadata.
 * DocumentDateFor takes the current time only when the variable is unset; a set value goes through
 * SourceDateEpoch, and one that it refuses becomes a fault line.
 */
#include "render/DocumentDate.h"

#include "text/QuotedName.h"

#include <charconv>
#include <cstring>
#include <ctime>

namespace dvor {

DocumentDate DateOf(std::int64_t secondsSinceEpoch) {
    const auto t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm day{};
    gmtime_r(&t, &day);
    DocumentDate d;
    const int year = day.tm_year + 1900, month = day.tm_mon + 1;
    d.text =
        std::to_string(day.tm_mday) + ". " + std::to_string(month) + ". " + std::to_string(year);
    // The ISO form needs two digits, so month 1 becomes "01", while the text above keeps "1".
    const auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    d.iso =
        std::to_string(year) + "-" + twoDigits(month) + "-" + twoDigits(day.tm_mday) + "T00:00:00Z";
    return d;
}

std::optional<std::int64_t> SourceDateEpoch(const char* value) {
    if (value == nullptr || *value == '\0') return std::nullopt;
    const char* end = value + std::strlen(value);
    std::int64_t seconds = 0;
    // from_chars stops at the first character that is no digit, so "12x" leaves ptr short of the
    // end. It accepts a minus, which is why that is refused separately.
    const auto [ptr, ec] = std::from_chars(value, end, seconds);
    // A year the calendar functions can name; digits only, as reproducible builds write it.
    if (ec != std::errc() || ptr != end || *value == '-' || seconds > 253402300799) return {};
    return seconds;
}

std::variant<DocumentDate, DocumentDateFault> DocumentDateFor(const char* sourceDateEpoch,
                                                              std::int64_t now) {
    // Only null counts as unset; an empty string is a fault.
    if (sourceDateEpoch == nullptr) return DateOf(now);
    if (const std::optional<std::int64_t> seconds = SourceDateEpoch(sourceDateEpoch))
        return DateOf(*seconds);
    return DocumentDateFault{"SOURCE_DATE_EPOCH " + QuotedName(sourceDateEpoch) +
                             " is not a date: a whole number of seconds since 1970-01-01 UTC, "
                             "digits only, up to the end of the year 9999"};
}

} // namespace dvor
