#pragma once
// TEMPORARY until the project file lands on main.
#include "files/FileResult.h"
#include "model/Project.h"
#include <optional>
#include <string>
#include <vector>
namespace dvor {
struct ProjectReadResult {
    std::optional<Project> project;
    std::vector<std::string> faults;
};
inline ProjectReadResult ReadProjectFile(const std::string&) { return {{}, {"not yet"}}; }
inline FileResult WriteProjectFile(const std::string&, const Project&) { return FileResult::Failure(FileStep::Write, 0); }
} // namespace dvor
