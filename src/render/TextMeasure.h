#pragma once

#include "render/DocumentFonts.h"

#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;

namespace dvor {

// Widths of texts as cairo sets them in the document's fonts, and texts broken into lines
// that fit a width. Measured on the context the document is drawn on, so a text measured
// here takes exactly that width on the page.
class TextMeasure {
  public:
    TextMeasure(cairo_t* cr, const DocumentFonts& fonts) : cr_(cr), fonts_(fonts) {}

    // The advance of a UTF-8 text in points.
    double Width(std::string_view text, TextStyle style) const;

    // The text in lines no wider than width: broken at blanks, a word wider than the width
    // alone broken between its characters. At least one line (empty for an empty text).
    std::vector<std::string> Wrap(std::string_view text, double width, TextStyle style) const;

    // The widest word of the text, the narrowest width it wraps into without breaking one.
    double WidestWord(std::string_view text, TextStyle style) const;

    // Selects the style's face and size on the context.
    void Select(TextStyle style) const;

    const DocumentFonts& Fonts() const { return fonts_; }

  private:
    // The word broken into pieces no wider than width, appended to lines.
    void BreakWord(std::string_view word, double width, TextStyle style,
                   std::vector<std::string>& lines) const;

    cairo_t* cr_;
    const DocumentFonts& fonts_;
};

} // namespace dvor
