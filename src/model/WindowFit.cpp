#include "model/WindowFit.h"

#include "text/NumberFormat.h"

#include <algorithm>

namespace dvor {

Real6 WindowOpeningArea(const TWindowData& w) {
    return ((2.0 * w.FrameWidthV + w.GlassWidth) * (2.0 * w.FrameWidthH + w.GlassHeight)) *
           static_cast<double>(w.WindowCount);
}

std::optional<WindowsBeyondWall> WindowsBeyondWallOf(const TWindowData& window,
                                                     const TWallData& wall) {
    if (wall.Thickness <= 0.0 || window.WindowCount == 0) return std::nullopt;
    const double windows = WindowOpeningArea(window);
    const double area = wall.WallWidth * wall.WallHeight;
    // A wall made as large as its openings (an imported surface) may differ from them in the
    // last bits of the products.
    if (windows - area <= 1e-9 * std::max(windows, 1.0)) return std::nullopt;
    return WindowsBeyondWall{windows, area};
}

std::optional<WindowsBeyondWall> WindowsBeyondWallOf(const Input& input) {
    return WindowsBeyondWallOf(input.Window, input.Wall);
}

std::string WindowsBeyondWallFault(const WindowsBeyondWall& areas) {
    const int decimals = DecimalsTellingApart(areas.windows, areas.wall, 1);
    return "the windows (" + FixedText(areas.windows, decimals) +
           " m2) are larger than the wall (" + FixedText(areas.wall, decimals) + " m2)";
}

} // namespace dvor
