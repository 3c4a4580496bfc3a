#pragma once

// The text of a PDF report as poppler gives it back, against the text report's pages.

#include "render/ChartScene.h"
#include "render/RenderFixtures.h"
#include "render/ReportPdf.h"
#include "text/CodePage.h"

#include <algorithm>
#include <string>
#include <vector>

namespace dvor::test {

// A page's lines with the blanks at their ends and the empty lines around them taken away.
inline std::vector<std::vector<std::string>> Pages(const std::string& text) {
    std::vector<std::vector<std::string>> pages(1);
    for (std::string line : TrimmedLines(text)) {
        while (!line.empty() && line.front() == '\f') {
            pages.emplace_back();
            line.erase(0, 1);
        }
        pages.back().push_back(line);
    }
    for (auto& page : pages) {
        while (!page.empty() && page.back().empty())
            page.pop_back();
        while (!page.empty() && page.front().empty())
            page.erase(page.begin());
    }
    while (!pages.empty() && pages.back().empty())
        pages.pop_back();
    return pages;
}

// The report's pages in UTF-8 (CR dropped), in the form Pages gives.
inline std::vector<std::vector<std::string>> ReportTextPages(const std::string& report) {
    std::string text;
    for (char ch : report)
        if (ch != '\r') text += ch;
    return Pages(CodePage::ToUtf8(text));
}

// pdftotext -layout of the first `pages` pages at the pitch of the report's font: the
// columns of the text report.
inline std::string PdfReportText(const std::string& pdfPath, const std::string& report, int pages,
                                 int pageLength = 65) {
    std::size_t columns = 1;
    for (const auto& page : ReportPages(report))
        for (const std::string& line : page)
            columns = std::max(columns, CodePage::Length(line));
    const double pitch =
        ReportFontSize(columns, static_cast<std::size_t>(pageLength)) * kMonoAdvance;
    return RunCommand("pdftotext -layout -fixed " + std::to_string(pitch) + " -l " +
                      std::to_string(pages) + " " + pdfPath + " -")
        .out;
}

} // namespace dvor::test
