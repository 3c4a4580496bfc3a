#pragma once

#include "calc/CalcState.h"
#include "calc/MonthTables.h"
#include "model/Input.h"

namespace dvor {

// Outdoor air temperature as a daily sine curve of the month, corrected for altitude, and the
// indoor air temperature of each calculation hour.

Real6 TeMaxOf(const Input& input);
// The same for a month (1 to 12) at an altitude (m above the sea).
Real6 TeMaxOf(std::int32_t month, Real6 altitude);

// Half the daily range of the outdoor temperature in the room's month, K.
Real6 TeAmplitude(const Input& input);
Real6 TeAmplitudeOf(std::int32_t month);

// The outdoor air over the room's calculation hours, from the daily maximum.
THourTable TeTableOf(const Input& input, const RoomInputs& room, Real6 teMax);

// The indoor air over the room's calculation hours, from the outdoor air.
THourTable TiTableOf(const Input& input, const RoomInputs& room, const THourTable& te);

// The month's air: the daily maximum, and the outdoor and indoor air at each hour.
AirTables AirTablesOf(const Input& input, const RoomInputs& room);

// The outdoor temperature at any solar time t.
Real6 OutdoorTempAt(const Input& input, const AirTables& air, Real6 t);
// The same from the daily maximum and TeAmplitude.
Real6 OutdoorTempAt(Real6 teMax, Real6 amplitude, Real6 t);

} // namespace dvor
