#include "results/ChartView.h"

#include "help/HelpContexts.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "text/NumberFormat.h"
#include "tv/Program.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dvor {

namespace {

// Normal, highlighted: the window's scroller entries.
constexpr std::array<std::uint8_t, 2> kPalette = {6, 7};

// Foreground colours of the components in the colour palette, by ChartComponent.
constexpr std::array<std::uint8_t, kChartComponents> kComponentColour = {0x0E, 0x0B, 0x0C, 0x0A};
constexpr std::uint8_t kTotalColour = 0x0F;
constexpr char32_t kFullBlock = U'\u2588';
constexpr char32_t kTotalMark = U'*';

std::uint8_t WithForeground(std::uint8_t attr, std::uint8_t fg) {
    return static_cast<std::uint8_t>((attr & 0xF0) | fg);
}

// The eighth block from the bottom: 1 is U+2581, 8 the full block U+2588.
char32_t LowerEighths(int eighths) {
    return static_cast<char32_t>(U'\u2580' + eighths);
}

// The W range the columns reach.
std::pair<double, double> Extent(const LoadChart& chart) {
    double low = 0.0, high = 0.0;
    for (const ChartColumn& column : chart.columns) {
        for (const ChartSegment& s : column.segments) {
            low = std::min(low, s.from);
            high = std::max(high, s.to);
        }
        low = std::min(low, column.total);
        high = std::max(high, column.total);
    }
    return {low, high};
}

// The title and the legend take a row each; a low view keeps the legend alone.
int TitleRows(TPoint size) {
    return size.y >= 10 ? 2 : 1;
}

// The y axis of the chart in the rows there are: the chart's own steps where they fit, else
// fewer, rounder ones.
ChartAxis AxisFor(const LoadChart& chart, TPoint size) {
    const int plotRows = size.y - TitleRows(size) - 2;
    if (static_cast<int>(chart.y.ticks.size()) - 1 <= plotRows) return chart.y;
    const auto [low, high] = Extent(chart);
    return RoundAxis(low, high, std::max(2, plotRows));
}

// The chart's rows and columns in the view's size. The plot has `above` rows of positive
// values, the zero line, then `below` rows of negative values.
struct Layout {
    int labelWidth = 0;  // y labels left of the axis
    int plotTop = 0;     // first plot row
    int rowsPerStep = 1; // plot rows between two ticks
    int above = 0;
    int below = 0;
    int columnWidth = 1;
    int barWidth = 1;
    double perRow = 1.0; // W per row
    int Rows() const { return above + 1 + below; }
};

Layout LayoutOf(const LoadChart& chart, const ChartAxis& axis, TPoint size) {
    Layout l;
    for (double tick : axis.ticks)
        l.labelWidth = std::max(l.labelWidth, static_cast<int>(FixedText(tick, 0).size()));
    l.labelWidth += 1;
    l.plotTop = TitleRows(size);
    const int available = std::max(1, size.y - l.plotTop - 2);
    const double step = axis.step > 0.0 ? axis.step : 1.0;
    const int stepsAbove = static_cast<int>(std::lround(axis.max / step));
    const int stepsBelow = static_cast<int>(std::lround(-axis.min / step));
    l.rowsPerStep = std::max(1, available / std::max(1, stepsAbove + stepsBelow));
    l.above = l.rowsPerStep * stepsAbove;
    l.below = l.rowsPerStep * stepsBelow;
    l.perRow = step / l.rowsPerStep;
    const int width = std::max(1, size.x - l.labelWidth - 1);
    const int columns = std::max(1, static_cast<int>(chart.columns.size()));
    l.columnWidth = std::max(1, width / columns);
    l.barWidth = l.columnWidth >= 3 ? l.columnWidth - 1 : l.columnWidth;
    return l;
}

// The component that covers most of the W range [low, high] of one cell, and how many
// eighths of the cell the column fills from the zero side.
struct CellFill {
    bool any = false;
    ChartComponent component = ChartComponent::Qor;
    double covered = 0.0; // W of the cell that a bar covers
};

CellFill FillOf(const ChartColumn& column, bool stacked, double low, double high) {
    CellFill f;
    double best = 0.0;
    if (!stacked) {
        const double from = std::min(0.0, column.total), to = std::max(0.0, column.total);
        f.covered = std::max(0.0, std::min(high, to) - std::max(low, from));
        f.any = f.covered > 0.0;
        return f;
    }
    for (const ChartSegment& s : column.segments) {
        const double part = std::max(0.0, std::min(high, s.to) - std::max(low, s.from));
        f.covered += part;
        if (part > best) {
            best = part;
            f.component = s.component;
            f.any = true;
        }
    }
    return f;
}

// The x labels under their columns: the maximum's always, the others where they keep a blank
// from every label already there.
template <class Put> void DrawLabels(const LoadChart& chart, const Layout& l, Put put) {
    std::vector<std::pair<int, int>> taken; // [from, to) of each label drawn
    auto draw = [&](std::size_t i) {
        const std::string& label = chart.columns[i].label;
        const int from = l.labelWidth + 1 + static_cast<int>(i) * l.columnWidth;
        const int to = from + static_cast<int>(label.size());
        for (const auto& [a, b] : taken)
            if (from < b + 1 && a < to + 1) return;
        taken.emplace_back(from, to);
        put(from, label, static_cast<int>(i) == chart.maxColumn);
    };
    if (chart.maxColumn >= 0 && chart.maxColumn < static_cast<int>(chart.columns.size()))
        draw(static_cast<std::size_t>(chart.maxColumn));
    for (std::size_t i = 0; i < chart.columns.size(); ++i)
        draw(i);
}

} // namespace

char32_t ChartFill(ChartComponent component) {
    static constexpr std::array<char32_t, kChartComponents> fills = {U'#', U'=', U'+', U':'};
    return fills[static_cast<std::size_t>(component)];
}

TChartView::TChartView(const TRect& bounds, LoadChart chart)
    : TView(bounds), chart_(std::move(chart)) {
    growMode = gfGrowHiX | gfGrowHiY;
}

TPaletteRef TChartView::GetPalette() const {
    return kPalette;
}

void TChartView::SetChart(LoadChart chart) {
    chart_ = std::move(chart);
    DrawView();
}

ChartStyle TChartView::Style() const {
    ChartStyle style;
    if (const TProgram* program = Program()) {
        style.colour = program->ScreenMode() == TScreenMode::Color;
        style.blocks = style.colour && program->GetScreen().BlockGlyphs();
    }
    return style;
}

void TChartView::Draw() {
    const std::uint8_t normal = GetColor(1);
    const std::uint8_t highlight = GetColor(2);
    const ChartStyle style = Style();
    const TPoint size = Size();
    std::vector<TDrawBuffer> rows(static_cast<std::size_t>(std::max(0, size.y)));
    for (TDrawBuffer& row : rows)
        row.MoveChar(0, U' ', normal, size.x);
    auto cell = [&](int x, int y, char32_t ch, std::uint8_t attr) {
        if (x < 0 || x >= size.x || y < 0 || y >= size.y) return;
        rows[static_cast<std::size_t>(y)][x] = Cell{ch, attr};
    };
    auto text = [&](int x, int y, const std::string& s, std::uint8_t attr) {
        if (y >= 0 && y < size.y && x < size.x)
            rows[static_cast<std::size_t>(y)].MoveStr(x, s, attr, size.x - x);
    };

    const auto barAttr = [&](ChartComponent c) {
        if (!style.colour) return normal;
        return chart_.stacked
                   ? WithForeground(normal, kComponentColour[static_cast<std::size_t>(c)])
                   : WithForeground(normal, kComponentColour[0]);
    };
    const auto barGlyph = [&](ChartComponent c) {
        if (style.blocks) return kFullBlock;
        return chart_.stacked ? ChartFill(c) : U'#';
    };

    const int legendY = TitleRows(size) - 1;
    if (legendY > 0) text(0, 0, chart_.title, normal);
    // The legend: each component's sample, then the total's mark and the maximum.
    int x = 0;
    for (const ChartLegendEntry& e : chart_.legend) {
        // Without stacks the totals are the bars, whatever the entry says.
        if (e.line && chart_.stacked)
            cell(x, legendY, kTotalMark,
                 style.colour ? WithForeground(normal, kTotalColour) : normal);
        else
            cell(x, legendY, barGlyph(e.component), barAttr(e.component));
        text(x + 2, legendY, e.text, normal);
        x += 3 + static_cast<int>(e.text.size());
    }
    text(x + 1, legendY, chart_.maxText, normal);

    const ChartAxis axis = AxisFor(chart_, size);
    const Layout l = LayoutOf(chart_, axis, size);
    if (size.y >= l.plotTop + 3 && !chart_.columns.empty()) {
        const int axisX = l.labelWidth;
        const int zeroY = l.plotTop + l.above;
        for (int r = 0; r < l.Rows(); ++r)
            cell(axisX, l.plotTop + r, U'\u2502', normal);
        for (int cx = axisX; cx < size.x; ++cx)
            cell(cx, zeroY, cx == axisX ? U'\u253C' : U'\u2500', normal);
        for (double tick : axis.ticks) {
            const int k = static_cast<int>(std::lround(tick / l.perRow));
            const std::string label = FixedText(tick, 0);
            text(axisX - static_cast<int>(label.size()), zeroY - k, label, normal);
        }
        for (std::size_t i = 0; i < chart_.columns.size(); ++i) {
            const ChartColumn& column = chart_.columns[i];
            const int left = axisX + 1 + static_cast<int>(i) * l.columnWidth;
            for (int r = 0; r < l.Rows(); ++r) {
                if (r == l.above) continue;
                const bool positive = r < l.above;
                // A row above zero covers [low, high] upwards from the line, one below it
                // downwards.
                const double high =
                    positive ? (l.above - r) * l.perRow : -(r - l.above - 1) * l.perRow;
                const double low = high - l.perRow;
                const CellFill f = FillOf(column, chart_.stacked, low, high);
                if (!f.any) continue;
                const int eighths =
                    std::clamp(static_cast<int>(std::lround(8.0 * f.covered / l.perRow)), 0, 8);
                if (eighths == 0) continue;
                char32_t glyph = barGlyph(f.component);
                std::uint8_t attr = barAttr(f.component);
                if (style.blocks && eighths < 8) {
                    if (positive) {
                        glyph = LowerEighths(eighths); // a positive bar's top
                    } else {
                        // A negative bar's end hangs from the top of its cell: the lower
                        // part in the background colour over the component's colour.
                        glyph = LowerEighths(8 - eighths);
                        attr = static_cast<std::uint8_t>(((attr & 0x07) << 4) | (normal >> 4));
                    }
                }
                for (int b = 0; b < l.barWidth; ++b)
                    cell(left + b, l.plotTop + r, glyph, attr);
            }
            // The mark of Qcelk in the middle of the bar.
            if (chart_.stacked) {
                const double t = column.total;
                const int rowsOff = static_cast<int>(std::ceil(std::abs(t) / l.perRow - 1e-9));
                const int y =
                    t >= 0.0 ? zeroY - std::max(1, rowsOff) : zeroY + std::max(1, rowsOff);
                cell(left + (l.barWidth - 1) / 2,
                     std::clamp(y, l.plotTop, l.plotTop + l.Rows() - 1), kTotalMark,
                     style.colour ? WithForeground(normal, kTotalColour) : normal);
            }
        }
    }
    if (size.y >= l.plotTop + 3 && !chart_.columns.empty())
        DrawLabels(chart_, l, [&](int x, const std::string& s, bool isMax) {
            text(x, l.plotTop + l.Rows(), s, isMax ? highlight : normal);
        });
    for (int y = 0; y < size.y; ++y)
        WriteLine(0, y, size.x, 1, rows[static_cast<std::size_t>(y)]);
}

TChartWindow::TChartWindow(Kind kind, const TRect& bounds, LoadChart chart)
    : TWindow(bounds, kind == Kind::Room ? "Graf mistnosti" : "Graf fasady", 0), kind_(kind) {
    flags = wfMove | wfGrow | wfClose | wfZoom;
    helpCtx = kind == Kind::Room ? hcRoomChart : hcFacadeChart;
    TRect inner = GetExtent();
    inner.Grow(-1, -1);
    view_ = Insert(std::make_unique<TChartView>(inner, std::move(chart)));
    view_->helpCtx = helpCtx;
    view_->options |= ofSelectable;
}

void TChartWindow::HandleEvent(TEvent& event) {
    if (event.what == evKeyDown && event.keyDown.keyCode == Keys::kbEsc) {
        ClearEvent(event);
        Close();
        return;
    }
    TWindow::HandleEvent(event);
}

} // namespace dvor
