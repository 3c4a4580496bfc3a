#include "term/ColorMap.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// Terminal colour numbers.
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kMagenta = 5, kCyan = 6,
              kWhite = 7;

TEST(ColorMap, DosColoursBecomeTerminalColours) {
    // DOS: black, blue, green, cyan, red, magenta, brown, light grey; then the bright ones.
    const int expected[16] = {kBlack,   kBlue,        kGreen,      kCyan,     kRed,       kMagenta,
                              kYellow,  kWhite,       8 + kBlack,  8 + kBlue, 8 + kGreen, 8 + kCyan,
                              8 + kRed, 8 + kMagenta, 8 + kYellow, 8 + kWhite};
    for (int dos = 0; dos < 16; ++dos)
        EXPECT_EQ(TerminalColor(dos), expected[dos]) << "DOS colour " << dos;
}

TEST(ColorMap, AttributesInEachDepth) {
    struct Case {
        std::uint8_t attr;
        ColorDepth depth;
        TextStyle style;
    };
    using D = ColorDepth;
    const Case cases[] = {
        // Sixteen colours: foreground and background as they are, bit 7 a bright background.
        {0x07, D::Colors16, {kWhite, kBlack}},
        {0x1E, D::Colors16, {8 + kYellow, kBlue}}, // yellow on blue
        {0x70, D::Colors16, {kBlack, kWhite}},     // black on light grey
        {0x3F, D::Colors16, {8 + kWhite, kCyan}},  // white on cyan
        {0x4F, D::Colors16, {8 + kWhite, kRed}},
        {0x08, D::Colors16, {8 + kBlack, kBlack}}, // dark grey (the shadow)
        {0xF0, D::Colors16, {kBlack, 8 + kWhite}},
        // Eight colours: the bright foregrounds bold, bit 7 dropped.
        {0x1E, D::Colors8, {kYellow, kBlue, true}},
        {0x13, D::Colors8, {kCyan, kBlue, false}},
        {0x08, D::Colors8, {kBlack, kBlack, true}},
        {0xF0, D::Colors8, {kBlack, kWhite}},
        // Monochrome, read as the monochrome adapter reads the attribute.
        {0x07, D::Mono, {kWhite, kBlack}},
        {0x0F, D::Mono, {kWhite, kBlack, true}},
        {0x70, D::Mono, {kWhite, kBlack, false, true}},
        {0x78, D::Mono, {kWhite, kBlack, true, true}},
        {0x01, D::Mono, {kWhite, kBlack, false, false, true}},
        {0x09, D::Mono, {kWhite, kBlack, true, false, true}},
        // Colour attributes in monochrome: a lighter background is reverse video.
        {0x1E, D::Mono, {kWhite, kBlack, true}},
        {0x30, D::Mono, {kWhite, kBlack, false, true}},
        {0x2F, D::Mono, {kWhite, kBlack, true}}, // white on green: light on dark
        {0x74, D::Mono, {kWhite, kBlack, false, true}},
        {0x17, D::Mono, {kWhite, kBlack}},
    };
    for (const Case& c : cases) {
        const TextStyle s = MapAttribute(c.attr, c.depth);
        EXPECT_EQ(s, c.style) << "attr 0x" << std::hex << int(c.attr) << " depth "
                              << static_cast<int>(c.depth) << ": fg " << std::dec << s.fg << " bg "
                              << s.bg << " bold " << s.bold << " reverse " << s.reverse
                              << " underline " << s.underline;
    }
}

TEST(ColorMap, NoAttributeIsLostInSixteenColours) {
    // Every one of the 256 attributes gets its own pair of colours.
    bool seen[16][16] = {};
    for (int a = 0; a < 256; ++a) {
        const TextStyle s = MapAttribute(static_cast<std::uint8_t>(a), ColorDepth::Colors16);
        ASSERT_GE(s.fg, 0);
        ASSERT_LT(s.fg, 16);
        ASSERT_GE(s.bg, 0);
        ASSERT_LT(s.bg, 16);
        EXPECT_FALSE(seen[s.fg][s.bg]) << a;
        seen[s.fg][s.bg] = true;
    }
}

} // namespace
