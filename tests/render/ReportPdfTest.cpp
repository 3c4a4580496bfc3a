#include "render/ReportPdf.h"
#include "render/ChartScene.h"
#include "render/MonoFont.h"
#include "render/RenderFixtures.h"

#include <gtest/gtest.h>

using namespace dvor;
using namespace dvor::test;

namespace {

// Two pages in the reports' own form: the indent, CR LF, a form feed after each page, the
// degree sign as 0xF8 and a letter of the upper half (0x82, e with acute).
const std::string kReport = std::string("\r\n") + "         Teplota 26.0\xF8" + "C\r\n" + "\r\n" +
                            "         Caf\x82  od  6 do 22 hod\r\n" + "\f" +
                            "         hodina    Qor [W]\r\n" + "           8         12\r\n" + "\f";

TEST(ReportPages, CutAtFormFeedsAndLineEndsIntoUnicode) {
    const auto pages = ReportPages(kReport);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"", "         Teplota 26.0\u00B0C", "",
                                                  "         Caf\u00E9  od  6 do 22 hod"}));
    EXPECT_EQ(pages[1],
              (std::vector<std::string>{"         hodina    Qor [W]", "           8         12"}));
    // Text after the last form feed is a page of its own.
    EXPECT_EQ(ReportPages("a\r\n\fb").size(), 2u);
    EXPECT_TRUE(ReportPages("").empty());
}

TEST(ReportFontSize, FitsTheLongestLineAndThePageLength) {
    // 80 columns at 0.602 of the size across 595.276 - 42.52 pt; 65 lines at 1.18 of the
    // size down 841.89 - 85.04 pt.
    EXPECT_NEAR(ReportFontSize(80, 10), (595.276 - 42.52) / (80 * 0.602), 1e-6);
    EXPECT_NEAR(ReportFontSize(20, 65), (841.89 - 85.04) / (65 * 1.18), 1e-6);
    EXPECT_NEAR(ReportFontSize(1, 1), 12.0, 1e-9); // never larger than 12 pt
}

// What a reader's tools see: poppler accepts the file, counts the pages and gives back the
// lines at the font's pitch.
TEST(ReportPdf, PopplerReadsThePagesAndTheLines) {
    if (!HaveTool("pdfinfo") || !HaveTool("pdftotext"))
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    TempDir dir;
    const MonoFont font;
    const std::string pdf = ReportPdf(kReport, 65, {}, font);
    EXPECT_EQ(pdf, ReportPdf(kReport, 65, {}, font));
    WriteFile(dir.File("r.pdf"), pdf);
    const CommandResult info = RunCommand("pdfinfo " + dir.File("r.pdf"));
    ASSERT_EQ(info.status, 0);
    EXPECT_NE(info.out.find("Pages:           2\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("A4"), std::string::npos);
    EXPECT_NE(info.out.find("CreationDate:    Sat Jan  1 00:00:00 2000"), std::string::npos);

    const double pitch = ReportFontSize(36, 65) * kMonoAdvance;
    const CommandResult text = RunCommand("pdftotext -layout -fixed " + std::to_string(pitch) +
                                          " " + dir.File("r.pdf") + " -");
    ASSERT_EQ(text.status, 0);
    // pdftotext starts a page at its first text and ends it with a form feed.
    EXPECT_EQ(TrimmedLines(text.out),
              (std::vector<std::string>{
                  "         Teplota 26.0\u00B0C", "", "         Caf\u00E9  od  6 do 22 hod",
                  "\f         hodina    Qor [W]", "           8         12", "\f"}));
}

TEST(ReportPdf, ChartsFollowOnPagesOfTheirOwn) {
    if (!HaveTool("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    TempDir dir;
    const MonoFont font;
    WriteFile(dir.File("r.pdf"), ReportPdf(kReport, 65, {RoundChart(), RoundChart()}, font));
    const CommandResult info = RunCommand("pdfinfo " + dir.File("r.pdf"));
    EXPECT_NE(info.out.find("Pages:           4\n"), std::string::npos) << info.out;
}

} // namespace
