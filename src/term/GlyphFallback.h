#pragma once

namespace dvor {

// What a terminal without UTF-8 shows in place of a glyph: a character of the line-drawing
// set (the VT100 letter that selects it, as 'q' for the horizontal line) or a plain ASCII
// character. Double lines become single ones, shades the checker board, and anything else
// outside ASCII a '?'.
struct FallbackGlyph {
    char ch = '?';
    bool lineDrawing = false;
    bool operator==(const FallbackGlyph&) const = default;
};

FallbackGlyph GlyphFallback(char32_t ch);

} // namespace dvor
