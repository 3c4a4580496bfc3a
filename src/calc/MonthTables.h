#pragma once

#include "calc/CalcState.h"
#include "calc/CalcValues.h"
#include "model/Input.h"

#include <array>

namespace dvor {

// The room's month as every element sees it: the outdoor and indoor air at the calculation
// hours, and the sun and the sky at the whole solar hours 0 to 24. They follow from the room's
// records, its month and hour range and the month's pollution alone, so they are worked out
// once for a room and month and then only read.
struct AirTables {
    Real6 teMax;      // degrees C, the daily maximum of the outdoor air, at solar time 15
    THourTable te{};  // degrees C, outdoor air at each calculation hour (0 outside them)
    THourTable ti{};  // degrees C, indoor air at each calculation hour (0 outside them)
};

struct SkyTables {
    std::array<TSun, 25> sun{};    // the sun's position at each whole solar hour
    std::array<TSunSky, 25> sky{}; // its altitude's sine and cosine and the direct radiation
};

struct MonthTables {
    AirTables air;
    SkyTables sky;
};

// The tables of the room in the records for the prepared state (PrepareRoom: its hour range,
// pollution and declination).
MonthTables MonthTablesOf(const Input& input, const RoomInputs& room);

} // namespace dvor
