#include "calc/RoomRebuild.h"

#include "calc/FacadeCalculation.h"
#include "calc/RoomTotals.h"
#include "model/RoomRecords.h"

namespace dvor {

namespace {

// One element through the same steps as the workflow: room preparation, its tables, its
// maximum. An inner wall's number and name go into the facade record, as NumberFacade does.
void CalculateElement(Input& input, CalcState& calc, const RoomElement& e) {
    ApplyElement(input, e);
    if (!e.IsFacade()) NumberFacade(input, ElementKind::Inner);
    PrepareRoom(input, calc);
    ClearFacadeTables(calc);
    CalcFacade(input, calc, e.Kind);
}

} // namespace

void RebuildRoom(Input& input, CalcState& calc, RoomFacades& room,
                 const std::vector<RoomElement>& elements, std::size_t facadeShown) {
    StartRoom(input, calc, room);
    PrepareRoom(input, calc);
    for (const RoomElement& e : elements) {
        CalculateElement(input, calc, e);
        IncludeFacadeInRoom(room, input, calc, e.Kind);
    }
    if (elements.empty()) {
        ClearFacadeTables(calc);
        CalcRoomResults(input, calc);
    } else {
        const std::size_t shown = facadeShown < elements.size() ? facadeShown : elements.size() - 1;
        // The facade tables of the element shown; the room tables stay the sums.
        const Real6 maxLoad = calc.room.maxLoad;
        const std::uint8_t maxHour = calc.room.maxHour;
        if (shown + 1 != elements.size()) CalculateElement(input, calc, elements[shown]);
        calc.room.maxLoad = maxLoad;
        calc.room.maxHour = maxHour;
    }
}

ElementPeak PeakOfElement(const Input& input, const RoomElement& element) {
    Input scratch = input;
    CalcState calc;
    calc.room.accumulationOn = HasAccumulation(input.Room);
    CalculateElement(scratch, calc, element);
    return {calc.element.maxLoad, calc.element.maxHour};
}

} // namespace dvor
