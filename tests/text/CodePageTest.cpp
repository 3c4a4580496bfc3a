#include "text/CodePage.h"

#include <gtest/gtest.h>

#include <string>

using namespace dvor;

namespace {

using namespace std::string_literals;

// Code page 852 (Latin-2) from 0x80 on, sixteen characters a row, typed from the glyph chart
// of the Czech DOS code page rather than from code numbers. 0xF0 is the soft hyphen, 0xFF
// the no-break space.
const std::u32string kUpper[8] = {
    U"ÇüéâäůćçłëŐőîŹÄĆ"s, U"ÉĹĺôöĽľŚśÖÜŤťŁ×č"s,           U"áíóúĄąŽžĘę¬źČş«»"s,
    U"░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐"s, U"└┴┬├─┼Ăă╚╔╩╦╠═╬¤"s,           U"đĐĎËďŇÍÎě┘┌█▄ŢŮ▀"s,
    U"ÓßÔŃńňŠšŔÚŕŰýÝţ´"s, U"\u00AD˝˛ˇ˘§÷¸°¨˙űŘř■\u00A0"s,
};

TEST(CodePage, EveryUpperByteIsItsLatin2Character) {
    for (int row = 0; row < 8; ++row) {
        ASSERT_EQ(kUpper[row].size(), 16u) << "chart row " << row;
        for (int col = 0; col < 16; ++col) {
            const int byte = 0x80 + row * 16 + col;
            const char32_t ch = kUpper[row][col];
            EXPECT_EQ(
                static_cast<std::uint32_t>(CodePage::ToUnicode(static_cast<std::uint8_t>(byte))),
                static_cast<std::uint32_t>(ch))
                << "byte 0x" << std::hex << byte;
            EXPECT_EQ(CodePage::Encode(ch), byte) << "byte 0x" << std::hex << byte;
            EXPECT_TRUE(CodePage::Holds(ch));
        }
    }
}

TEST(CodePage, LowerBytesAreAscii) {
    for (int byte = 0; byte < 0x80; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        EXPECT_EQ(static_cast<std::uint32_t>(CodePage::ToUnicode(b)),
                  static_cast<std::uint32_t>(b));
        EXPECT_EQ(CodePage::Encode(b), b);
        EXPECT_EQ(CodePage::Holds(b), byte >= 0x20 && byte != 0x7F) << byte;
    }
}

TEST(CodePage, CzechLettersAreOnThePageAndOthersAreNot) {
    for (char32_t ch : U"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž°"s)
        EXPECT_TRUE(CodePage::Holds(ch)) << static_cast<std::uint32_t>(ch);
    struct Missing {
        char32_t ch;
        const char* what;
    };
    for (const Missing m : {Missing{U'\u2013', "en dash"}, Missing{U'\u20AC', "euro"},
                            Missing{U'\u2261', "three bars"}, Missing{U'\u00E0', "a grave"},
                            Missing{U'\U0001F600', "emoji"}}) {
        EXPECT_FALSE(CodePage::Holds(m.ch)) << m.what;
        EXPECT_FALSE(CodePage::Encode(m.ch).has_value()) << m.what;
        EXPECT_EQ(CodePage::FromUnicode(m.ch), '?') << m.what;
    }
    EXPECT_EQ(CodePage::Encode(U'\u00B0'), 0xF8); // the degree sign keeps its byte
}

TEST(CodePage, TextsConvertBothWays) {
    std::string dos;
    for (int b = 0x20; b < 256; ++b)
        if (b != 0x7F) dos.push_back(static_cast<char>(b));
    const std::string utf8 = CodePage::ToUtf8(dos);
    EXPECT_EQ(CodePage::Length(utf8), dos.size());
    EXPECT_EQ(CodePage::FromUtf8(utf8), dos);

    EXPECT_EQ(CodePage::FromUtf8("\xC5\xA0kola \xC5\xBD\xC4\x8F\xC3\xA1r"), // Škola Žďár
              "\xE6kola \xA6\xD4\xA0r");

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

// Whole texts give what their bytes give one by one, with runs of ASCII at the start, in the
// middle and at the end or none at all, and are appended after what the text held.
TEST(CodePage, WholeTextsAreTheirBytesOneByOne) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string cases[] = {"", "abc", all, "\xA6\xD4", "a\x80", "\x80z", "Zd\xA0r nad S"};
    for (const std::string& dos : cases) {
        std::string expected = "prefix ";
        for (char c : dos)
            CodePage::AppendUtf8(expected, CodePage::ToUnicode(static_cast<std::uint8_t>(c)));
        std::string out = "prefix ";
        CodePage::AppendAsUtf8(out, dos);
        EXPECT_EQ(out, expected);
        EXPECT_EQ(CodePage::ToUtf8(dos), expected.substr(7));
    }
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

// The page has no middle dot; a unit such as W·h takes the page's dot above instead of '?'.
TEST(CodePage, TheMiddleDotOfAUnitBecomesTheDotAbove) {
    EXPECT_EQ(CodePage::FromUtf8("W\u00B7h"), "W\xFAh");
    EXPECT_FALSE(CodePage::Holds(U'\u00B7')); // still not typed into a field
}
