#pragma once

#include "model/Input.h"
#include "tv/Palette.h"

#include <string>

namespace dvor {

// One size and colour mode of the screen, for the snapshots of the program's windows.
struct ScreenCase {
    int width, height;
    TScreenMode mode;

    // "80x25_colour": the case in test names and in snapshot file names.
    std::string Label() const {
        return std::to_string(width) + "x" + std::to_string(height) +
               (mode == TScreenMode::Monochrome ? "_mono" : "_colour");
    }
    // The snapshot file of the window at this size and mode.
    std::string SnapshotFile(const char* window) const {
        return std::string("tests/screen/data/screens/") + window + "_" + Label() + ".txt";
    }
};

// An office room of a south facade in July with accumulation, 8 to 18.
inline Input SouthOfficeRoom() {
    Input room;
    room.Job.JobName = "Administrativni budova";
    room.Room.RoomName = "1.05";
    room.Room.Month = 7;
    room.Room.SurroundMass = 20000.0;
    room.Facade.FacadeName = "Jih";
    room.Window.WindowCount = 2;
    room.Loads.Persons = 3.0;
    return room;
}

} // namespace dvor
