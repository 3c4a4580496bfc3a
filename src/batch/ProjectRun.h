#pragma once

#include "batch/OutputChoice.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dvor {

// The batch mode with a project: every room calculated for its own month or for each month
// of a sweep, on a small pool of threads, and written in the project's order.

struct ProjectRun {
    std::string projectFile;
    std::optional<std::vector<int>> months; // as asked; nothing: see MonthsOfRun
    std::string config;                     // the parameters when the project has none
    bool configNamed = false;
    ReportKind report = ReportKind::Room;
    OutputFormat format = OutputFormat::Report; // report, JSON or CSV
    unsigned threads = 0;                       // 0: all cores
    // Only the rooms first to last, counted from 1 in project order: a shard of the project.
    std::optional<std::pair<std::size_t, std::size_t>> rooms = std::nullopt;
    std::string author; // who the project report names; empty: the project's own
    // Each room's chain at its governing month's design hour, after that month's room report
    // or in the room's JSON object.
    bool explain = false;
};

// The months the run calculates each room for: those asked; without --months each room's own
// month for the per-room reports (the rooms' air among them) and the systems, and all twelve
// for the project's documents (months, building, project, schedule), which compare months and
// add rooms.
std::optional<std::vector<int>> MonthsOfRun(const ProjectRun& run);

} // namespace dvor
