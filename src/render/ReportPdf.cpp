/*
 * Turns a finished text report and its charts into one PDF. ReportPages splits the bytes into
 * pages of UTF-8 lines, and ReportPdf takes the longest line and the largest line count over all
 * of them, so that one font size from ReportFontSize serves every text page. The text pages are
 * drawn first, then the charts, all through the one cairo context of a PdfDocument.
 */
#include "render/ReportPdf.h"

#include "render/ChartFile.h"
#include "render/ChartScene.h"
#include "render/MonoFont.h"
#include "render/PdfDocument.h"
#include "text/CodePage.h"

#include <cairo.h>

#include <algorithm>

namespace dvor {

namespace {

constexpr double kMargin = 42.52;     // 1.5 cm
constexpr double kLineSpacing = 1.18; // a line's height per point of font size
constexpr double kLargestSize = 12.0;

std::vector<std::string> PageLines(std::string_view page) {
    std::vector<std::string> lines;
    // A CR LF at the very end adds no empty line: "a\r\n\r\nb\r\n" gives "a", "" and "b".
    while (!page.empty()) {
        const std::size_t end = page.find("\r\n");
        lines.push_back(CodePage::ToUtf8(page.substr(0, end)));
        if (end == std::string_view::npos) break;
        page.remove_prefix(end + 2);
    }
    return lines;
}

} // namespace

std::vector<std::vector<std::string>> ReportPages(std::string_view reportBytes) {
    std::vector<std::vector<std::string>> pages;
    // A form feed at the end opens no further page, but two in a row give an empty page, which is
    // kept.
    while (!reportBytes.empty()) {
        const std::size_t end = reportBytes.find('\f');
        pages.push_back(PageLines(reportBytes.substr(0, end)));
        if (end == std::string_view::npos) break;
        reportBytes.remove_prefix(end + 1);
    }
    return pages;
}

double ReportFontSize(std::size_t columns, std::size_t lines) {
    // The lines start at the paper's edge: the report's own indent is its left margin.
    const double width = kA4Width - kMargin;
    const double height = kA4Height - 2 * kMargin;
    // For 80 columns and 60 lines the width allows 552.756 / (80 * 0.602) = 11.48 points and the
    // height 756.85 / (60 * 1.18) = 10.69, so 10.69 is used. Counts of 0 are taken as 1, which
    // avoids dividing by zero.
    const double byWidth =
        width / (static_cast<double>(std::max<std::size_t>(columns, 1)) * kMonoAdvance);
    const double byHeight =
        height / (static_cast<double>(std::max<std::size_t>(lines, 1)) * kLineSpacing);
    return std::min({byWidth, byHeight, kLargestSize});
}

std::string ReportPdf(std::string_view reportBytes, int pageLength,
                      const std::vector<LoadChart>& charts, const MonoFont& font) {
    const std::vector<std::vector<std::string>> pages = ReportPages(reportBytes);
    std::size_t columns = 1, lines = static_cast<std::size_t>(std::max(pageLength, 1));
    for (const auto& page : pages) {
        lines = std::max(lines, page.size());
        for (const std::string& line : page)
            columns = std::max(columns, CodePage::Length(line));
    }
    const double size = ReportFontSize(columns, lines);

    PdfDocument pdf(kA4Width, kA4Height, charts.empty() ? "" : charts.front().title);
    cairo_t* cr = pdf.Context();
    // Shared by both loops: a page is ended only when another follows, so a report without text
    // puts its first chart on page one.
    bool first = true;
    for (const auto& page : pages) {
        if (!first) pdf.NextPage();
        first = false;
        cairo_set_source_rgb(cr, 0, 0, 0);
        if (font.Face() != nullptr) cairo_set_font_face(cr, font.Face());
        cairo_set_font_size(cr, size);
        for (std::size_t i = 0; i < page.size(); ++i) {
            // Blanks are drawn too: a line keeps its columns when its text is taken back.
            cairo_move_to(cr, 0.0, kMargin + size * (kLineSpacing * static_cast<double>(i) + 1.0));
            cairo_show_text(cr, page[i].c_str());
        }
    }
    for (const LoadChart& chart : charts) {
        if (!first) pdf.NextPage();
        first = false;
        // Save and restore confine the shift by the margins to this chart; otherwise the shifts
        // would add up from chart to chart.
        cairo_save(cr);
        cairo_translate(cr, kMargin, kMargin);
        DrawChartFitted(cr, chart, ChartSize{}, kA4Width - 2 * kMargin, kA4Height - 2 * kMargin,
                        font);
        cairo_restore(cr);
    }
    return pdf.Finish();
}

} // namespace dvor
