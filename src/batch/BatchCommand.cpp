#include "batch/BatchCommand.h"

#include "batch/BatchOptionTable.h"
#include "batch/BatchOptionValues.h"
#include "batch/GbxmlBatch.h"
#include "batch/TypedCommandLine.h"
#include "calc/ProjectCalculation.h"
#include "text/QuotedName.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace dvor {

namespace {

// A value as a reason shows it: on one line, no control byte reaching the terminal.
std::string Shown(std::string_view value) {
    return QuotedName(value);
}

// What a line draws, as its refusal names it: a drawn format, a chart or a picture's size.
std::string Drawn(const TypedCommandLine& t) {
    if (t.format == "pdf" || t.format == "svg" || t.format == "png") return "--format " + t.format;
    return t.Given("--chart") ? "--chart" : t.Given("--size") ? "--size" : "";
}

// The room's own outputs: the printer and the explanation.
const char* RoomOnly(const TypedCommandLine& t) {
    return t.print                     ? "--print"
           : t.Given("--print-format") ? "--print-format"
           : t.explain                 ? "--explain"
                                       : nullptr;
}

// The settings every command takes as they were typed.
BatchOptions Started(const TypedCommandLine& t) {
    BatchOptions o;
    o.config = t.config;
    o.configNamed = t.Given("--config");
    o.explain = t.explain;
    o.outFile = t.out;
    o.projectFile = t.project;
    o.threads = t.threads;
    o.author = t.author;
    o.toProject = t.toProject;
    o.print = t.print;
    o.gbxmlFile = t.gbxmlFile;
    o.advise = t.advise;
    return o;
}

// The fixed words of --report, --format and --print-format, and the name after -o.
std::optional<BatchError> CheckWords(const TypedCommandLine& t) {
    const std::pair<const char*, const std::string&> words[] = {{"--report", t.report},
                                                                {"--format", t.format},
                                                                {"--print-format", t.printFormat},
                                                                {"--csv", t.csv}};
    for (const auto& [name, value] : words)
        if (t.Given(name))
            if (auto reason = NotAChoice(name, value)) return Refused(*reason, t.form);
    if (t.Given("-o") && t.out.empty()) return Refused("-o: prazdne jmeno souboru", t.form);
    return std::nullopt;
}

// The month sweep and the project's reports are a project's.
std::optional<BatchError> CheckNotAProject(const TypedCommandLine& t) {
    if (t.Given("--months") && !t.advise) return Refused("--months je jen pro projekt", t.form);
    if (t.report == "months" || t.report == "building" || t.report == "project" ||
        t.report == "schedule" || t.report == "air" || t.report == "systems")
        return Refused("--report " + t.report + " je jen pro projekt", t.form);
    if (t.Given("--author")) return Refused("--author je jen pro projekt", t.form);
    return std::nullopt;
}

// Whether a command takes the explanation: a project's does, the merge of shards does not.
enum class Explainable { No, Yes };

// A project is written as reports (also as PDF), JSON or CSV, or drawn as its month and
// building charts; the room's charts and the printer are a room's, the explanation a room's
// and a project's.
std::optional<BatchError> CheckProjectOutput(const TypedCommandLine& t, Explainable explainable) {
    if (t.print || t.Given("--print-format"))
        return Refused(std::string(RoomOnly(t)) + " je jen pro mistnost", t.form);
    if (t.explain && explainable == Explainable::No)
        return Refused("--explain je jen pro mistnost a projekt", t.form);
    if (t.Given("--chart") && t.chart != "months" && t.chart != "building")
        return Refused("--chart " + Shown(t.chart.substr(0, t.chart.find(':'))) +
                           " je jen pro mistnost (s projektem months nebo building)",
                       t.form);
    return std::nullopt;
}

// The variants asked for by name, each once; a shard calculates no variants and no advice.
std::optional<BatchError> CheckVariantNames(const TypedCommandLine& t) {
    if (t.Given("--rooms") && (t.Given("--variants") || t.advise))
        return Refused(std::string("--rooms nejde s ") +
                           (t.Given("--variants") ? "--variants" : "--advise"),
                       t.form);
    if (t.variantsGiven > 1) return Refused("volba --variants je zadana vicekrat", t.form);
    if (t.emptyVariantName) return Refused("--variants: prazdne jmeno varianty", t.form);
    return std::nullopt;
}

// The months asked for, then the variants and the advisor: a project's variants, the
// advisor a project's or a room's. Both are written as reports, JSON or CSV, the variants
// also as PDF, and neither goes with another report.
std::optional<BatchError> ApplyStudy(const TypedCommandLine& t, bool project,
                                     const std::string& report, BatchOptions& o) {
    if (t.Given("--months") && !(o.months = ParseMonthList(t.months)))
        return Refused(
            "--months " + Shown(t.months) + ": mesice 1 az 12 jako 7, 4-9, 1,7,9 nebo all", t.form);
    if (t.Given("--variants")) { // none named: all
        o.variants = t.variants;
        std::erase(*o.variants, std::string());
    }
    if (!o.variants && !o.advise) return std::nullopt;
    const bool pdf = t.format == "pdf" && o.variants && !o.advise;
    if ((o.variants && (!project || o.advise)) || (t.Given("--report") && report != "room") ||
        o.toProject || RoomOnly(t) != nullptr || t.Given("--chart") || t.Given("--size") ||
        (!Drawn(t).empty() && !pdf))
        return Refused("--variants a --advise jen s projektem (--advise i s mistnosti), "
                       "bez --report, ve formatu report, json, csv (--variants i pdf)",
                       t.form);
    if (pdf && !t.Given("-o")) return Refused("--format pdf potrebuje -o", t.form);
    return std::nullopt;
}

ReportKind ReportKindOf(std::string_view report) {
    return report == "all"        ? ReportKind::All
           : report == "facades"  ? ReportKind::Facades
           : report == "months"   ? ReportKind::Months
           : report == "building" ? ReportKind::Building
           : report == "project"  ? ReportKind::Project
           : report == "schedule" ? ReportKind::Schedule
           : report == "air"      ? ReportKind::Air
           : report == "systems"  ? ReportKind::Systems
                                  : ReportKind::Room;
}

OutputFormat FormatOf(std::string_view format) {
    return format == "json"  ? OutputFormat::Json
           : format == "csv" ? OutputFormat::Csv
           : format == "pdf" ? OutputFormat::Pdf
           : format == "svg" ? OutputFormat::Svg
           : format == "png" ? OutputFormat::Png
                             : OutputFormat::Report;
}

// The report and the format as the run takes them; the printer is the output, with no file
// and the report in its text form (as PDF with --print-format pdf); then the chart.
std::optional<BatchError> ApplyOutput(const TypedCommandLine& t, const std::string& report,
                                      BatchOptions& o) {
    o.report = ReportKindOf(report);
    o.format = FormatOf(t.format);
    if (o.print && t.Given("-o"))
        return Refused("--print nejde s -o: vystupem je tiskarna", t.form);
    if (o.print && t.Given("--chart")) return Refused("--print netiskne graf", t.form);
    if (o.print && o.format != OutputFormat::Report)
        return Refused("--print tiskne protokol, jako PDF s --print-format pdf", t.form);
    if (!o.print && t.Given("--print-format"))
        return Refused("--print-format plati jen s --print", t.form);
    if (!t.printFormat.empty()) o.printFormat = ParsePrintFormat(t.printFormat);
    if (t.Given("--csv")) {
        if (o.format != OutputFormat::Csv)
            return Refused("--csv cs potrebuje --format csv", t.form);
        o.czechCsv = true;
    }
    if (auto reason = ApplyChartOptions(o, t.chart, t.format, t.Given("-o")))
        return Refused(*reason, t.form);
    if (t.size.empty()) return std::nullopt;
    const std::optional<ChartSize> size = ParseSize(t.size);
    if (!size)
        return Refused("--size " + Shown(t.size) +
                           ": sirka x vyska v bodech, kazda od 16 do 10000 (1200x700)",
                       t.form);
    o.size = *size;
    return std::nullopt;
}

// The room's file first, then its further elements in the order typed.
std::optional<BatchError> ApplyRoomFiles(TypedCommandLine& t, BatchOptions& o) {
    o.items.reserve(t.items.size());
    bool first = true;
    for (TypedCommandLine::Item& item : t.items) {
        if (!item.inner && first) {
            o.roomFile = std::move(item.text);
            first = false;
        } else if (!item.inner) {
            o.items.emplace_back(std::move(item.text));
        } else if (const std::optional<InnerWallItem> wall = ParseInnerWall(item.text)) {
            o.items.emplace_back(*wall);
        } else {
            return Refused("--inner " + Shown(item.text) +
                               ": U,TB,W,H, ctyri cisla v mezich dialogu vnitrni steny",
                           t.form);
        }
    }
    return std::nullopt;
}

// A room's reports, JSON or CSV, PDF, a chart alone, the printer, or the advisor.
BatchOr<BatchCommand> ParseRoom(TypedCommandLine& t) {
    if (t.Given("--rooms")) return Refused("--rooms je jen pro projekt", t.form);
    if (t.files == 0) return Refused("chybi vstupni soubor mistnosti ROOM.DAT", t.form);
    if (auto error = CheckNotAProject(t)) return *error;
    RoomCommand c{Started(t)};
    if (auto error = ApplyStudy(t, false, t.report, c)) return *error;
    if (auto error = ApplyOutput(t, t.report, c)) return *error;
    if (auto error = ApplyRoomFiles(t, c)) return *error;
    return c;
}

// The room's files written as a project: nothing drawn, printed or explained.
BatchOr<BatchCommand> ParseToProject(TypedCommandLine& t) {
    if (t.Given("--rooms")) return Refused("--rooms je jen pro projekt", t.form);
    if (t.files == 0) return Refused("chybi vstupni soubor mistnosti ROOM.DAT", t.form);
    const std::string drawn = Drawn(t);
    if (const char* only = RoomOnly(t); !drawn.empty() || only)
        return Refused("--to-project nejde s " + (drawn.empty() ? std::string(only) : drawn),
                       t.form);
    if (auto error = CheckNotAProject(t)) return *error;
    ToProjectCommand c{Started(t)};
    if (auto error = ApplyStudy(t, false, t.report, c)) return *error;
    if (auto error = ApplyOutput(t, t.report, c)) return *error;
    if (auto error = ApplyRoomFiles(t, c)) return *error;
    return c;
}

// A project's reports, JSON or CSV, its report or charts drawn, a shard of its rooms, its
// variants or the advisor. The PDF of a project is the project report unless another is
// asked for; the schedule is a table for spreadsheets.
BatchOr<BatchCommand> ParseProject(const TypedCommandLine& t) {
    ProjectCommand c{Started(t)};
    if (t.Given("--rooms") && !(c.rooms = ParseRoomRange(t.rooms)))
        return Refused("--rooms " + Shown(t.rooms) + ": mistnosti N-M od 1", t.form);
    if (t.files > 0 || t.innerWalls > 0)
        return Refused("s --project nejsou soubory mistnosti ani prvky", t.form);
    if (t.toProject) return Refused("--to-project nejde s --project", t.form);
    if (t.project.empty()) return Refused("--project: prazdne jmeno souboru", t.form);
    if (auto error = CheckProjectOutput(t, Explainable::Yes)) return *error;
    const std::string report = t.format == "pdf" && !t.Given("--report") ? "project" : t.report;
    // The explanation follows each room's report or goes into its JSON object.
    if (t.explain &&
        ((report != "room" && report != "all") || (t.format != "report" && t.format != "json")))
        return Refused("--explain s --project jen s --report room nebo all, ve formatu report "
                       "nebo json",
                       t.form);
    if (report == "project" && t.format != "pdf")
        return Refused("--report project potrebuje --format pdf", t.form);
    if (report == "schedule" && t.format != "csv")
        return Refused("--report schedule potrebuje --format csv", t.form);
    if (auto error = CheckVariantNames(t)) return *error;
    if (auto error = ApplyStudy(t, true, report, c)) return *error;
    if (auto error = ApplyOutput(t, report, c)) return *error;
    return c;
}

// The building added up from the shards, the line's files, written as one run over the
// whole project writes it.
BatchOr<BatchCommand> ParseMerge(TypedCommandLine& t) {
    if (t.Given("--project") || t.Given("--months") || t.Given("--rooms") || t.files == 0 ||
        (t.report != "room" && t.report != "building" && t.report != "systems"))
        return BatchError{"pouziti: dvor35 --batch --merge-building SHARD.json ... "
                          "[--format report|json|csv|pdf] [--chart months|building --format "
                          "svg|png|pdf] [-o FILE]",
                          kBatchInputError};
    if (t.innerWalls > 0 || t.toProject)
        return Refused("s --merge-building nejsou soubory mistnosti ani prvky", t.form);
    if (auto error = CheckProjectOutput(t, Explainable::No)) return *error;
    const std::string report = t.report == "systems"                      ? "systems"
                               : t.format == "pdf" && !t.Given("--report") ? "project"
                                                                           : "building";
    MergeCommand c{Started(t)};
    if (auto error = ApplyStudy(t, true, report, c)) return *error;
    if (auto error = ApplyOutput(t, report, c)) return *error;
    for (TypedCommandLine::Item& shard : t.items)
        c.mergeFiles.push_back(std::move(shard.text));
    return c;
}

// A gbXML import takes its own options, -o and --format json alone; --format also as report,
// the summary's text form.
BatchOr<BatchCommand> ParseImport(const TypedCommandLine& t) {
    if (t.gbxmlFile.empty())
        return GbxmlUsage(t.importFileGiven
                              ? "--import-gbxml: prazdne jmeno souboru"
                              : "--month, --hours, --behind, --plenum-temperature, --frame, "
                                "--thickness, "
                                "--overshoot, --no-mass, --no-shades a --keep-small plati jen s "
                                "--import-gbxml");
    for (std::string_view name : t.given) {
        if (BatchOptionIn(name, kFormGbxml)) continue;
        if (name == "files") return GbxmlUsage("s --import-gbxml nejsou soubory mistnosti");
        return GbxmlUsage(std::string(name) + " nejde s --import-gbxml");
    }
    if (t.format != "report" && t.format != "json")
        return GbxmlUsage("--format " + t.format + ": s --import-gbxml jen json nebo report");
    GbxmlCommand c{Started(t)};
    c.format = t.format == "json" ? OutputFormat::Json : OutputFormat::Report;
    if (std::optional<BatchError> error = ApplyGbxmlArguments(t.gbxml, c.gbxml)) return *error;
    if (t.gbxml.summary.empty() &&
        std::find(t.given.begin(), t.given.end(), "--summary") != t.given.end())
        return GbxmlUsage("--summary: prazdne jmeno souboru");
    c.gbxmlSummaryFile = t.gbxml.summary;
    c.gbxmlSummaryDetail = t.gbxml.summaryDetail;
    return c;
}

} // namespace

BatchOr<BatchCommand> ParseBatchCommand(int argc, const char* const argv[]) {
    // --help and --version alone need no parser.
    if (argc == 2 && std::string_view(argv[1]) == "--version") return VersionCommand{};
    if (argc == 2 && std::string_view(argv[1]) == "--help") return HelpCommand{};
    auto read = ReadCommandLine(argc, argv);
    if (auto* error = std::get_if<BatchError>(&read)) return std::move(*error);
    TypedCommandLine& t = std::get<TypedCommandLine>(read);
    if (t.help) return HelpCommand{};
    if (t.version) return VersionCommand{};
    if (!t.batch) return Refused("volby davky plati jen s --batch", t.form);
    if (auto error = CheckWords(t)) return *error;
    switch (BatchCommandOf(t.given)) {
    case BatchCommandKind::Gbxml:
        return ParseImport(t);
    case BatchCommandKind::Merge:
        return ParseMerge(t);
    case BatchCommandKind::Project:
        return ParseProject(t);
    case BatchCommandKind::ToProject:
        return ParseToProject(t);
    case BatchCommandKind::Room:
        break;
    }
    return ParseRoom(t);
}

} // namespace dvor
