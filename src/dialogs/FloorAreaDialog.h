#pragma once

#include <optional>
#include <string>

namespace dvor {

class TProgram;

// The dialog of a project room's floor area in m2: the value, or an empty line for none.
// A text that is no number from 0 to 100000 is told and the dialog stays. False when left
// with Cancel, Esc or the close box (the area is then unchanged).
bool EditFloorAreaDialog(TProgram& program, const std::string& room, std::optional<double>& area);

// The area a typed text gives: nothing for an empty or blank text or 0; no value (the outer
// nothing) for a text that is no area from 0 to 100000. A comma may stand for the decimal
// point.
std::optional<std::optional<double>> ParseFloorArea(std::string text);

} // namespace dvor
