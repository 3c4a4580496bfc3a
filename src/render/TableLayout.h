#pragma once

#include "render/PageFlow.h"

#include <string>
#include <vector>

namespace dvor {

// A table set on the pages of a flow: headings over the columns (wrapped, units in them),
// numbers right-aligned so their digits line up (the font's digits are all one width), texts
// left-aligned and wrapped to their column. A row is never cut: one that does not fit goes to
// the next page, which repeats the headings first.

struct TableColumn {
    std::string heading;
    Align align = Align::Right;
    // A text column may wrap: it gives up width when the table is wider than the page.
    bool wraps = false;
};

struct TableRow {
    std::vector<std::string> cells;
    bool total = false; // set in bold under a rule, as the sum of the rows above
};

struct Table {
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;
    TextStyle body{8.0, false};
    TextStyle head{8.0, true};
    // Stretch the columns to the flow's width instead of their natural widths.
    bool fullWidth = false;
};

// The widths of the columns in points: each as wide as its widest cell and its heading (on
// one line when it is short), with padding; when the sum exceeds the width, each column gives
// up the same share of what it can (a heading wraps at its blanks, a wrapping column's texts
// too, nothing narrower than a word).
std::vector<double> ColumnWidths(const TextMeasure& measure, const Table& table, double width);

void FlowTable(PageFlow& flow, const TextMeasure& measure, const Table& table);

} // namespace dvor
