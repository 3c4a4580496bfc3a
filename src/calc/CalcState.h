#pragma once

#include "calc/CalcValues.h"
#include "calc/ElementBreakdown.h"
#include "model/Real6.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace dvor {

// The room's side of the calculation: its hour range, its month's temperatures and sun, the
// tables of the current element and of the room, and the results. The element calculation
// only reads it (several rooms may be computed at once, each with its own CalcState); the room
// steps PrepareRoom, CalcFacade and AddFacadeToRoom write it. One instance is owned by the
// application and passed by reference; the result windows and reports read it.
struct CalcState {
    // The room's calculation hours and their clock-hour shift.
    std::int32_t HourFrom = 0;
    std::int32_t HourTo = 0;
    bool SummerTime = false;
    Real6 PollutionZ; // the month's pollution coefficient of the atmosphere, 1 (clean) to 9

    // Outdoor and indoor air temperature. Entries outside the calculation hours are stale.
    Real6 TeMax; // degrees C, daily maximum at solar time 15
    THourTable TeTable{}; // degrees C, outdoor air at each calculation hour (solar time)
    THourTable TiTable{}; // degrees C, indoor air at each calculation hour
    // The values TeMax, TeTable and TiTable were worked out from: the elements of one room share
    // them, so PrepareRoom works them out again only when one of these changed.
    struct TAirTablesKey {
        std::int32_t Month = 0; // of the seasonal factor and the daily swing
        Real6 SiteAltitude;
        int FirstHour = 0;
        int LastHour = -1;
        Real6 IndoorRise;
        Real6 IndoorTemp;

        bool operator==(const TAirTablesKey&) const = default;
    };
    TAirTablesKey AirTablesKey;
    bool AirTablesValid = false;

    // The sun of the room's month: its declination and its position at the whole solar hours
    // 0 to 24, which the windows and the wall's daily mean both ask for. SunHours belongs to
    // SunHoursDeclination; CalcDeclination refills it when the declination changes.
    Real6 SunDeclination;              // degrees
    std::int32_t DeclinationMonth = 0; // the month SunDeclination was worked out for, else 0
    std::array<TSun, 25> SunHours{};
    Real6 SunHoursDeclination;
    bool SunHoursValid = false;
    // The sky at those hours, the same for every facade: it belongs to SunHours of
    // SkyDeclination and to the pollution and site altitude below. PrepareRoom refills it when
    // one of them changed; until then the values are worked out afresh where asked.
    std::array<TSunSky, 25> SunHoursSky{};
    Real6 SkyDeclination;
    Real6 SkyPollution;
    Real6 SkySiteAltitude;
    bool SunHoursSkyValid = false;
    // The sun and outdoor air at the lagged times of the last few time lags of the room's walls,
    // which walls of one thickness share; PrepareRoom adds the current wall's. An entry never
    // changes once made, so copies of the state share it.
    static constexpr std::size_t kLaggedDays = 16;
    std::array<std::shared_ptr<const TLaggedDay>, kLaggedDays> LaggedDays{};
    std::size_t NextLaggedDay = 0; // the entry the next time lag replaces

    // The tables of the current element, the values they were filled from, and the maximum.
    THourTable FacadeQor{};   // sun through the windows, W
    THourTable FacadeQok{};   // conduction through the windows, W
    THourTable FacadeQsk{};   // the outer or inner wall, W
    THourTable FacadeQcelk{}; // the element's total, W
    TElementBreakdown FacadeBreakdown;
    Real6 FacadeMaxLoad;
    std::uint8_t FacadeMaxHour = 0; // clock hour

    // The room: sums of the elements added, internal loads and the total.
    THourTable RoomQor{};    // sun through windows, W
    THourTable RoomQok{};    // conduction through windows, W
    THourTable RoomQsk{};    // walls, outer and inner, W
    THourTable RoomQvnitr{}; // internal loads, W
    THourTable RoomQcelk{};  // total, W
    THourTable PersonsQ{}; // W, the persons' sensible heat
    THourTable LightQ{};   // W, the lighting
    THourTable TechQ{};    // W, the technology
    THourTable OtherQ{};   // W, the other load
    // The values the four internal load tables, RoomQvnitr and PersonHeat were filled from: the
    // elements of one room share them, so PrepareRoom refills them only when one of these
    // changed. A load writes only its own hours, so the tables also hold what came before;
    // ClearRoomTables drops the mark, and so must whatever else writes these tables.
    struct TInternalLoadsKey {
        Real6 Persons;
        Real6 LightPower;
        Real6 LightSimult;
        Real6 LightResidual;
        Real6 TechLoad;
        Real6 OtherLoad;
        std::array<std::int32_t, 8> Hours{}; // from and to of persons, light, technology, other
        Real6 IndoorTemp;
        bool SummerTime = false;

        bool operator==(const TInternalLoadsKey&) const = default;
    };
    TInternalLoadsKey InternalLoadsKey;
    bool InternalLoadsValid = false;

    // Room results and the accumulation.
    Real6 PersonHeat; // W per person at the indoor temperature
    bool AccumulationOn = false;
    Real6 QorSum; // W h, the sun through the windows summed over the calculation hours
    TAccumulation Accumulation; // of the last CalcRoomResults with AccumulationOn
    Real6 AccumReduction; // W, what the room's mass takes up of the peak
    Real6 DesignLoad;     // W, the room total at the sun's peak hour, the sun less AccumReduction
    std::uint8_t DesignHour = 0; // clock hour of DesignLoad
    Real6 RoomMaxLoad;
    std::uint8_t RoomMaxHour = 0; // clock hour
};

} // namespace dvor
