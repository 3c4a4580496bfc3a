#pragma once

#include "model/Records.h"
#include "reports/Explanation.h"
#include "reports/ReportWriter.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dvor {

// The "ROZBOR VYPOCTU" section that follows a report's hour table when the explanation is
// asked for: each hour's chain, on pages of their own numbered on from the report's last
// page, each starting like the report's second page. An hour's chain is kept on one page when
// it fits on one.
void WriteExplanationSection(ReportWriter& out, const TJobData& job, const TRoomData& room,
                             std::int32_t pageLength, int lastPage, const std::string& subject,
                             std::span<const TExplanation> hours);

} // namespace dvor
