#pragma once

#include "reports/ReportFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dvor {

// The text format of the reports, line by line: every line begins with the indent of nine
// blanks and ends with CR LF, an empty line has no characters at all, a page break is the
// form feed. Texts are UTF-8 here and leave as code-page bytes (the degree sign is 0xF8).
class ReportWriter {
  public:
    explicit ReportWriter(ReportFile& file) : file_(file) {}

    // The indent, the text and the line end; only the line end for an empty text.
    void Line(std::string_view text);
    // The text as it stands: no indent, no line end.
    void Raw(std::string_view text);

    // The lines written since the start of the report, blank lines included.
    std::uint8_t PageLines() const { return pageLines_; }

  private:
    ReportFile& file_;
    std::uint8_t pageLines_ = 0;
};

inline constexpr std::string_view kIndent = "         ";
inline constexpr char kFormFeed = '\f';

// A rule of `count` underscores.
std::string Underscores(int count);
// 65 underscores and one blank: the rule under the headings.
std::string HeadingRule();

} // namespace dvor
