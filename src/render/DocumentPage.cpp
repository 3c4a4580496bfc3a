/*
 * Paints laid-out pages on a cairo context and draws the line charts that compare series over
 * shared columns. A chart is prepared before painting: FitLineAxis sets its axis and
 * LineChartHeight gives the height to reserve, using the same constants as PaintLineChart.
 * PaintPage then draws layer by layer, so later kinds of items cover earlier ones.
 */
#include "render/DocumentPage.h"

#include "render/TextMeasure.h"
#include "text/NumberFormat.h"

#include <cairo.h>

#include <array>
#include <cmath>

namespace dvor {

namespace {

struct Rgb {
    double r, g, b;
};
// The base first, then the variants in turn.
constexpr std::array<Rgb, 7> kSeries = {{{0.35, 0.35, 0.35},
                                         {0.12, 0.42, 0.75},
                                         {0.85, 0.45, 0.05},
                                         {0.2, 0.6, 0.25},
                                         {0.6, 0.25, 0.65},
                                         {0.8, 0.2, 0.3},
                                         {0.1, 0.6, 0.65}}};
constexpr TextStyle kAxisText{7.0, false};
constexpr double kAxisWidth = 44.0;   // pt left of the plot for the axis' numbers
constexpr double kUnderPlot = 24.0;   // pt under the plot for the hours and the axis' title
constexpr double kLegendRow = 11.0;   // pt of a row of the legend
constexpr double kLegendEntry = 40.0; // pt of an entry of the legend: a line and a short name

std::size_t LegendRows(const PageLineChart& c) {
    // At least one entry per row keeps the division below from dividing by zero. The rows round
    // up: 11 names at 10 per row give (11 + 9) / 10 = 2, and no names give 0.
    const auto perRow = static_cast<std::size_t>(std::max(1.0, (c.w - kAxisWidth) / kLegendEntry));
    return (c.names.size() + perRow - 1) / perRow;
}

void Text(cairo_t* cr, const TextMeasure& measure, const std::string& text, double x, double y,
          Align align) {
    // cairo_show_text starts at the left end, so right-aligned text moves back by its whole width
    // and centred text by half.
    if (align != Align::Left) {
        const double w = measure.Width(text, kAxisText);
        x -= align == Align::Right ? w : w / 2.0;
    }
    measure.Select(kAxisText);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void PaintLineChart(cairo_t* cr, const PageLineChart& c, const TextMeasure& measure) {
    // The negated comparisons also refuse NaN. A step of zero would keep the grid loop below from
    // ending, and equal min and max would divide by zero in yOf.
    if (c.columns.empty() || !(c.max > c.min) || !(c.step > 0)) return;
    // Room at the right for half of the last column's label, centred under it.
    const double left = c.x + kAxisWidth, right = c.x + c.w - 8.0;
    const double top = c.y + 10.0;
    const double bottom = c.y + c.h - kUnderPlot - kLegendRow * static_cast<double>(LegendRows(c));
    // Maps min to the bottom and max to the top; with an axis from 1000 to 2000, the value 1500
    // falls halfway. The subtraction turns the scale over because y grows downward.
    const auto yOf = [&](double v) {
        return bottom - (bottom - top) * (v - c.min) / (c.max - c.min);
    };
    // The columns span one interval fewer than their count. A single column uses 1 instead of 0
    // and stands at the left edge.
    const double span = static_cast<double>(std::max<std::size_t>(c.columns.size() - 1, 1));
    const auto xOf = [&](std::size_t i) {
        return left + (right - left) * static_cast<double>(i) / span;
    };
    cairo_set_line_width(cr, 0.4);
    // Half a step of slack keeps the line at max even when repeated addition has rounded v
    // slightly above it.
    for (double v = c.min; v <= c.max + c.step / 2; v += c.step) {
        cairo_set_source_rgb(cr, 0.8, 0.8, 0.8);
        cairo_move_to(cr, left, yOf(v));
        cairo_line_to(cr, right, yOf(v));
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        Text(cr, measure, FixedText(v, 0), left - 4, yOf(v) + 2.5, Align::Right);
    }
    Text(cr, measure, c.unit, left - 4, top - 4, Align::Right);
    for (std::size_t i = 0; i < c.columns.size(); ++i)
        Text(cr, measure, c.columns[i], xOf(i), bottom + 9, Align::Centre);
    Text(cr, measure, c.xTitle, right, bottom + 18, Align::Right);
    // Drawn from last to first, so the base, series 0, lies on top of the others. Colours repeat
    // after seven series, here and in the legend alike.
    for (std::size_t s = c.series.size(); s-- > 0;) {
        const Rgb colour = kSeries[s % kSeries.size()];
        cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
        cairo_set_line_width(cr, s == 0 ? 2.0 : 1.2);
        // Stops at the shorter of values and columns, so a series of unequal length never reads
        // past its end or draws beyond the last column.
        for (std::size_t i = 0; i < c.series[s].size() && i < c.columns.size(); ++i)
            (i == 0 ? cairo_move_to : cairo_line_to)(cr, xOf(i), yOf(c.series[s][i]));
        cairo_stroke(cr);
    }
    // The legend: a short line of each series' colour and its name, side by side in rows.
    double lx = left;
    double ly = bottom + kUnderPlot + 6;
    for (std::size_t s = 0; s < c.names.size(); ++s) {
        if (lx + kLegendEntry > right + 1.0) {
            lx = left;
            ly += kLegendRow;
        }
        const Rgb colour = kSeries[s % kSeries.size()];
        cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
        cairo_rectangle(cr, lx, ly - 4, 12, 2.5);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        Text(cr, measure, c.names[s], lx + 15, ly, Align::Left);
        lx += kLegendEntry;
    }
}

} // namespace

// The sum mirrors PaintLineChart: 10 above the plot, then the plot, the axis labels and the
// legend. With h set to this result, bottom minus top there equals plotHeight, so the two must
// change together.
double LineChartHeight(const PageLineChart& chart, double plotHeight) {
    return 10.0 + plotHeight + kUnderPlot + kLegendRow * static_cast<double>(LegendRows(chart));
}

void FitLineAxis(PageLineChart& chart, double low, double high) {
    // A round step of 1, 2 or 5 times a power of ten, some five steps over the span.
    const double span = high > low ? high - low : std::max(1.0, std::abs(high) * 0.05);
    const double raw = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // For values from 1230 to 1890 the span is 660, raw is 132 and power is 100. The ratio 1.32
    // picks a step of 200, and the axis runs from 1200 to 2000.
    const double step = raw / power <= 1   ? power
                        : raw / power <= 2 ? 2 * power
                        : raw / power <= 5 ? 5 * power
                                           : 10 * power;
    chart.step = std::max(step, 1.0); // W: no finer than a watt
    chart.min = std::floor(low / chart.step) * chart.step;
    chart.max = std::ceil(high / chart.step) * chart.step;
    // Equal values that fall on a step give min equal to max: 1000 alone has a step of 10, and max
    // becomes 1010. PaintLineChart draws nothing without this.
    if (!(chart.max > chart.min)) chart.max = chart.min + chart.step;
}

void PaintPage(cairo_t* cr, const DocumentPage& page, const DocumentFonts& fonts) {
    cairo_save(cr);
    for (const PageBox& b : page.boxes) {
        cairo_set_source_rgb(cr, b.grey, b.grey, b.grey);
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        cairo_fill(cr);
    }
    // Square caps reach half the line's width past each end, so rules that meet at a corner leave
    // no notch.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    for (const PageRule& r : page.rules) {
        cairo_set_source_rgb(cr, r.grey, r.grey, r.grey);
        cairo_set_line_width(cr, r.width);
        cairo_move_to(cr, r.x1, r.y1);
        cairo_line_to(cr, r.x2, r.y2);
        cairo_stroke(cr);
    }
    for (const PageChart& c : page.charts) {
        cairo_save(cr);
        // DrawChartFitted draws from the current origin, so each chart moves it within its own
        // save and restore.
        cairo_translate(cr, c.x, c.y);
        DrawChartFitted(cr, c.chart, c.layout, c.w, c.h, fonts.Mono());
        cairo_restore(cr);
    }
    const TextMeasure measure(cr, fonts);
    for (const PageLineChart& c : page.lineCharts)
        PaintLineChart(cr, c, measure);
    // PaintLineChart leaves its last colour on the context, so black is set again for the texts.
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const PageText& t : page.texts) {
        double x = t.x;
        if (t.align != Align::Left) {
            const double w = measure.Width(t.text, t.style);
            x -= t.align == Align::Right ? w : w / 2.0;
        }
        measure.Select(t.style);
        cairo_move_to(cr, x, t.y);
        cairo_show_text(cr, t.text.c_str());
    }
    cairo_restore(cr);
}

} // namespace dvor
