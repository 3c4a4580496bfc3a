#pragma once

#include "calc/RoomAir.h"
#include "reports/Explanation.h"

#include <vector>

namespace dvor {

// The chain of the outdoor air and moisture at one clock hour of a room, after the method's:
// the states of the air, the flows, their sensible and latent parts and the room's loads. An
// hour the room does not operate adds nothing.
void AppendAirChain(TExplanation& explanation, const RoomAirMonth& air, int clockHour);

// The room at a calculation hour: the method's chain (ExplainRoomHour), then the air's of the
// same hour. air is the room's air of the month calc holds.
TExplanation ExplainRoomAndAirHour(const Input& input, const CalcState& calc,
                                   const RoomFacades& room, const RoomAirMonth& air, CalcHour hour);

// The same at every calculation hour in order, as the room's explanation in the reports and
// the JSON lists them.
std::vector<TExplanation> ExplainRoomAndAirHours(const Input& input, const CalcState& calc,
                                                 const RoomFacades& room, const RoomAirMonth& air);

// The same at the hour of the room's design value (RoomDesignValue): what a project's room is
// sized for, explained.
TExplanation ExplainDesignHour(const Input& input, const CalcState& calc, const RoomFacades& room,
                               const RoomAirMonth& air);

} // namespace dvor
