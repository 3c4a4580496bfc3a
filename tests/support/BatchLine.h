#pragma once

#include "batch/BatchCommand.h"

#include <string>
#include <vector>

namespace dvor {

// The command of a batch command line given without the program's name.
inline BatchOr<BatchCommand> ParseLine(std::vector<std::string> args) {
    args.insert(args.begin(), "dvor35");
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    return ParseBatchCommand(static_cast<int>(argv.size()), argv.data());
}

} // namespace dvor
