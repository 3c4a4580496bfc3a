#pragma once

#include "batch/BatchOptionTable.h"

#include <string>

namespace dvor {

// The texts that the option table makes for a person: the usage lines, each from its form's
// template (the option names and fixed words, the values from the form's rows), and --help's
// option list.

// A form's usage without "pouziti: dvor35 ", as one line: "--batch [--config FILE] ...".
std::string BatchUsage(BatchForm form);

// The usage lines that --help begins with, wrapped to 80 columns.
std::string BatchHelpUsage();

// --help's option list, one row a line (or more).
std::string BatchHelpOptions();

} // namespace dvor
