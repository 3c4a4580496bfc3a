#pragma once

#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"
#include "reports/Explanation.h"
#include "reports/ReportFile.h"

#include <optional>
#include <span>

namespace dvor {

// The room report: the header and job lines, the room's input values, the accumulation data,
// the facades added to the room, the internal loads, then the room's hourly table, its
// maximum and the reduction for heat accumulation, paged like the facade report. The internal
// loads count as not computed when the option is off at the time the report is written.
//
// With a floor area above 0, one more line after the maxima gives the design value per m2 of
// floor; the lines before it are the same either way.
//
// With the chain of some hours of the room (explained, in their order: every hour for a room
// explained, the design hour for a project's room), the section "ROZBOR VYPOCTU" with them
// follows; with none, nothing.
//
// The caller has opened the file and closes it. Answers the file's result: after a failed
// write nothing more reaches the file.
[[nodiscard]] FileResult WriteRoomReport(ReportFile& file, const Input& input,
                                         const CalcState& calc, const RoomFacades& room,
                                         std::optional<double> floorArea = std::nullopt,
                                         std::span<const TExplanation> explained = {});

} // namespace dvor
