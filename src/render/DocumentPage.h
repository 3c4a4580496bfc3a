#pragma once

#include "render/ChartFile.h"
#include "render/DocumentFonts.h"
#include "reports/LoadChart.h"

#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace dvor {

// One page of a typeset document as what is drawn on it, in points from the page's top left
// corner, y downward. Pages are laid out first and painted once all are known, so that every
// page can say how many there are.

enum class Align { Left, Right, Centre };

struct PageText {
    double x = 0, y = 0; // the baseline point at the alignment: left end, right end or centre
    TextStyle style;
    Align align = Align::Left;
    std::string text; // UTF-8
};

struct PageRule {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0.5;
    double grey = 0.0; // 0 black to 1 white
};

struct PageBox {
    double x = 0, y = 0, w = 0, h = 0;
    double grey = 0.9;
};

struct PageChart {
    double x = 0, y = 0, w = 0, h = 0;
    LoadChart chart;
    ChartSize layout; // the size the chart is laid out at before it is scaled into w x h
};

// Lines of several series over the same columns, the first set heavier (the base), on an axis
// that spans the values shown; each series is named in the legend under the plot.
struct PageLineChart {
    double x = 0, y = 0, w = 0, h = 0;
    std::vector<std::string> columns;        // the x axis' labels
    std::vector<std::vector<double>> series; // each as many values as columns
    std::vector<std::string> names;          // the legend's text of each series
    double min = 0, max = 0, step = 0;       // the y axis, min < max, step > 0
    std::string unit;                        // over the y axis
    std::string xTitle;                      // under the x axis
};

// The y axis over values from low to high in round steps: low and high themselves, not 0, so
// that the differences between lines close together show.
void FitLineAxis(PageLineChart& chart, double low, double high);
// The height the chart takes with a plot of the height, its axis' labels and its legend (of
// short names) under it; its width must be set.
double LineChartHeight(const PageLineChart& chart, double plotHeight);

struct DocumentPage {
    std::string subject; // what the running header names: a room, the schedule, the building
    std::vector<PageBox> boxes;
    std::vector<PageRule> rules;
    std::vector<PageText> texts;
    std::vector<PageChart> charts;
    std::vector<PageLineChart> lineCharts;
};

// Paints the page on the context: boxes, rules, charts, line charts, then the texts.
void PaintPage(cairo_t* cr, const DocumentPage& page, const DocumentFonts& fonts);

} // namespace dvor
