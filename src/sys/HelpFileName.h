#pragma once

#include "sys/FileSystem.h"

#include <string>
#include <vector>

namespace dvor {

// The folder an installed program keeps its data in, "/usr/share/dvor35" in the package.
std::string InstalledDataDirectory();

// The folders looked in after the working directory and the program's own: the installed
// data folder, then the folder that DVOR35_DATA names, when it is set and not empty.
std::vector<std::string> DataDirectories();

// The help file: first in the working directory, then in the program's own directory, then in
// each of the data folders in turn. A file whose name differs only in the case of letters
// counts too, as on DOS. Returns the full path, or an empty text when the file is in none of
// these places.
std::string HelpFileName(const FileSystem& fs, const std::string& helpName,
                         const std::vector<std::string>& dataDirectories);

// The same with the data folders of DataDirectories().
std::string HelpFileName(const FileSystem& fs, const std::string& helpName);

} // namespace dvor
