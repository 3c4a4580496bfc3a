#include "render/TableLayout.h"

#include <algorithm>
#include <numeric>

namespace dvor {

namespace {

constexpr double kPadding = 3.0; // points on each side of a cell
constexpr double kRowPadding = 1.5; // points above and below a row's lines
constexpr double kHeadingLine = 58.0; // points a heading may take on one line

struct CellLines {
    std::vector<std::vector<std::string>> cells;
    std::size_t lines = 1;
};

CellLines WrapRow(const TextMeasure& measure, const std::vector<std::string>& cells,
                  const std::vector<double>& widths, TextStyle style) {
    CellLines row;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const std::string text = c < cells.size() ? cells[c] : std::string();
        row.cells.push_back(measure.Wrap(text, widths[c] - 2 * kPadding, style));
        row.lines = std::max(row.lines, row.cells.back().size());
    }
    return row;
}

double RowHeight(const CellLines& row, TextStyle style) {
    return PageFlow::LineHeight(style) * static_cast<double>(row.lines) + 2 * kRowPadding;
}

void PlaceRow(PageFlow& flow, const CellLines& row, const std::vector<Align>& aligns,
              const std::vector<double>& widths, TextStyle style) {
    const double line = PageFlow::LineHeight(style);
    double x = flow.Left();
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const Align a = aligns[c];
        const double at = a == Align::Left    ? x + kPadding
                          : a == Align::Right ? x + widths[c] - kPadding
                                              : x + widths[c] / 2.0;
        for (std::size_t i = 0; i < row.cells[c].size(); ++i)
            flow.Page().texts.push_back(
                {at, flow.Y() + kRowPadding + line * (static_cast<double>(i) + 0.78), style, a,
                 row.cells[c][i]});
        x += widths[c];
    }
    flow.Advance(RowHeight(row, style));
}

void PlaceHeading(PageFlow& flow, const CellLines& head, const std::vector<double>& widths,
                  const Table& table, double tableWidth) {
    const double height = RowHeight(head, table.head);
    flow.Page().boxes.push_back({flow.Left(), flow.Y(), tableWidth, height, 0.88});
    std::vector<Align> aligns;
    for (const TableColumn& c : table.columns)
        aligns.push_back(c.align == Align::Left ? Align::Left : Align::Centre);
    PlaceRow(flow, head, aligns, widths, table.head);
    flow.Page().rules.push_back(
        {flow.Left(), flow.Y(), flow.Left() + tableWidth, flow.Y(), 0.6, 0.0});
}

} // namespace

std::vector<double> ColumnWidths(const TextMeasure& measure, const Table& table, double width) {
    std::vector<double> widths;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        // A heading takes a line of its own up to a width; a longer one wraps at its words.
        const std::string& heading = table.columns[c].heading;
        double w = std::max(measure.WidestWord(heading, table.head),
                            std::min(measure.Width(heading, table.head), kHeadingLine));
        for (const TableRow& row : table.rows)
            if (c < row.cells.size())
                w = std::max(w, measure.Width(row.cells[c], row.total ? table.head : table.body));
        widths.push_back(w + 2 * kPadding);
    }
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    if (total > width) {
        double fixed = 0.0, flexible = 0.0;
        for (std::size_t c = 0; c < widths.size(); ++c)
            (table.columns[c].wraps ? flexible : fixed) += widths[c];
        // What the fixed columns leave, shared by the wrapping ones in proportion; never
        // narrower than their headings' widest words.
        const double left = std::max(width - fixed, 0.0);
        for (std::size_t c = 0; c < widths.size(); ++c)
            if (table.columns[c].wraps && flexible > 0.0)
                widths[c] = std::max(widths[c] * left / flexible,
                                     measure.WidestWord(table.columns[c].heading, table.head) +
                                         2 * kPadding);
    } else if (table.fullWidth && total > 0.0) {
        for (double& w : widths)
            w *= width / total;
    }
    return widths;
}

void FlowTable(PageFlow& flow, const TextMeasure& measure, const Table& table) {
    const std::vector<double> widths = ColumnWidths(measure, table, flow.Width());
    const double tableWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
    std::vector<std::string> headings;
    std::vector<Align> aligns;
    for (const TableColumn& c : table.columns) {
        headings.push_back(c.heading);
        aligns.push_back(c.align);
    }
    const CellLines head = WrapRow(measure, headings, widths, table.head);
    const double headHeight = RowHeight(head, table.head);

    bool headed = false;
    for (const TableRow& row : table.rows) {
        const TextStyle style = row.total ? table.head : table.body;
        const CellLines lines = WrapRow(measure, row.cells, widths, style);
        const double height = RowHeight(lines, style);
        // The headings never stand alone at a page's foot: they go with the first row.
        if (!headed || height > flow.Remaining()) {
            flow.Need(headHeight + height);
            PlaceHeading(flow, head, widths, table, tableWidth);
            headed = true;
        }
        if (row.total)
            flow.Page().rules.push_back(
                {flow.Left(), flow.Y(), flow.Left() + tableWidth, flow.Y(), 0.6, 0.0});
        PlaceRow(flow, lines, aligns, widths, style);
    }
    if (!headed) {
        flow.Need(headHeight);
        PlaceHeading(flow, head, widths, table, tableWidth);
    }
    flow.Page().rules.push_back(
        {flow.Left(), flow.Y(), flow.Left() + tableWidth, flow.Y(), 0.6, 0.0});
}

} // namespace dvor
