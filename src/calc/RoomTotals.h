#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

namespace dvor {

// The room's side: internal loads per hour, the sum of the facades, the room maximum and the
// reduction of the radiation peak for heat accumulation.

// PersonsQ, LightQ, TechQ, OtherQ for their hours and RoomQvnitr for all 25 entries.
void CalcInternalLoads(const Input& input, CalcState& state);

// Adds the facade tables into the room tables over the calculation hours, then
// CalcRoomResults.
void AddFacadeToRoom(const Input& input, CalcState& state);

// The accumulation (when AccumulationOn) and the room maximum, adding nothing.
void CalcRoomResults(const Input& input, CalcState& state);

// QorSum, AccumReduction, DesignLoad and DesignHour (a calculation hour until
// CalcRoomResults turns it into a clock hour).
void CalcAccumulation(const Input& input, CalcState& state);

} // namespace dvor
