#pragma once

#include "app/BatchOptions.h"
#include "app/BatchOutput.h"

namespace dvor {

// The reports to the default destination, after the same status check as on the screen.
int PrintReports(const BatchOptions& o, const BatchRoom& room, const BatchIo& io);

} // namespace dvor
