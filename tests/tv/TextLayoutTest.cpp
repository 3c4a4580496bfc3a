/*
 * Table-driven tests for LayoutText. Each LayoutCase holds a text, a width and the lines expected
 * from them, and one parameterised test body runs for every row of the table at the end. The body
 * lays the text out, compares the number of lines, then the column and the UTF-8 text of each
 * line. A new rule of the layout needs only a new row.
 */
#include "tv/TextLayout.h"
#include "tv/Text.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

struct LayoutCase {
    const char* name;
    // A \x03 before a hex digit such as A, D or a stands in a literal of its own, because the
    // escape would otherwise take that letter in.
    const char* text;
    int width;
    std::vector<std::pair<int, const char*>> lines; // column and text of each line
    // GoogleTest finds this by argument-dependent lookup and shows the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayoutTest, BreaksCentresAndWraps) {
    const LayoutCase& c = GetParam();
    std::vector<TTextLine> got = LayoutText(c.text, c.width);
    // Must be an ASSERT: it leaves the test on a different count, so the loop can't index past the
    // end of c.lines.
    ASSERT_EQ(got.size(), c.lines.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        // A centred line starts at half the free width, rounded down: 10 characters in 34 give
        // column 12, 7 in 8 give 0.
        EXPECT_EQ(got[i].x, c.lines[i].first) << "line " << i;
        EXPECT_EQ(TText::ToUtf8(got[i].text), c.lines[i].second) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextLayoutTest,
    ::testing::Values(
        LayoutCase{"PlainLine", "Verze 3.5c", 34, {{0, "Verze 3.5c"}}},
        LayoutCase{"CentredLine", "\x03Verze 3.5c", 34, {{12, "Verze 3.5c"}}},
        LayoutCase{"LineBreaks",
                   "Vypocet neni zapsan !\rSKUTECNE SKONCIT ?",
                   34,
                   {{0, "Vypocet neni zapsan !"}, {0, "SKUTECNE SKONCIT ?"}}},
        LayoutCase{"CentringEndsAtTheBreak",
                   "\x03"
                   "A\rB",
                   5,
                   {{2, "A"}, {0, "B"}}},
        LayoutCase{"LeadingBreakLeavesAnEmptyFirstLine",
                   "\r\x03VYPOCET\r\x03"
                   "DLE CSN",
                   11,
                   {{0, ""}, {2, "VYPOCET"}, {2, "DLE CSN"}}},
        LayoutCase{"WordsWrapAtBlanks",
                   "UZ JE TECH FASAD NA JEDNU MISTNOST PRILIS MNOHO !",
                   34,
                   {{0, "UZ JE TECH FASAD NA JEDNU MISTNOST"}, {0, "PRILIS MNOHO !"}}},
        LayoutCase{"CentredWrappedLinesAreEachCentred",
                   "\x03"
                   "aaa bbb ccc",
                   8,
                   {{0, "aaa bbb"}, {2, "ccc"}}},
        LayoutCase{"LongWordIsCut", "abcdefghij", 4, {{0, "abcd"}, {0, "efgh"}, {0, "ij"}}},
        LayoutCase{"LeadingBlanksOfALineStay", " Provozni doba", 20, {{0, " Provozni doba"}}},
        LayoutCase{"CrLfIsOneBreak", "a\r\nb", 5, {{0, "a"}, {0, "b"}}},
        LayoutCase{"NoWidthNoLines", "abc", 0, {}}));

} // namespace
