#pragma once

#include "bim/GbxmlBuilding.h"

#include <optional>

namespace dvor {

// What a construction's layers give when the file lists them with their materials: the
// U-value of the whole (EN ISO 6946) and the mass that stores heat for the room on one side.

// The direction the heat flows through an element, which sets its surface resistances.
enum class HeatFlow { Horizontal, Upward, Downward };

// 1 / (Rsi + sum(d / lambda) + sum(R) + Rse) in W/m2K; an inner element takes Rsi on both
// sides. Nothing when a layer gives neither a conductivity with its thickness nor an R-value.
std::optional<double> LayersU(const GbxmlConstruction& construction, HeatFlow flow, bool inner);

// How a surface stores heat for its room: a wall within a depth from its face, a floor or a
// ceiling the half of the slab on the room's side.
enum class StoringRule { Wall, Slab };

// The storing mass in kg per m2 of the surface, for the room that touches the last layer
// (`fromLast`) or the first. A material without a density is massless, one without a
// thickness takes no depth; a layer cut by the storing depth counts in part.
double StoringMassPerArea(const GbxmlConstruction& construction, StoringRule rule, bool fromLast);

// Whether some layer gives both a thickness and a density.
bool HasLayerOfKnownMass(const GbxmlConstruction& construction);

} // namespace dvor
