#pragma once

#include "model/Fault.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The words of the faults, one entry per kind: the only place a fault becomes text. The batch
// mode's standard error, the screen's message boxes and the reports that list faults all tell
// them through it.

// What is wrong, without the place: "12 is outside 0 to 10".
std::string FaultWhat(const Fault& fault);

// The words of a fault that may be none: nothing when there is none.
std::string FaultWhat(const std::optional<Fault>& fault);

// The fault's line: "JSON pointer (room, element): what is wrong", "line 3, column 5: ...",
// "FILE: ..." or the words alone. The file is named as given.
std::string FaultText(const Fault& fault);

// The same, the file named as standard error shows it: quoted when its name needs it.
std::string FaultTextQuoted(const Fault& fault);

// Each fault's line, in their order.
std::vector<std::string> FaultLines(const std::vector<Fault>& faults);

} // namespace dvor
