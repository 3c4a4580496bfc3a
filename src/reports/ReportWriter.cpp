/*
 * Frames UTF-8 text as report lines, converts it to the code page and hands it to the ReportFile.
 */
#include "reports/ReportWriter.h"

#include "text/CodePage.h"

namespace dvor {

void ReportWriter::Line(std::string_view text) {
    std::string line;
    if (!text.empty()) {
        line.reserve(kIndent.size() + text.size() + 2);
        line.append(kIndent);
        line.append(text);
    }
    line.append("\r\n");
    file_.Write(CodePage::FromUtf8(line));
    // Counted even when the file refused the write; after 255 the count wraps to 0.
    ++pageLines_;
}

void ReportWriter::Raw(std::string_view text) {
    file_.Write(CodePage::FromUtf8(text));
}

std::string Underscores(int count) {
    return std::string(static_cast<std::size_t>(count), '_');
}

std::string HeadingRule() {
    return Underscores(65) + " ";
}

} // namespace dvor
