#include "reports/RoomSheet.h"

#include "calc/DesignValue.h"
#include "calc/FacadeCalculation.h"
#include "calc/ProjectCalculation.h"
#include "calc/RoomResult.h"
#include "calc/WindowGain.h"
#include "model/RoomTurn.h"
#include "reports/DocumentText.h"

#include <algorithm>

namespace dvor {

namespace {

// The calculation hour of a clock hour: within the room's hours, else anywhere in the table
// (a room without sun has its design hour at the table's start).
std::size_t CalcHourOf(const CalcState& c, int clockHour) {
    for (int hour = FirstHour(c); hour <= LastHour(c); ++hour)
        if (ClockHour(c, static_cast<std::uint8_t>(hour)) == clockHour)
            return static_cast<std::size_t>(hour);
    for (std::uint8_t hour = 0; hour <= 24; ++hour)
        if (ClockHour(c, hour) == clockHour) return hour;
    return 0;
}

// The loads at calculation hour h by kind. The walls' and roofs' conduction comes from each
// outer element's table, the inner walls' from theirs; the sun through the glass is cut to
// what the room's mass leaves of its peak when the accumulation applies.
std::vector<BreakdownLine> LoadsAt(const ProjectRoom& room, const RoomResult& result,
                                   std::size_t h) {
    const CalcState& c = result.calc;
    double walls = 0.0, roofs = 0.0, inner = 0.0;
    const std::vector<TFacadeListEntry>& list = result.facades.FacadeList;
    for (std::size_t i = 0; i < list.size() && i < room.Elements.size(); ++i) {
        const double qsk = list[i].Qsk[h]; // W, conduction through the wall at the hour
        if (!room.Elements[i].IsFacade())
            inner += qsk;
        else if (IsRoof(room.Elements[i]))
            roofs += qsk;
        else
            walls += qsk;
    }
    const double sun = c.room.qor[h]; // W, the sun through the glass
    std::vector<BreakdownLine> lines = {{"Stěny", walls},
                                        {"Střechy", roofs},
                                        {"Vnitřní stěny", inner},
                                        {"Okna: sluneční záření", sun}};
    // The mass stores what of the sun rises above the radiation peak less the reduction, W.
    if (c.room.accumulationOn)
        lines.push_back(
            {"Okna: snížení akumulací", CutRadiation(c, static_cast<CalcHour>(h)) - sun});
    lines.push_back({"Okna: prostup tepla", c.room.qok[h]});
    const bool internal = result.input.Parameters.ComputeInternalLoads();
    lines.push_back({"Osoby", internal ? double(c.room.persons[h]) : 0.0});
    lines.push_back({"Osvětlení", internal ? double(c.room.light[h]) : 0.0});
    lines.push_back({"Technologie", internal ? double(c.room.tech[h]) : 0.0});
    lines.push_back({"Jiná zátěž", internal ? double(c.room.other[h]) : 0.0});
    return lines;
}

} // namespace

bool IsRoof(const RoomElement& element) {
    return element.IsFacade() && element.Facade.Slope < kRoofSlopeBelow;
}

bool IsExposedFloor(const RoomElement& element) {
    return element.IsFacade() && element.Facade.Slope > 180.0 - kRoofSlopeBelow;
}

std::string ElementKindName(const RoomElement& element) {
    if (!element.IsFacade()) return "vnitřní stěna";
    if (IsRoof(element)) return "střecha";
    return IsExposedFloor(element) ? "podlaha" : "fasáda";
}

RoomAreas AreasOf(const ProjectRoom& room) {
    RoomAreas a;
    for (const RoomElement& e : room.Elements) {
        if (!e.IsFacade()) {
            a.innerWalls += e.Inner.WallWidth * e.Inner.WallHeight; // m2
            continue;
        }
        // m2, the wall less its window openings with their frames
        const double net = e.Wall.WallWidth * e.Wall.WallHeight - WindowOpeningArea(e.Window);
        (IsRoof(e) ? a.roofs : a.outerWalls) += net;
        a.glass += WindowGlassOf(e.Window).GlassArea;
    }
    a.floor = room.FloorArea;
    if (room.FloorArea && *room.FloorArea > 0.0) a.glassToFloor = a.glass / *room.FloorArea;
    return a;
}

RoomSheet MakeRoomSheet(const ProjectRoom& room, const RoomResult& result) {
    const CalcState& c = result.calc;
    RoomSheet s;
    s.month = result.input.Room.Month;
    s.internalLoads = result.input.Parameters.ComputeInternalLoads();
    for (int hour = FirstHour(c); hour <= LastHour(c); ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        s.hours.push_back({ClockHour(c, static_cast<std::uint8_t>(hour)), c.room.qor[h],
                           c.room.qok[h], c.room.qsk[h], c.room.qvnitr[h], c.room.qcelk[h]});
    }
    s.maxLoad = c.room.maxLoad;
    s.maxHour = c.room.maxHour;
    s.accumulation = c.room.accumulationOn;
    s.reduction = c.room.accumReduction;
    const DesignPoint design = RoomDesignValue(c);
    s.designValue = design.value;
    s.designHour = design.hour;
    s.designLoadDiffers = c.room.accumulationOn && c.room.accumReduction != 0.0 &&
                          (design.value != c.room.designLoad || design.hour != c.room.designHour);
    s.designLoad = c.room.designLoad;
    s.designLoadHour = c.room.designHour;
    s.loadPerArea = LoadPerArea(s.designValue, room.FloorArea);
    s.breakdown.clockHour = s.designHour;
    s.breakdown.lines = LoadsAt(room, result, CalcHourOf(c, s.designHour));
    s.areas = AreasOf(room);
    s.chart = DocumentChart(RoomHourChart(result.input, c));
    return s;
}

} // namespace dvor
