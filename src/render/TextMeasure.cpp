/*
 * Measures texts on a cairo context and breaks them into lines by those measurements. Wrap fills
 * lines word by word and hands a word too wide for a line to BreakWord; both rely on Width, which
 * restores the context's state after measuring.
 */
#include "render/TextMeasure.h"

#include "text/CodePage.h"

#include <cairo.h>

#include <algorithm>

namespace dvor {

namespace {

// Splits at the plain blank alone, so a non-breaking space stays inside its word. Runs of blanks
// give no empty words. The views point into text, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

} // namespace

void TextMeasure::Select(TextStyle style) const {
    cairo_font_face_t* face = style.bold ? fonts_.Bold() : fonts_.Regular();
    // Without a face the context keeps the one it has, and just the size changes.
    if (face != nullptr) cairo_set_font_face(cr_, face);
    cairo_set_font_size(cr_, style.size);
}

double TextMeasure::Width(std::string_view text, TextStyle style) const {
    if (text.empty()) return 0.0;
    const std::string copy(text); // cairo takes a terminated string
    cairo_save(cr_);
    Select(style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, copy.c_str(), &extents);
    cairo_restore(cr_);
    return extents.x_advance;
}

double TextMeasure::WidestWord(std::string_view text, TextStyle style) const {
    double widest = 0.0;
    for (std::string_view word : Words(text))
        widest = std::max(widest, Width(word, style));
    return widest;
}

void TextMeasure::BreakWord(std::string_view word, double width, TextStyle style,
                            std::vector<std::string>& lines) const {
    std::string piece;
    std::size_t pos = 0;
    while (pos < word.size()) {
        std::size_t next = pos;
        CodePage::DecodeUtf8(word, next);
        const std::string_view ch = word.substr(pos, next - pos);
        // A piece takes at least one character even when that is wider than the width, so the loop
        // moves on. With characters 5 wide and a width of 12, "12345" gives "12", "34", "5".
        if (!piece.empty() && Width(piece + std::string(ch), style) > width) {
            lines.push_back(piece);
            piece.clear();
        }
        piece += ch;
        pos = next;
    }
    if (!piece.empty()) lines.push_back(piece);
}

std::vector<std::string> TextMeasure::Wrap(std::string_view text, double width,
                                           TextStyle style) const {
    std::vector<std::string> lines;
    std::string line;
    for (std::string_view word : Words(text)) {
        const std::string candidate =
            line.empty() ? std::string(word) : line + " " + std::string(word);
        if (Width(candidate, style) <= width) {
            line = candidate;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        if (Width(word, style) <= width) {
            line = word;
            continue;
        }
        BreakWord(word, width, style, lines);
        // With characters 5 wide and a width of 15, "1234 5" breaks into "123" and "4", and the
        // "4" is taken back so that the lines become "123" and "4 5".
        line = lines.back(); // the word's last piece starts the next line
        lines.pop_back();
    }
    // An empty or blank text still gives one empty line.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

} // namespace dvor
