/*
 * Checks one chart at each stage of its output: the laid-out scene, the SVG text, the PNG pixels
 * and a PDF page turned back into an image. All of them start from RoundChart, whose round loads
 * make the expected bar ratios easy to work out. For images, ReadPng loads the pixels and
 * ExpectBarsAtTheHours finds the bars by colour, using RunCentres along a row and CountInColumn
 * down a column. Outside tools are looked up first, and their checks are left out when they are
 * not installed.
 */
#include "render/ChartFile.h"
#include "render/ChartScene.h"
#include "render/MonoFont.h"
#include "render/PdfDocument.h"
#include "render/RenderFixtures.h"
#include "render/ReportPdf.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace dvor;
using namespace dvor::test;

namespace {

TEST(ChartScene, OneBarGroupPerHourWithHeightsInProportion) {
    const ChartScene scene = LayoutChart(RoundChart(), 1200, 700);
    // The pointers refer into scene.groups, so the scene must outlive them and stay unchanged.
    std::vector<const SceneGroup*> bars;
    for (const SceneGroup& g : scene.groups)
        if (g.kind == "bar") bars.push_back(&g);
    ASSERT_EQ(bars.size(), 11u);
    double lastX = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Keys are clock hours: the fixture calculates hours 7 to 17 with summer time on, which
        // gives 8 to 18.
        EXPECT_EQ(bars[i]->key, static_cast<int>(8 + i));
        ASSERT_EQ(bars[i]->rects.size(), 4u);
        // Qor stands on the zero line, Qok hangs from it.
        const SceneRect& qor = bars[i]->rects[0];
        const SceneRect& qok = bars[i]->rects[1];
        // y grows downwards, so y + h is the lower edge of the positive Qor bar, while the
        // negative Qok bar has its upper edge, y, on the zero line.
        EXPECT_NEAR(qor.y + qor.h, scene.zeroY, 1e-9);
        EXPECT_NEAR(qok.y, scene.zeroY, 1e-9);
        EXPECT_NEAR(qor.h / qok.h, 1000.0 / 200.0, 1e-9);
        EXPECT_GT(qor.x, lastX);
        lastX = qor.x;
    }
    // -500 to 1500 W over the plot's height.
    EXPECT_NEAR(scene.scale * 2000.0, scene.plotBottom - scene.plotTop, 1e-9);
}

// The SVG as a reader sees it: valid XML, one <g class="bar"> per hour with its rectangles.
TEST(ChartSvg, ParsesWithOneBarGroupPerHourInProportion) {
    const MonoFont font;
    const std::string svg = ChartBytes(RoundChart(), ChartFormat::Svg, {}, font);
    if (HaveTool("xmllint")) {
        TempDir dir;
        WriteFile(dir.File("c.svg"), svg);
        EXPECT_EQ(RunCommand("xmllint --noout " + dir.File("c.svg") + " 2>&1").status, 0);
    }
    std::vector<int> hours;
    const std::string groupStart = "<g class=\"bar\" data-key=\"";
    for (std::size_t at = svg.find(groupStart); at != std::string::npos;
         at = svg.find(groupStart, at + 1)) {
        // stoi stops at the closing quote, so the rest of the file can follow the number. stod
        // does the same for the heights below.
        hours.push_back(std::stoi(svg.substr(at + groupStart.size())));
        // Cutting the text at the closing tag keeps the rectangle search from running into the
        // next hour.
        const std::string group = svg.substr(at, svg.find("</g>", at) - at);
        std::map<std::string, double> height;
        for (std::size_t r = group.find("<rect class=\""); r != std::string::npos;
             r = group.find("<rect class=\"", r + 1)) {
            // 13 is the length of the searched text up to the opening quote of the class name, and
            // the 8 below is that of height=" in the same way.
            const std::size_t name = r + 13;
            const std::size_t h = group.find("height=\"", r) + 8;
            height[group.substr(name, group.find('"', name) - name)] = std::stod(group.substr(h));
        }
        ASSERT_EQ(height.size(), 4u) << "hour " << hours.back();
        // Two decimals in the file: the ratios hold to a hundredth.
        EXPECT_NEAR(height["Qor"] / height["Qvnitr"], 1000.0 / 300.0, 0.01);
        // Heights carry no sign, so -200 W against +100 or -100 W gives 2 at even and odd hours
        // alike.
        EXPECT_NEAR(height["Qok"] / height["Qsk"], 2.0, 0.01);
    }
    EXPECT_EQ(hours, (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_NE(svg.find(">Zkouska - Mistnost - Cervenec</text>"), std::string::npos);
}

// Anything that changes from one call to the next, in any of the three formats, would make this
// fail.
TEST(ChartFile, SameChartGivesTheSameBytes) {
    const MonoFont font;
    for (ChartFormat f : {ChartFormat::Svg, ChartFormat::Png, ChartFormat::Pdf})
        EXPECT_EQ(ChartBytes(RoundChart(), f, {}, font), ChartBytes(RoundChart(), f, {}, font))
            << static_cast<int>(f);
}

// Pixels are stored row by row from the top. At does not check its arguments, so callers must keep
// x and y inside the image.
struct Image {
    int width = 0, height = 0;
    std::vector<Colour> pixels;
    Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// A file that cannot be read gives an empty 0 by 0 image, which callers notice by its size. Cairo
// returns a surface object even on failure, so it is destroyed on both paths.
Image ReadPng(const std::string& path) {
    Image image;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        image.width = cairo_image_surface_get_width(s);
        image.height = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // Rows are addressed by stride because cairo may pad them beyond width * 4 bytes.
                const auto* p = data + y * stride + x * 4; // BGRA in memory on this machine
                image.pixels.push_back({p[2], p[1], p[0]});
            }
    }
    cairo_surface_destroy(s);
    return image;
}

// Allows a difference of 3 per channel. Edge pixels blended further than that with their
// surroundings do not count as the colour.
bool Near(Colour a, Colour b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

// Runs of a colour along one row: their centres.
std::vector<double> RunCentres(const Image& image, int y, Colour colour) {
    std::vector<double> centres;
    int start = -1;
    // Runs one step past the last column so that a run touching the right edge is closed too. The
    // width test comes first and keeps At inside the row.
    for (int x = 0; x <= image.width; ++x) {
        const bool in = x < image.width && Near(image.At(x, y), colour);
        if (in && start < 0) start = x;
        if (!in && start >= 0) {
            // x is already one past the run: columns 10 to 13 close at x = 14 and give the centre
            // 11.5.
            centres.push_back((start + x - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

// The pixels of a colour in a column.
int CountInColumn(const Image& image, int x, Colour colour) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        n += Near(image.At(x, y), colour);
    return n;
}

// Finds the bars by their colours alone: a row that crosses every Qor bar shows 11 runs at
// even spacing, and down the middle of each bar Qor, Qok and Qsk are in the proportion of
// their loads (Qvnitr is crossed by the total's line).
void ExpectBarsAtTheHours(const Image& image) {
    // A fatal assertion leaves just this helper, not the calling test. Here it stops an unreadable
    // image before its pixels are used.
    ASSERT_GT(image.width, 0);
    const Colour qor = ComponentColour(ChartComponent::Qor);
    const Colour qvnitr = ComponentColour(ChartComponent::Qvnitr);
    const Colour qok = ComponentColour(ChartComponent::Qok);
    const Colour qsk = ComponentColour(ChartComponent::Qsk);
    std::vector<double> centres;
    // Takes the first row from the top with exactly 11 runs of the Qor colour. Without such a row
    // the assertion after the loop fails.
    for (int y = 0; y < image.height && centres.size() != 11; ++y)
        centres = RunCentres(image, y, qor);
    ASSERT_EQ(centres.size(), 11u);
    // Eleven centres have ten gaps between them.
    const double spacing = (centres.back() - centres.front()) / 10.0;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        EXPECT_NEAR(centres[i], centres.front() + spacing * static_cast<double>(i), 1.5) << i;
        const int x = static_cast<int>(std::lround(centres[i]));
        const int qorPixels = CountInColumn(image, x, qor);
        const int qokPixels = CountInColumn(image, x, qok);
        const int qskPixels = CountInColumn(image, x, qsk);
        // Counts are whole pixels, so the ratio 5 gets a margin of 0.3. A bar colour missing from
        // the column makes the division infinite or undefined, which fails as well.
        EXPECT_NEAR(static_cast<double>(qorPixels) / qokPixels, 1000.0 / 200.0, 0.3) << i;
        EXPECT_NEAR(static_cast<double>(qokPixels) / qskPixels, 200.0 / 100.0, 0.2) << i;
        EXPECT_GT(CountInColumn(image, x, qvnitr), 0) << i;
    }
}

TEST(ChartPng, BarColumnsAreWhereTheHoursAre) {
    TempDir dir;
    const MonoFont font;
    WriteFile(dir.File("c.png"), ChartBytes(RoundChart(), ChartFormat::Png, {1200, 700}, font));
    const Image image = ReadPng(dir.File("c.png"));
    EXPECT_EQ(image.width, 1200);
    EXPECT_EQ(image.height, 700);
    ExpectBarsAtTheHours(image);
}

TEST(ChartPng, PdfChartPageRenderedByPopplerShowsTheSameBars) {
    if (!HaveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    TempDir dir;
    const MonoFont font;
    // One text page closed by its form feed, so the chart lands on page 2, the page pdftoppm is
    // asked for. With -singlefile the output is named page.png, with no page number added.
    const std::string report = "         Radek\r\n\f";
    WriteFile(dir.File("r.pdf"), ReportPdf(report, 65, {RoundChart()}, font));
    ASSERT_EQ(RunCommand("pdftoppm -png -r 150 -f 2 -l 2 -singlefile " + dir.File("r.pdf") + " " +
                         dir.File("page"))
                  .status,
              0);
    // The page's pixel size differs from the PNG's, but the helper works with ratios and even
    // spacing, so the same checks apply.
    ExpectBarsAtTheHours(ReadPng(dir.File("page.png")));
}

} // namespace
