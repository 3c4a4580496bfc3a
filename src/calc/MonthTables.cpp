/*
 * Gathers one room's air and sky tables for its month, each computed independently from the same
 * inputs.
 */
#include "calc/MonthTables.h"

#include "calc/AirTemperature.h"
#include "calc/SolarRadiation.h"
#include "calc/SunPosition.h"

namespace dvor {

MonthTables MonthTablesOf(const Input& input, const RoomInputs& room) {
    MonthTables month;
    month.air = AirTablesOf(input, room);
    month.sky = SkyTablesOf(input, room);
    return month;
}

} // namespace dvor
