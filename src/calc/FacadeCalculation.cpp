#include "calc/FacadeCalculation.h"

#include "calc/AirTemperature.h"
#include "calc/RoomTotals.h"
#include "calc/SolarRadiation.h"
#include "calc/SunPosition.h"
#include "calc/WallGain.h"
#include "calc/WindowGain.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace dvor {

namespace {

// Where one element's calculation writes: the four tables and the breakdown, either a fresh
// TElementResult or the room's current element.
struct TElementOutput {
    THourTable& Qor;
    THourTable& Qok;
    THourTable& Qsk;
    THourTable& Qcelk;
    TElementBreakdown& Breakdown;
};

// Qcelk of one hour from the three tables.
void SumElementHour(const TElementOutput& out, std::size_t h) {
    out.Qcelk[h] = (out.Qok[h] + out.Qsk[h]) + out.Qor[h];
    out.Breakdown.Hours[h].Qcelk = out.Qcelk[h];
}

// The tables are written where the element has the part, so the others keep what they held.
void CalcOuterFacadeHours(const Input& input, const CalcState& room, const MonthTables& month,
                          const TLaggedDay* given, const TElementOutput& out) {
    TElementBreakdown& b = out.Breakdown;
    b.HasWall = input.Wall.Thickness > 0.0;
    b.HasWindows = input.Window.WindowCount != 0;
    // What every hour of the facade shares is worked out once: its aspect, the sun at the
    // whole hours the windows and the wall's daily mean take, the outdoor swing, and the sun
    // and outdoor air at the wall's lagged times, which the room may have for its time lag.
    const TFacadeAspect aspect = FacadeAspectOf(input.Facade);
    const bool hasMean = input.Wall.Thickness != 0.0;
    const TFacadeSunHours sunHours =
        hasMean || b.HasWindows ? FacadeSunHoursOf(month.sky, aspect) : TFacadeSunHours{};
    const Real6 teAmplitude = TeAmplitude(input);
    // Only a room not prepared for this wall leaves it to work out its own lagged day.
    std::unique_ptr<const TLaggedDay> ownLaggedDay;
    const TLaggedDay* lagged = given;
    if (b.HasWall && lagged == nullptr) {
        lagged = PreparedLaggedDay(room, LaggedDayKeyOf(input, room, month.air));
        if (lagged == nullptr) {
            ownLaggedDay = std::make_unique<const TLaggedDay>(LaggedDayOf(input, room, month.air));
            lagged = ownLaggedDay.get();
        }
    }
    // A wall of negative thickness has its daily mean but no hours.
    b.WallDay = {};
    if (b.HasWall)
        b.WallDay = WallDay(input, month.air, sunHours, teAmplitude);
    else if (hasMean)
        b.WallDay.SolAirMean = SolAirMean(input, month.air, sunHours, teAmplitude);
    b.OpeningArea = b.HasWindows ? WindowOpeningArea(input) : Real6(0.0);
    const TWindowGlass glass = WindowGlassOf(input.Window);
    const int last = LastHour(room);
    for (int hour = FirstHour(room); hour <= last; ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        const auto calcHour = static_cast<CalcHour>(hour);
        TElementHour& e = b.Hours[h];
        e.InnerWall = {};
        if (b.HasWall) {
            e.Wall = WallHour(input, month.air, b.WallDay, aspect, lagged->Hours[h], calcHour);
            out.Qsk[h] = e.Wall.Qsk;
        } else {
            e.Wall = {};
        }
        if (b.HasWindows) {
            e.WindowConduction = WindowConductionHour(input, month.air, b.OpeningArea, calcHour);
            out.Qok[h] = e.WindowConduction.Qok;
            e.WindowSun = WindowSunHour(input, aspect, glass, sunHours[h]);
            out.Qor[h] = e.WindowSun.Qor;
        } else {
            e.WindowConduction = {};
            e.WindowSun = {};
        }
        SumElementHour(out, h);
    }
}

void CalcInnerWallHours(const Input& input, const CalcState& room, const AirTables& air,
                        const TElementOutput& out) {
    TElementBreakdown& b = out.Breakdown;
    b.HasWall = false;
    b.HasWindows = false;
    b.OpeningArea = 0.0;
    b.WallDay = {};
    const int last = LastHour(room);
    for (int hour = FirstHour(room); hour <= last; ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        TElementHour& e = b.Hours[h];
        e.WindowSun = {};
        e.WindowConduction = {};
        e.Wall = {};
        e.InnerWall = InnerWallHour(input, air, static_cast<CalcHour>(hour));
        out.Qor[h] = 0.0;
        out.Qok[h] = 0.0;
        out.Qsk[h] = e.InnerWall.Qsk;
        SumElementHour(out, h);
    }
}

void CalcElementInto(const Input& input, const CalcState& room, const MonthTables& month,
                     ElementKind kind, const TLaggedDay* laggedDay, const TElementOutput& out) {
    out.Breakdown.OuterFacade = kind == ElementKind::Facade;
    if (kind == ElementKind::Facade)
        CalcOuterFacadeHours(input, room, month, laggedDay, out);
    else
        CalcInnerWallHours(input, room, month.air, out);
}

} // namespace

void SetHourRange(const Input& input, CalcState& state) {
    const TRoomData& room = input.Room;
    state.HourFrom = room.OperFrom;
    state.HourTo = room.OperTo;
    state.SummerTime = false;
    if (room.Month > 4 && room.Month < 10) { // solar time is clock time less the summer hour
        state.HourFrom = room.OperFrom - 1;
        state.HourTo = room.OperTo - 1;
        state.SummerTime = true;
    }
}

void PrepareRoom(const Input& input, CalcState& state) {
    SetHourRange(input, state);
    CalcInternalLoads(input, state);
    const int month = std::clamp(input.Room.Month, 1, 12);
    state.PollutionZ = input.Parameters.Pollution[static_cast<std::size_t>(month - 1)];
    state.SunDeclination = DeclinationOf(input);
}

void ClearHourTable(THourTable& table) {
    table.fill(0.0);
}

void ClearFacadeTables(CalcState& state) {
    ClearHourTable(state.FacadeQsk);
    ClearHourTable(state.FacadeQor);
    ClearHourTable(state.FacadeQok);
    ClearHourTable(state.FacadeQcelk);
}

void ClearRoomTables(CalcState& state) {
    ClearHourTable(state.RoomQsk);
    ClearHourTable(state.RoomQor);
    ClearHourTable(state.RoomQok);
    ClearHourTable(state.PersonsQ);
    ClearHourTable(state.LightQ);
    ClearHourTable(state.TechQ);
    ClearHourTable(state.OtherQ);
    ClearHourTable(state.RoomQvnitr);
    ClearHourTable(state.RoomQcelk);
}

TElementResult CalcElement(const Input& input, const CalcState& room, const MonthTables& month,
                           ElementKind kind) {
    TElementResult r;
    CalcElementInto(input, room, month, kind, nullptr,
                    {r.Qor, r.Qok, r.Qsk, r.Qcelk, r.Breakdown});
    r.Max = MaxOfTable(room, r.Qcelk);
    return r;
}

void CalcFacade(const Input& input, CalcState& state, ElementKind kind) {
    CalcFacade(input, state, MonthTablesOf(input, state), kind);
}

namespace {

void CalcFacadeWith(const Input& input, CalcState& state, const MonthTables& month,
                    ElementKind kind, const TLaggedDay* laggedDay) {
    // The breakdown is the element's alone, also outside its hours: a room keeps it with the
    // element's tables, and nothing of an earlier element may come along. The element writes
    // every part of its own hours, so only the others are cleared.
    const int first = FirstHour(state);
    const int last = LastHour(state);
    for (std::size_t h = 0; h < state.FacadeBreakdown.Hours.size(); ++h)
        if (static_cast<int>(h) < first || static_cast<int>(h) > last)
            state.FacadeBreakdown.Hours[h] = {};
    CalcElementInto(input, state, month, kind, laggedDay,
                    {state.FacadeQor, state.FacadeQok, state.FacadeQsk, state.FacadeQcelk,
                     state.FacadeBreakdown});
    const TPeak peak = MaxOfTable(state, state.FacadeQcelk);
    state.FacadeMaxLoad = peak.Value;
    state.FacadeMaxHour = ClockHour(state, peak.Hour);
}

} // namespace

void CalcFacade(const Input& input, CalcState& state, const MonthTables& month, ElementKind kind) {
    // The room keeps the sun and air of the wall's lagged times for the walls after it.
    if (kind == ElementKind::Facade) PrepareLaggedDay(input, month.air, state);
    CalcFacadeWith(input, state, month, kind, nullptr);
}

void CalcFacade(const Input& input, CalcState& state, const MonthTables& month, ElementKind kind,
                const TLaggedDay& laggedDay) {
    CalcFacadeWith(input, state, month, kind, &laggedDay);
}

TPeak MaxOfTable(const CalcState& state, const THourTable& table) {
    // The first pass starts from 0 and goes down to the smallest entry, so that the second,
    // upward pass finds the exact maximum even when every entry is negative.
    TPeak peak;
    peak.Value = 0.0;
    peak.Hour = 1;
    for (int h = FirstHour(state); h <= LastHour(state); ++h) {
        if (table[static_cast<std::size_t>(h)] < peak.Value) {
            peak.Value = table[static_cast<std::size_t>(h)];
            peak.Hour = static_cast<CalcHour>(h);
        }
    }
    for (int h = FirstHour(state); h <= LastHour(state); ++h) {
        if (table[static_cast<std::size_t>(h)] > peak.Value) {
            peak.Value = table[static_cast<std::size_t>(h)];
            peak.Hour = static_cast<CalcHour>(h);
        }
    }
    return peak;
}

std::uint8_t ClockHour(const CalcState& state, CalcHour hour) {
    return state.SummerTime ? static_cast<std::uint8_t>(hour + 1) : hour;
}

} // namespace dvor
