#pragma once

#include "calc/Calculation.h"
#include "model/Project.h"

#include <cstdint>

namespace dvor {

// The input of the worked examples: July, 200 m above sea level, indoor air 26 degrees, city
// air (0.85), operating time 1 to 24 so that every hour is calculated; a vertical south facade
// with one window of 1 m by 1 m glass in 0.05 m frames (U 3.2, shading coefficient 0.6, no
// shading elements) and a wall of 2 m by 3 m, 0.1 m thick, U 0.5, absorptivity 0.5.
inline Input ExampleInput() {
    Input input;
    input.Room.Month = 7;
    input.Room.Altitude = 200.0;
    input.Room.IndoorTemp = 26.0;
    input.Room.IndoorRise = 0.0;
    input.Room.OperFrom = 1;
    input.Room.OperTo = 24;
    input.Room.CleanCorr = 0.85;
    input.Facade.Azimuth = 180.0;
    input.Facade.Slope = 90.0;
    input.Window = TWindowData{};
    input.Wall = TWallData{};
    return input;
}

// The room prepared for the input.
inline CalcState PreparedRoom(const Input& input) {
    CalcState state;
    ClearRoomTables(state);
    PrepareRoom(input, state);
    return state;
}

// The month's air and sky of the room prepared.
inline MonthTables PreparedMonth(const Input& input) {
    return MonthTablesOf(input, PreparedRoom(input).inputs);
}

// The room prepared and one outer facade (or the inner wall) calculated, as the workflow does.
inline CalcState CalculatedFacade(const Input& input, ElementKind kind = ElementKind::Facade) {
    CalcState state = PreparedRoom(input);
    ClearFacadeTables(state);
    CalcFacade(input, state, kind);
    return state;
}

// The sun at a solar time and its incidence on the input's facade.
struct TSunAndIncidence {
    TSun Sun;
    Real6 CosIncidence;
};
inline TSunAndIncidence SunAndIncidenceAt(const Input& input, const CalcState& state, double t) {
    const TSun sun = SunAt(state.inputs.sunDeclination, t);
    return {sun, IncidenceCosine(input.Facade, sun)};
}

inline double Degrees(double radians) {
    return radians / DegToRad;
}

} // namespace dvor
