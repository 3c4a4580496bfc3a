#pragma once

#include "calc/RoomResult.h"
#include "calc/SharedTables.h"
#include "model/Input.h"
#include "model/Project.h"

#include <functional>

namespace dvor {

// The one way into a room's calculation: a room of the project, the parameters and a month in,
// the room's result out. It works on its arguments alone, so rooms may be calculated on several
// threads at once.

// Whether a room's result keeps each element's result (for the facade reports and the element
// tables of the JSON form) or only the room's totals. Either way the facade list keeps no
// breakdowns: a kept element holds its own.
enum class KeepElements { No, Yes };

// Called after each element's calculation, before it goes into the room: input then holds the
// element's records (an inner wall's name and number in the facade record), room the room's
// inputs the element was calculated over.
using ElementCalculated =
    std::function<void(const Input& input, const RoomInputs& room, const ElementResult& element)>;

// The room for the month, from a fresh calculation state: the room's records with the
// parameters (the internal loads cleared when the option is off), then each element numbered,
// calculated and added in order, exactly as a single room is built from its files. The
// caller has checked the room (operating hours, first element, something to calculate).
// The month's tables and the walls' lagged days come from shared when it is given (the run's,
// for rooms and months that have them in common), and are worked out for the room otherwise.
RoomResult CalculateRoom(const ProjectRoom& room, const TParameters& parameters, int month,
                         KeepElements keep, SharedTables* shared = nullptr);

// The same room, each element handed to calculated as it is done instead of kept: a reader
// of the elements in order needs no copy of them. The room keeps no breakdowns.
RoomResult CalculateRoom(const ProjectRoom& room, const TParameters& parameters, int month,
                         const ElementCalculated& calculated, SharedTables* shared = nullptr);

} // namespace dvor
