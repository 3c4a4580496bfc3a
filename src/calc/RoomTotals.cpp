#include "calc/RoomTotals.h"

#include "calc/DesignRules.h"
#include "calc/FacadeCalculation.h"

#include <cstddef>

namespace dvor {

namespace {

// Writes value into the table at each clock hour from `from` to `to`, shifted into calculation
// hours. The loop runs over the low bytes of the hours, as the hourly loops do.
void FillLoadHours(const CalcState& state, THourTable& table, std::int32_t from, std::int32_t to,
                   Real6 value) {
    const int last = to & 0xFF;
    for (int k = from & 0xFF; k <= last; ++k) {
        const int i = state.inputs.summerTime ? k - 1 : k;
        if (i >= 0 && i < static_cast<int>(table.size()))
            table[static_cast<std::size_t>(i)] = value;
    }
}

} // namespace

void CalcInternalLoads(const Input& input, CalcState& state) {
    if (!input.Parameters.ComputeInternalLoads()) {
        ClearHourTable(state.room.qvnitr); // the item tables are left as they are
        return;
    }
    const TInternalLoadsData& loads = input.Loads;
    state.room.personHeat = PersonHeatAt(input.Room.IndoorTemp);

    FillLoadHours(state, state.room.persons, loads.PersonsFrom, loads.PersonsTo,
                  loads.Persons * state.room.personHeat);
    FillLoadHours(state, state.room.light, loads.LightFrom, loads.LightTo,
                  (loads.LightPower * loads.LightSimult) * loads.LightResidual);
    FillLoadHours(state, state.room.tech, loads.TechFrom, loads.TechTo, loads.TechLoad);
    FillLoadHours(state, state.room.other, loads.OtherFrom, loads.OtherTo, loads.OtherLoad);

    for (std::size_t h = 0; h < state.room.qvnitr.size(); ++h)
        state.room.qvnitr[h] =
            ((state.room.persons[h] + state.room.light[h]) + state.room.tech[h]) +
            state.room.other[h];
}

void AddTablesToRoom(const Input& input, CalcState& state, const THourTable& qor,
                     const THourTable& qok, const THourTable& qsk) {
    AddTablesToRoomSums(state, qor, qok, qsk);
    CalcRoomResults(input, state);
}

void AddTablesToRoomSums(CalcState& state, const THourTable& qor, const THourTable& qok,
                         const THourTable& qsk) {
    for (int hour = FirstHour(state); hour <= LastHour(state); ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        state.room.qor[h] = state.room.qor[h] + qor[h];
        state.room.qok[h] = state.room.qok[h] + qok[h];
        state.room.qsk[h] = state.room.qsk[h] + qsk[h];
        state.room.qcelk[h] =
            ((state.room.qor[h] + state.room.qok[h]) + state.room.qsk[h]) + state.room.qvnitr[h];
    }
}

void AddFacadeToRoom(const Input& input, CalcState& state) {
    AddTablesToRoom(input, state, state.element.qor, state.element.qok, state.element.qsk);
}

void CalcRoomResults(const Input& input, CalcState& state) {
    if (state.room.accumulationOn) {
        const TAccumulation a = CalcAccumulation(input, state);
        state.room.accumulation = a;
        state.room.qorSum = a.QorSum;
        state.room.accumReduction = a.Reduction;
        state.room.designLoad = a.DesignLoad;
        state.room.designHour = ClockHour(state, a.DesignHour);
    }
    const TPeak peak = MaxOfTable(state, state.room.qcelk);
    state.room.maxLoad = peak.Value;
    state.room.maxHour = ClockHour(state, peak.Hour);
}

TAccumulation CalcAccumulation(const Input& input, const CalcState& state) {
    TAccumulation a;
    a.QorSum = 0.0;
    for (int h = FirstHour(state); h <= LastHour(state); ++h)
        a.QorSum = state.room.qor[static_cast<std::size_t>(h)] + a.QorSum;
    // The workflow keeps at least one operating hour; an empty range has no mean.
    const std::int32_t count = state.inputs.hourTo - state.inputs.hourFrom + 1;
    a.QorMean = count > 0 ? a.QorSum / static_cast<double>(count) : 0.0;

    const TPeak peak = MaxOfTable(state, state.room.qor);
    a.QorPeak = peak.Value;
    a.PeakRise = peak.Value - a.QorMean; // how far the radiation peak rises above its mean
    // What the surrounding mass can store within the allowed overshoot.
    a.MassStorage =
        (kMassStorage * input.Room.SurroundMass) * static_cast<double>(input.Room.Overshoot);
    a.Reduction = a.PeakRise < a.MassStorage ? a.PeakRise : a.MassStorage;

    const std::size_t p = peak.Hour; // the earliest hour of the radiation peak
    a.DesignLoad = ((state.room.qok[p] + (peak.Value - a.Reduction)) + state.room.qsk[p]) +
                   state.room.qvnitr[p];
    a.DesignHour = peak.Hour;
    return a;
}

} // namespace dvor
