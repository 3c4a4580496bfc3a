#pragma once

#include "sys/FileSystem.h"

#include <string>

namespace dvor {

// The file dialog's information line for the focused entry: name, size (or "Directory"),
// the month's English abbreviation, day, year, and the time on the 12-hour clock with a or p:
// " MISTN1.M     1234      Jan  8, 2024   3:07pm". A name longer than 12 characters is shown
// whole; fitting it to the line is the dialog's part.
std::string FileInfoLine(const DirEntry& entry);

} // namespace dvor
