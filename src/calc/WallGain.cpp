/*
 * Works out the heat passing through the outer and the inner wall at a calculation hour. For the
 * outer wall, WallDay gives the values fixed for the day and LaggedDayOf the sun and outdoor air
 * at each hour's lagged time; WallHour joins the two on one facade. Lagged days are kept in a
 * small ring in RoomInputs, to be found again by key. The inner wall needs only its temperature
 * difference.
 */
#include "calc/WallGain.h"

#include "calc/AirTemperature.h"
#include "calc/FacadeCalculation.h"
#include "calc/SolarRadiation.h"
#include "calc/WindowGain.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace dvor {

namespace {

// Dimensionless, per m of wall thickness: with the base 2500 per m (below) the damping of the
// daily temperature wave through the wall, (kDampingSlope * d + 1) / 2500^d.
const double kDampingSlope = R6(7.6);
constexpr double kOutsideCoef = 15.0;         // W/m2K, surface coefficient of the outside
// Dividing the day's summed radiation by 360 takes the hourly mean and the surface coefficient in
// one step.
constexpr double kDailyDivisor = 24.0 * 15.0; // 24 hours times the outside coefficient

} // namespace

Real6 WallTimeLag(const TWallData& wall) {
    return 32.0 * wall.Thickness - 0.5;
}

// A wall of 0.5 m gives (3.8 + 1) / 50 = 0.096, so about a tenth of the outside swing reaches the
// room; at zero thickness the factor is 1.
Real6 WallDamping(const TWallData& wall) {
    return (kDampingSlope * wall.Thickness + 1.0) / Power(2500.0, wall.Thickness);
}

Real6 WallNetArea(const Input& input) {
    return (input.Wall.WallWidth * input.Wall.WallHeight) - WindowOpeningArea(input);
}

Real6 SolAirMean(const Input& input, const MonthTables& month) {
    return SolAirMean(input, month.air,
                      FacadeSunHoursOf(month.sky, FacadeAspectOf(input.Facade)),
                      TeAmplitude(input));
}

Real6 SolAirMean(const Input& input, const AirTables& air, const TFacadeSunHours& sunHours,
                 Real6 teAmplitude) {
    Real6 sum = 0.0;
    // Starts at 1 because hours 0 and 24 are the same midnight, which must count once in a mean
    // over 24 hours.
    for (int k = 1; k <= 24; ++k)
        sum = sum + SurfaceRadiationAtHour(sunHours[static_cast<std::size_t>(k)]);
    // With an absorptivity of 0.6 and radiation summing to 3600 W/m2, the sun raises the mean by
    // 0.6 * 3600 / 360 = 6 degrees.
    return (air.teMax - teAmplitude) + (input.Wall.Absorptivity * sum) / kDailyDivisor;
}

TWallDay WallDay(const Input& input, const AirTables& air, const TFacadeSunHours& sunHours,
                 Real6 teAmplitude) {
    TWallDay day;
    day.NetArea = WallNetArea(input);
    day.SolAirMean = SolAirMean(input, air, sunHours, teAmplitude);
    day.TimeLag = WallTimeLag(input.Wall);
    day.Damping = WallDamping(input.Wall);
    return day;
}

Real6 LaggedTime(CalcHour hour, Real6 timeLag) {
    return hour - timeLag; // can lie days back for a thick wall
}

// Whatever LaggedDayOf depends on has to be part of this key, or a stored day would be reused for
// the wrong conditions. Slope and azimuth of the facade are absent because they enter only in
// WallHour, so walls of equal thickness on different facades can share a day.
TLaggedDayKey LaggedDayKeyOf(const Input& input, const RoomInputs& room, const AirTables& air) {
    TLaggedDayKey key;
    key.TimeLag = WallTimeLag(input.Wall);
    key.Declination = room.sunDeclination;
    key.SiteAltitude = input.Room.Altitude;
    key.Pollution = room.pollution;
    key.TeMax = air.teMax;
    key.Month = input.Room.Month;
    key.FirstHour = FirstHour(room);
    key.LastHour = LastHour(room);
    return key;
}

TLaggedDay LaggedDayOf(const Input& input, const RoomInputs& room, const AirTables& air) {
    TLaggedDay day;
    day.Key = LaggedDayKeyOf(input, room, air);
    const TSunPath path = SunPathOf(room.sunDeclination);
    const TAtmosphere atmosphere = AtmosphereOf(input, room);
    const Real6 amplitude = TeAmplitude(input);
    // Only the hours from FirstHour to LastHour are filled; the others keep their defaults.
    for (int hour = day.Key.FirstHour; hour <= day.Key.LastHour; ++hour) {
        const Real6 t = LaggedTime(static_cast<CalcHour>(hour), day.Key.TimeLag);
        TLaggedHour& h = day.Hours[static_cast<std::size_t>(hour)];
        h.Sun = SunAtTime(path, atmosphere, t);
        h.OutdoorTemp = OutdoorTempAt(air.teMax, amplitude, t);
    }
    return day;
}

// The pointer belongs to the room's ring, so don't hold it across a PrepareLaggedDay call, which
// may replace that slot.
const TLaggedDay* PreparedLaggedDay(const RoomInputs& state, const TLaggedDayKey& key) {
    for (const std::shared_ptr<const TLaggedDay>& day : state.laggedDays)
        if (day && day->Key == key) return day.get();
    return nullptr;
}

void PrepareLaggedDay(const Input& input, const AirTables& air, RoomInputs& state) {
    if (input.Wall.Thickness <= 0.0) return; // a wall without hours
    if (PreparedLaggedDay(state, LaggedDayKeyOf(input, state, air)) != nullptr) return;
    state.laggedDays[state.nextLaggedDay] =
        std::make_shared<const TLaggedDay>(LaggedDayOf(input, state, air));
    // Wraps round to slot 0 after the last, so the slot written next is always the one filled
    // longest ago.
    state.nextLaggedDay = (state.nextLaggedDay + 1) % state.laggedDays.size();
}

// The lagged hour must be the entry for this same hour and for a wall with the day's time lag;
// nothing here checks it.
TWallHour WallHour(const Input& input, const AirTables& air, const TWallDay& day,
                   const TFacadeAspect& aspect, const TLaggedHour& lagged, CalcHour hour) {
    const TWallData& wall = input.Wall;
    const std::size_t h = hour;

    TWallHour w;
    w.LaggedTime = LaggedTime(hour, day.TimeLag);
    w.Radiation = SurfaceRadiationOf(aspect, lagged.Sun);
    w.OutdoorTemp = lagged.OutdoorTemp;
    w.SolAirTemp = (wall.Absorptivity * w.Radiation) / kOutsideCoef + w.OutdoorTemp;
    // The indoor temperature is that of the hour itself, not of the lagged time.
    w.Ti = air.ti[h];
    // The mean difference passes undamped, while the swing about the mean is damped. With U 0.5,
    // 10 m2, a mean of 30, Ti 26, a sol-air temperature of 50 and damping 0.1 this is 5 * (4 + 2)
    // = 30 W.
    w.Qsk = (wall.WallU * day.NetArea) *
            ((day.SolAirMean - w.Ti) + (w.SolAirTemp - day.SolAirMean) * day.Damping);
    return w;
}

// Steady transmission, with neither lag nor damping: both temperatures are taken at the hour
// itself.
TInnerWallHour InnerWallHour(const Input& input, const AirTables& air, CalcHour hour) {
    const TInnerWallData& wall = input.InnerWall;
    TInnerWallHour w;
    w.Ti = air.ti[hour];
    // Negative when the space behind the wall is cooler than the room.
    w.Qsk = ((wall.WallU * wall.WallWidth) * wall.WallHeight) * (wall.TempBehind - w.Ti);
    return w;
}

} // namespace dvor
