#pragma once

#include "calc/CalcState.h"
#include "calc/MonthTables.h"
#include "calc/SolarRadiation.h"
#include "model/Input.h"
#include "model/WindowFit.h"

#include <optional>

namespace dvor {

// The opaque outer wall by the sol-air temperature method with a thickness-dependent time lag
// and damping, and the inner wall by its temperature difference.

// The time lag of the wall's heat wave, hours: 32 d - 0.5.
Real6 WallTimeLag(const TWallData& wall);

// The reciprocal damping of the daily swing: (7.6 d + 1) / 2500^d.
Real6 WallDamping(const TWallData& wall);

// The wall less the window openings, m2, not clamped.
Real6 WallNetArea(const Input& input);

// The daily mean of the wall's sol-air temperature over the 24 whole solar hours.
Real6 SolAirMean(const Input& input, const MonthTables& month);
// The same from the facade's whole hours and the outdoor temperature's TeAmplitude.
Real6 SolAirMean(const Input& input, const AirTables& air, const TFacadeSunHours& sunHours,
                 Real6 teAmplitude);

// The outer wall's daily values: net area, sol-air mean, time lag and damping.
TWallDay WallDay(const Input& input, const AirTables& air, const TFacadeSunHours& sunHours,
                 Real6 teAmplitude);

// The solar time the heat wave that reaches the room at the hour left the outside surface.
Real6 LaggedTime(CalcHour hour, Real6 timeLag);

// The sun and outdoor air at the current wall's lagged times: what they belong to, the values
// worked out, and the room's prepared ones (null when it has none for the key).
TLaggedDayKey LaggedDayKeyOf(const Input& input, const RoomInputs& room, const AirTables& air);
TLaggedDay LaggedDayOf(const Input& input, const RoomInputs& room, const AirTables& air);
const TLaggedDay* PreparedLaggedDay(const RoomInputs& state, const TLaggedDayKey& key);

// Adds the current outer wall's lagged day to the room's, replacing the oldest, unless the room
// has it already.
void PrepareLaggedDay(const Input& input, const AirTables& air, RoomInputs& state);

// The outer wall at one calculation hour (Qsk) on the facade of the aspect, with the sun and
// the outdoor air of the hour's lagged time.
TWallHour WallHour(const Input& input, const AirTables& air, const TWallDay& day,
                   const TFacadeAspect& aspect, const TLaggedHour& lagged, CalcHour hour);

// The inner wall at one calculation hour (Qsk).
TInnerWallHour InnerWallHour(const Input& input, const AirTables& air, CalcHour hour);

} // namespace dvor
