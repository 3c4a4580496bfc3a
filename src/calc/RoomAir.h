#pragma once

#include "calc/AirValues.h"
#include "calc/RoomResult.h"
#include "model/Records.h"

#include <array>
#include <optional>

namespace dvor {

// The room's outdoor air, infiltration and moisture beside the method's sensible load: the
// states of the air, the flows, their sensible and latent parts, the room's loads and the
// supply air, hour by hour. The method's figures are read, never changed.

// The states of the air, the flows' parts and the room's months are in calc/AirValues.h.

// The moist air's state at temperature tC, degrees C, moisture content x, kg/kg of dry air,
// and pressure pPa, Pa.
AirState AirStateOf(double tC, double x, double pPa);

// The parts of a flow of outdoor air, flowM3h m3/h at the indoor state.
AirParts OutdoorAirParts(double flowM3h, const AirState& outdoor, const AirState& indoor);

// The room's air for the month of its result: the method's tables and the records read, the
// room's air inputs and the project's. floorArea, m2, when known.
RoomAirMonth CalculateRoomAir(const RoomResult& result, const TAirData& air,
                              const TAirParameters& parameters, std::optional<double> floorArea);
// The same from the room's records and its calculation state after its last element.
RoomAirMonth CalculateRoomAir(const Input& input, const CalcState& calc, const TAirData& air,
                              const TAirParameters& parameters, std::optional<double> floorArea);

} // namespace dvor
