/*
 * Checks how text is broken into lines and how a table is spread over pages. The wrapping test
 * takes its widths from the same measure that wraps, so it needs no font metrics of its own. The
 * table tests send rows through FlowTable into a PageFlow, then read back the placed texts with
 * their position and alignment.
 */
#include "render/TableLayout.h"

#include "render/PdfDocument.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

const PageFrame kFrame{kA4Width, kA4Height, 48, 48, 60, 790};

// The order of the members matters: measure is built from pdf's context and from fonts, and
// members are initialised in the order they are declared.
struct Measured {
    PdfDocument pdf{kA4Width, kA4Height, ""};
    DocumentFonts fonts;
    TextMeasure measure{pdf.Context(), fonts};
};

} // namespace

TEST(TextMeasure, WrapsAtBlanksAndBreaksAWordWiderThanTheLine) {
    Measured m;
    const TextStyle s{9.0, false};
    const double word = m.measure.Width("Jižní", s);
    EXPECT_GT(word, 0.0);
    EXPECT_GT(m.measure.Width("Jižní fasáda", s), word);
    // The width is that of "fasáda, ma", so "fasáda," fits but "markýza" no longer fits after it,
    // and "markýza a" fits without "žebro".
    const std::vector<std::string> lines =
        m.measure.Wrap("Jižní fasáda, markýza a žebro", m.measure.Width("fasáda, ma", s), s);
    EXPECT_EQ(lines, (std::vector<std::string>{"Jižní", "fasáda,", "markýza a", "žebro"}));
    // A word alone wider than the line is broken between its characters, nothing lost.
    const std::vector<std::string> broken = m.measure.Wrap("abcdefghij", word, s);
    ASSERT_GT(broken.size(), 1u);
    std::string joined;
    for (const std::string& piece : broken) {
        EXPECT_LE(m.measure.Width(piece, s), word);
        joined += piece;
    }
    EXPECT_EQ(joined, "abcdefghij");
    EXPECT_EQ(m.measure.Wrap("", 50, s), std::vector<std::string>{""});
}

// A table of 120 rows runs over several pages: every row whole on one page inside the frame,
// the headings at the top of each page, the rows in order.
TEST(TableLayout, RowsAreNeverCutAndHeadingsRepeat) {
    Measured m;
    PageFlow flow(kFrame);
    flow.Advance(300); // the table starts low on the first page
    Table t;
    t.columns = {{"hodina"}, {"nazev", Align::Left, true}, {"Qcelk [W]"}};
    for (int i = 0; i < 120; ++i)
        t.rows.push_back(
            {{std::to_string(i),
              i == 7 ? std::string(30, 'x') + " dlouhy nazev" : "radek " + std::to_string(i),
              std::to_string(1000 + i)}});
    FlowTable(flow, m.measure, t);
    const std::vector<DocumentPage> pages = flow.Take();
    ASSERT_GE(pages.size(), 3u);
    int next = 0;
    for (const DocumentPage& p : pages) {
        ASSERT_FALSE(p.texts.empty());
        // Advance places no text, so the first page too must open with the heading of the first
        // column.
        EXPECT_EQ(p.texts.front().text, "hodina");
        // Starts again for each page, since y begins anew at the top.
        double last = 0;
        for (const PageText& text : p.texts) {
            EXPECT_GE(text.y, kFrame.top);
            EXPECT_LE(text.y, kFrame.bottom);
            EXPECT_GE(text.y, last); // down the page in order
            last = text.y;
            // Picks the row numbers out by their alignment and their place near the left edge. As
            // next runs on across the pages, a row lost, doubled or out of order fails here or in
            // the final count.
            if (text.align == Align::Right && text.x < 100 && text.text != "hodina") {
                EXPECT_EQ(text.text, std::to_string(next));
                ++next;
            }
        }
    }
    EXPECT_EQ(next, 120);
}

TEST(TableLayout, NumbersAlignAtTheirRightEdge) {
    Measured m;
    PageFlow flow(kFrame);
    Table t;
    t.columns = {{"mistnost", Align::Left}, {"Qcelk [W]"}};
    t.rows = {{{"A", "5"}}, {{"B", "12345"}}, {{"celkem", "12350"}, true}};
    FlowTable(flow, m.measure, t);
    std::vector<double> rightEdges;
    for (const PageText& text : flow.Page().texts)
        if (text.align == Align::Right) rightEdges.push_back(text.x);
    ASSERT_EQ(rightEdges.size(), 3u);
    EXPECT_EQ(rightEdges[0], rightEdges[1]);
    EXPECT_EQ(rightEdges[1], rightEdges[2]);
}
