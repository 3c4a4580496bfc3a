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

// Qcelk of one hour from the three tables.
void SumElementHour(ElementValues& out, std::size_t h) {
    out.qcelk[h] = (out.qok[h] + out.qsk[h]) + out.qor[h];
    out.breakdown.Hours[h].Qcelk = out.qcelk[h];
}

// The tables are written where the element has the part, so the others keep what they held.
void CalcOuterFacadeHours(const Input& input, const RoomInputs& room, const MonthTables& month,
                          const TLaggedDay* given, ElementValues& out) {
    TElementBreakdown& b = out.breakdown;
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
            out.qsk[h] = e.Wall.Qsk;
        } else {
            e.Wall = {};
        }
        if (b.HasWindows) {
            e.WindowConduction = WindowConductionHour(input, month.air, b.OpeningArea, calcHour);
            out.qok[h] = e.WindowConduction.Qok;
            e.WindowSun = WindowSunHour(input, aspect, glass, sunHours[h]);
            out.qor[h] = e.WindowSun.Qor;
        } else {
            e.WindowConduction = {};
            e.WindowSun = {};
        }
        SumElementHour(out, h);
    }
}

void CalcInnerWallHours(const Input& input, const RoomInputs& room, const AirTables& air,
                        ElementValues& out) {
    TElementBreakdown& b = out.breakdown;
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
        out.qor[h] = 0.0;
        out.qok[h] = 0.0;
        out.qsk[h] = e.InnerWall.Qsk;
        SumElementHour(out, h);
    }
}

void CalcElementInto(const Input& input, const RoomInputs& room, const MonthTables& month,
                     ElementKind kind, const TLaggedDay* laggedDay, ElementValues& out) {
    out.breakdown.OuterFacade = kind == ElementKind::Facade;
    if (kind == ElementKind::Facade)
        CalcOuterFacadeHours(input, room, month, laggedDay, out);
    else
        CalcInnerWallHours(input, room, month.air, out);
    const TPeak peak = MaxOfTable(room, out.qcelk);
    out.maxLoad = peak.Value;
    out.maxHour = ClockHour(room, peak.Hour);
}

} // namespace

void SetHourRange(const Input& input, CalcState& state) {
    const TRoomData& room = input.Room;
    state.inputs.hourFrom = room.OperFrom;
    state.inputs.hourTo = room.OperTo;
    state.inputs.summerTime = false;
    if (room.Month > 4 && room.Month < 10) { // solar time is clock time less the summer hour
        state.inputs.hourFrom = room.OperFrom - 1;
        state.inputs.hourTo = room.OperTo - 1;
        state.inputs.summerTime = true;
    }
}

void PrepareRoom(const Input& input, CalcState& state) {
    SetHourRange(input, state);
    CalcInternalLoads(input, state);
    const int month = std::clamp(input.Room.Month, 1, 12);
    state.inputs.pollution = input.Parameters.Pollution[static_cast<std::size_t>(month - 1)];
    state.inputs.sunDeclination = DeclinationOf(input);
}

void ClearHourTable(THourTable& table) {
    table.fill(0.0);
}

void ClearFacadeTables(CalcState& state) {
    ClearHourTable(state.element.qsk);
    ClearHourTable(state.element.qor);
    ClearHourTable(state.element.qok);
    ClearHourTable(state.element.qcelk);
}

void ClearRoomTables(CalcState& state) {
    ClearHourTable(state.room.qsk);
    ClearHourTable(state.room.qor);
    ClearHourTable(state.room.qok);
    ClearHourTable(state.room.persons);
    ClearHourTable(state.room.light);
    ClearHourTable(state.room.tech);
    ClearHourTable(state.room.other);
    ClearHourTable(state.room.qvnitr);
    ClearHourTable(state.room.qcelk);
}

ElementValues CalcElement(const Input& input, const RoomInputs& room, const MonthTables& month,
                          ElementKind kind, const TLaggedDay* laggedDay) {
    ElementValues values;
    CalcElementInto(input, room, month, kind, laggedDay, values);
    return values;
}

void CalcFacade(const Input& input, CalcState& state, ElementKind kind) {
    CalcFacade(input, state, MonthTablesOf(input, state.inputs), kind);
}

namespace {

void CalcFacadeWith(const Input& input, CalcState& state, const MonthTables& month,
                    ElementKind kind, const TLaggedDay* laggedDay) {
    // The breakdown is the element's alone, also outside its hours: a room keeps it with the
    // element's tables, and nothing of an earlier element may come along. The element writes
    // every part of its own hours, so only the others are cleared.
    const int first = FirstHour(state);
    const int last = LastHour(state);
    for (std::size_t h = 0; h < state.element.breakdown.Hours.size(); ++h)
        if (static_cast<int>(h) < first || static_cast<int>(h) > last)
            state.element.breakdown.Hours[h] = {};
    CalcElementInto(input, state.inputs, month, kind, laggedDay, state.element);
}

} // namespace

void CalcFacade(const Input& input, CalcState& state, const MonthTables& month, ElementKind kind) {
    // The room keeps the sun and air of the wall's lagged times for the walls after it.
    if (kind == ElementKind::Facade) PrepareLaggedDay(input, month.air, state.inputs);
    CalcFacadeWith(input, state, month, kind, nullptr);
}

void CalcFacade(const Input& input, CalcState& state, const MonthTables& month, ElementKind kind,
                const TLaggedDay& laggedDay) {
    CalcFacadeWith(input, state, month, kind, &laggedDay);
}

TPeak MaxOfTable(const RoomInputs& state, const THourTable& table) {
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

std::uint8_t ClockHour(const RoomInputs& room, CalcHour hour) {
    return room.summerTime ? static_cast<std::uint8_t>(hour + 1) : hour;
}

} // namespace dvor
