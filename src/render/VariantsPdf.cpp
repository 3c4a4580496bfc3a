/*
 * Builds the variants document in two stages: the title block and the variants section are first
 * laid out as pages in a flow, then the finished pages are painted one after another into the PDF.
 * The running lines are added in between, once the pages have been taken from the flow. Texts are
 * measured on the PDF's own context, so the document must exist before the layout starts.
 */
#include "render/VariantsPdf.h"

#include "model/Version.h"
#include "render/DocumentFrame.h"
#include "render/DocumentStyle.h"
#include "render/PageFlow.h"
#include "render/PdfDocument.h"
#include "render/VariantsSection.h"

namespace dvor {

namespace {

void TitleBlock(PageFlow& flow, const TextMeasure& measure, const VariantComparison& c,
                const std::string& author, const DocumentDate& date) {
    flow.Subject("");
    flow.Advance(100.0);
    flow.Paragraph(measure, "Varianty projektu", docstyle::kTitle);
    flow.Advance(8.0);
    flow.Paragraph(measure, "Tepelná zátěž klimatizovaných prostorů podle " + kDocumentMethod,
                   docstyle::kSubheading);
    flow.Advance(50.0);
    const double tab = 130.0;
    // The job's name alone is set in bold; the shared tab lines up the values below one another.
    const TextStyle s{11.0, false};
    flow.LabelValue(measure, "Zakázka", c.job.JobName, TextStyle{11.0, true}, tab);
    flow.LabelValue(measure, "Číslo zakázky", c.job.JobNumber, s, tab);
    flow.LabelValue(measure, "Počet místností", std::to_string(c.roomNames.size()), s, tab);
    // The base is held apart from the variants and is not counted.
    flow.LabelValue(measure, "Počet variant", std::to_string(c.variants.size()), s, tab);
    flow.Advance(16.0);
    flow.LabelValue(measure, "Vypracoval", author.empty() ? " " : author, s, tab);
    flow.LabelValue(measure, "Datum", date.text, s, tab);
    flow.LabelValue(measure, "Program", std::string("dvor35 ") + kProgramVersion, s, tab);
}

} // namespace

std::string VariantsPdf(const VariantComparison& c, const Project& project,
                        const std::string& author, const DocumentDate& date,
                        const DocumentFonts& fonts) {
    // The PDF's own data gets the date in its iso form, the title block its text form.
    PdfDocument pdf(kA4Width, kA4Height, "Varianty projektu: " + JobLine(c.job),
                    {author, date.iso});
    const TextMeasure measure(pdf.Context(), fonts);
    PageFlow flow(DocumentFrame());
    TitleBlock(flow, measure, c, author, date);
    const std::vector<std::string> noFaults;
    // The comparison is given, so the section takes its comparing branch and reads no faults.
    FlowVariantsSection(flow, measure, {&c, noFaults, project});
    std::vector<DocumentPage> pages = flow.Take();
    AddRunningLines(measure, pages, c.job, date);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The first page goes onto the one already open: three pages need two calls.
        if (i > 0) pdf.NextPage();
        PaintPage(pdf.Context(), pages[i], fonts);
    }
    return pdf.Finish();
}

} // namespace dvor
