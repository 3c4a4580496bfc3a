#pragma once

#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"

#include <vector>

namespace dvor {

// A room calculated for one month, as the reports and the machine-readable forms read it.

// One element of the room as it stood right after its calculation: the records (the facade
// record carries an inner wall's name and number) and the calculation state with its facade
// tables, which is what the facade report reads.
struct ElementResult {
    ElementResult(const Input& i, const CalcState& c, ElementKind k) : input(i), calc(c), kind(k) {}

    Input input;
    CalcState calc;
    ElementKind kind = ElementKind::Facade;
};

// The room after its last element, and each element in the order added (when they were
// kept).
struct RoomResult {
    Input input;
    CalcState calc;
    RoomFacades facades;
    std::vector<ElementResult> elements;
};

} // namespace dvor
