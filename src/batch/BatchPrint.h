#pragma once

#include "batch/BatchOptions.h"
#include "reports/RoomFormats.h"

namespace dvor {

// The reports to the default destination, after the same status check as on the screen.
int PrintReports(const BatchOptions& o, const BatchRoom& room, const BatchIo& io);

} // namespace dvor
