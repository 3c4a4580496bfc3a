/*
 * Turns the typed texts of a gbXML import into checked options, then runs the import and writes
 * its two outputs, the project as JSON and a summary. The texts are checked one after another, and
 * the first that fails ends the check with an error that carries the usage line. The import itself
 * builds the project's whole text in memory before it opens an output, so a refused file or an
 * oversized project leaves nothing written. The summary goes out before the project.
 */
#include "batch/GbxmlBatch.h"

#include "batch/BatchOptionTable.h"
#include "batch/BatchOptions.h"
#include "batch/BatchOutputFile.h"
#include "batch/BatchUsageText.h"
#include "files/ProjectFile.h"
#include "model/FieldTable.h"
#include "reports/ReportFile.h"
#include "text/QuotedName.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <string_view>

namespace dvor {

namespace {

// The whole text must be one finite number: "8x" stops before the end and is refused, and so are a
// leading space or plus sign, which from_chars does not skip. The finite check is needed because
// from_chars also reads "inf" and "nan".
std::optional<double> Number(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The value is judged, not the spelling, so "8.0" passes as 8 while "8.5" is refused. The range is
// checked before the cast, as casting a double that does not fit an int is undefined.
std::optional<int> Whole(std::string_view text, FieldId field) {
    const auto n = Number(text);
    if (!n || *n != std::floor(*n) || !InRange(field, *n)) return std::nullopt;
    return static_cast<int>(*n);
}

} // namespace

BatchError GbxmlUsage(const std::string& reason) {
    return {reason + "\npouziti: dvor35 " + BatchUsage(kFormGbxml), kBatchInputError};
}

// An empty text leaves its option as it was. Options are filled as the checks go, so after an
// error those checked earlier are already changed.
std::optional<BatchError> ApplyGbxmlArguments(const GbxmlArguments& typed, GbxmlOptions& options) {
    if (!typed.month.empty()) {
        const auto month = Whole(typed.month, FieldId::Month);
        if (!month) return GbxmlUsage("--month " + QuotedName(typed.month) + ": mesic 1 az 12");
        options.month = *month;
    }
    if (!typed.hours.empty()) {
        const std::size_t dash = typed.hours.find('-');
        if (dash == std::string::npos)
            return GbxmlUsage("--hours " + QuotedName(typed.hours) + ": od-do, napr. 8-18");
        // "8-18" splits at the first dash into "8" and "18". A text such as "-8-18" leaves nothing
        // before the dash and is refused. Equal hours pass, "18-8" does not.
        const auto from = Whole(std::string_view(typed.hours).substr(0, dash), FieldId::OperFrom);
        const auto to = Whole(std::string_view(typed.hours).substr(dash + 1), FieldId::OperTo);
        if (!from || !to || *to < *from)
            return GbxmlUsage("--hours " + QuotedName(typed.hours) +
                              ": hodiny od-do v mezich provozni doby, napr. 8-18");
        options.hours = {*from, *to};
    }
    if (!typed.behind.empty()) {
        const auto behind = Number(typed.behind);
        if (!behind || !InRange(FieldId::TempBehind, *behind))
            return GbxmlUsage("--behind " + QuotedName(typed.behind) +
                              ": teplota za stenou mimo meze");
        options.behind = *behind;
    }
    if (!typed.plenum.empty()) {
        const auto plenum = Number(typed.plenum);
        // Held to the same range as the temperature of --behind.
        if (!plenum || !InRange(FieldId::TempBehind, *plenum))
            return GbxmlUsage("--plenum-temperature " + QuotedName(typed.plenum) +
                              ": teplota za stenou mimo meze");
        options.plenumTemperature = *plenum;
    }
    if (!typed.frame.empty()) {
        const auto frame = Number(typed.frame);
        if (!frame || !InRange(FieldId::FrameWidthH, *frame))
            return GbxmlUsage("--frame " + QuotedName(typed.frame) + ": sirka ramu mimo meze");
        options.frame = *frame;
    }
    if (!typed.thickness.empty()) {
        // A wall of no thickness would leave a room without outer walls nothing to calculate.
        const auto thickness = Number(typed.thickness);
        if (!thickness || *thickness <= 0 || !InRange(FieldId::Thickness, *thickness))
            return GbxmlUsage("--thickness " + QuotedName(typed.thickness) +
                              ": tloustka steny vetsi nez 0 v mezich dialogu");
        options.thickness = *thickness;
    }
    if (!typed.overshoot.empty()) {
        const auto overshoot = Whole(typed.overshoot, FieldId::Overshoot);
        if (!overshoot)
            return GbxmlUsage("--overshoot " + QuotedName(typed.overshoot) +
                              ": prekroceni teploty cele 0 az 10 K");
        options.overshoot = *overshoot;
    }
    // Unlike the texts above, the switches are set on every successful call, whatever the options
    // held before.
    options.mass = !typed.noMass;
    options.shades = !typed.noShades;
    options.keepSmall = typed.keepSmall;
    return std::nullopt;
}

int RunGbxmlImport(const BatchOptions& o, const BatchIo& io) {
    const GbxmlImportResult imported = ImportGbxmlFile(o.gbxmlFile, o.gbxml);
    if (!imported.project) {
        io.err << QuotedName(o.gbxmlFile) << ": " << imported.refusal << '\n';
        return kBatchInputError;
    }
    std::string json = ProjectJson(*imported.project);
    // A project the program would then refuse to read is not written at all.
    if (json.size() > kMaxProjectBytes) {
        io.err << QuotedName(o.gbxmlFile) << ": the project would be larger than "
               << (kMaxProjectBytes >> 30) << " GB, more than a project file may be\n";
        return kBatchInputError;
    }
    // The detail matters to the text summary alone; the JSON one does not take it.
    const SummaryDetail detail =
        o.gbxmlSummaryDetail ? SummaryDetail::Surfaces : SummaryDetail::Counts;
    std::string summary = o.format == OutputFormat::Json
                              ? GbxmlSummaryJson(imported.summary)
                              : GbxmlSummaryText(imported.summary, detail);
    // The summary's file, as the project's, is replaced whole or not at all; the project is
    // written either way, and the first failure is the exit status.
    int told = kBatchOk;
    if (o.gbxmlSummaryFile.empty()) {
        io.err << summary;
        io.err.flush();
    } else {
        ReportFile summaryFile;
        summaryFile.OpenFile(o.gbxmlSummaryFile);
        told = FinishOutput(summaryFile, WriteText(summaryFile, std::move(summary)), io);
    }
    ReportFile file;
    OpenOutput(file, o, io);
    const int written = FinishOutput(file, WriteText(file, std::move(json)), io);
    // A failed summary outranks the project's own status, so a nonzero exit does not mean that the
    // project is missing.
    return told != kBatchOk ? told : written;
}

} // namespace dvor
