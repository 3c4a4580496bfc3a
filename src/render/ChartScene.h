#pragma once

#include "reports/LoadChart.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dvor {

// A load chart laid out on a drawing area: rectangles, lines and texts in groups, in the
// area's units, y downward. The cairo painter and the SVG writer both draw this one scene, so
// PNG, PDF and SVG show the same chart.

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

// The colours of the chart, one per stacked component, for the total and the maximum.
Colour ComponentColour(ChartComponent component);
inline constexpr Colour kTotalColour{20, 20, 20};
inline constexpr Colour kBuildingBarColour{110, 120, 160};
inline constexpr Colour kMaxColour{210, 20, 20};
inline constexpr Colour kGridColour{215, 215, 215};
inline constexpr Colour kAxisColour{70, 70, 70};
inline constexpr Colour kTextColour{0, 0, 0};
inline constexpr Colour kBackground{255, 255, 255};

struct SceneRect {
    std::string name; // the component ("Qor") or what the rectangle is ("legend")
    double x = 0, y = 0, w = 0, h = 0;
    Colour fill;
};

struct SceneLine {
    std::string name;
    std::vector<std::pair<double, double>> points;
    Colour stroke;
    double width = 1.0;
};

enum class TextAnchor { Start, Middle, End };

struct SceneText {
    double x = 0, y = 0; // the baseline point at the anchor
    double size = 10;
    TextAnchor anchor = TextAnchor::Start;
    std::string text; // UTF-8
    Colour colour;
};

// A group is what the SVG keeps as one <g>: the grid, one hour's bar, the total's line...
struct SceneGroup {
    std::string kind; // "grid", "bar", "total", "max", "axes", "legend", "title"
    int key = -1;     // the bar's hour or month
    std::vector<SceneRect> rects;
    std::vector<SceneLine> lines;
    std::vector<SceneText> texts;
};

struct ChartScene {
    double width = 0, height = 0;
    // The plot area inside the axes, and its W scale: y = zeroY - value * scale.
    double plotLeft = 0, plotTop = 0, plotRight = 0, plotBottom = 0;
    double zeroY = 0, scale = 0;
    std::vector<SceneGroup> groups;
};

// The advance of one character of the monospace font, as a share of its size.
inline constexpr double kMonoAdvance = 0.602;

ChartScene LayoutChart(const LoadChart& chart, double width, double height);

} // namespace dvor
