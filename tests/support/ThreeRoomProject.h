#pragma once

#include "calc/ProjectCalculation.h"
#include "model/Project.h"
#include "reports/RoomSheet.h"

#include <optional>
#include <vector>

namespace dvor::test {

// A three-room office for the documents: every element input has a value of its own, so each
// can be found in a document's text.
//   1.01 Kancelář vedoucí  south facade with two windows, an overhang and a fin, its name
//                          long enough to wrap; an inner wall to the corridor; 24.5 m2;
//                          accumulation
//   1.02 Zasedací sál      west facade, a roof with no window; no floor area
//   1.03 Sekretariát       east facade; 12.25 m2
inline Project ThreeRoomProject() {
    Project p;
    p.Author = "Ing. Jana Nováková";
    TJobData job{"Administrativní budova Žďár", "2026-117"};

    ProjectRoom a;
    a.Job = job;
    a.Room.RoomName = "1.01 Kancelář vedoucí";
    a.Room.Month = 7;
    a.Room.SurroundMass = 8500;
    a.Room.OperFrom = 7;
    a.Room.OperTo = 17;
    a.Loads.Persons = 3;
    a.Loads.LightPower = 420;
    a.Loads.LightSimult = 0.85;
    a.Loads.TechLoad = 650;
    a.Loads.TechFrom = 9;
    a.Loads.TechTo = 15;
    a.Loads.OtherText = "kavovar";
    a.Loads.OtherLoad = 120;
    a.FloorArea = 24.5;
    TFacadeData south{0, "Jižní fasáda, markýza a žebro", 187.5, 90};
    TWindowData windows;
    windows.WindowCount = 2;
    windows.GlassWidth = 1.35;
    windows.GlassHeight = 1.65;
    windows.WindowU = 1.15;
    windows.ShadingCoef = 0.45;
    windows.ShadeDistH = 0.35;
    windows.ShadeDepthH = 0.85;
    windows.ShadeDistV = 0.15;
    windows.ShadeDepthV = 0.55;
    windows.FrameWidthH = 0.07;
    windows.FrameWidthV = 0.08;
    TWallData wall{0.45, 0.65, 0.28, 5.4, 3.1};
    a.Elements.push_back(FacadeElement(south, windows, wall));
    a.Elements.push_back(InnerElement({0, "Chodba", 1.45, 22.5, 5.4, 3.1}));

    ProjectRoom b;
    b.Job = job;
    b.Room.RoomName = "1.02 Zasedací sál";
    b.Room.Month = 8;
    b.Loads.Persons = 12;
    TWindowData west;
    west.WindowCount = 4;
    b.Elements.push_back(FacadeElement({0, "Zapad", 270, 90}, west, {0.3, 0.5, 0.35, 8, 3}));
    TWindowData none;
    none.WindowCount = 0;
    b.Elements.push_back(FacadeElement({0, "Strecha", 0, 0}, none, {0.32, 0.9, 0.22, 8, 6}));

    ProjectRoom c;
    c.Job = job;
    c.Room.RoomName = "1.03 Sekretariát";
    c.Room.Month = 6;
    c.Loads.Persons = 2;
    c.FloorArea = 12.25;
    c.Elements.push_back(FacadeElement({0, "Vychod", 90, 90}, {}, {}));

    p.Rooms = {a, b, c};
    return p;
}

// Each room's months when each is calculated for its own month.
inline std::vector<std::vector<RoomMonth>> OwnMonths(const Project& p, const TParameters& params) {
    std::vector<std::vector<RoomMonth>> months;
    for (const ProjectRoom& room : p.Rooms)
        months.push_back(
            {SummariseRoomMonth(CalculateRoom(room, params, room.Room.Month, KeepElements::No))});
    return months;
}

// The sheet of a room in its governing month among its months, calculated for it here.
inline std::optional<RoomSheet> GoverningSheet(const ProjectRoom& room, const TParameters& params,
                                               const std::vector<RoomMonth>& months) {
    if (months.empty()) return std::nullopt;
    const int governing = months[GoverningMonth(months)].month;
    return MakeRoomSheet(room, CalculateRoom(room, params, governing, KeepElements::No));
}

} // namespace dvor::test
