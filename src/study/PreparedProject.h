#pragma once

#include "calc/ProjectCalculation.h"
#include "files/ProjectFile.h"
#include "model/Project.h"

#include <string>
#include <variant>
#include <vector>

namespace dvor {

// The project read and checked, with the parameters it is calculated with.
struct PreparedProject {
    Project project;
    TParameters parameters;
};

// The project file read and its parameters found, from the configuration `config` (a named
// one when `configNamed`) when the project has none; or the lines for standard error, one per
// fault. Each sound room is handed to `taker` too as it is read, when there is one.
std::variant<PreparedProject, std::vector<std::string>>
PrepareProject(const std::string& projectFile, const std::string& config, bool configNamed,
               ProjectRoomTaker* taker = nullptr);

} // namespace dvor
