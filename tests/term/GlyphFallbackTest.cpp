/*
 * Checks what is drawn for DOS screen bytes when the terminal has no UTF-8. Each byte goes through
 * ScreenGlyphs::ToUnicode and then GlyphFallback, which returns a character and a flag saying
 * whether it is meant for the terminal's line drawing set.
 */
#include "term/GlyphFallback.h"
#include "text/ScreenGlyphs.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// The letter is a code in that set, not text: 'q' draws a horizontal line.
FallbackGlyph Line(char c) {
    return {c, true};
}
FallbackGlyph Plain(char c) {
    return {c, false};
}

TEST(GlyphFallback, FramesShadowsAndSignsWithoutUtf8) {
    struct Case {
        std::uint8_t dosByte;
        FallbackGlyph glyph;
    };
    // Single and double frames share one form, so 0xC4 and 0xCD both give 'q'. The three shades
    // share 'a', and a glyph with no substitute becomes a plain '?'.
    const Case cases[] = {
        {'A', Plain('A')},  {' ', Plain(' ')},  {0xC4, Line('q')}, {0xCD, Line('q')},
        {0xB3, Line('x')},  {0xBA, Line('x')},  {0xDA, Line('l')}, {0xC9, Line('l')},
        {0xBF, Line('k')},  {0xBB, Line('k')},  {0xC0, Line('m')}, {0xC8, Line('m')},
        {0xD9, Line('j')},  {0xBC, Line('j')},  {0xC3, Line('t')}, {0xB4, Line('u')},
        {0xC2, Line('w')},  {0xC1, Line('v')},  {0xC5, Line('n')}, {0xCE, Line('n')},
        {0xB0, Line('a')},  {0xB1, Line('a')},  {0xB2, Line('a')}, {0xDB, Line('0')},
        {0xDC, Line('0')},  {0xDF, Line('0')},  {0xFE, Line('0')}, {0xF8, Line('f')},
        {0xF1, Line('g')},  {0x1E, Line('-')},  {0x1F, Line('.')}, {0x10, Line('+')},
        {0x11, Line(',')},  {0xF0, Plain('=')}, {0xFA, Line('~')}, {0xFF, Plain(' ')},
        {0x82, Plain('?')}, // e acute: no ASCII form
    };
    for (const Case& c : cases) {
        const FallbackGlyph g = GlyphFallback(ScreenGlyphs::ToUnicode(c.dosByte));
        EXPECT_EQ(g, c.glyph) << "byte 0x" << std::hex << int(c.dosByte) << " gave '" << g.ch
                              << "' " << g.lineDrawing;
    }
}

// Covers all 40 bytes, including the joints of single with double lines that the table above
// leaves out.
TEST(GlyphFallback, EveryFrameGlyphHasALineDrawingForm) {
    // 0xB3 to 0xDA are the frame glyphs of the page.
    for (int b = 0xB3; b <= 0xDA; ++b)
        EXPECT_TRUE(
            GlyphFallback(ScreenGlyphs::ToUnicode(static_cast<std::uint8_t>(b))).lineDrawing)
            << std::hex << b;
}

} // namespace
