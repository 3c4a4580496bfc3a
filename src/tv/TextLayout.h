#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The lines of a static text in a field of a given width. A carriage return (byte 13) or a
// line feed breaks the line; byte 3 at the start of a line centres that line and the lines
// it wraps into; words wrap at blanks, and a word longer than the field is cut.
struct TTextLine {
    std::u32string text;
    int x = 0; // the column where the line starts
};

std::vector<TTextLine> LayoutText(std::string_view utf8, int width);

} // namespace dvor
