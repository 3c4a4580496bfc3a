#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

namespace dvor {

// The room's side: internal loads per hour, the sum of the elements, the room maximum and the
// reduction of the radiation peak for heat accumulation.

// The room's persons, light, tech and other for their hours and qvnitr for all 25 entries. A load
// writes only its own hours: the other entries keep what they held.
void CalcInternalLoads(const Input& input, CalcState& state);

// Adds one element's tables into the room tables over the calculation hours, then
// CalcRoomResults.
void AddTablesToRoom(const Input& input, CalcState& state, const THourTable& qor,
                     const THourTable& qok, const THourTable& qsk);

// Only the sums of AddTablesToRoom, leaving the room results as they were.
void AddTablesToRoomSums(CalcState& state, const THourTable& qor, const THourTable& qok,
                         const THourTable& qsk);
// AddTablesToRoom with the current element's tables.
void AddFacadeToRoom(const Input& input, CalcState& state);

// The accumulation (when accumulationOn) and the room maximum, adding nothing.
void CalcRoomResults(const Input& input, CalcState& state);

TAccumulation CalcAccumulation(const Input& input, const CalcState& state);

} // namespace dvor
