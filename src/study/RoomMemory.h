#pragma once

#include "calc/RoomRebuild.h"
#include "model/Input.h"
#include "model/Project.h"
#include "model/RoomRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace dvor {

// What the screen keeps of a room besides its sums: the whole input of every element
// included, in order, so that an element can be edited or removed and the room computed
// again from them. The screen's elements keep the numbers they were given (an outer facade's
// in its facade record, an inner wall's in its own record).

struct RoomMemory {
    std::vector<RoomElement> elements;
    // The element of the last facade calculation, until it is included (Ctrl-F3 may come
    // later, after other commands changed the input records).
    std::optional<RoomElement> calculated;
    // The project's room the current one was opened from or stored as; a new room has none.
    std::optional<std::size_t> projectRoom;
    // The room changed (an element edited, added or removed, its data or month) since it was
    // opened from the project or stored in it.
    bool edited = false;
    // The workflow's running number (the one the last new element took), kept here while the
    // facade record shows an element of the room with that element's own number: the next new
    // element follows the running number.
    std::optional<std::int32_t> runningNumber;
};

} // namespace dvor
