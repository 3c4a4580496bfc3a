#pragma once

#include "model/Project.h"

#include <vector>

namespace dvor {

// The merging of a room's elements that the calculation treats alike: the same kind,
// orientation, wall construction and windows. The merged wall takes the higher of the two
// heights and the width that keeps the two areas; the window counts add.

// Merges each element of under 1 m2 into an alike element of the room (the first stays);
// answers how many were merged.
int MergeSmallAlike(std::vector<RoomElement>& elements);

// Merges the elements the calculation treats alike; answers how many were merged into
// others. The order of the first of each kind is kept.
int MergeAlike(std::vector<RoomElement>& elements);

} // namespace dvor
