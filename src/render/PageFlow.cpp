/*
 * Lays content out by moving a cursor, y_, down the last page of pages_; items are recorded on
 * that page and nothing is painted here. Callers ask with Need, record on Page(), then move the
 * cursor, in that order, since Need may change both page and cursor. Columns are tried in a nested
 * flow and copied over only when they fit.
 */
#include "render/PageFlow.h"

#include <algorithm>

namespace dvor {

PageFlow::PageFlow(PageFrame frame) : frame_(frame), y_(frame.top) {
    pages_.emplace_back();
}

void PageFlow::Need(double height) {
    // An empty page is recognised by the cursor alone, so whatever is drawn must be followed by a
    // move of y_.
    if (!AtTop() && height > Remaining()) NewPage();
}

void PageFlow::NewPage() {
    // Copied, not referenced: emplace_back may move the pages and leave a reference dangling.
    const std::string subject = pages_.back().subject;
    pages_.emplace_back();
    pages_.back().subject = subject;
    y_ = frame_.top;
}

void PageFlow::Subject(const std::string& subject) {
    if (!AtTop()) NewPage();
    pages_.back().subject = subject;
}

void PageFlow::Paragraph(const TextMeasure& measure, const std::string& text, TextStyle style,
                         double indent) {
    const double line = LineHeight(style);
    for (std::string& piece : measure.Wrap(text, Width() - indent, style)) {
        Need(line);
        // The baseline sits at four fifths of the line: the ascent of the font and a little.
        Page().texts.push_back(
            {Left() + indent, y_ + line * 0.78, style, Align::Left, std::move(piece)});
        y_ += line;
    }
}

void PageFlow::LabelValue(const TextMeasure& measure, const std::string& label,
                          const std::string& value, TextStyle style, double tab) {
    const double line = LineHeight(style);
    const std::vector<std::string> labels = measure.Wrap(label, tab - 6.0, style);
    const std::vector<std::string> values = measure.Wrap(value, Width() - tab, style);
    const std::size_t lines = std::max(labels.size(), values.size());
    // Label and value are asked for as one block, so a pair is not split: two lines at 11 pt need
    // 2 × 14.3 = 28.6 points.
    Need(line * static_cast<double>(lines));
    for (std::size_t i = 0; i < lines; ++i) {
        const double base = y_ + line * (static_cast<double>(i) + 0.78);
        if (i < labels.size())
            Page().texts.push_back({Left(), base, style, Align::Left, labels[i]});
        if (i < values.size())
            Page().texts.push_back({Left() + tab, base, style, Align::Left, values[i]});
    }
    y_ += line * static_cast<double>(lines);
}

bool PageFlow::PlaceColumn(double left, double width, const Block& block, double& bottom) {
    PageFrame column = frame_;
    column.left = left;
    column.right = frame_.width - left - width;
    column.top = y_;
    // The nested flow starts at its own top, so a second page means that the block had to break
    // and the column does not fit.
    PageFlow flow(column);
    block(flow);
    if (flow.pages_.size() != 1) return false;
    DocumentPage& from = flow.pages_.front();
    // A table wider than the column (its words cannot break any further) would run into the
    // next one: its rules show how wide it was set.
    const double end = left + width + 0.5;
    for (const PageRule& r : from.rules)
        if (r.x1 > end || r.x2 > end) return false;
    bottom = flow.y_;
    DocumentPage& to = Page();
    to.boxes.insert(to.boxes.end(), from.boxes.begin(), from.boxes.end());
    to.rules.insert(to.rules.end(), from.rules.begin(), from.rules.end());
    to.texts.insert(to.texts.end(), from.texts.begin(), from.texts.end());
    to.charts.insert(to.charts.end(), from.charts.begin(), from.charts.end());
    to.lineCharts.insert(to.lineCharts.end(), from.lineCharts.begin(), from.lineCharts.end());
    return true;
}

bool PageFlow::PlaceBeside(double leftWidth, double gap, const Block& left, const Block& right) {
    // The left column may already be on the page when the right one fails, so the page is kept to
    // be put back. y_ moves only after both succeed, which gives both the same start.
    const DocumentPage before = Page();
    double leftBottom = y_, rightBottom = y_;
    if (PlaceColumn(Left(), leftWidth, left, leftBottom) &&
        PlaceColumn(Left() + leftWidth + gap, Width() - leftWidth - gap, right, rightBottom)) {
        y_ = std::max(leftBottom, rightBottom);
        return true;
    }
    Page() = before;
    return false;
}

void PageFlow::Beside(double leftWidth, double gap, const Block& left, const Block& right) {
    if (PlaceBeside(leftWidth, gap, left, right)) return;
    if (!AtTop()) {
        NewPage();
        if (PlaceBeside(leftWidth, gap, left, right)) return;
    }
    // A block can run up to three times, twice in trials and once here, so it should only write to
    // the flow it is given.
    left(*this);
    right(*this);
}

} // namespace dvor
