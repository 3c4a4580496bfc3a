/*
 * Turns explained hours into blocks of text and lays the blocks out on pages.
 * WriteExplanationSection makes one block per hour and hands it to SectionPages, which counts the
 * lines on the current page and decides where the next page starts. That count begins at zero, so
 * the first block opens a page of its own, and a call without hours writes nothing.
 */
#include "reports/ExplanationReport.h"

#include "reports/ReportParts.h"

#include <algorithm>
#include <cstddef>

namespace dvor {

namespace {

// Writes the section's lines and starts a new page whenever the current one is full.
class SectionPages {
  public:
    // lastPage is the number already used, so the first page opened here is lastPage + 1. A
    // pageLength under 17 is raised to 17, leaving ten lines below the head. The references are
    // kept, so the arguments must outlive this object.
    SectionPages(ReportWriter& out, const TJobData& job, const TRoomData& room,
                 std::int32_t pageLength, int lastPage, const std::string& subject)
        : out_(out), job_(job), room_(room), pageLength_(std::max(pageLength, kMinPage)),
          page_(lastPage), subject_(subject) {}

    // A block of lines, kept together when a page can hold it.
    void Block(const std::vector<std::string>& lines) {
        const int size = static_cast<int>(lines.size());
        // With 60 lines a page and 40 used, a block of 25 moves to a new page (65 > 60, 25 <= 53).
        // A block of 55 fits on no page, so it starts here and is split in the loop.
        if (onPage_ == 0 || (onPage_ + size > pageLength_ && size <= pageLength_ - kHeadLines))
            NewPage();
        for (const std::string& line : lines) {
            if (onPage_ >= pageLength_) NewPage();
            out_.Line(line);
            ++onPage_;
        }
    }

  private:
    static constexpr int kHeadLines = 7; // page start, job lines, heading, subject, rule
    static constexpr int kMinPage = kHeadLines + 10;

    void NewPage() {
        ++page_;
        if (firstPage_ == 0) firstPage_ = page_;
        WritePageStart(out_, job_, room_, page_);
        out_.Line(page_ == firstPage_ ? "ROZBOR VYPOCTU" : "ROZBOR VYPOCTU (pokracovani)");
        out_.Line(subject_);
        out_.Line(HeadingRule());
        // The head's lines count as used, so kHeadLines has to follow any change to what is
        // written above.
        onPage_ = kHeadLines;
    }

    ReportWriter& out_;
    const TJobData& job_;
    const TRoomData& room_;
    int pageLength_;
    int page_;
    int firstPage_ = 0;
    const std::string& subject_;
    int onPage_ = 0;
};

} // namespace

void WriteExplanationSection(ReportWriter& out, const TJobData& job, const TRoomData& room,
                             std::int32_t pageLength, int lastPage, const std::string& subject,
                             std::span<const TExplanation> hours) {
    SectionPages pages(out, job, room, pageLength, lastPage, subject);
    for (const TExplanation& hour : hours) {
        std::vector<std::string> block;
        block.push_back("");
        const std::string title = ExplanationTitle(hour);
        block.push_back(title);
        block.push_back(Underscores(static_cast<int>(title.size())));
        for (std::string& line : ExplanationLines(hour))
            block.push_back(std::move(line));
        pages.Block(block);
    }
}

} // namespace dvor
