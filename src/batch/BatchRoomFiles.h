#pragma once

#include "batch/BatchOptions.h"
#include "reports/RoomFormats.h"
#include "model/Project.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dvor {

// The room file and the further elements as a room of a project, with the parameters of the
// configuration, checked as the workflow checks a room before it is calculated.
struct DatRoom {
    ProjectRoom room;
    TParameters parameters;
    // What the run tells on standard error but calculates as the files were always
    // calculated: "FASADA.DAT: the windows (12.0 m2) are larger than the wall (10.0 m2)".
    std::vector<std::string> warnings;
};

// Reads the files of the options; the first fault is the one told.
BatchOr<DatRoom> ReadDatRoom(const BatchOptions& o);

} // namespace dvor
