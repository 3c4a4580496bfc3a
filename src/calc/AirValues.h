#pragma once

#include <array>

namespace dvor {

// What the room's air beside the method comes to, as values: the states of the air, the flows'
// parts and each hour's loads of a room's month. The calculation is in calc/RoomAir.h.

// A state of moist air: temperature, degrees C; moisture content, kg/kg of dry air; enthalpy,
// kJ/kg of dry air; volume, m3/kg of dry air.
struct AirState {
    double t = 0.0;
    double x = 0.0;
    double h = 0.0;
    double v = 0.0;
};

// The heat a flow of outdoor air brings into a room held at the indoor state, W; either may be
// negative. Their sum is m (he - hi).
struct AirParts {
    double mass = 0.0;     // kg/s of dry air: the flow over the volume at the indoor state
    double sensible = 0.0; // m (1.006 + 1.86 xe)(te - ti)
    double latent = 0.0;   // m (xe - xi)(2501 + 1.86 ti)
};

// The air of the room at one operating hour.
struct AirHour {
    AirState outdoor;
    AirState indoor;
    double persons = 0.0;          // present at that hour
    double outdoorAirFlow = 0.0;   // m3/h
    double infiltrationFlow = 0.0; // m3/h
    AirParts outdoorAir;           // the outdoor air's load on the unit
    AirParts infiltration;         // into the room
    double methodLoad = 0.0;       // W, the method's total, cut where the accumulation applies
    double personsLatent = 0.0;    // W
    double moistureLatent = 0.0;   // W, of the other moisture sources
    double roomSensible = 0.0;     // W, methodLoad + the infiltration's sensible part
    double roomLatent = 0.0;       // W, persons, moisture and the infiltration's latent part
    // W, what the room gives its unit: the room's loads and the outdoor air's.
    double Total() const {
        return roomSensible + roomLatent + outdoorAir.sensible + outdoorAir.latent;
    }
};

// A room's month of air, by clock hour 1 to 24 (index 0 unused); only the operating hours
// are set.
struct RoomAirMonth {
    int month = 0;
    double pressure = 0.0; // Pa, at the room's altitude
    std::array<AirHour, 25> hours{};
    std::array<bool, 25> operating{};
    // The largest over the operating hours and its clock hour, the earliest on a tie.
    double sensiblePeak = 0.0;
    int sensibleHour = 0;
    double latentPeak = 0.0;
    int latentHour = 0;
    double roomTotalPeak = 0.0; // of the room's sensible and latent loads
    int roomTotalHour = 0;
    double totalPeak = 0.0; // of Total: with the outdoor air
    int totalHour = 0;
    // The supply air that carries the largest sensible load at the temperature difference:
    // m3/h at the indoor state of its hour; 0 when that load is not above 0.
    double supplyAirFlow = 0.0;
};

} // namespace dvor
