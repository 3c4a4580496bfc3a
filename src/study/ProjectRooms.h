#pragma once

#include "study/MonthSweep.h"
#include "study/RoomMemory.h"
#include "calc/ProjectCalculation.h"
#include "model/Project.h"

#include <vector>

namespace dvor {

// Between the screen's room and the project's rooms, and the texts of the project's windows.

// The current room as a project room: its job, room data, internal loads and elements.
ProjectRoom RoomOfInput(const Input& input, const std::vector<RoomElement>& elements);

// The project room's records into the input, and its elements as the screen keeps them,
// numbered from 1 in their order; the input's facade records become those of its last outer
// facade and the running number that of its last element.
std::vector<RoomElement> OpenRoom(const ProjectRoom& room, Input& input);

} // namespace dvor
