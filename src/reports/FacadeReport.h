#pragma once

#include "calc/CalcState.h"
#include "calc/RoomResult.h"
#include "model/Input.h"
#include "model/Project.h"
#include "reports/Explanation.h"
#include "reports/ReportFile.h"

namespace dvor {

// The facade report: the header, the job lines, every input value of the room and of the
// facade or inner wall calculated last, then its hourly table and maximum, paged for a printer
// page of PageLength lines. It reads the records (the facade record carries the inner wall's
// name and number), kind (an outer facade or an inner wall), the inputs of the room it was
// calculated for, and its values.
//
// With explain, the section "ROZBOR VYPOCTU" with every hour's chain follows the hour table.
//
// The caller has opened the file and closes it. Answers the file's result: after a failed
// write nothing more reaches the file.
[[nodiscard]] FileResult WriteFacadeReport(ReportFile& file, const Input& input,
                                           const RoomInputs& room, const ElementValues& element,
                                           ElementKind kind, Explain explain = Explain::No);

// The report of the room's current element.
[[nodiscard]] FileResult WriteFacadeReport(ReportFile& file, const Input& input,
                                           const CalcState& calc, ElementKind kind,
                                           Explain explain = Explain::No);

// The report of an element kept in a room's result.
[[nodiscard]] FileResult WriteFacadeReport(ReportFile& file, const RoomResult& room,
                                           const ElementResult& element,
                                           Explain explain = Explain::No);

} // namespace dvor
