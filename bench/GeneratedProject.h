#pragma once

// The generated project of the benchmarks: rooms of varied hours, orientations, windows,
// shading and accumulation, each of 5 facades and 1 inner wall.

#include "model/Project.h"

#include <string>

namespace dvor::bench {

inline constexpr int kGeneratedFacades = 5;

// The room r (from 0) of the generated project.
inline ProjectRoom GeneratedRoom(int r) {
    ProjectRoom room;
    room.Job.JobName = "Administrativni budova";
    room.Job.JobNumber = "2026/017";
    room.Room.RoomName = std::to_string(1 + r / 40) + "." + std::to_string(1 + r % 40);
    room.Room.Month = 7;
    room.Room.OperFrom = 6 + r % 4;
    room.Room.OperTo = 16 + r % 5;
    room.Room.SurroundMass = r % 3 == 0 ? 0.0 : 8000.0 + 10.0 * r;
    room.Room.Overshoot = 1 + r % 3;
    room.Loads.Persons = 1 + r % 6;
    room.Loads.LightPower = 200.0 + 10.0 * (r % 50);
    room.Loads.TechLoad = 100.0 * (r % 4);
    room.Loads.PersonsFrom = room.Loads.LightFrom = room.Loads.TechFrom = room.Loads.OtherFrom =
        room.Room.OperFrom;
    room.Loads.PersonsTo = room.Loads.LightTo = room.Loads.TechTo = room.Loads.OtherTo =
        room.Room.OperTo;
    for (int f = 0; f < kGeneratedFacades; ++f) {
        TFacadeData facade;
        facade.FacadeName = "Fasada " + std::to_string(f + 1);
        facade.Azimuth = (r * 7 + f * 72) % 360;
        facade.Slope = f == 4 ? 30.0 : 90.0;
        TWindowData window;
        window.WindowCount = 1 + (r + f) % 3;
        window.GlassWidth = 1.2 + 0.1 * f;
        window.GlassHeight = 1.5;
        window.ShadeDistH = 0.1 * (f % 2);
        window.ShadeDepthH = 0.4 * (f % 2);
        TWallData wall;
        wall.Thickness = 0.3 + 0.05 * f;
        wall.WallWidth = 4.0;
        room.Elements.push_back(FacadeElement(facade, window, wall));
    }
    TInnerWallData inner;
    inner.FacadeName = "Chodba";
    inner.WallWidth = 4.0;
    room.Elements.push_back(InnerElement(inner));
    return room;
}

// The first rooms of the generated project (1000 unless told).
inline Project GeneratedProject(int rooms = 1000) {
    Project p;
    for (int r = 0; r < rooms; ++r)
        p.Rooms.push_back(GeneratedRoom(r));
    return p;
}

} // namespace dvor::bench
