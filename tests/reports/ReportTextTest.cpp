/*
 * Pins the report text helpers to exact strings: month names by number, text fitted to a column
 * and the head of the governing month column. Each case is one call compared with a literal, so no
 * state is shared and the order of the tests does not matter. Most cases sit at an edge, where a
 * length equals the width or a month falls outside the year.
 */
#include "reports/ReportText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dvor;

namespace {

TEST(ReportText, MonthNames) {
    // The index is the month number, so both ends hold the fallback name expected for 0 and 13.
    const char* const names[] = {"Neznamy mesic", "Leden",    "Unor",     "Brezen",       "Duben",
                                 "Kveten",        "Cerven",   "Cervenec", "Srpen",        "Zari",
                                 "Rijen",         "Listopad", "Prosinec", "Neznamy mesic"};
    for (int month = 0; month <= 13; ++month)
        EXPECT_EQ(MonthName(month), names[month]) << "month " << month;
    EXPECT_EQ(MonthName(-1), "Neznamy mesic");
    EXPECT_EQ(MonthName(2147483647), "Neznamy mesic");
}

struct FitCase {
    const char* text;
    int width;
    const char* fitted;
};

TEST(ReportText, FitText) {
    // A text that is too long loses its start: at width 5 three dots and the last two characters
    // remain. Up to width 3 the dots would leave no room for text, so the bare end is kept.
    const FitCase cases[] = {
        {"ABCDEFGH", 5, "...GH"},
        {"ABCDEFGH", 3, "FGH"},
        {"ABCDEFGH", 10, "ABCDEFGH  "},
        {"ABCDEFGH", 8, "ABCDEFGH"},
        {"ABCDEFGH", 4, "...H"},
        {"ABCDEFGH", 1, "H"},
        {"ABCDEFGH", 0, ""},
        {"", 0, ""},
        {"", 3, "   "},
        {"Jih", 30, "Jih                           "},
        {"123456789012345678901234567890", 30, "123456789012345678901234567890"},
        {"1234567890123456789012345678901", 30, "...567890123456789012345678901"},
        // Characters, not bytes: the degree sign is one character.
        {"20\xC2\xB0"
         "C",
         5,
         "20\xC2\xB0"
         "C "},
        {"ab\xC2\xB0"
         "cdef",
         4, "...f"},
        {"ab\xC2\xB0"
         "cd",
         3,
         "\xC2\xB0"
         "cd"},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(FitText(c.text, c.width), c.fitted) << '"' << c.text << "\" width " << c.width;
}

// One month governs by itself; the whole year needs no list; other sweeps are named as
// --months writes them.
TEST(ReportText, TheGoverningMonthsHeadNamesTheMonthsSwept) {
    struct Case {
        std::vector<int> months;
        const char* head;
    };
    // Consecutive months join into a range, even just two of them: 1,2,5,6,7,12 gives 1-2,5-7,12.
    const Case cases[] = {
        {{7}, "mesic"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "rozhodujici mesic"},
        {{6, 7, 8}, "rozhodujici mesic (6-8)"},
        {{1, 7, 9}, "rozhodujici mesic (1,7,9)"},
        {{1, 2, 5, 6, 7, 12}, "rozhodujici mesic (1-2,5-7,12)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GoverningMonthHead(c.months), c.head) << c.head;
}

TEST(ReportText, FitTextWidthIsLimitedTo255) {
    // One x and 254 spaces.
    EXPECT_EQ(FitText("x", 300).size(), 255u);
    EXPECT_EQ(FitText("abc", -4), ""); // a negative width counts as 0
}

} // namespace
