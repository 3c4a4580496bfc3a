#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dvor {

// The date a document carries on its title page and in its metadata: the day of a moment
// in UTC, so that the same moment gives the same bytes on any machine.
struct DocumentDate {
    std::string text; // "2. 1. 2027", as a Czech reader writes a date
    std::string iso;  // "2027-01-02T00:00:00Z", for the PDF's metadata
};

DocumentDate DateOf(std::int64_t secondsSinceEpoch);

// The moment a reproducible build names in SOURCE_DATE_EPOCH: a whole number of seconds,
// digits only. Nothing for an absent, empty or malformed value.
std::optional<std::int64_t> SourceDateEpoch(const char* value);

// The document's date: the one SOURCE_DATE_EPOCH names when it is set and well formed, else
// the day of `now`.
DocumentDate DocumentDateFor(const char* sourceDateEpoch, std::int64_t now);

} // namespace dvor
