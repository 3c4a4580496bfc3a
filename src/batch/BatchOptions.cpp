#include "batch/BatchOptions.h"

#include "batch/BatchOptionTable.h"
#include "batch/GbxmlBatch.h"

#include "calc/ProjectCalculation.h"
#include "model/FieldTable.h"
#include "model/Real6.h"
#include "model/Version.h"
#include "text/QuotedName.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace dvor {

namespace {

// A refused command line: its reason on one line, then the usage of the form it was meant as.
BatchError Refused(const std::string& reason, BatchForm form) {
    return {reason + "\npouziti: dvor35 " + BatchUsage(form), kBatchInputError};
}

// A value as a reason shows it: on one line, no control byte reaching the terminal.
std::string Shown(std::string_view value) {
    return QuotedName(value);
}

std::string Joined(const std::vector<std::string_view>& words, std::string_view separator) {
    std::string text;
    for (std::string_view word : words) {
        if (!text.empty()) text += separator;
        text += word;
    }
    return text;
}

// "--report walls: mozne hodnoty jsou room|facades|all|months|building", or nothing when the
// value is one of the option's words.
std::optional<std::string> NotAChoice(std::string_view name, std::string_view value) {
    const std::vector<std::string_view> choices = BatchChoices(name);
    if (std::find(choices.begin(), choices.end(), value) != choices.end()) return std::nullopt;
    return std::string(name) + " " + Shown(value) + ": mozne hodnoty jsou " + Joined(choices, "|");
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// "U,TB,W,H": four numbers within the ranges of the inner-wall dialog.
std::optional<InnerWallItem> ParseInnerWall(std::string_view text) {
    std::array<double, 4> v{};
    constexpr std::array<FieldId, 4> fields = {FieldId::InnerWallU, FieldId::TempBehind,
                                               FieldId::InnerWallWidth, FieldId::InnerWallHeight};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i + 1 == v.size();
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        const std::optional<double> n = ParseNumber(text.substr(0, comma));
        // Checked before the conversion, which would turn a NaN into 0.
        if (!n || !std::isfinite(*n) || !InRange(fields[i], *n)) return std::nullopt;
        v[i] = Real6(*n);
        if (!last) text.remove_prefix(comma + 1);
    }
    return InnerWallItem{v[0], v[1], v[2], v[3]};
}

// "WxH" in pixels, each from 16 to 10000.
std::optional<ChartSize> ParseSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int w = 0, h = 0;
    const auto [wEnd, wEc] = std::from_chars(text.data(), text.data() + x, w);
    const auto [hEnd, hEc] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    if (wEc != std::errc() || hEc != std::errc() || wEnd != text.data() + x ||
        hEnd != text.data() + text.size())
        return std::nullopt;
    if (w < 16 || h < 16 || w > 10000 || h > 10000) return std::nullopt;
    return ChartSize{w, h};
}

// "--rooms 501-1000" or "--rooms 7": the first and last room, counted from 1.
std::optional<std::pair<std::size_t, std::size_t>> ParseRoomRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    const auto number = [](std::string_view t) -> std::optional<std::size_t> {
        std::size_t n = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (t.empty() || ec != std::errc() || end != t.data() + t.size() || n == 0)
            return std::nullopt;
        return n;
    };
    const auto first = number(text.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : number(text.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    return std::make_pair(*first, *last);
}

// "--chart facade N" as one value, "facade:N", so that N is not taken for a file.
std::vector<std::string> JoinChartElement(int argc, const char* const argv[]) {
    std::vector<std::string> args(argv, argv + argc);
    for (std::size_t i = 0; i + 2 < args.size(); ++i)
        if (args[i] == "--chart" && args[i + 1] == "facade") {
            args[i + 1] += ":" + args[i + 2];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        }
    return args;
}

// Whether any argument names the option. Any argument may be checked, also the program's name
// and the values: an option set up in vain changes nothing.
bool Names(const std::vector<std::string>& args, std::string_view name) {
    return std::any_of(args.begin(), args.end(),
                       [name](std::string_view arg) { return ArgumentNames(arg, name); });
}

bool Given(const CLI::Option* option) {
    return option != nullptr && option->count() > 0;
}

// A gbXML import takes its own options, -o and --format json alone.
std::variant<BatchOptions, BatchError> GbxmlCommand(BatchOptions o, const CLI::App& app,
                                                    const GbxmlArguments& typed,
                                                    const std::string& format) {
    if (o.gbxmlFile.empty()) {
        const auto& options = app.get_options();
        const bool named = std::any_of(options.begin(), options.end(), [](const CLI::Option* opt) {
            return opt->get_name() == "--import-gbxml" && opt->count() > 0;
        });
        return GbxmlUsage(named ? "--import-gbxml: prazdne jmeno souboru"
                                : "--month, --hours, --behind, --frame a --thickness plati jen "
                                  "s --import-gbxml");
    }
    // The options of the import's usage; --format also as report, the summary's text form.
    for (const CLI::Option* opt : app.get_options()) {
        if (opt->count() == 0 || BatchOptionIn(opt->get_name(), kFormGbxml)) continue;
        if (opt->get_name() == "files")
            return GbxmlUsage("s --import-gbxml nejsou soubory mistnosti");
        return GbxmlUsage(opt->get_name() + " nejde s --import-gbxml");
    }
    if (format != "report" && format != "json")
        return GbxmlUsage("--format " + format + ": s --import-gbxml jen json nebo report");
    o.format = format == "json" ? OutputFormat::Json : OutputFormat::Report;
    if (std::optional<BatchError> error = ApplyGbxmlArguments(typed, o.gbxml)) return *error;
    return o;
}

// Why CLI11 refused the arguments (without the program's name): an option it does not know,
// one without its value, one given twice, a thread count that is no count.
std::string ParseFailure(const std::vector<std::string>& args) {
    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") break;
        if (arg.size() < 2 || arg[0] != '-') continue;
        const BatchOptionRow* row = BatchOptionOf(arg);
        if (!row) return "neznama volba " + Shown(arg);
        if (row->kind == BatchValue::None) continue;
        const bool attached = arg.size() > row->name.size();
        if (!attached && i + 1 == args.size()) return std::string(row->name) + " potrebuje hodnotu";
        const std::string_view value =
            attached ? arg.substr(row->name.size() + (arg[row->name.size()] == '=' ? 1 : 0))
                     : std::string_view(args[i + 1]);
        if (!attached) ++i;
        if (row->name == "--threads" &&
            (value.empty() ||
             !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })))
            return "--threads " + Shown(value) + ": pocet vlaken je cele cislo (0: vsechna jadra)";
        if (row->name == "--inner") continue; // one wall each time
        if (std::find(seen.begin(), seen.end(), row->name) != seen.end())
            return "volba " + std::string(row->name) + " je zadana vicekrat";
        seen.push_back(row->name);
    }
    return "chybny prikazovy radek";
}

// The chart options and the formats that go with them; the reason of a combination that
// makes no sense.
std::optional<std::string> ApplyChartOptions(BatchOptions& o, const std::string& chart,
                                             const std::string& format, bool hasOutput) {
    if (chart == "room") o.chart = BatchChartKind::Room;
    if (chart == "months") o.chart = BatchChartKind::Months;
    if (chart == "building") o.chart = BatchChartKind::Building;
    if (chart.starts_with("facade:")) {
        const std::string_view number = std::string_view(chart).substr(7);
        const std::optional<double> n = ParseNumber(number);
        if (!n || *n < 1 || *n > MaxFacades || *n != std::floor(*n))
            return "--chart facade " + Shown(number) + ": cislo prvku od 1 do " +
                   std::to_string(MaxFacades);
        o.chart = BatchChartKind::Facade;
        o.chartElement = static_cast<int>(*n);
    }
    if (chart == "facade") return "--chart facade potrebuje cislo prvku N";
    if (!chart.empty() && o.chart == BatchChartKind::None) return NotAChoice("--chart", chart);
    const bool image = o.format == OutputFormat::Svg || o.format == OutputFormat::Png;
    const bool drawn = image || o.format == OutputFormat::Pdf;
    if (o.chart != BatchChartKind::None && !drawn) return "--chart potrebuje --format svg|png|pdf";
    if (o.chart == BatchChartKind::None && image)
        return "--format " + format + " potrebuje --chart";
    // PDF and PNG bytes never go to a terminal or a pipe: they need a file.
    if ((o.format == OutputFormat::Pdf || o.format == OutputFormat::Png) && !hasOutput)
        return "--format " + format + " potrebuje -o SOUBOR";
    return std::nullopt;
}

} // namespace

std::string BatchHelpText() {
    return std::string("dvor35 ") + kProgramVersion +
           " - VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548\n\n" + BatchHelpUsage() + "\n" +
           BatchHelpOptions() +
           "\n"
           "Navratovy kod: 0 v poradku, 1 vystup nelze zapsat, 2 chyba zadani (nic se nezapise).\n";
}

// The options in the order typed: the positional files and the inner walls are kept in one
// list, as the elements are added in the order given.
BatchOr<BatchOptions> ParseBatchOptions(int argc, const char* const argv[]) {
    BatchOptions o;
    std::vector<std::string> args = JoinChartElement(argc, argv);
    // The usage a refusal shows: a project's command line is told the project's.
    const BatchForm form = Names(args, "--import-gbxml") ? kFormGbxml
                           : Names(args, "--project")    ? kFormProject
                           : Names(args, "--to-project") ? kFormToProject
                           : Names(args, "--print") || Names(args, "--print-format")
                               ? kFormRoomPrint
                           : Names(args, "--chart") || Names(args, "--size") ? kFormRoomChart
                                                                             : kFormRoom;
    CLI::App app("VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548", "dvor35");
    app.set_help_flag();
    // Setting up an option is most of CLI11's work on a short command line. An option that
    // no argument names can match no argument, and reads as one that was not given: only the
    // named ones are set up. The ones a long command line repeats come first, as CLI11 looks
    // each argument up in the order the options were added. Each name is a row of the option
    // table (BatchOptionTable.cpp), which --help, the man page and the completion are made of.
    const auto option = [&](const char* name, auto& variable) {
        return Names(args, name) ? app.add_option(name, variable) : nullptr;
    };
    const auto flag = [&](const char* name, bool& variable) {
        if (Names(args, name)) app.add_flag(name, variable);
    };
    std::vector<std::string> inner;
    CLI::Option* innerOption = option("--inner", inner);
    if (innerOption) innerOption->allow_extra_args(false);
    std::vector<std::string> files;
    CLI::Option* filesOption = app.add_option("files", files);
    flag("--help", o.help);
    flag("--version", o.version);
    flag("--batch", o.batch);
    CLI::Option* configOption = option("--config", o.config);
    std::string report = "room";
    std::string format = "report";
    CLI::Option* reportOption = option("--report", report);
    CLI::Option* formatOption = option("--format", format);
    CLI::Option* outOption = option("-o", o.outFile);
    flag("--explain", o.explain);
    std::string chart, size, printFormat;
    CLI::Option* chartOption = option("--chart", chart);
    CLI::Option* sizeOption = option("--size", size);
    flag("--print", o.print);
    CLI::Option* printFormatOption = option("--print-format", printFormat);
    CLI::Option* projectOption = option("--project", o.projectFile);
    std::string months;
    CLI::Option* monthsOption = option("--months", months);
    option("--threads", o.threads);
    CLI::Option* authorOption = option("--author", o.author);
    flag("--to-project", o.toProject);
    // Shards: a range of the project's rooms, and the building added up from shards.
    std::string roomRange;
    CLI::Option* roomsOption = option("--rooms", roomRange);
    CLI::Option* mergeOption = option("--merge-building", o.mergeFiles);
    GbxmlArguments gbxml;
    bool gbxmlNamed = option("--import-gbxml", o.gbxmlFile) != nullptr;
    for (const auto& [name, text] : {std::pair{"--month", &gbxml.month},
                                     {"--hours", &gbxml.hours},
                                     {"--behind", &gbxml.behind},
                                     {"--frame", &gbxml.frame},
                                     {"--thickness", &gbxml.thickness}})
        gbxmlNamed = (option(name, *text) != nullptr) || gbxmlNamed;
    // The variants and the advisor.
    std::vector<std::string> variantNames;
    CLI::Option* variantsOption = option("--variants", variantNames);
    if (variantsOption) variantsOption->expected(0, -1);
    flag("--advise", o.advise);
    try {
        // CLI11 takes the arguments from the back of the list, without the program's name.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        if (!reversed.empty()) reversed.pop_back();
        app.parse(std::move(reversed));
    } catch (const CLI::ParseError&) {
        return Refused(ParseFailure({args.begin() + (args.empty() ? 0 : 1), args.end()}), form);
    }
    if (o.help || o.version) return o;
    o.configNamed = Given(configOption);
    if (!o.batch) return Refused("volby davky plati jen s --batch", form);
    const struct {
        const CLI::Option* option;
        const char* name;
        const std::string& value;
    } choices[] = {{reportOption, "--report", report},
                   {formatOption, "--format", format},
                   {printFormatOption, "--print-format", printFormat}};
    for (const auto& c : choices)
        if (Given(c.option))
            if (auto reason = NotAChoice(c.name, c.value)) return Refused(*reason, form);
    if (Given(outOption) && o.outFile.empty()) return Refused("-o: prazdne jmeno souboru", form);
    if (gbxmlNamed) return GbxmlCommand(std::move(o), app, gbxml, format);
    const bool merge = Given(mergeOption);
    if (merge && (Given(projectOption) || Given(monthsOption) || Given(roomsOption) ||
                  o.mergeFiles.empty() ||
                  (report != "room" && report != "building" && report != "systems")))
        return BatchError{"pouziti: dvor35 --batch --merge-building SHARD.json ... "
                          "[--format report|json|csv|pdf] [--chart months|building --format "
                          "svg|png|pdf] [-o FILE]",
                          kBatchInputError};
    if (merge && report != "systems") report = "building";
    if (Given(roomsOption) && !Given(projectOption))
        return Refused("--rooms je jen pro projekt", form);
    if (Given(roomsOption) && !(o.rooms = ParseRoomRange(roomRange)))
        return Refused("--rooms " + Shown(roomRange) + ": mistnosti N-M od 1", form);
    const bool project = Given(projectOption) || merge;
    if (Given(projectOption)) {
        if (!files.empty() || !inner.empty())
            return Refused("s --project nejsou soubory mistnosti ani prvky", form);
        if (o.toProject) return Refused("--to-project nejde s --project", form);
        if (o.projectFile.empty()) return Refused("--project: prazdne jmeno souboru", form);
    } else if (merge) {
        if (!files.empty() || !inner.empty() || o.toProject)
            return Refused("s --merge-building nejsou soubory mistnosti ani prvky", form);
    } else if (files.empty()) {
        return Refused("chybi vstupni soubor mistnosti ROOM.DAT", form);
    }
    // A project is written as reports (also as PDF), JSON or CSV, or drawn as its month and
    // building charts; the room's charts, the printer and the explanation are a room's.
    const std::string drawn = format == "pdf" || format == "svg" || format == "png"
                                  ? "--format " + format
                              : Given(chartOption) ? "--chart"
                              : Given(sizeOption)  ? "--size"
                                                   : "";
    const char* roomOnly = o.print                    ? "--print"
                           : Given(printFormatOption) ? "--print-format"
                           : o.explain                ? "--explain"
                                                      : nullptr;
    const bool projectChart = chart == "months" || chart == "building";
    if (o.toProject && (!drawn.empty() || roomOnly))
        return Refused("--to-project nejde s " + (drawn.empty() ? roomOnly : drawn), form);
    if (project && roomOnly) return Refused(std::string(roomOnly) + " je jen pro mistnost", form);
    if (project && Given(chartOption) && !projectChart)
        return Refused("--chart " + Shown(chart.substr(0, chart.find(':'))) +
                           " je jen pro mistnost (s projektem months nebo building)",
                       form);
    // The month sweep and the project reports are the project's.
    if (!project && Given(monthsOption) && !o.advise)
        return Refused("--months je jen pro projekt", form);
    if (!project &&
        (report == "months" || report == "building" || report == "project" ||
         report == "schedule" || report == "air" || report == "systems"))
        return Refused("--report " + report + " je jen pro projekt", form);
    if (!project && Given(authorOption)) return Refused("--author je jen pro projekt", form);
    // The project report is a typeset PDF, and the PDF of a project is that report unless
    // another is asked for; the schedule is a table for spreadsheets.
    if (project && format == "pdf" && !Given(reportOption)) report = "project";
    if (report == "project" && format != "pdf")
        return Refused("--report project potrebuje --format pdf", form);
    if (report == "schedule" && format != "csv")
        return Refused("--report schedule potrebuje --format csv", form);
    if (Given(monthsOption) && !(o.months = ParseMonthList(months)))
        return Refused("--months " + Shown(months) + ": mesice 1 az 12 jako 7, 4-9, 1,7,9 nebo all",
                       form);
    // The variants are a project's; the advisor a project's or a room's. Both are written as
    // reports, JSON or CSV, the variants also as PDF, and neither goes with another report.
    // Without a name CLI11 gives an empty one; no variant has an empty name.
    if (Given(variantsOption)) {
        std::erase(variantNames, std::string());
        o.variants = std::move(variantNames);
    }
    if (o.variants || o.advise) {
        const bool pdf = format == "pdf" && o.variants && !o.advise;
        if ((o.variants && (!project || o.advise)) || (Given(reportOption) && report != "room") ||
            o.toProject || roomOnly != nullptr || Given(chartOption) || Given(sizeOption) || (!drawn.empty() && !pdf))
            return Refused("--variants a --advise jen s projektem (--advise i s mistnosti), "
                           "bez --report, ve formatu report, json, csv (--variants i pdf)",
                           form);
        if (pdf && !Given(outOption)) return Refused("--format pdf potrebuje -o", form);
    }

    o.report = report == "all"        ? ReportKind::All
               : report == "facades"  ? ReportKind::Facades
               : report == "months"   ? ReportKind::Months
               : report == "building" ? ReportKind::Building
               : report == "project"  ? ReportKind::Project
               : report == "schedule" ? ReportKind::Schedule
               : report == "air"      ? ReportKind::Air
               : report == "systems"  ? ReportKind::Systems
                                      : ReportKind::Room;
    o.format = format == "json"  ? OutputFormat::Json
               : format == "csv" ? OutputFormat::Csv
               : format == "pdf" ? OutputFormat::Pdf
               : format == "svg" ? OutputFormat::Svg
               : format == "png" ? OutputFormat::Png
                                 : OutputFormat::Report;
    // The printer is the output: no file, and the report in its text form (as PDF with
    // --print-format pdf).
    if (o.print && Given(outOption))
        return Refused("--print nejde s -o: vystupem je tiskarna", form);
    if (o.print && Given(chartOption)) return Refused("--print netiskne graf", form);
    if (o.print && o.format != OutputFormat::Report)
        return Refused("--print tiskne protokol, jako PDF s --print-format pdf", form);
    if (!o.print && Given(printFormatOption))
        return Refused("--print-format plati jen s --print", form);
    if (!printFormat.empty()) o.printFormat = ParsePrintFormat(printFormat);
    if (auto reason = ApplyChartOptions(o, chart, format, Given(outOption)))
        return Refused(*reason, form);
    if (!size.empty()) {
        const std::optional<ChartSize> parsed = ParseSize(size);
        if (!parsed)
            return Refused("--size " + Shown(size) +
                               ": sirka x vyska v bodech, kazda od 16 do 10000 (1200x700)",
                           form);
        o.size = *parsed;
    }

    // CLI11 records every value in the order it was read.
    std::size_t nextFile = 0, nextInner = 0;
    o.items.reserve(files.size() + inner.size());
    for (const CLI::Option* opt : app.parse_order()) {
        if (opt == filesOption && nextFile < files.size()) {
            if (nextFile == 0)
                o.roomFile = std::move(files[nextFile]);
            else
                o.items.emplace_back(std::move(files[nextFile]));
            ++nextFile;
        } else if (opt == innerOption && nextInner < inner.size()) {
            const std::string& text = inner[nextInner++];
            const std::optional<InnerWallItem> wall = ParseInnerWall(text);
            if (!wall)
                return Refused("--inner " + Shown(text) +
                                   ": U,TB,W,H, ctyri cisla v mezich dialogu vnitrni steny",
                               form);
            o.items.emplace_back(*wall);
        }
    }
    return o;
}

} // namespace dvor
