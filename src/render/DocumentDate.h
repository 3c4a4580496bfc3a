#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace dvor {

// The date a document carries on its title page and in its metadata: the day of a moment
// in UTC, so that the same moment gives the same bytes on any machine.
struct DocumentDate {
    std::string text; // "2. 1. 2027", as a Czech reader writes a date
    std::string iso;  // "2027-01-02T00:00:00Z", for the PDF's metadata
};

DocumentDate DateOf(std::int64_t secondsSinceEpoch);

// The moment a reproducible build names in SOURCE_DATE_EPOCH: a whole number of seconds,
// digits only, up to the end of the year 9999. Nothing for an empty or malformed value.
std::optional<std::int64_t> SourceDateEpoch(const char* value);

// Why a SOURCE_DATE_EPOCH that is set names no date: one line, the value quoted.
struct DocumentDateFault {
    std::string line;
};

// The document's date: the one SOURCE_DATE_EPOCH names when it is set, else the day of `now`.
// A value set but malformed is a fault, not today: a reproducible build must learn that its
// date was not taken.
std::variant<DocumentDate, DocumentDateFault> DocumentDateFor(const char* sourceDateEpoch,
                                                              std::int64_t now);

} // namespace dvor
