#pragma once

#include "calc/RoomAir.h"
#include "reports/Explanation.h"

namespace dvor {

// The chain of the outdoor air and moisture at one clock hour of a room, after the method's:
// the states of the air, the flows, their sensible and latent parts and the room's loads. An
// hour the room does not operate adds nothing.
void AppendAirChain(TExplanation& explanation, const RoomAirMonth& air, int clockHour);

} // namespace dvor
