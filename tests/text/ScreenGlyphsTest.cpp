/*
 * Checks the mapping from screen bytes to Unicode glyphs in two independent ways. One test walks
 * the whole typed chart by position, the other looks up chosen bytes whose glyphs are given as
 * code points, so a slip in typing or reading the chart shows up as a disagreement between them.
 */
#include "text/ScreenGlyphs.h"

#include <gtest/gtest.h>

#include <string>

using namespace dvor;

namespace {

using namespace std::string_literals;

// The DOS screen font (the look of code page 437), sixteen glyphs a row, typed from the glyph
// chart rather than from code numbers. Byte 0 is the empty cell, 0xFF the no-break space.
const std::u32string kChart[16] = {
    U"\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼"s, U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼"s,  U" !\"#$%&'()*+,-./"s, U"0123456789:;<=>?"s,
    U"@ABCDEFGHIJKLMNO"s,  U"PQRSTUVWXYZ[\\]^_"s, U"`abcdefghijklmno"s,  U"pqrstuvwxyz{|}~⌂"s,
    U"ÇüéâäàåçêëèïîìÄÅ"s,  U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"s,  U"áíóúñÑªº¿⌐¬½¼¡«»"s,  U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"s,
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"s,  U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"s,  U"αßΓπΣσµτΦΘΩδ∞φε∩"s,  U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"s,
};

TEST(ScreenGlyphs, EveryByteShowsItsGlyph) {
    for (int row = 0; row < 16; ++row) {
        // Stops the test on a row of the wrong length, since the loop below would index past the
        // end of a short one. Row 0 begins with a zero character and still counts 16, because the
        // s suffix keeps the literal's full length.
        ASSERT_EQ(kChart[row].size(), 16u) << "chart row " << row;
        for (int col = 0; col < 16; ++col) {
            // Row and column are the two hex digits of the byte: row 15, column 8 gives 240 + 8 =
            // 0xF8, the degree sign.
            const int byte = row * 16 + col;
            EXPECT_EQ(static_cast<std::uint32_t>(
                          ScreenGlyphs::ToUnicode(static_cast<std::uint8_t>(byte))),
                      static_cast<std::uint32_t>(kChart[row][col]))
                << "byte 0x" << std::hex << byte;
        }
    }
}

// These bytes do not all mean the same in CodePage: 0xF0 is the three bars here but the soft
// hyphen there, so the two mappings cannot replace each other.
TEST(ScreenGlyphs, TheGlyphsTheProgramShows) {
    struct Case {
        std::uint8_t byte;
        char32_t glyph;
        const char* what;
    };
    const Case cases[] = {
        {0xF8, U'\u00B0', "degree sign"},
        {0xF0, U'\u2261', "three bars of the first menu"},
        {0xC4, U'\u2500', "single horizontal frame line"},
        {0xB3, U'\u2502', "single vertical frame line"},
        {0xDA, U'\u250C', "single top left corner"},
        {0xBF, U'\u2510', "single top right corner"},
        {0xC0, U'\u2514', "single bottom left corner"},
        {0xD9, U'\u2518', "single bottom right corner"},
        {0xCD, U'\u2550', "double horizontal frame line"},
        {0xBA, U'\u2551', "double vertical frame line"},
        {0xC9, U'\u2554', "double top left corner"},
        {0xBB, U'\u2557', "double top right corner"},
        {0xC8, U'\u255A', "double bottom left corner"},
        {0xBC, U'\u255D', "double bottom right corner"},
        {0xB0, U'\u2591', "light shade (desktop)"},
        {0xB1, U'\u2592', "medium shade (scroll bar)"},
        {0xB2, U'\u2593', "dark shade"},
        {0xDB, U'\u2588', "full block"},
        {0xDC, U'\u2584', "lower half block (shadow)"},
        {0xDD, U'\u258C', "left half block"},
        {0xDE, U'\u2590', "right half block"},
        {0xDF, U'\u2580', "upper half block (shadow)"},
        {0xFE, U'\u25A0', "scroll bar thumb"},
        {0x1E, U'\u25B2', "scroll up arrow"},
        {0x1F, U'\u25BC', "scroll down arrow"},
        {0x10, U'\u25BA', "right arrow"},
        {0x11, U'\u25C4', "left arrow"},
        {0x07, U'\u2022', "bullet"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<std::uint32_t>(ScreenGlyphs::ToUnicode(c.byte)),
                  static_cast<std::uint32_t>(c.glyph))
            << c.what;
    }
}

} // namespace
