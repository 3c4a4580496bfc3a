#pragma once

#include "bim/BoxTree.h"
#include "bim/GbxmlBuilding.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace dvor {

// The floors and ceilings of a file's spaces seen in plan, to tell which spaces lie over a
// roof or an outer wall. A horizontal surface (within 45 degrees of level) that names a space
// lies over a surface when none of its points is lower than the surface's highest point less
// 5 cm. Such surfaces whose lowest points lie within 5 cm of each other are one level; the
// share of the surface's plan (its polygon projected on the level) that one level covers is
// the share under other spaces, the largest of the levels'. The surfaces are found through a
// box tree, so a file of n surfaces takes n log n.

struct SpaceAbove {
    std::string space;  // the id of the space whose surfaces cover most of the plan
    double covered = 0; // the share of the plan under other spaces at one level, 0 to 1
};

class SpacesAbove {
  public:
    // The surfaces and the ids of the file's spaces must outlive it; a surface that names no
    // space of the file covers nothing.
    SpacesAbove(std::span<const GbxmlSurface> surfaces, std::unordered_set<std::string> spaces);

    // The other spaces over the surface (`own` not counted); nothing when no part of its plan
    // lies under one, or its plan has no area.
    std::optional<SpaceAbove> Over(const GbxmlSurface& surface, const std::string& own) const;

  private:
    std::span<const GbxmlSurface> surfaces_;
    std::unordered_set<std::string> spaces_;
    std::vector<std::size_t> level_; // the horizontal surfaces, by their index in surfaces_
    BoxTree tree_;                   // their boxes, in the order of level_
};

} // namespace dvor
