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
        const int i = state.SummerTime ? k - 1 : k;
        if (i >= 0 && i < static_cast<int>(table.size()))
            table[static_cast<std::size_t>(i)] = value;
    }
}

} // namespace

void CalcInternalLoads(const Input& input, CalcState& state) {
    if (!input.Parameters.ComputeInternalLoads()) {
        ClearHourTable(state.RoomQvnitr); // the item tables are left as they are
        return;
    }
    const TInternalLoadsData& loads = input.Loads;
    state.PersonHeat = PersonHeatAt(input.Room.IndoorTemp);

    FillLoadHours(state, state.PersonsQ, loads.PersonsFrom, loads.PersonsTo,
                  loads.Persons * state.PersonHeat);
    FillLoadHours(state, state.LightQ, loads.LightFrom, loads.LightTo,
                  (loads.LightPower * loads.LightSimult) * loads.LightResidual);
    FillLoadHours(state, state.TechQ, loads.TechFrom, loads.TechTo, loads.TechLoad);
    FillLoadHours(state, state.OtherQ, loads.OtherFrom, loads.OtherTo, loads.OtherLoad);

    for (std::size_t h = 0; h < state.RoomQvnitr.size(); ++h)
        state.RoomQvnitr[h] =
            ((state.PersonsQ[h] + state.LightQ[h]) + state.TechQ[h]) + state.OtherQ[h];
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
        state.RoomQor[h] = state.RoomQor[h] + qor[h];
        state.RoomQok[h] = state.RoomQok[h] + qok[h];
        state.RoomQsk[h] = state.RoomQsk[h] + qsk[h];
        state.RoomQcelk[h] =
            ((state.RoomQor[h] + state.RoomQok[h]) + state.RoomQsk[h]) + state.RoomQvnitr[h];
    }
}

void AddFacadeToRoom(const Input& input, CalcState& state) {
    AddTablesToRoom(input, state, state.FacadeQor, state.FacadeQok, state.FacadeQsk);
}

void CalcRoomResults(const Input& input, CalcState& state) {
    if (state.AccumulationOn) {
        const TAccumulation a = CalcAccumulation(input, state);
        state.Accumulation = a;
        state.QorSum = a.QorSum;
        state.AccumReduction = a.Reduction;
        state.DesignLoad = a.DesignLoad;
        state.DesignHour = ClockHour(state, a.DesignHour);
    }
    const TPeak peak = MaxOfTable(state, state.RoomQcelk);
    state.RoomMaxLoad = peak.Value;
    state.RoomMaxHour = ClockHour(state, peak.Hour);
}

TAccumulation CalcAccumulation(const Input& input, const CalcState& state) {
    TAccumulation a;
    a.QorSum = 0.0;
    for (int h = FirstHour(state); h <= LastHour(state); ++h)
        a.QorSum = state.RoomQor[static_cast<std::size_t>(h)] + a.QorSum;
    // The workflow keeps at least one operating hour; an empty range has no mean.
    const std::int32_t count = state.HourTo - state.HourFrom + 1;
    a.QorMean = count > 0 ? a.QorSum / static_cast<double>(count) : 0.0;

    const TPeak peak = MaxOfTable(state, state.RoomQor);
    a.QorPeak = peak.Value;
    a.PeakRise = peak.Value - a.QorMean; // how far the radiation peak rises above its mean
    // What the surrounding mass can store within the allowed overshoot.
    a.MassStorage =
        (kMassStorage * input.Room.SurroundMass) * static_cast<double>(input.Room.Overshoot);
    a.Reduction = a.PeakRise < a.MassStorage ? a.PeakRise : a.MassStorage;

    const std::size_t p = peak.Hour; // the earliest hour of the radiation peak
    a.DesignLoad =
        ((state.RoomQok[p] + (peak.Value - a.Reduction)) + state.RoomQsk[p]) + state.RoomQvnitr[p];
    a.DesignHour = peak.Hour;
    return a;
}

} // namespace dvor
