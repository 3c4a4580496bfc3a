#include "calc/RoomCalculation.h"

#include "calc/FacadeCalculation.h"
#include "calc/RoomTotals.h"
#include "model/RoomRecords.h"

#include <optional>
#include <utility>

namespace dvor {

static_assert(MaxRoomElements == MaxFacades);

namespace {

// The element now in the records, in the prepared room: its tables, handed to the caller,
// then into the room.
void CalculateElement(RoomResult& r, const RoomElement& e, const MonthTables& month,
                      const ElementCalculated& calculated, SharedTables* shared) {
    const std::int32_t number = NumberFacade(r.input, e.Kind);
    ClearFacadeTables(r.calc);
    const TLaggedDay* laggedDay = nullptr;
    if (shared && e.IsFacade() && r.input.Wall.Thickness > 0.0)
        laggedDay = shared->LaggedDay(r.input, r.calc.inputs, month.air);
    if (laggedDay)
        CalcFacade(r.input, r.calc, month, e.Kind, *laggedDay);
    else
        CalcFacade(r.input, r.calc, month, e.Kind);
    if (calculated) calculated(r.input, r.calc.inputs, ElementResult{e, number, r.calc.element});
    IncludeFacadeInRoomSums(r.facades, r.input, r.calc, e.Kind);
}

// The element's records into the input, numbered on from the element before: an outer facade
// takes its name, orientation, window and wall; an inner wall its own record, the window and
// wall of the facade before staying.
void TakeElement(Input& input, const RoomElement& e) {
    const std::int32_t before = input.Facade.CalcNumber;
    ApplyElement(input, e);
    if (e.IsFacade())
        input.Facade.CalcNumber = before; // NumberFacade counts on from it
    else
        input.InnerWall.CalcNumber = before + 1;
}

} // namespace

RoomResult CalculateRoom(const ProjectRoom& room, const TParameters& parameters, int month,
                         KeepElements keep, SharedTables* shared) {
    if (keep == KeepElements::No) return CalculateRoom(room, parameters, month, nullptr, shared);
    std::vector<ElementResult> elements;
    elements.reserve(room.Elements.size());
    RoomResult r = CalculateRoom(
        room, parameters, month,
        [&](const Input&, const RoomInputs&, const ElementResult& element) {
            elements.push_back(element);
        },
        shared);
    r.elements = std::move(elements);
    return r;
}

RoomResult CalculateRoom(const ProjectRoom& room, const TParameters& parameters, int month,
                         const ElementCalculated& calculated, SharedTables* shared) {
    RoomResult r;
    Input& input = r.input;
    input.Parameters = parameters;
    input.Job = room.Job;
    input.Room = room.Room;
    input.Room.Month = month;
    input.Loads = room.Loads;
    input.Facade.CalcNumber = 0;
    if (!input.Parameters.ComputeInternalLoads()) ClearInternalLoads(input);

    r.facades.KeepBreakdowns = false;
    StartRoom(input, r.calc, r.facades);
    // The room's hours, loads and month, its air and sky follow from its records alone: once
    // for all its elements.
    PrepareRoom(input, r.calc);
    const MonthTables* sharedTables = shared ? shared->Month(input, r.calc.inputs) : nullptr;
    std::optional<MonthTables> own;
    if (!sharedTables) own = MonthTablesOf(input, r.calc.inputs);
    const MonthTables& tables = sharedTables ? *sharedTables : *own;
    for (const RoomElement& e : room.Elements) {
        TakeElement(input, e);
        CalculateElement(r, e, tables, calculated, shared);
    }
    if (!room.Elements.empty()) CalcRoomResults(r.input, r.calc); // once, after the last element
    return r;
}

} // namespace dvor
