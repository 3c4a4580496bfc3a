#include "text/CodePage.h"

#include <gtest/gtest.h>

#include <string>

using namespace dvor;

namespace {

using namespace std::string_literals;

// The DOS code page 437 as it looks on the screen, sixteen glyphs a row, typed from the glyph
// chart rather than from code numbers. Byte 0 is the empty cell, 0xFF the no-break space.
const std::u32string kChart[16] = {
    U"\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼"s, U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼"s,  U" !\"#$%&'()*+,-./"s, U"0123456789:;<=>?"s,
    U"@ABCDEFGHIJKLMNO"s,  U"PQRSTUVWXYZ[\\]^_"s, U"`abcdefghijklmno"s,  U"pqrstuvwxyz{|}~⌂"s,
    U"ÇüéâäàåçêëèïîìÄÅ"s,  U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"s,  U"áíóúñÑªº¿⌐¬½¼¡«»"s,  U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"s,
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"s,  U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"s,  U"αßΓπΣσµτΦΘΩδ∞φε∩"s,  U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"s,
};

TEST(CodePage, EveryByteShowsItsGlyph) {
    for (int row = 0; row < 16; ++row) {
        ASSERT_EQ(kChart[row].size(), 16u) << "chart row " << row;
        for (int col = 0; col < 16; ++col) {
            const int byte = row * 16 + col;
            EXPECT_EQ(
                static_cast<std::uint32_t>(CodePage::ToUnicode(static_cast<std::uint8_t>(byte))),
                static_cast<std::uint32_t>(kChart[row][col]))
                << "byte 0x" << std::hex << byte;
        }
    }
}

TEST(CodePage, TheGlyphsTheProgramShows) {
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
        EXPECT_EQ(static_cast<std::uint32_t>(CodePage::ToUnicode(c.byte)),
                  static_cast<std::uint32_t>(c.glyph))
            << c.what;
        EXPECT_EQ(CodePage::FromUnicode(c.glyph), c.byte) << c.what;
    }
}

TEST(CodePage, EveryGlyphMapsBackToItsByte) {
    for (int byte = 1; byte < 256; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        EXPECT_EQ(CodePage::FromUnicode(CodePage::ToUnicode(b)), b)
            << "byte 0x" << std::hex << byte;
    }
    EXPECT_EQ(CodePage::FromUnicode(U'\u0159'), '?'); // r caron: not on the page
    EXPECT_EQ(CodePage::FromUnicode(U'\u20AC'), '?');
    EXPECT_EQ(CodePage::FromUnicode(0x7F), 0x7F);
}

TEST(CodePage, TextsConvertBothWays) {
    std::string dos;
    for (int b = 0x20; b < 256; ++b)
        if (b != 0x7F) dos.push_back(static_cast<char>(b));
    const std::string utf8 = CodePage::ToUtf8(dos);
    EXPECT_EQ(CodePage::Length(utf8), dos.size());
    EXPECT_EQ(CodePage::FromUtf8(utf8), dos);

    // The message boxes' control bytes pass through unchanged both ways.
    const std::string message = "\x03SKUTECNE SKONCIT ?\x0d"
                                "25 \xF8"
                                "C";
    EXPECT_EQ(CodePage::ToUtf8(message), "\x03SKUTECNE SKONCIT ?\x0d"
                                         "25 \xC2\xB0"
                                         "C");
    EXPECT_EQ(CodePage::FromUtf8(CodePage::ToUtf8(message)), message);
    EXPECT_EQ(CodePage::FromUtf8("\xE2\x82\xAC"), "?");
}

TEST(Utf8, EncodesAndDecodesAtEveryLengthBoundary) {
    const char32_t points[] = {0x00,   0x41,   0x7F,   0x80,   0x7FF,   0x800,
                               0xD7FF, 0xE000, 0xFFFD, 0xFFFF, 0x10000, 0x10FFFF};
    const std::size_t lengths[] = {1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 4, 4};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        std::string s;
        CodePage::AppendUtf8(s, points[i]);
        EXPECT_EQ(s.size(), lengths[i]) << std::hex << static_cast<std::uint32_t>(points[i]);
        std::size_t pos = 0;
        EXPECT_EQ(static_cast<std::uint32_t>(CodePage::DecodeUtf8(s, pos)),
                  static_cast<std::uint32_t>(points[i]));
        EXPECT_EQ(pos, s.size());
    }
}

TEST(Utf8, InvalidBytesGiveTheReplacementAndMoveOnByOne) {
    const char* cases[] = {
        "\x80",             // a lone continuation byte
        "\xC0\xAF",         // overlong
        "\xE0\x80\xAF",     // overlong
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xF8\x88\x80\x80", // no such lead byte
        "\xE2\x89",         // cut short
        "\xC3(",            // continuation missing
    };
    for (const char* c : cases) {
        const std::string s = c;
        std::size_t pos = 0;
        EXPECT_EQ(static_cast<std::uint32_t>(CodePage::DecodeUtf8(s, pos)), 0xFFFDu) << s;
        EXPECT_EQ(pos, 1u) << s;
    }
    EXPECT_EQ(CodePage::Length("a\xC3\xA9\xE2\x89"), 4u); // a, e acute, two broken bytes
}

} // namespace
