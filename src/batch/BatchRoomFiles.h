#pragma once

#include "batch/BatchOptions.h"
#include "reports/RoomFormats.h"
#include "model/Project.h"

#include <optional>
#include <variant>

namespace dvor {

// The room file and the further elements as a room of a project, with the parameters of the
// configuration, checked as the workflow checks a room before it is calculated.
struct DatRoom {
    ProjectRoom room;
    TParameters parameters;
};

// Reads the files of the options; the first fault is the one told.
BatchOr<DatRoom> ReadDatRoom(const BatchOptions& o);

} // namespace dvor
