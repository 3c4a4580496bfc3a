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

struct DocumentPage {
    std::string subject; // what the running header names: a room, the schedule, the building
    std::vector<PageBox> boxes;
    std::vector<PageRule> rules;
    std::vector<PageText> texts;
    std::vector<PageChart> charts;
};

// Paints the page on the context: boxes, rules, charts, then the texts.
void PaintPage(cairo_t* cr, const DocumentPage& page, const DocumentFonts& fonts);

} // namespace dvor
