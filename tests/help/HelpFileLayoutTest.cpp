/*
 * Checks how THelpTopic::Layout breaks paragraphs into lines of a given width and where the cross
 * references end up on them. Wrapped paragraphs are broken at blanks, others keep their own lines.
 * References go in as offset, length and context within a paragraph, and come out as links whose
 * spans give line, column and length over the whole topic. Both sides count characters, not bytes.
 */
#include "help/HelpTopic.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

using Lines = std::vector<std::string>;
using Spans = std::vector<THelpSpan>;

THelpTopic Topic(std::vector<THelpParagraph> paragraphs) {
    return THelpTopic{std::move(paragraphs)};
}

// A text, a width and the lines expected from it; the text is laid out as one wrapped paragraph
// without references.
struct WrapCase {
    const char* what;
    const char* text;
    int width;
    Lines lines;
};

class HelpLayoutWraps : public testing::TestWithParam<WrapCase> {};

TEST_P(HelpLayoutWraps, AtTheWidth) {
    const WrapCase& c = GetParam();
    THelpLayout layout = Topic({{true, c.text, {}}}).Layout(c.width);
    EXPECT_EQ(layout.lines, c.lines) << c.what;
}

// In "aaa bb ! c ?" at width 6, "aaa bb" would fit, but then the "!" would begin a line, so the
// break moves back before "bb". The same happens again with "c" and "?". Three degree signs are 3
// characters but 6 bytes: counting bytes would cut them at width 4. A width of 0 is raised to 1,
// so that at least one character fits on a line.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpLayoutWraps,
    testing::Values(
        WrapCase{"fits", "aaa bbb", 7, {"aaa bbb"}},
        WrapCase{"breaks at the last blank that fits", "aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        WrapCase{"a blank right after a full line", "aaaa bbb", 4, {"aaaa", "bbb"}},
        WrapCase{"blanks at a break vanish", "aa   bb", 3, {"aa", "bb"}},
        WrapCase{"no break before a lone ! or ?", "aaa bb ! c ?", 6, {"aaa", "bb !", "c ?"}},
        WrapCase{
            "a word longer than the line is cut", "abcdefgh ij", 3, {"abc", "def", "gh", "ij"}},
        WrapCase{"line breaks break", "aa\nbb cc", 10, {"aa", "bb cc"}},
        WrapCase{"a final line break gives an empty line", "aa bb\n", 3, {"aa", "bb", ""}},
        WrapCase{"an empty text gives an empty line", "", 5, {""}},
        WrapCase{"width below 1 counts as 1", "ab", 0, {"a", "b"}},
        WrapCase{"characters, not bytes",
                 "\xC2\xB0\xC2\xB0\xC2\xB0 x",
                 4,
                 {"\xC2\xB0\xC2\xB0\xC2\xB0", "x"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::to_string(info.index); });

TEST(HelpLayout, LinesAsTheyStandAreNotWrapped) {
    THelpLayout layout = Topic({{false, "  a b c d e f\n  g", {}}}).Layout(4);
    EXPECT_EQ(layout.lines, (Lines{"  a b c d e f", "  g"}));
    // The longest line may exceed the width asked for: two blanks and 11 characters make 13, at
    // width 4. This is how a caller finds lines that do not fit.
    EXPECT_EQ(layout.maxLineLength, 13);
}

TEST(HelpLayout, AReferenceThatFitsStaysOnOneLine) {
    // "see the room dialog": the reference "room dialog" would break after "room".
    THelpLayout layout =
        Topic({{true, "see the room dialog now", {{8, 11, hcRoomDialog}}}}).Layout(14);
    EXPECT_EQ(layout.lines, (Lines{"see the", "room dialog", "now"}));
    ASSERT_EQ(layout.links.size(), 1u);
    EXPECT_EQ(layout.links[0].context, hcRoomDialog);
    EXPECT_EQ(layout.links[0].spans, (Spans{{1, 0, 11}}));
}

TEST(HelpLayout, AReferenceLongerThanTheLineIsSplit) {
    THelpLayout layout = Topic({{true, "go aaa bbb ccc", {{3, 11, hcResults}}}}).Layout(7);
    EXPECT_EQ(layout.lines, (Lines{"go aaa", "bbb ccc"}));
    ASSERT_EQ(layout.links.size(), 1u);
    // The spans add up to 10 while the reference has 11 characters, because the blank at the break
    // is on neither line.
    EXPECT_EQ(layout.links[0].spans, (Spans{{0, 3, 3}, {1, 0, 7}}));
}

TEST(HelpLayout, LinksInReadingOrderWithTheirLines) {
    // Layout takes finished text, so the braces here are plain characters and count towards the
    // reference.
    THelpTopic topic = Topic({
        {true, "A {b} c\n", {{2, 3, hcJobDialog}}},
        {false, " x\n yy zz", {{1, 1, hcRoomDialog}, {7, 2, hcResults}}},
    });
    THelpLayout layout = topic.Layout(46);
    EXPECT_EQ(layout.lines, (Lines{"A {b} c", "", " x", " yy zz"}));
    ASSERT_EQ(layout.links.size(), 3u);
    EXPECT_EQ(layout.links[0].context, hcJobDialog);
    EXPECT_EQ(layout.links[0].spans, (Spans{{0, 2, 3}}));
    EXPECT_EQ(layout.links[1].context, hcRoomDialog);
    EXPECT_EQ(layout.links[1].spans, (Spans{{2, 1, 1}}));
    EXPECT_EQ(layout.links[2].context, hcResults);
    EXPECT_EQ(layout.links[2].spans, (Spans{{3, 4, 2}}));
}

TEST(HelpLayout, ColumnsCountCharacters) {
    // "26 °C viz okno": the reference starts at character 10, byte 11.
    THelpLayout layout = Topic({{true,
                                 "26 \xC2\xB0"
                                 "C viz okno",
                                 {{10, 4, hcWindowDialog}}}})
                             .Layout(46);
    ASSERT_EQ(layout.links.size(), 1u);
    EXPECT_EQ(layout.links[0].spans, (Spans{{0, 10, 4}}));
    // The text has 14 characters in 15 bytes.
    EXPECT_EQ(layout.maxLineLength, 14);
}

TEST(HelpLayout, AReferenceOverABlankAtABreakKeepsItsVisiblePart) {
    // A reference that ends with the blank at which the line breaks: only its word shows.
    THelpLayout layout = Topic({{true, "aaaaa bb", {{0, 6, hcResults}}}}).Layout(5);
    EXPECT_EQ(layout.lines, (Lines{"aaaaa", "bb"}));
    ASSERT_EQ(layout.links.size(), 1u);
    EXPECT_EQ(layout.links[0].spans, (Spans{{0, 0, 5}}));
}

} // namespace
