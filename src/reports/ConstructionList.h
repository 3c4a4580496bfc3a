#pragma once

#include "model/Project.h"

#include <optional>
#include <string>
#include <vector>

namespace dvor {

// The constructions a project uses, as the project report lists them after its schedule: each
// distinct kind of wall, roof, inner wall and window by what the calculation takes of it, with
// the rooms that use it.

enum class ConstructionKind { Wall, Roof, InnerWall, Window };

struct Construction {
    ConstructionKind kind = ConstructionKind::Wall;
    double u = 0.0;                     // W/m2K
    std::optional<double> thickness;    // m, of a wall or roof
    std::optional<double> absorptivity; // -, of a wall or roof
    std::optional<double> shading;      // -, a window's shading coefficient
    std::vector<std::string> rooms;     // in project order, each once
};

// Walls, roofs, inner walls, then windows; within a kind in the order first used. A facade
// without windows has no window kind.
std::vector<Construction> ConstructionsOf(const Project& project);

// "stěna", "střecha", "vnitřní stěna", "okno".
std::string ConstructionKindName(ConstructionKind kind);

} // namespace dvor
