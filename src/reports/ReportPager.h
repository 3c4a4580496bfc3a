#pragma once

#include "model/Records.h"
#include "reports/ReportParts.h"
#include "reports/ReportWriter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dvor {

// The lines of a report of many pages: a new page, with its number and the job lines, when
// the page is full or when a block that is to stay together does not fit what is left.
class ReportPager {
  public:
    ReportPager(ReportWriter& out, const TJobData& job, std::int32_t pageLength)
        : out_(out), job_(job), pageLength_(pageLength > 0 ? pageLength : 65),
          headerLines_(out.PageLines()) {}

    void Line(std::string_view text) {
        if (Used() >= static_cast<std::size_t>(pageLength_)) NewPage();
        out_.Line(text);
        ++lines_;
    }
    // The next `count` lines on this page if they fit it, else on a new one.
    void Keep(std::size_t count) {
        if (Used() + count > static_cast<std::size_t>(pageLength_) && lines_ > 0) NewPage();
    }

  private:
    // The lines on the page: those written before the pager's, and the pager's own.
    std::size_t Used() const { return headerLines_ + lines_; }
    void NewPage() {
        const std::uint8_t before = out_.PageLines();
        WritePageStart(out_, job_, TRoomData{}, ++page_);
        headerLines_ = static_cast<std::uint8_t>(out_.PageLines() - before);
        lines_ = 0;
    }

    ReportWriter& out_;
    const TJobData& job_;
    std::int32_t pageLength_;
    std::size_t headerLines_ = 0; // the lines written on the page before the pager's
    std::size_t lines_ = 0;
    int page_ = 1;
};

} // namespace dvor
