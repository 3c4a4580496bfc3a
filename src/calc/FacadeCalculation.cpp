#include "calc/FacadeCalculation.h"

#include "calc/AirTemperature.h"
#include "calc/RoomTotals.h"
#include "calc/SunPosition.h"
#include "calc/WallGain.h"
#include "calc/WindowGain.h"

#include <algorithm>
#include <cstddef>

namespace dvor {

namespace {

constexpr int kLastTableHour = 24;

} // namespace

int FirstHour(const CalcState& state) {
    return state.HourFrom & 0xFF;
}

int LastHour(const CalcState& state) {
    return std::min(state.HourTo & 0xFF, kLastTableHour);
}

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
    CalcTeMax(input, state);
    CalcTeTable(input, state);
    CalcTiTable(input, state);
    CalcDeclination(input, state);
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

void CalcFacade(const Input& input, CalcState& state, bool outerFacade) {
    if (outerFacade) {
        if (input.Wall.Thickness != 0.0) CalcSolAirMean(input, state);
        for (int h = FirstHour(state); h <= LastHour(state); ++h)
            CalcFacadeHour(input, state, static_cast<std::uint8_t>(h));
    } else {
        CalcInnerWall(input, state);
    }
    state.FacadeMaxLoad = MaxOfTable(state, state.FacadeQcelk);
    state.FacadeMaxHour = ClockHour(state, state.PeakHour);
}

void CalcFacadeHour(const Input& input, CalcState& state, std::uint8_t hour) {
    if (input.Wall.Thickness > 0.0) CalcWallHour(input, state, hour);
    if (input.Window.WindowCount != 0) {
        CalcWindowConvHour(input, state, hour);
        CalcWindowRadHour(input, state, hour);
    }
    SumFacadeHour(state, hour);
}

void SumFacadeHour(CalcState& state, std::uint8_t hour) {
    const std::size_t h = hour;
    state.FacadeQcelk[h] = (state.FacadeQok[h] + state.FacadeQsk[h]) + state.FacadeQor[h];
}

void CalcInnerWall(const Input& input, CalcState& state) {
    const TInnerWallData& wall = input.InnerWall;
    for (int h = FirstHour(state); h <= LastHour(state); ++h) {
        const auto i = static_cast<std::size_t>(h);
        state.FacadeQor[i] = 0.0;
        state.FacadeQok[i] = 0.0;
        // Negative when the space behind the wall is cooler than the room.
        state.FacadeQsk[i] = ((wall.WallU * wall.WallWidth) * wall.WallHeight) *
                             (wall.TempBehind - state.TiTable[i]);
        SumFacadeHour(state, static_cast<std::uint8_t>(h));
    }
}

Real6 MaxOfTable(CalcState& state, const THourTable& table) {
    // The first pass starts from 0 and goes down to the smallest entry, so that the second,
    // upward pass finds the exact maximum even when every entry is negative.
    Real6 m = 0.0;
    state.PeakHour = 1;
    for (int h = FirstHour(state); h <= LastHour(state); ++h) {
        if (table[static_cast<std::size_t>(h)] < m) {
            m = table[static_cast<std::size_t>(h)];
            state.PeakHour = static_cast<std::uint8_t>(h);
        }
    }
    for (int h = FirstHour(state); h <= LastHour(state); ++h) {
        if (table[static_cast<std::size_t>(h)] > m) {
            m = table[static_cast<std::size_t>(h)];
            state.PeakHour = static_cast<std::uint8_t>(h);
        }
    }
    return m;
}

std::uint8_t ClockHour(const CalcState& state, std::uint8_t hour) {
    return state.SummerTime ? static_cast<std::uint8_t>(hour + 1) : hour;
}

} // namespace dvor
