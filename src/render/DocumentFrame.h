#pragma once

#include "model/Records.h"
#include "render/DocumentDate.h"
#include "render/DocumentPage.h"
#include "render/PageFlow.h"

#include <string>
#include <vector>

namespace dvor {

// The frame every typeset document shares: the A4 page's margins, the running header with the
// job and the page's subject, and the footer with the program, the method, the date and
// "strana x z y".

// The method's name as the documents set it.
extern const std::string kDocumentMethod;

PageFrame DocumentFrame();

// "job (zakázka number)", or the job alone.
std::string JobLine(const TJobData& job);

// The text cut at a character so that it fits the width, ending in "…"; unchanged when it
// fits.
std::string FitText(const TextMeasure& measure, const std::string& text, double width,
                    TextStyle style);

// The header's two texts fitted to its line: the job on the left, the subject on the right,
// a gap between. The subject keeps up to half the line; the job's name gives way before its
// number.
struct HeaderTexts {
    std::string job;
    std::string subject;
};
HeaderTexts FitHeader(const TextMeasure& measure, const TJobData& job, const std::string& subject);

// The running header (not on the title page) and the footer, once the number of pages is known.
void AddRunningLines(const TextMeasure& measure, std::vector<DocumentPage>& pages,
                     const TJobData& job, const DocumentDate& date);

} // namespace dvor
