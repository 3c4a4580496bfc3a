/*
 * Sets a table onto the pages of a flow. The column widths are settled first from all the cells,
 * then the rows are wrapped to them and placed from top to bottom. A wrapped row carries its line
 * count, from which its height follows, so whether it fits is known before it is placed. Placing a
 * row moves the flow down, so what belongs at a row's top must be pushed before the row and what
 * belongs at its foot after it.
 */
#include "render/TableLayout.h"

#include <algorithm>
#include <numeric>

namespace dvor {

namespace {

constexpr double kPadding = 3.0;      // points on each side of a cell
constexpr double kRowPadding = 1.5;   // points above and below a row's lines
constexpr double kHeadingLine = 58.0; // points a heading may take on one line

// A row after wrapping: a list of lines for each column and the length of the longest list, which
// starts at 1 so that a row without columns still has a height.
struct CellLines {
    std::vector<std::vector<std::string>> cells;
    std::size_t lines = 1;
};

// A row shorter than the table is filled up with empty cells and surplus cells are dropped, so the
// result has one entry for each width, as PlaceRow needs.
CellLines WrapRow(const TextMeasure& measure, const std::vector<std::string>& cells,
                  const std::vector<double>& widths, TextStyle style) {
    CellLines row;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const std::string text = c < cells.size() ? cells[c] : std::string();
        // The padding comes off both sides: a column of 50 points wraps its text at 44.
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
        // The anchor goes with the alignment: for a column from 40 to 100 it is 43 on the left, 97
        // on the right and 70 in the middle.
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
    // Headings over right-aligned numbers are centred; the cells below keep their own alignment.
    std::vector<Align> aligns;
    for (const TableColumn& c : table.columns)
        aligns.push_back(c.align == Align::Left ? Align::Left : Align::Centre);
    PlaceRow(flow, head, aligns, widths, table.head);
    flow.Page().rules.push_back(
        {flow.Left(), flow.Y(), flow.Left() + tableWidth, flow.Y(), 0.6, 0.0});
}

} // namespace

std::vector<double> ColumnWidths(const TextMeasure& measure, const Table& table, double width) {
    // Each column's natural width (its widest cell, its heading on one line up to a width) and
    // the least it can take (the headings and a wrapping column's texts broken at blanks).
    std::vector<double> natural, least;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const TableColumn& column = table.columns[c];
        const double headingWord = measure.WidestWord(column.heading, table.head);
        double cells = 0.0, cellWords = 0.0;
        for (const TableRow& row : table.rows) {
            if (c >= row.cells.size()) continue;
            // Measured in the style FlowTable sets the row in, since a bold total may be the
            // widest cell.
            const TextStyle style = row.total ? table.head : table.body;
            cells = std::max(cells, measure.Width(row.cells[c], style));
            if (column.wraps)
                cellWords = std::max(cellWords, measure.WidestWord(row.cells[c], style));
        }
        const double heading = std::min(measure.Width(column.heading, table.head), kHeadingLine);
        // A heading asks for 58 points at most unless one word needs more: 90 wide with a widest
        // word of 40 over cells of 30, it gives 58 + 6 = 64 here and 40 + 6 = 46 as the least.
        natural.push_back(std::max({cells, headingWord, heading}) + 2 * kPadding);
        least.push_back(std::max(column.wraps ? cellWords : cells, headingWord) + 2 * kPadding);
    }
    const double naturalSum = std::accumulate(natural.begin(), natural.end(), 0.0);
    const double leastSum = std::accumulate(least.begin(), least.end(), 0.0);
    if (naturalSum <= width) {
        if (table.fullWidth && naturalSum > 0.0)
            for (double& w : natural)
                w *= width / naturalSum;
        return natural;
    }
    if (leastSum >= width) return least; // wider than the page even so: nothing more to give
    // Every column gives up the same share of what it could give up.
    const double share = (width - leastSum) / (naturalSum - leastSum);
    std::vector<double> widths;
    for (std::size_t c = 0; c < natural.size(); ++c)
        widths.push_back(least[c] + (natural[c] - least[c]) * share);
    return widths;
}

void FlowTable(PageFlow& flow, const TextMeasure& measure, const Table& table) {
    // Worked out once for the whole table, so the columns line up across its pages.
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
        // Comes after the page break, so that the rule stays on the same page as its total.
        if (row.total)
            flow.Page().rules.push_back(
                {flow.Left(), flow.Y(), flow.Left() + tableWidth, flow.Y(), 0.6, 0.0});
        PlaceRow(flow, lines, aligns, widths, style);
    }
    // A table without rows still shows its headings.
    if (!headed) {
        flow.Need(headHeight);
        PlaceHeading(flow, head, widths, table, tableWidth);
    }
    flow.Page().rules.push_back(
        {flow.Left(), flow.Y(), flow.Left() + tableWidth, flow.Y(), 0.6, 0.0});
}

} // namespace dvor
