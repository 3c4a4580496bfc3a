#pragma once

#include "calc/CalcState.h"
#include "model/Input.h"

namespace dvor {

// Outdoor air temperature as a daily sine curve of the month, corrected for altitude, and the
// indoor air temperature of each calculation hour.

void CalcTeMax(const Input& input, CalcState& state);

// Half the daily range of the outdoor temperature in the room's month, K.
Real6 TeAmplitude(const Input& input);

// TeTable over the calculation hours; needs TeMax.
void CalcTeTable(const Input& input, CalcState& state);

// TiTable over the calculation hours; needs TeTable.
void CalcTiTable(const Input& input, CalcState& state);

// TeMax, TeTable and TiTable unless they still belong to the room's values.
void CalcAirTables(const Input& input, CalcState& state);

// The outdoor temperature at any solar time t; needs TeMax.
Real6 OutdoorTempAt(const Input& input, const CalcState& state, Real6 t);
// The same from the daily maximum and TeAmplitude.
Real6 OutdoorTempAt(Real6 teMax, Real6 amplitude, Real6 t);

} // namespace dvor
