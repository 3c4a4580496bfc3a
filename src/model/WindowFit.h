#pragma once

#include "model/Input.h"

#include <optional>
#include <string>

namespace dvor {

// Whether an outer facade's windows fit its wall: the one rule that the project reader, the
// variants, the room's files and the screen apply to a facade.

// Area of all window openings including frames, m2.
Real6 WindowOpeningArea(const TWindowData& window);

// A facade whose window openings, frames included, are larger than its wall: its net wall,
// and so the wall's gain, would be negative. The two areas in m2.
struct WindowsBeyondWall {
    double windows;
    double wall;
};
// Nothing for a facade without a wall (no thickness) or without windows, or whose windows fit
// the wall; openings as large as the wall, within the rounding of the areas' products, fit.
std::optional<WindowsBeyondWall> WindowsBeyondWallOf(const TWindowData& window,
                                                     const TWallData& wall);
std::optional<WindowsBeyondWall> WindowsBeyondWallOf(const Input& input);

// The fault of a facade whose windows are larger than its wall: "the windows (12.0 m2) are
// larger than the wall (10.0 m2)", with as many decimals as tell the two apart.
std::string WindowsBeyondWallFault(const WindowsBeyondWall& areas);

} // namespace dvor
