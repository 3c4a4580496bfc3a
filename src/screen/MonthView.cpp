/*
 * Recalculates a room for another month on copies, leaving the caller's input and facades
 * unchanged.
 */
#include "screen/MonthView.h"

#include "reports/ReportText.h"
#include "study/RoomMemory.h"

namespace dvor {

MonthView ViewOfMonth(const Input& input, const RoomFacades& room,
                      const std::vector<RoomElement>& elements, int month) {
    MonthView view;
    view.month = month;
    view.input = input;
    view.input.Room.Month = month;
    view.room.KeepBreakdowns = room.KeepBreakdowns;
    if (!view.input.Parameters.ComputeInternalLoads()) ClearInternalLoads(view.input);
    // Comes last: the month, the breakdown setting and any clearing of internal loads must already
    // be in the view.
    RebuildRoom(view.input, view.calc, view.room, elements);
    return view;
}

std::string MonthResultsTitle(int month) {
    return "Vysledky cele mistnosti - " + MonthName(month);
}

} // namespace dvor
