#pragma once

#include "sys/FileSystem.h"

#include <string>

namespace dvor {

// The help file: first in the working directory, then in the program's own directory. A
// file whose name differs only in the case of letters counts too, as on DOS. Returns the
// full path, or an empty text when the file is in neither place.
std::string HelpFileName(const FileSystem& fs, const std::string& helpName);

} // namespace dvor
