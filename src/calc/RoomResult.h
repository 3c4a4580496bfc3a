#pragma once

#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"
#include "model/Project.h"

#include <cstdint>
#include <vector>

namespace dvor {

// A room calculated for one month, as the reports and the machine-readable forms read it.

// One element of the room: the element as the room holds it, the calculation number it took,
// and its values (its tables, what they were filled from and its maximum).
struct ElementResult {
    RoomElement element;
    std::int32_t number = 0;
    ElementValues values;

    ElementKind Kind() const { return element.Kind; }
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
