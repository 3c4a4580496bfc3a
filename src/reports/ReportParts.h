#pragma once

#include "model/Records.h"
#include "reports/ReportWriter.h"

#include <cstdint>

namespace dvor {

// The pieces that the facade and the room report share.

// The report header: an empty line, the title with the version, an empty line.
void WriteReportHeader(ReportWriter& out);

// The three job lines: "Akce:" with the job name; the order number and the room name on one
// line (empty when both are empty); the rule.
void WriteJobLines(ReportWriter& out, const TJobData& job, const TRoomData& room);

// The page-break rule of both reports: the hour table with its closing lines needs one line
// per operating hour and six more; when that is more than is left of the page (a signed
// comparison, so a first page already past the page length always breaks), it goes on a
// second page.
bool NeedsSecondPage(const TRoomData& room, std::int32_t pageLength, std::uint8_t pageLines);

// The start of the second page: the form feed, on the same text line the page number
// "list c.2" to the right, then the job lines.
void WriteSecondPageStart(ReportWriter& out, const TJobData& job, const TRoomData& room);

// The same for a page of any number.
void WritePageStart(ReportWriter& out, const TJobData& job, const TRoomData& room, int page);

// The last byte of every report.
void WriteReportEnd(ReportWriter& out);

// The month's atmosphere pollution coefficient; 0 for a month outside 1 to 12.
double PollutionOfMonth(const TParameters& parameters, std::int32_t month);

// The room's input values: the heading "ZADANE HODNOTY:", the indoor temperature (or its
// rise), the operating time, the cleanliness correction and the altitude.
void WriteRoomInputValues(ReportWriter& out, const TRoomData& room);

} // namespace dvor
