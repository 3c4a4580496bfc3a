#pragma once

#include "calc/CalcState.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"
#include "model/Project.h"

#include <vector>

namespace dvor {

// The room's results in a month other than its own, as Enter in the month overview shows them:
// the room's input with that month, and the tables and facades worked out from its elements.
// The room itself (its input, its month, its tables, its reports) stays as it is.
struct MonthView {
    int month = 0;
    Input input;
    CalcState calc;
    RoomFacades room;
};

MonthView ViewOfMonth(const Input& input, const RoomFacades& room,
                      const std::vector<RoomElement>& elements, int month);

// The title of the room's result window while it shows the month: "Vysledky cele mistnosti -
// Leden".
std::string MonthResultsTitle(int month);

} // namespace dvor
