/*
 * Supplies the page frame shared by the typeset documents and adds the header and footer lines to
 * pages already laid out. AddRunningLines has FitHeader divide the header between job and subject,
 * and FitHeader shortens either through FitText. Widths are measured in the style the lines are
 * drawn in, so a change of style must reach both.
 */
#include "render/DocumentFrame.h"

#include "model/Version.h"
#include "render/DocumentStyle.h"
#include "render/PdfDocument.h"

#include <algorithm>

namespace dvor {

namespace {

constexpr double kMargin = 48.0;    // left and right, points
constexpr double kHeadY = 34.0;     // the running header's baseline
constexpr double kFootY = 815.0;    // the footer's baseline
constexpr double kTop = 62.0;       // where the content starts
constexpr double kBottom = 790.0;   // where it must end
constexpr double kHeaderGap = 18.0; // between the header's two texts, points
const std::string kEllipsis = "…";

double LineWidth() {
    return kA4Width - 2 * kMargin;
}

// The length of the text's first `bytes` bytes cut back to a whole UTF-8 character.
std::size_t CharacterStart(const std::string& text, std::size_t bytes) {
    // UTF-8 continuation bytes have the top bits 10, so the cut steps back over them to a
    // character's first byte.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return bytes;
}

} // namespace

const std::string kDocumentMethod = "ČSN 73 0548";

PageFrame DocumentFrame() {
    return {kA4Width, kA4Height, kMargin, kMargin, kTop, kBottom};
}

std::string JobLine(const TJobData& job) {
    if (job.JobNumber.empty()) return job.JobName;
    return job.JobName + " (zakázka " + job.JobNumber + ")";
}

std::string FitText(const TextMeasure& measure, const std::string& text, double width,
                    TextStyle style) {
    if (measure.Width(text, style) <= width) return text;
    std::string start = text;
    // Takes off one character at a time until the rest fits together with the ellipsis: "Dvoř"
    // loses both bytes of "ř" and becomes "Dvo". An empty start ends the loop, leaving the
    // ellipsis alone.
    while (!start.empty() && measure.Width(start + kEllipsis, style) > width)
        start.erase(CharacterStart(start, start.size() - 1));
    while (!start.empty() && start.back() == ' ')
        start.pop_back();
    return start + kEllipsis;
}

HeaderTexts FitHeader(const TextMeasure& measure, const TJobData& job, const std::string& subject) {
    const TextStyle s = docstyle::kSmall;
    const double line = LineWidth() - kHeaderGap;
    HeaderTexts h{JobLine(job), subject};
    const double jobWidth = measure.Width(h.job, s);
    const double subjectWidth = measure.Width(h.subject, s);
    if (jobWidth + subjectWidth <= line) return h;
    // The subject keeps its width up to half the line, the job takes the rest.
    const double subjectRoom = std::max(std::min(subjectWidth, line / 2), line - jobWidth);
    // With a line of 400, a subject of 300 and a job of 250, the subject gets max(200, 150) = 200.
    // With a job of 120 it gets 280, as the job leaves that much free.
    h.subject = FitText(measure, h.subject, subjectRoom, s);
    // Measured again after the cut, because the shortened subject may be narrower than its room
    // and the job can use the difference.
    const double jobRoom = line - measure.Width(h.subject, s);
    if (!job.JobNumber.empty()) {
        const std::string number = " (zakázka " + job.JobNumber + ")";
        const double nameRoom = jobRoom - measure.Width(number, s);
        // The number stays whole only if the start of the name still fits beside it; otherwise the
        // joined job line below is cut from its end, number included.
        if (nameRoom > measure.Width(job.JobName.substr(0, 1) + kEllipsis, s)) {
            h.job = FitText(measure, job.JobName, nameRoom, s) + number;
            return h;
        }
    }
    h.job = FitText(measure, h.job, jobRoom, s);
    return h;
}

// Call this once, after the last page is laid out: it appends to the pages, and the total comes
// from their count.
void AddRunningLines(const TextMeasure& measure, std::vector<DocumentPage>& pages,
                     const TJobData& job, const DocumentDate& date) {
    const TextStyle s = docstyle::kSmall;
    const double right = kA4Width - kMargin;
    const std::string total = std::to_string(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        DocumentPage& p = pages[i];
        // The first page is the title page and gets only the footer.
        if (i > 0) {
            const HeaderTexts h = FitHeader(measure, job, p.subject);
            p.texts.push_back({kMargin, kHeadY, s, Align::Left, h.job});
            p.texts.push_back({right, kHeadY, s, Align::Right, h.subject});
            p.rules.push_back({kMargin, kHeadY + 4.0, right, kHeadY + 4.0, 0.4, 0.3});
        }
        p.rules.push_back({kMargin, kFootY - 9.0, right, kFootY - 9.0, 0.4, 0.3});
        p.texts.push_back(
            {kMargin, kFootY, s, Align::Left,
             std::string("dvor35 ") + kProgramVersion + ", " + kDocumentMethod + ", " + date.text});
        p.texts.push_back(
            {right, kFootY, s, Align::Right, "strana " + std::to_string(i + 1) + " z " + total});
    }
}

} // namespace dvor
