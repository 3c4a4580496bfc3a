#pragma once

#include "study/MonthSweep.h"
#include "study/RoomMemory.h"
#include "results/ListWindow.h"

#include <optional>

namespace dvor {

// The texts of the room's list windows: the elements of the room and its twelve months.

// One row per element: number, name, kind, azimuth, slope, maximum and its clock hour.
TListContent ElementsContent(const Input& input, const std::vector<RoomElement>& elements);

// One row per month: name, maximum with its hour, design load with its hour when the
// accumulation applies; the governing month marked with '*', the room's month with '>'.
TListContent MonthsContent(const MonthSweep& sweep, int currentMonth,
                           std::optional<double> floorArea = std::nullopt);

// The text padded with spaces (or cut) to `width` characters.
std::string PadText(const std::string& text, int width);

} // namespace dvor
