#pragma once

#include "reports/LoadChart.h"

#include <string>

typedef struct _cairo cairo_t;

namespace dvor {

class MonoFont;

enum class ChartFormat { Svg, Png, Pdf };

// The size of a chart: pixels for PNG, the nominal size of SVG and of the chart's drawing
// on a PDF page.
struct ChartSize {
    int width = 1200;
    int height = 700;
};

// The chart alone as a file's bytes: an SVG document, a PNG image of the size, or a PDF of
// one A4 landscape page. Throws RenderError when cairo fails.
std::string ChartBytes(const LoadChart& chart, ChartFormat format, ChartSize size,
                       const MonoFont& font);

// Draws the chart laid out at `size`, scaled to fit width x height of the context's units
// and centred horizontally, from the current origin.
void DrawChartFitted(cairo_t* cr, const LoadChart& chart, ChartSize size, double width,
                     double height, const MonoFont& font);

} // namespace dvor
