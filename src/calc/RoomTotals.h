#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

namespace dvor {

// The room's side: internal loads per hour, the sum of the elements, the room maximum and the
// reduction of the radiation peak for heat accumulation.

// PersonsQ, LightQ, TechQ, OtherQ for their hours and RoomQvnitr for all 25 entries.
void CalcInternalLoads(const Input& input, CalcState& state);

// Adds one element's tables into the room tables over the calculation hours, then
// CalcRoomResults.
void AddTablesToRoom(const Input& input, CalcState& state, const THourTable& qor,
                     const THourTable& qok, const THourTable& qsk);

// AddTablesToRoom with the current element's tables.
void AddFacadeToRoom(const Input& input, CalcState& state);

// The accumulation (when AccumulationOn) and the room maximum, adding nothing.
void CalcRoomResults(const Input& input, CalcState& state);

// The reduction of the room's radiation peak by the heat the surrounding mass stores.
struct TAccumulation {
    Real6 QorSum;            // W, RoomQor over the calculation hours
    Real6 QorMean;           // W, per operating hour
    Real6 QorPeak;           // W, the maximum of RoomQor
    Real6 PeakRise;          // W, the peak above the mean
    Real6 MassStorage;       // W, what the mass stores within the allowed overshoot
    Real6 Reduction;         // W, the smaller of the two
    Real6 DesignLoad;        // W, the room's total at DesignHour with the peak reduced
    CalcHour DesignHour = 1; // the earliest hour of the radiation peak
};
TAccumulation CalcAccumulation(const Input& input, const CalcState& state);

} // namespace dvor
