/*
 * Copies element records out of the input and back, and rebuilds a room's results from such
 * copies. RebuildRoom calculates the elements in order and adds each to the room before the next
 * overwrites the facade tables, then brings back the tables of the element to be shown.
 * PeakOfElement calculates a single element on its own copies.
 */
#include "app/RoomMemory.h"

#include "calc/FacadeCalculation.h"
#include "calc/RoomTotals.h"

namespace dvor {

KeptElement CaptureElement(const Input& input, bool outer) {
    return {outer, input.Facade, input.Window, input.Wall, input.InnerWall};
}

void ApplyElement(Input& input, const KeptElement& element) {
    // The input's running number is kept; the element's own number is not taken over.
    const std::int32_t running = input.Facade.CalcNumber;
    input.Facade = element.facade;
    input.Window = element.window;
    input.Wall = element.wall;
    input.InnerWall = element.inner;
    input.Facade.CalcNumber = running;
}

namespace {

// One element through the same steps as the workflow: room preparation, its tables, its
// maximum.
void CalculateElement(Input& input, CalcState& calc, const KeptElement& element) {
    // This also overwrites the facade number in the input, which is why RebuildRoom saves the
    // number first and restores it at the end.
    input.Facade = element.facade;
    input.Window = element.window;
    input.Wall = element.wall;
    input.InnerWall = element.inner;
    PrepareRoom(input, calc);
    ClearFacadeTables(calc);
    CalcFacade(input, calc, element.outer);
}

} // namespace

void RebuildRoom(Input& input, CalcState& calc, RoomFacades& room,
                 const std::vector<KeptElement>& elements, std::size_t facadeShown) {
    const std::int32_t running = input.Facade.CalcNumber;
    StartRoom(input, calc, room);
    PrepareRoom(input, calc);
    for (const KeptElement& e : elements) {
        CalculateElement(input, calc, e);
        IncludeFacadeInRoom(room, input, calc, e.outer);
    }
    // With no elements IncludeFacadeInRoom is never called, so the room results are calculated
    // directly here.
    if (elements.empty()) {
        ClearFacadeTables(calc);
        CalcRoomResults(input, calc);
    } else {
        const std::size_t shown = facadeShown < elements.size() ? facadeShown : elements.size() - 1;
        // The facade tables of the element shown; the room tables stay the sums.
        const Real6 maxLoad = calc.RoomMaxLoad;
        const std::uint8_t maxHour = calc.RoomMaxHour;
        // The loop leaves the last element's tables in calc, so only another element needs
        // calculating again: of four, index 1 is repeated and index 3 is not. The room's maximum
        // is saved around this step so that it stays that of the whole room.
        if (shown + 1 != elements.size()) CalculateElement(input, calc, elements[shown]);
        calc.RoomMaxLoad = maxLoad;
        calc.RoomMaxHour = maxHour;
    }
    input.Facade.CalcNumber = running;
}

ElementPeak PeakOfElement(const Input& input, const KeptElement& element) {
    // Works on a copy of the input and a new state, so the caller's tables and numbers do not
    // change.
    Input scratch = input;
    CalcState calc;
    calc.AccumulationOn = HasAccumulation(input.Room);
    CalculateElement(scratch, calc, element);
    return {calc.FacadeMaxLoad, calc.FacadeMaxHour};
}

} // namespace dvor
