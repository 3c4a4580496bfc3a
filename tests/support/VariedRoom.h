#pragma once

#include "model/Project.h"

#include <string>

namespace dvor {

// Room r (from 0) of the varied projects of the shard and systems tests, before its
// elements: named M1, M2, ..., of the job "Budova", of varied months, operating hours,
// accumulation, persons and lights, the internal loads over the operating hours; so that the
// peak hour's leading rooms, the sums and the months differ from room to room.
inline ProjectRoom VariedRoom(int r) {
    ProjectRoom room;
    room.Job.JobName = "Budova";
    room.Room.RoomName = "M" + std::to_string(r + 1);
    room.Room.Month = 1 + (r * 5) % 12;
    room.Room.OperFrom = 5 + r % 5;
    room.Room.OperTo = 15 + r % 7;
    room.Room.SurroundMass = r % 3 == 0 ? 0.0 : 4000.0 + 300.0 * r;
    room.Loads.Persons = r % 5;
    room.Loads.LightPower = 100.0 * (r % 7);
    room.Loads.PersonsFrom = room.Loads.LightFrom = room.Loads.TechFrom = room.Loads.OtherFrom =
        room.Room.OperFrom;
    room.Loads.PersonsTo = room.Loads.LightTo = room.Loads.TechTo = room.Loads.OtherTo =
        room.Room.OperTo;
    return room;
}

} // namespace dvor
