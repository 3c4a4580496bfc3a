#pragma once

#include "batch/Batch.h"
#include "batch/BatchOptions.h"
#include "study/PreparedProject.h"

namespace dvor {

// The batch mode's design variants and advisor: the project's variants beside the base, and
// the levers ranked for a project or for a room from its files.

int RunProjectStudy(const BatchOptions& o, const PreparedProject& prepared, const BatchIo& io);

int RunRoomAdvice(const BatchOptions& o, const BatchIo& io);

} // namespace dvor
