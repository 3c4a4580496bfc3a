/*
 * Lays a load chart out as named groups of rectangles, lines and texts, without drawing anything.
 * LayoutChart first derives a Frame from the size and the tick labels; the group builders then
 * place their shapes by that Frame, so bars, grid and marks agree on one scale. The order in which
 * groups are appended is the order in which they are painted.
 */
#include "render/ChartScene.h"

#include "text/CodePage.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace dvor {

namespace {

// An estimate that needs no font: in a monospaced one each character takes the same share of the
// size.
double TextWidth(const std::string& text, double size) {
    return static_cast<double>(CodePage::Length(text)) * size * kMonoAdvance;
}

// The tick labels: whole W, a step of 2.5 keeps one decimal.
std::string TickText(double value, double step) {
    // A step of 5 gives no decimals, and from 10 upwards there are none even for a fractional
    // step.
    return FixedText(value, step < 10.0 && std::floor(step) != step ? 1 : 0);
}

// The measurements shared by the group builders. Y grows downwards: with zeroY = 400 and scale =
// 0.5, the value 100 lies at 350.
struct Frame {
    double font = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    double zeroY = 0, scale = 0;
    double Y(double value) const { return zeroY - value * scale; }
};

Frame PlotFrame(const LoadChart& chart, double width, double height) {
    Frame f;
    // At 1200 x 700 this is 700 / 45, about 15.6; the limits keep small charts readable and large
    // ones from growing huge letters.
    f.font = std::clamp(std::min(width, height) / 45.0, 6.0, 24.0);
    const double margin = f.font;
    std::size_t labelChars = 1;
    for (double tick : chart.y.ticks)
        labelChars = std::max(labelChars, TickText(tick, chart.y.step).size());
    // The widest tick label sets the left edge, with one more character as a gap.
    f.left = margin + (static_cast<double>(labelChars) + 1.0) * f.font * kMonoAdvance;
    f.top = margin + f.font * 4.0; // title, then the maximum's text and the unit
    f.right = width - margin;
    f.bottom = height - margin - f.font * 5.0; // hour labels, the axis title, the legend
    // In a very small chart the margins would cross; at least one unit remains, so the slot width
    // and the scale cannot turn negative.
    f.right = std::max(f.right, f.left + 1.0);
    f.bottom = std::max(f.bottom, f.top + 1.0);
    const double span = chart.y.max - chart.y.min;
    f.scale = span > 0.0 ? (f.bottom - f.top) / span : 0.0;
    // For values from -100 to 300 between top 60 and bottom 460, the scale is 1 and zero lies at
    // 360, so 300 meets the top and -100 the bottom.
    f.zeroY = f.top + chart.y.max * f.scale;
    return f;
}

SceneGroup Title(const LoadChart& chart, const Frame& f, double width) {
    // The key -1 stands for no column; bars and a drawn maximum mark carry the key of theirs.
    SceneGroup g{"title", -1, {}, {}, {}};
    const double size = f.font * 1.2;
    g.texts.push_back(
        {width / 2.0, f.font + size * 0.8, size, TextAnchor::Middle, chart.title, kTextColour});
    return g;
}

SceneGroup Grid(const LoadChart& chart, const Frame& f) {
    SceneGroup g{"grid", -1, {}, {}, {}};
    for (double tick : chart.y.ticks) {
        const double y = f.Y(tick);
        // The zero tick gets only its label, since Axes draws a line at that height.
        if (tick != 0.0) g.lines.push_back({"grid", {{f.left, y}, {f.right, y}}, kGridColour, 1.0});
        g.texts.push_back({f.left - f.font * kMonoAdvance, y + f.font * 0.35, f.font,
                           TextAnchor::End, TickText(tick, chart.y.step), kTextColour});
    }
    return g;
}

double Slot(const LoadChart& chart, const Frame& f) {
    // Counting at least one column avoids a division by zero for an empty chart.
    return (f.right - f.left) / static_cast<double>(std::max<std::size_t>(chart.columns.size(), 1));
}

double ColumnCentre(const Frame& f, double slot, std::size_t i) {
    // The half slot puts the first column in the middle of its slot rather than on the axis.
    return f.left + slot * (static_cast<double>(i) + 0.5);
}

SceneRect Bar(std::string name, double centre, double barWidth, const Frame& f, double from,
              double to, Colour colour) {
    // Needs from <= to: the rectangle starts at its upper edge, the larger value, and its height
    // would otherwise be negative.
    return {std::move(name), centre - barWidth / 2.0, f.Y(to),
            barWidth,        (to - from) * f.scale,   colour};
}

std::vector<SceneGroup> Bars(const LoadChart& chart, const Frame& f) {
    std::vector<SceneGroup> bars;
    const double slot = Slot(chart, f);
    const double barWidth = slot * 0.64;
    // Labels thin out so that they never touch.
    const std::size_t labelEvery =
        static_cast<std::size_t>(std::ceil(f.font * kMonoAdvance * 3.0 / slot));
    for (std::size_t i = 0; i < chart.columns.size(); ++i) {
        const ChartColumn& column = chart.columns[i];
        const double centre = ColumnCentre(f, slot, i);
        SceneGroup g{"bar", column.key, {}, {}, {}};
        if (chart.stacked) {
            for (const ChartSegment& s : column.segments) {
                // The component's number picks the name, so the table has to keep the order of the
                // enumeration.
                const auto c = static_cast<std::size_t>(s.component);
                const char* const names[] = {"Qor", "Qok", "Qsk", "Qvnitr"};
                g.rects.push_back(
                    Bar(names[c], centre, barWidth, f, s.from, s.to, ComponentColour(s.component)));
            }
        } else {
            // A total of -50 gives from = -50 and to = 0, a bar that hangs below the zero line; a
            // positive one stands on it.
            const double from = std::min(0.0, column.total), to = std::max(0.0, column.total);
            g.rects.push_back(Bar("Qcelk", centre, barWidth, f, from, to, kBuildingBarColour));
        }
        // If three characters take 27 units and a slot is 20, labelEvery is 2 and columns 0, 2, 4
        // are labelled. The maximum's label is coloured only if its column is among them.
        if (i % std::max<std::size_t>(labelEvery, 1) == 0)
            g.texts.push_back({centre, f.bottom + f.font * 1.3, f.font, TextAnchor::Middle,
                               column.label,
                               static_cast<int>(i) == chart.maxColumn ? kMaxColour : kTextColour});
        bars.push_back(std::move(g));
    }
    return bars;
}

SceneGroup TotalLine(const LoadChart& chart, const Frame& f) {
    SceneGroup g{"total", -1, {}, {}, {}};
    // Without stacks the bars already show the totals, so the group stays empty.
    if (!chart.stacked) return g;
    const double slot = Slot(chart, f);
    // The stroke grows with the font: 14 gives 2, while a font of 6 stays at the lower limit of
    // 1.5.
    SceneLine line{"Qcelk", {}, kTotalColour, std::max(1.5, f.font / 7.0)};
    for (std::size_t i = 0; i < chart.columns.size(); ++i)
        line.points.emplace_back(ColumnCentre(f, slot, i), f.Y(chart.columns[i].total));
    if (!line.points.empty()) g.lines.push_back(std::move(line));
    return g;
}

SceneGroup MaxMark(const LoadChart& chart, const Frame& f) {
    SceneGroup g{"max", -1, {}, {}, {}};
    // A negative index means that there is no maximum; the group is returned empty.
    if (chart.maxColumn < 0) return g;
    const auto i = static_cast<std::size_t>(chart.maxColumn);
    const double x = ColumnCentre(f, Slot(chart, f), i);
    // The cross is centred on the column's total, the same point that TotalLine passes through.
    const double y = f.Y(chart.columns[i].total);
    const double d = f.font * 0.45;
    g.key = chart.columns[i].key;
    g.lines.push_back({"max", {{x - d, y - d}, {x + d, y + d}}, kMaxColour, 2.0});
    g.lines.push_back({"max", {{x - d, y + d}, {x + d, y - d}}, kMaxColour, 2.0});
    // Ends at the right edge, at the height where Axes writes the unit on the left.
    g.texts.push_back(
        {f.right, f.top - f.font * 0.9, f.font, TextAnchor::End, chart.maxText, kMaxColour});
    return g;
}

SceneGroup Axes(const LoadChart& chart, const Frame& f) {
    SceneGroup g{"axes", -1, {}, {}, {}};
    g.lines.push_back({"axis", {{f.left, f.top}, {f.left, f.bottom}}, kAxisColour, 1.0});
    // Drawn at zero rather than at the bottom, so with negative values it runs through the plot.
    g.lines.push_back({"axis", {{f.left, f.zeroY}, {f.right, f.zeroY}}, kAxisColour, 1.0});
    g.texts.push_back({f.left, f.top - f.font * 0.9, f.font, TextAnchor::Middle,
                       "[" + chart.yTitle + "]", kTextColour});
    g.texts.push_back({(f.left + f.right) / 2.0, f.bottom + f.font * 2.7, f.font,
                       TextAnchor::Middle, chart.xTitle, kTextColour});
    return g;
}

SceneGroup Legend(const LoadChart& chart, const Frame& f) {
    SceneGroup g{"legend", -1, {}, {}, {}};
    // The hour labels, the axis title and this row lie 1.3, 2.7 and 4.3 font sizes below the plot,
    // within the 5 that PlotFrame reserves; a change here has to fit there.
    const double y = f.bottom + f.font * 4.3;
    const double box = f.font * 0.8;
    double x = f.left;
    for (const ChartLegendEntry& e : chart.legend) {
        // Without stacks the totals are the bars, whatever the entry says.
        if (e.line && chart.stacked)
            g.lines.push_back({"legend",
                               {{x, y - box / 2.0}, {x + box * 1.5, y - box / 2.0}},
                               kTotalColour,
                               2.0});
        else
            g.rects.push_back({"legend", x, y - box, box * 1.5, box,
                               chart.stacked ? ComponentColour(e.component) : kBuildingBarColour});
        g.texts.push_back({x + box * 2.0, y, f.font, TextAnchor::Start, e.text, kTextColour});
        // The entries form a single row: each starts two font sizes after the estimated end of the
        // text before it.
        x += box * 2.0 + TextWidth(e.text, f.font) + f.font * 2.0;
    }
    return g;
}

} // namespace

Colour ComponentColour(ChartComponent component) {
    switch (component) {
    case ChartComponent::Qor:
        return {245, 175, 25};
    case ChartComponent::Qok:
        return {50, 110, 215};
    case ChartComponent::Qsk:
        return {160, 75, 40};
    case ChartComponent::Qvnitr:
        return {60, 165, 75};
    }
    // Reached only by a value that matches none of the cases.
    return kTextColour;
}

ChartScene LayoutChart(const LoadChart& chart, double width, double height) {
    const Frame f = PlotFrame(chart, width, height);
    ChartScene scene;
    scene.width = width;
    scene.height = height;
    // The frame is copied into the scene, so that a value can be turned into a height there as
    // zeroY - value * scale.
    scene.plotLeft = f.left;
    scene.plotTop = f.top;
    scene.plotRight = f.right;
    scene.plotBottom = f.bottom;
    scene.zeroY = f.zeroY;
    scene.scale = f.scale;
    scene.groups.push_back(Title(chart, f, width));
    scene.groups.push_back(Grid(chart, f));
    // The bars follow the grid, which they cover, and precede the axes, so that the zero line
    // stays visible across them.
    for (SceneGroup& bar : Bars(chart, f))
        scene.groups.push_back(std::move(bar));
    scene.groups.push_back(Axes(chart, f));
    scene.groups.push_back(TotalLine(chart, f));
    scene.groups.push_back(MaxMark(chart, f));
    scene.groups.push_back(Legend(chart, f));
    return scene;
}

} // namespace dvor
