#include "batch/BatchOptions.h"

#include "batch/GbxmlBatch.h"

#include "calc/ProjectCalculation.h"
#include "model/FieldTable.h"
#include "model/Real6.h"
#include "model/Version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace dvor {

namespace {

const char* const kUsage = "pouziti: dvor35 --batch [--config FILE] [--report room|facades|all] "
                           "[--format report|json|csv] [--explain] [-o FILE] ROOM.DAT [ITEM ...]";

BatchError Usage() {
    return {kUsage, kBatchInputError};
}

// The usage line of a command line with a project.
BatchError ProjectUsage() {
    return {"pouziti: dvor35 --batch --project FILE.json [--months LIST] [--config FILE] "
            "[--report room|facades|all|months|building] [--format report|json|csv|pdf] "
            "[--chart months|building --format svg|png|pdf] [--threads N] [-o FILE]",
            kBatchInputError};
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

// Whether an argument names the option as CLI11 reads it: "--name" or "--name=VALUE"; a
// short option "-o" also as "-oVALUE". Any argument may be checked, also the program's name
// and the values: an option set up in vain changes nothing.
bool Names(const std::vector<std::string>& args, std::string_view name) {
    return std::any_of(args.begin(), args.end(), [name](std::string_view arg) {
        if (!arg.starts_with(name)) return false;
        if (name.size() == 2) return true; // a short option
        return arg.size() == name.size() || arg[name.size()] == '=';
    });
}

bool Given(const CLI::Option* option) {
    return option != nullptr && option->count() > 0;
}

// A gbXML import takes its own options, -o and --format json alone.
std::variant<BatchOptions, BatchError> GbxmlCommand(BatchOptions o, const CLI::App& app,
                                                    const GbxmlArguments& typed,
                                                    const std::string& format) {
    constexpr std::array<std::string_view, 9> kAllowed = {
        "--batch", "--import-gbxml", "--month", "--hours", "--behind",
        "--frame", "--thickness",    "-o",      "--format"};
    for (const CLI::Option* opt : app.get_options())
        if (opt->count() > 0 &&
            std::find(kAllowed.begin(), kAllowed.end(), opt->get_name()) == kAllowed.end())
            return GbxmlUsage();
    if (o.gbxmlFile.empty() || (format != "report" && format != "json")) return GbxmlUsage();
    o.format = format == "json" ? OutputFormat::Json : OutputFormat::Report;
    if (std::optional<BatchError> error = ApplyGbxmlArguments(typed, o.gbxml)) return *error;
    return o;
}

// The chart options and the formats that go with them; false for a combination that makes
// no sense.
bool ApplyChartOptions(BatchOptions& o, const std::string& chart, bool hasOutput) {
    if (chart == "room") o.chart = BatchChartKind::Room;
    if (chart == "months") o.chart = BatchChartKind::Months;
    if (chart == "building") o.chart = BatchChartKind::Building;
    if (chart.starts_with("facade:")) {
        const std::optional<double> n = ParseNumber(std::string_view(chart).substr(7));
        if (!n || *n < 1 || *n > MaxFacades || *n != std::floor(*n)) return false;
        o.chart = BatchChartKind::Facade;
        o.chartElement = static_cast<int>(*n);
    }
    if (!chart.empty() && o.chart == BatchChartKind::None) return false;
    const bool image = o.format == OutputFormat::Svg || o.format == OutputFormat::Png;
    const bool drawn = image || o.format == OutputFormat::Pdf;
    if (o.chart != BatchChartKind::None && !drawn) return false;
    if (o.chart == BatchChartKind::None && image) return false;
    // PDF and PNG bytes never go to a terminal or a pipe: they need a file.
    if ((o.format == OutputFormat::Pdf || o.format == OutputFormat::Png) && !hasOutput)
        return false;
    return true;
}

} // namespace

std::string BatchHelpText() {
    return std::string("dvor35 ") + kProgramVersion +
           " - VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548\n"
           "\n"
           "pouziti: dvor35 [SOUBOR.DAT]     program na obrazovce, se zadanim ze souboru\n"
           "         dvor35 --batch [--config FILE] [--report room|facades|all]\n"
           "                [--format report|json|csv] [--explain] [-o FILE] ROOM.DAT\n"
           "                [ITEM ...]\n"
           "         dvor35 --batch ... --format pdf -o FILE ROOM.DAT [ITEM ...]\n"
           "         dvor35 --batch ... --chart room|facade N|months|building\n"
           "                --format svg|png|pdf [--size WxH] -o FILE ROOM.DAT [ITEM ...]\n"
           "         dvor35 --batch ... --print [--print-format raw|pdf] ROOM.DAT [ITEM ...]\n"
           "         dvor35 --batch --project FILE.json [--months LIST] [--config FILE]\n"
           "                [--report room|facades|all|months|building]\n"
           "                [--format report|json|csv] [--threads N] [-o FILE]\n"
           "         dvor35 --batch --to-project ROOM.DAT [ITEM ...] [-o FILE]\n"
           "         dvor35 --batch --import-gbxml FILE.xml [-o PROJECT.json] [--month M]\n"
           "                [--hours 8-18] [--behind 28] [--frame 0.05] [--thickness 0.3]\n"
           "                [--format json]\n"
           "         dvor35 --help | --version\n"
           "\n"
           "  --batch           vypocet ulozene mistnosti bez obrazovky; nic se neuklada\n"
           "  --config FILE     parametry ze souboru FILE (jinak " +
           kConfigurationFileName +
           " v pracovnim adresari)\n"
           "  --report room     protokol mistnosti (vychozi)\n"
           "  --report facades  protokoly vsech prvku v poradi zadani\n"
           "  --report all      protokoly prvku, pak protokol mistnosti\n"
           "  --format report   protokoly stejne jako pri zapisu do souboru (vychozi)\n"
           "  --format json     hodinove tabulky a vysledky mistnosti a prvku jako JSON\n"
           "  --format csv      hodinova tabulka mistnosti\n"
           "  --explain         s formatem report nebo json i rozbor vypoctu kazde hodiny\n"
           "  --format pdf      protokoly jako PDF (A4), za protokolem mistnosti jeji graf\n"
           "  --chart room      graf hodinovych zatezi mistnosti (--format svg|png|pdf)\n"
           "  --chart facade N  graf prvku cislo N\n"
           "  --chart months    graf maxim mistnosti v mesicich 1 az 12\n"
           "  --chart building  graf hodinove zateze budovy (s projektem)\n"
           "  --size WxH        velikost obrazku PNG v bodech (vychozi 1200x700)\n"
           "  --print           protokol na vychozi tiskarnu CUPS misto vystupu\n"
           "  --print-format F  raw: bajty protokolu (vychozi), pdf: protokol jako PDF;\n"
           "                    bez volby plati promenna DVOR35_PRINT\n"
           "  --project FILE    projekt: mistnosti a jejich prvky v souboru JSON\n"
           "  --months LIST     kazda mistnost pro mesice LIST: 7, 4-9, 1,7,9 nebo all\n"
           "                    (jinak pro mesic zadany u mistnosti)\n"
           "  --report months   pro kazdou mistnost maxima mesicu, rozhodujici mesic\n"
           "  --report building soucasna zatez budovy po mesicich a hodinach\n"
           "  --threads N       pocet vlaken vypoctu projektu (vychozi vsechna jadra)\n"
           "  --rooms N-M       jen mistnosti N az M projektu (dil); s --report building\n"
           "                    --format json soucty dilu pro --merge-building\n"
           "  --merge-building SOUBOR ...  secte dily budovy jako jeden vypocet projektu\n"
           "  --to-project      vstupni soubory mistnosti a prvku zapise jako projekt\n"
           "  --import-gbxml F  budovu ze souboru gbXML F zapise jako projekt; souhrn importu\n"
           "                    na standardni chybovy vystup (s --format json jako JSON)\n"
           "  --month M         mesic mistnosti z importu (vychozi 7)\n"
           "  --hours A-B       provozni doba mistnosti z importu (vychozi 8-18)\n"
           "  --behind T        teplota za stenami k nekondicionovanym prostorum v C\n"
           "                    (vychozi 28)\n"
           "  --frame F         sirka ramu oken v m, nejvyse ctvrtina strany (vychozi 0.05)\n"
           "  --thickness T     tloustka sten, jejichz konstrukce nema vrstvy, v m\n"
           "                    (vychozi 0.3)\n"
           "  -o FILE           vystup do souboru FILE misto na standardni vystup\n"
           "  ROOM.DAT          vstupni soubor mistnosti; jeho fasada je prvek cislo 1\n"
           "  ITEM              dalsi prvek: vstupni soubor fasady (nazev, orientace, okno, "
           "stena)\n"
           "                    nebo --inner U,TB,W,H: vnitrni stena se soucinitelem prostupu\n"
           "                    tepla U W/m2K, teplotou za stenou TB C, sirkou W m a vyskou H m\n"
           "\n"
           "Navratovy kod: 0 v poradku, 1 vystup nelze zapsat, 2 chyba zadani (nic se nezapise).\n";
}

// The options in the order typed: the positional files and the inner walls are kept in one
// list, as the elements are added in the order given.
BatchOr<BatchOptions> ParseBatchOptions(int argc, const char* const argv[]) {
    BatchOptions o;
    std::vector<std::string> args = JoinChartElement(argc, argv);
    CLI::App app("VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548", "dvor35");
    app.set_help_flag();
    // Setting up an option is most of CLI11's work on a short command line. An option that
    // no argument names can match no argument, and reads as one that was not given: only the
    // named ones are set up. The ones a long command line repeats come first, as CLI11 looks
    // each argument up in the order the options were added.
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
    if (CLI::Option* r = option("--report", report))
        r->check(CLI::IsMember({"room", "facades", "all", "months", "building"}));
    if (CLI::Option* f = option("--format", format))
        f->check(CLI::IsMember({"report", "json", "csv", "pdf", "svg", "png"}));
    CLI::Option* outOption = option("-o", o.outFile);
    flag("--explain", o.explain);
    std::string chart, size, printFormat;
    CLI::Option* chartOption = option("--chart", chart);
    CLI::Option* sizeOption = option("--size", size);
    flag("--print", o.print);
    CLI::Option* printFormatOption = option("--print-format", printFormat);
    if (printFormatOption) printFormatOption->check(CLI::IsMember({"raw", "pdf"}));
    CLI::Option* projectOption = option("--project", o.projectFile);
    std::string months;
    CLI::Option* monthsOption = option("--months", months);
    option("--threads", o.threads);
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
    try {
        // CLI11 takes the arguments from the back of the list, without the program's name.
        std::reverse(args.begin(), args.end());
        if (!args.empty()) args.pop_back();
        app.parse(std::move(args));
    } catch (const CLI::ParseError&) {
        return Usage();
    }
    if (o.help || o.version) return o;
    o.configNamed = Given(configOption);
    if (!o.batch || (Given(outOption) && o.outFile.empty())) return Usage();
    if (gbxmlNamed) return GbxmlCommand(std::move(o), app, gbxml, format);
    const bool merge = Given(mergeOption);
    if (merge && (Given(projectOption) || Given(monthsOption) || Given(roomsOption) ||
                  o.mergeFiles.empty() || (report != "room" && report != "building")))
        return BatchError{"pouziti: dvor35 --batch --merge-building SHARD.json ... "
                          "[--format report|json|csv|pdf] [--chart months|building --format "
                          "svg|png|pdf] [-o FILE]",
                          kBatchInputError};
    if (merge) report = "building";
    if (Given(roomsOption) && (!Given(projectOption) || !(o.rooms = ParseRoomRange(roomRange))))
        return ProjectUsage();
    const bool project = Given(projectOption) || merge;
    if (project ? !files.empty() || !inner.empty() || o.toProject ||
                      (o.projectFile.empty() && !merge)
                : files.empty())
        return project ? ProjectUsage() : Usage();
    // A project is written as reports (also as PDF), JSON or CSV, or drawn as its month and
    // building charts; the room's charts, the printer and the explanation are a room's.
    const bool drawn = format == "pdf" || format == "svg" || format == "png" ||
                       Given(chartOption) || Given(sizeOption);
    const bool roomOnly = o.print || Given(printFormatOption) || o.explain;
    const bool projectChart = chart == "months" || chart == "building";
    if (o.toProject && (drawn || roomOnly)) return Usage();
    if (project && (roomOnly || (Given(chartOption) && !projectChart))) return ProjectUsage();
    // The month sweep and the project reports are the project's.
    if (!project && (Given(monthsOption) || report == "months" || report == "building"))
        return Usage();
    if (Given(monthsOption) && !(o.months = ParseMonthList(months))) return ProjectUsage();

    o.report = report == "all"        ? ReportKind::All
               : report == "facades"  ? ReportKind::Facades
               : report == "months"   ? ReportKind::Months
               : report == "building" ? ReportKind::Building
                                      : ReportKind::Room;
    o.format = format == "json"  ? OutputFormat::Json
               : format == "csv" ? OutputFormat::Csv
               : format == "pdf" ? OutputFormat::Pdf
               : format == "svg" ? OutputFormat::Svg
               : format == "png" ? OutputFormat::Png
                                 : OutputFormat::Report;
    // From here on a project's command line is told the project's usage.
    const BatchError usage = project ? ProjectUsage() : Usage();
    if (!ApplyChartOptions(o, chart, Given(outOption))) return usage;
    if (!size.empty()) {
        const std::optional<ChartSize> parsed = ParseSize(size);
        if (!parsed) return usage;
        o.size = *parsed;
    }
    if (!printFormat.empty()) o.printFormat = ParsePrintFormat(printFormat);
    // The printer is the output: no file, and the report in its text form or as PDF.
    if (o.print && (Given(outOption) || o.chart != BatchChartKind::None ||
                    (o.format != OutputFormat::Report && o.format != OutputFormat::Pdf)))
        return usage;
    if (!o.print && o.printFormat) return usage;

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
            const std::optional<InnerWallItem> wall = ParseInnerWall(inner[nextInner++]);
            if (!wall) return Usage();
            o.items.emplace_back(*wall);
        }
    }
    return o;
}

} // namespace dvor
