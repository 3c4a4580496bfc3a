// The project report of the shared south room with a mass, from the real program, read back
// with poppler: the schedule carries the design value, the room's page names both loads.
#include "render/RenderFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace dvor;
using namespace dvor::test;

namespace {

const std::string kProject =
    std::string(DVOR_SOURCE_DIR) + "/../shared/fixtures/accumulation-two-rooms.json";

// The document's text with each run of blanks and line ends as one blank.
std::string DocumentWords(const std::string& months) {
    TempDir dir;
    const std::string pdf = dir.File("P.PDF");
    const CommandResult run =
        RunCommand("SOURCE_DATE_EPOCH=1 " + std::string(DVOR_BINARY_DIR) +
                   "/dvor35 --batch --project " + kProject + months + " --format pdf -o " + pdf);
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string text = RunCommand("pdftotext -layout " + pdf + " -").out;
    std::string out;
    for (const char ch : text) {
        const bool blank = ch == ' ' || ch == '\n' || ch == '\f';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : ch;
    }
    return out;
}

TEST(DesignValuePdf, TheRoomsPageNamesTheDesignLoadAndTheDesignValue) {
    if (!std::filesystem::exists(kProject))
        GTEST_SKIP() << kProject << " is missing: the shared fixtures lie beside the checkout";
    const std::string july = DocumentWords(" --months 7");
    // One month: the column is the month's, and the room is sized for 3126 W at 15 h.
    EXPECT_NE(july.find("místnost podlaha [m²] měsíc max. zátěž"), std::string::npos) << july;
    EXPECT_NE(july.find("Test S – Červenec 3351 15 3126 15 –"), std::string::npos) << july;
    EXPECT_NE(july.find("Pro dimenzování 3126 W v 15 h"), std::string::npos) << july;
    // The line stands beside the internal loads: their words come between its two parts.
    EXPECT_NE(july.find("Zátěž pro dimenzování v 13 h (maximum radiace)"), std::string::npos)
        << july;
    EXPECT_NE(july.find("je 1089 W; v 15 h je zátěž 3126 W."), std::string::npos) << july;
    // The room without the mass has one value: no such line.
    EXPECT_EQ(july.find("(maximum radiace)"), july.rfind("(maximum radiace)"));

    // Without --months the document sweeps the year.
    const std::string year = DocumentWords("");
    EXPECT_NE(year.find("místnost podlaha [m²] rozhodující max. zátěž"), std::string::npos)
        << year;
    EXPECT_NE(year.find("Test S – Září 3695 15 3332 15 –"), std::string::npos) << year;
}

} // namespace
