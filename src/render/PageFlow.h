#pragma once

#include "render/DocumentPage.h"
#include "render/TextMeasure.h"

#include <functional>
#include <string>
#include <vector>

namespace dvor {

// The frame the flowing content fills on every page, in points.
struct PageFrame {
    double width = 0, height = 0; // the paper
    double left = 0, right = 0;   // the margins
    double top = 0, bottom = 0;   // the content's first and last y
};

// Content flowing down the pages of a document: a cursor on the current page, and a new page
// when a block does not fit what is left. A block asks for its height first, so nothing laid
// out through it is cut by the page's end.
class PageFlow {
  public:
    explicit PageFlow(PageFrame frame);

    double Left() const { return frame_.left; }
    double Width() const { return frame_.width - frame_.left - frame_.right; }
    double Y() const { return y_; }
    double Remaining() const { return frame_.bottom - y_; }
    // Whether the current page holds nothing yet.
    bool AtTop() const { return y_ == frame_.top; }

    // A new page unless `height` fits on the current one (an empty page always takes it).
    void Need(double height);
    void NewPage();
    void Advance(double dy) { y_ += dy; }
    // What the running header names from the current page on; a new subject starts a page
    // unless the current one is still empty.
    void Subject(const std::string& subject);

    DocumentPage& Page() { return pages_.back(); }

    // A paragraph wrapped to the width from x = left + indent, line by line over the pages.
    void Paragraph(const TextMeasure& measure, const std::string& text, TextStyle style,
                   double indent = 0.0);
    // A label and its value in two columns, the value starting at left + tab.
    void LabelValue(const TextMeasure& measure, const std::string& label, const std::string& value,
                    TextStyle style, double tab);

    // Two blocks side by side from the cursor, the first in the width's first `leftWidth`
    // points, the second after a gap in the rest; the cursor goes below the longer. When they
    // do not fit on what is left of the page they start a new one; when they do not fit on a
    // page at all they flow one after the other over the full width.
    using Block = std::function<void(PageFlow&)>;
    void Beside(double leftWidth, double gap, const Block& left, const Block& right);

    std::vector<DocumentPage> Take() { return std::move(pages_); }

    // The height of a line of text of the style.
    static double LineHeight(TextStyle style) { return style.size * 1.3; }

  private:
    // Lays the block out in a column of the page from the cursor down; false, with nothing
    // placed, when it would need another page.
    bool PlaceColumn(double left, double width, const Block& block, double& bottom);
    // Both columns from the cursor, or nothing.
    bool PlaceBeside(double leftWidth, double gap, const Block& left, const Block& right);

    PageFrame frame_;
    double y_;
    std::vector<DocumentPage> pages_;
};

} // namespace dvor
