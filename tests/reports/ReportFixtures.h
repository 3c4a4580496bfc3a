#pragma once

#include "calc/CalcState.h"
#include "support/ElementKinds.h"
#include "calc/FacadeCalculation.h"
#include "calc/RoomFacades.h"
#include "model/Input.h"
#include "reports/ReportFile.h"

#include <cstddef>
#include <functional>
#include <string>

namespace dvor {

// Records and hand-made results for the report tests. The tables are filled by formulas
// rather than by the calculation, so the reports are tested on their own: the values include
// exact halves (which round away from zero) and negative numbers.
struct ReportCase {
    Input input;
    CalcState calc;
    RoomFacades room;
    bool outer = true;
};

inline Input BaseInput() {
    Input in;
    in.Job.JobName = "Administrativni budova Praha";
    in.Job.JobNumber = "Z-2024/17";
    in.Room.RoomName = "Kancelar 204";
    in.Room.Month = 7;
    in.Room.IndoorTemp = 26.0;
    in.Room.OperFrom = 8;
    in.Room.OperTo = 18;
    in.Room.Altitude = 250.0;
    in.Room.CleanCorr = 0.85;
    in.Room.Overshoot = 2;
    in.Facade.CalcNumber = 3;
    in.Facade.FacadeName = "Jizni fasada";
    in.Facade.Azimuth = 180.0;
    in.Facade.Slope = 90.0;
    in.Window.WindowCount = 2;
    in.Window.ShadingCoef = 0.6;
    in.Window.WindowU = 2.9;
    in.Window.GlassWidth = 1.5;
    in.Window.GlassHeight = 1.25;
    in.Window.ShadeDistH = 0.3;
    in.Window.ShadeDepthH = 0.6;
    in.Window.ShadeDistV = 0.15;
    in.Window.ShadeDepthV = 0.4;
    in.Window.FrameWidthH = 0.08;
    in.Window.FrameWidthV = 0.06;
    in.Wall.Thickness = 0.45;
    in.Wall.Absorptivity = 0.7;
    in.Wall.WallU = 0.35;
    in.Wall.WallWidth = 6.0;
    in.Wall.WallHeight = 3.2;
    return in;
}

inline void ForHours(const CalcState& calc, const std::function<void(std::size_t, double)>& f) {
    for (int h = FirstHour(calc); h <= LastHour(calc); ++h)
        f(static_cast<std::size_t>(h), h);
}

inline void FillFacadeTables(ReportCase& c) {
    CalcState& s = c.calc;
    SetHourRange(c.input, s);
    ForHours(s, [&](std::size_t i, double h) {
        if (c.outer) {
            s.element.qor[i] = c.input.Window.WindowCount == 0 ? 0.0 : 37.25 * h;
            s.element.qok[i] = c.input.Window.WindowCount == 0 ? 0.0 : h - 12.5;
            s.element.qsk[i] = c.input.Wall.Thickness == 0.0 ? 0.0 : 1.1 * h * h - 50.0;
        } else {
            const TInnerWallData& w = c.input.InnerWall;
            s.element.qsk[i] =
                ((w.WallU * w.WallWidth) * w.WallHeight) * (w.TempBehind - c.input.Room.IndoorTemp);
        }
        s.element.qcelk[i] = (s.element.qok[i] + s.element.qsk[i]) + s.element.qor[i];
    });
    const TPeak peak = MaxOfTable(s, s.element.qcelk);
    s.element.maxLoad = peak.Value;
    s.element.maxHour = ClockHour(s, peak.Hour);
}

// An outer facade with windows and a wall, in summer time (July, 8 to 18).
inline ReportCase OuterFacadeCase() {
    ReportCase c;
    c.input = BaseInput();
    FillFacadeTables(c);
    return c;
}

// An inner wall to a cooler store: its wall load is negative at every hour.
inline ReportCase InnerWallCase() {
    ReportCase c;
    c.input = BaseInput();
    c.outer = false;
    c.input.Job.JobNumber = "";
    TInnerWallData& w = c.input.InnerWall;
    w.CalcNumber = 7;
    w.FacadeName = "Sklad 12\xC2\xB0"
                   "C";
    w.WallU = 1.8;
    w.TempBehind = 12.0;
    w.WallWidth = 4.5;
    w.WallHeight = 3.0;
    NumberFacade(c.input, ElementKind::Inner);
    FillFacadeTables(c);
    return c;
}

// No window, and an indoor temperature given as a rise against the outdoor one (April).
inline ReportCase NoWindowCase() {
    ReportCase c;
    c.input = BaseInput();
    c.input.Room.RoomName = "";
    c.input.Room.Month = 4;
    c.input.Room.IndoorRise = 3.0;
    c.input.Window.WindowCount = 0;
    FillFacadeTables(c);
    return c;
}

// A wall of thickness 0 (only the window counts), with no order number and no room name.
inline ReportCase NoWallCase() {
    ReportCase c;
    c.input = BaseInput();
    c.input.Job.JobNumber = "";
    c.input.Room.RoomName = "";
    c.input.Wall.Thickness = 0.0;
    FillFacadeTables(c);
    return c;
}

// Operating time 1 to 24 in March: the table goes on the "list c.2" page.
inline ReportCase FacadeCase24Hours() {
    ReportCase c;
    c.input = BaseInput();
    c.input.Room.Month = 3;
    c.input.Room.OperFrom = 1;
    c.input.Room.OperTo = 24;
    FillFacadeTables(c);
    return c;
}

// Page length 45: four operating hours already need the second page.
inline ReportCase FacadeCasePage45() {
    ReportCase c;
    c.input = BaseInput();
    c.input.Parameters.PageLength = 45;
    c.input.Room.Month = 6;
    c.input.Room.OperFrom = 8;
    c.input.Room.OperTo = 11;
    FillFacadeTables(c);
    return c;
}

inline void AddListEntry(ReportCase& c, std::int32_t number, const std::string& name, bool outer,
                         double azimuth = 0.0, double slope = 90.0) {
    c.input.Facade.CalcNumber = number;
    c.input.Facade.FacadeName = name;
    c.input.Facade.Azimuth = azimuth;
    c.input.Facade.Slope = slope;
    AddFacadeEntry(c.room, c.input, KindOf(outer));
}

inline void FillRoomTables(ReportCase& c) {
    CalcState& s = c.calc;
    SetHourRange(c.input, s);
    s.room.personHeat = (36.0 - c.input.Room.IndoorTemp) * R6(6.2);
    const TInternalLoadsData& l = c.input.Loads;
    const double loads = l.Persons * s.room.personHeat +
                         (l.LightPower * l.LightSimult) * l.LightResidual + l.TechLoad +
                         l.OtherLoad; // as if every period covered the operating time
    ForHours(s, [&](std::size_t i, double h) {
        s.room.qor[i] = 50.5 * h;
        s.room.qok[i] = 3.0 * h - 20.0;
        s.room.qsk[i] = 10.25 * h - 100.0;
        s.room.qvnitr[i] = c.input.Parameters.ComputeInternalLoads() ? loads : 0.0;
        s.room.qcelk[i] = ((s.room.qor[i] + s.room.qok[i]) + s.room.qsk[i]) + s.room.qvnitr[i];
    });
    const TPeak peak = MaxOfTable(s, s.room.qcelk);
    s.room.maxLoad = peak.Value;
    s.room.maxHour = ClockHour(s, peak.Hour);
}

// A room with accumulation, all four internal loads and three elements.
inline ReportCase RoomAccumCase() {
    ReportCase c;
    c.input = BaseInput();
    c.input.Room.SurroundMass = 12000.0;
    TInternalLoadsData& l = c.input.Loads;
    l.Persons = 2.0;
    l.PersonsFrom = 8;
    l.PersonsTo = 18;
    l.LightPower = 1000.0;
    l.LightSimult = 0.8;
    l.LightResidual = 0.5;
    l.LightFrom = 7;
    l.LightTo = 19;
    l.TechLoad = 350.0;
    l.TechFrom = 9;
    l.TechTo = 17;
    l.OtherText = "Kopirka";
    l.OtherLoad = 120.5;
    l.OtherFrom = 10;
    l.OtherTo = 12;
    AddListEntry(c, 1, "Jizni fasada", true, 180.0, 90.0);
    AddListEntry(c, 2, "Vychodni fasada se svetlikem", true, 90.0, 45.5);
    c.input.InnerWall.CalcNumber = 12;
    c.input.InnerWall.FacadeName = "Chodba";
    NumberFacade(c.input, ElementKind::Inner);
    AddFacadeEntry(c.room, c.input, ElementKind::Inner);
    c.calc.room.accumulationOn = true;
    FillRoomTables(c);
    c.calc.room.accumReduction = 312.5; // an exact half: 313
    c.calc.room.designLoad = 2345.6;
    c.calc.room.designHour = 14;
    return c;
}

// Accumulation off and internal loads switched off in the parameters, although the record
// still holds loads.
inline ReportCase RoomNoAccumNoLoadsCase() {
    ReportCase c = RoomAccumCase();
    c.input.Parameters.Options = optAutoSaveInput;
    c.input.Room.SurroundMass = 0.0;
    c.calc = CalcState{};
    c.calc.room.accumulationOn = false;
    FillRoomTables(c);
    c.calc.room.accumReduction = 99.0; // left from an earlier room, not shown
    c.calc.room.designLoad = 999.0;
    return c;
}

// Accumulation on with a reduction of exactly 0: no dimensioning line.
inline ReportCase RoomAccumZeroCase() {
    ReportCase c = RoomAccumCase();
    c.calc.room.accumReduction = 0.0;
    return c;
}

// Fifty elements: the first page runs past the page length, so the table is on page 2.
inline ReportCase Room50Case() {
    ReportCase c;
    c.input = BaseInput();
    c.input.Room.Month = 11;
    c.input.Room.OperFrom = 9;
    c.input.Room.OperTo = 11;
    c.input.Room.SurroundMass = 500.0;
    for (int n = 1; n <= MaxFacades; ++n) {
        if (n % 10 == 0) {
            c.input.InnerWall.CalcNumber = n;
            c.input.InnerWall.FacadeName = "Vnitrni stena " + std::to_string(n);
            NumberFacade(c.input, ElementKind::Inner);
            AddFacadeEntry(c.room, c.input, ElementKind::Inner);
        } else {
            AddListEntry(c, n,
                         n == 1 ? "Fasada s nazvem presne 30 znak" : "Fasada " + std::to_string(n),
                         true, 7.5 * (n - 1), n % 2 ? 90.0 : 60.0);
        }
    }
    c.calc.room.accumulationOn = true;
    FillRoomTables(c);
    c.calc.room.accumReduction = 25.0;
    c.calc.room.designLoad = 1500.0;
    c.calc.room.designHour = 10;
    return c;
}

// The bytes a report writes, collected as for a file, marked when the write or the close
// failed.
inline std::string Collect(const std::function<FileResult(ReportFile&)>& write) {
    std::string bytes;
    if (!CollectReport(write, bytes)) bytes.insert(0, "<failed>");
    return bytes;
}

} // namespace dvor
