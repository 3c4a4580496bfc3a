/*
 * Runs the program without the screen: it turns a command line into a BatchOptions, computes a
 * stored room or a project and writes reports, tables, a drawing or a print job, returning the
 * exit status. ParseOptions settles which options may stand together, so the later functions rely
 * on its combinations and do not test them again. After the check that the output is not an input,
 * control goes one of three ways: a project, the room's files rewritten as a project, or one room
 * calculated into a BatchRoom that the writers share. A step that refuses its input hands back a
 * BatchError, whose line goes to the error stream and whose status ends the run. For a room the
 * output is opened only after reading, calculation and drawing have succeeded, so a refused input
 * never reaches it.
 */
#include "app/Batch.h"

#include "app/BatchOutput.h"
#include "app/ProjectBatch.h"
#include "app/ProjectCharts.h"
#include "app/ReportPrint.h"
#include "app/WorkflowMessages.h"
#include "calc/ProjectCalculation.h"
#include "calc/RoomFacades.h"
#include "files/Configuration.h"
#include "files/FileAccess.h"
#include "files/InputFile.h"
#include "files/ProjectFile.h"
#include "model/FieldTable.h"
#include "model/Version.h"
#include "render/ChartFile.h"
#include "render/MonoFont.h"
#include "render/PdfDocument.h"
#include "render/ReportPdf.h"
#include "reports/FacadeReport.h"
#include "reports/LoadChart.h"
#include "reports/ReportFile.h"
#include "reports/RoomReport.h"
#include "sys/CupsPrinter.h"
#include "text/QuotedName.h"

#include <CLI/CLI.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dvor {

namespace {

// One line only, since it is printed as the line of a BatchError; the long text is in HelpText.
const char* const kUsage = "pouziti: dvor35 --batch [--config FILE] [--report room|facades|all] "
                           "[--format report|json|csv] [--explain] [-o FILE] ROOM.DAT [ITEM ...]";

// Goes to standard output on --help. The leading std::string makes each following + a string
// concatenation; two character pointers could not be added.
std::string HelpText() {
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
           "  --to-project      vstupni soubory mistnosti a prvku zapise jako projekt\n"
           "  -o FILE           vystup do souboru FILE misto na standardni vystup\n"
           "  ROOM.DAT          vstupni soubor mistnosti; jeho fasada je prvek cislo 1\n"
           "  ITEM              dalsi prvek: vstupni soubor fasady (nazev, orientace, okno, "
           "stena)\n"
           "                    nebo --inner U,TB,W,H: vnitrni stena se soucinitelem prostupu\n"
           "                    tepla U W/m2K, teplotou za stenou TB C, sirkou W m a vyskou H m\n"
           "\n"
           "Navratovy kod: 0 v poradku, 1 vystup nelze zapsat, 2 chyba zadani (nic se nezapise).\n";
}

// The values of one --inner option, already within the dialog's ranges and converted by Real6 when
// ParseInnerWall returns them.
struct InnerWallItem {
    // In the order typed, U,TB,W,H: ParseInnerWall fills the struct by position, so reordering the
    // members would silently swap values.
    double wallU, tempBehind, width, height;
};

// A further element: an input file loaded as a facade, or an inner wall.
using Item = std::variant<std::string, InnerWallItem>;

// Months and Building pass ParseOptions only together with --project.
enum class ReportKind { Room, Facades, All, Months, Building };
// None means that no chart was asked for; with the PDF format this selects the reports instead of
// a single chart.
enum class BatchChartKind { None, Room, Facade, Months, Building };
// Svg and Png exist only for a chart, while Pdf serves both charts and reports; ApplyChartOptions
// keeps to this.
enum class OutputFormat { Report, Json, Csv, Pdf, Svg, Png };

// The defaults here are what holds when an option is absent. ParseOptions fills the rest in steps,
// and after --help or --version it returns early with the derived fields still at their defaults.
struct BatchOptions {
    bool help = false;
    bool version = false;
    bool batch = false;
    // Replaced by the value of --config; the name alone cannot tell whether the user typed it,
    // hence the flag below.
    std::string config = kConfigurationFileName;
    bool configNamed = false; // given with --config, so it must be there
    ReportKind report = ReportKind::Room;
    OutputFormat format = OutputFormat::Report;
    bool explain = false; // the chain behind every hour's value too
    std::string outFile;  // empty: standard output
    std::string roomFile;
    // The elements after the room's own facade, in the order typed; the facade of roomFile is
    // element 1, so items[0] becomes element 2.
    std::vector<Item> items;
    // A project instead of the room's files; or the room's files written as a project.
    std::string projectFile;
    // Without a value each room is taken for the month stored with it; ParseOptions refuses a list
    // that cannot be read, so an empty optional never stands for a bad list.
    std::optional<std::vector<int>> months;
    // Stays 0 when --threads is not given and is handed on unchanged to the project run.
    unsigned threads = 0;
    bool toProject = false;
    BatchChartKind chart = BatchChartKind::None;
    // Counted from 1 and meaningful only when chart is Facade; 0 otherwise.
    int chartElement = 0; // the element of --chart facade N
    ChartSize size;
    bool print = false;
    // Without a value the environment variable may still decide, in PrintReports.
    std::optional<PrintFormat> printFormat; // from --print-format
};

// An error of the run: its one line for standard error and the exit status.
struct BatchError {
    // Without a line end; whoever prints it adds one.
    std::string line;
    // Bad input is the usual case, so most helpers give only the line; drawing failures set
    // kBatchOutputFailed themselves.
    int status = kBatchInputError;
};

// For a command line that makes no sense as a whole; it names no single option at fault.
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

// The whole text must be one number: "12x" stops before the end and is refused, as are an empty
// text and a leading space. The decimal mark is a point in any locale. "inf" and "nan" do parse,
// so callers must check the range themselves.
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
    // Each pass takes the text up to the next comma and cuts it off. For "0.5,20,4,3" the first
    // pass reads 0.5 and leaves "20,4,3"; the fourth finds no comma and reads the remaining 3.
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i + 1 == v.size();
        // The first three fields need a comma after them and the fourth must have none. So "1,2,3"
        // fails at its third field, where the comma is missing, and "1,2,3,4,5" at its fourth,
        // where one is left over.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        const std::optional<double> n = ParseNumber(text.substr(0, comma));
        // Checked before the conversion, which would turn a NaN into 0.
        if (!n || !std::isfinite(*n) || !InRange(fields[i], *n)) return std::nullopt;
        // The range was tested on the value as typed; from here on only the converted one is used.
        v[i] = Real6(*n);
        if (!last) text.remove_prefix(comma + 1);
    }
    return InnerWallItem{v[0], v[1], v[2], v[3]};
}

// "WxH" in pixels, each from 16 to 10000.
std::optional<ChartSize> ParseSize(std::string_view text) {
    // For "800x600" this is 3, so the width is read from the characters before it and the height
    // from those after it.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int w = 0, h = 0;
    const auto [wEnd, wEc] = std::from_chars(text.data(), text.data() + x, w);
    const auto [hEnd, hEc] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // Both numbers must fill their part completely: "800x600x2" fails because the height stops at
    // the second x, "x600" because the width is empty. A number too large for an int is reported
    // through the error code.
    if (wEc != std::errc() || hEc != std::errc() || wEnd != text.data() + x ||
        hEnd != text.data() + text.size())
        return std::nullopt;
    // Also turns away negative numbers, which the conversion accepts.
    if (w < 16 || h < 16 || w > 10000 || h > 10000) return std::nullopt;
    return ChartSize{w, h};
}

// "--chart facade N" as one value, "facade:N", so that N is not taken for a file.
std::vector<std::string> JoinChartElement(int argc, const char* const argv[]) {
    // A copy, so the caller's argv is left alone.
    std::vector<std::string> args(argv, argv + argc);
    // "--chart facade 2 ROOM.DAT" becomes "--chart facade:2 ROOM.DAT". When nothing follows
    // "facade" it stays as it is, and ApplyChartOptions then refuses it as an unknown chart.
    for (std::size_t i = 0; i + 2 < args.size(); ++i)
        if (args[i] == "--chart" && args[i + 1] == "facade") {
            // The number must be joined on before it is erased; the erase shifts the remaining
            // arguments down by one.
            args[i + 1] += ":" + args[i + 2];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        }
    return args;
}

// The chart options and the formats that go with them; false for a combination that makes
// no sense.
bool ApplyChartOptions(BatchOptions& o, const std::string& chart, bool hasOutput) {
    // Needs o.format to be set already, as the rules below weigh the chart against it. A name that
    // matches nothing leaves o.chart at None, which is caught further down.
    if (chart == "room") o.chart = BatchChartKind::Room;
    if (chart == "months") o.chart = BatchChartKind::Months;
    if (chart == "building") o.chart = BatchChartKind::Building;
    if (chart.starts_with("facade:")) {
        // 7 is the length of "facade:", so "facade:3" gives 3.
        const std::optional<double> n = ParseNumber(std::string_view(chart).substr(7));
        // Whole numbers only: 2.5 differs from its floor. A NaN passes both range tests but is
        // unequal to itself, so the last comparison stops it. Whether the room really has that
        // many elements is known only after it is read; SelectChart checks that.
        if (!n || *n < 1 || *n > MaxFacades || *n != std::floor(*n)) return false;
        o.chart = BatchChartKind::Facade;
        o.chartElement = static_cast<int>(*n);
    }
    // A chart name was given but none of the cases above knew it.
    if (!chart.empty() && o.chart == BatchChartKind::None) return false;
    const bool image = o.format == OutputFormat::Svg || o.format == OutputFormat::Png;
    const bool drawn = image || o.format == OutputFormat::Pdf;
    // A chart cannot be written as report text, JSON or CSV, so it needs one of the drawn formats.
    if (o.chart != BatchChartKind::None && !drawn) return false;
    // SVG and PNG hold a single chart and need one named; PDF without a chart is allowed and means
    // the reports.
    if (o.chart == BatchChartKind::None && image) return false;
    // PDF and PNG bytes never go to a terminal or a pipe: they need a file.
    if ((o.format == OutputFormat::Pdf || o.format == OutputFormat::Png) && !hasOutput)
        return false;
    return true;
}

// The options in the order typed: the positional files and the inner walls are kept in one
// list, as the elements are added in the order given.
std::variant<BatchOptions, BatchError> ParseOptions(int argc, const char* const argv[]) {
    BatchOptions o;
    // Must live until the parse is done, because the pointers in joined point into these strings.
    const std::vector<std::string> args = JoinChartElement(argc, argv);
    std::vector<const char*> joined;
    for (const std::string& a : args)
        joined.push_back(a.c_str());
    CLI::App app("VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548", "dvor35");
    // Without arguments this removes the library's own help option, so that --help below is a
    // plain flag and its text comes from HelpText.
    app.set_help_flag();
    app.add_flag("--help", o.help);
    app.add_flag("--version", o.version);
    app.add_flag("--batch", o.batch);
    app.add_option("--config", o.config);
    std::string report = "room";
    std::string format = "report";
    // A value outside the list makes the parse throw, which ends in the usage line; the
    // conversions to enums further down can therefore treat their last branch as the default
    // value.
    app.add_option("--report", report)
        ->check(CLI::IsMember({"room", "facades", "all", "months", "building"}));
    app.add_option("--format", format)
        ->check(CLI::IsMember({"report", "json", "csv", "pdf", "svg", "png"}));
    app.add_option("-o", o.outFile);
    app.add_flag("--explain", o.explain);
    std::string chart, size, printFormat;
    app.add_option("--chart", chart);
    app.add_option("--size", size);
    app.add_flag("--print", o.print);
    app.add_option("--print-format", printFormat)->check(CLI::IsMember({"raw", "pdf"}));
    std::vector<std::string> inner;
    // A vector option would otherwise go on taking the arguments behind it: in "--inner 0.5,20,4,3
    // B.DAT" the file would be read as a second wall.
    CLI::Option* innerOption = app.add_option("--inner", inner)->allow_extra_args(false);
    std::vector<std::string> files;
    // Has no leading dash, so it collects the positional arguments.
    CLI::Option* filesOption = app.add_option("files", files);
    app.add_option("--project", o.projectFile);
    std::string months;
    app.add_option("--months", months);
    app.add_option("--threads", o.threads);
    app.add_flag("--to-project", o.toProject);
    try {
        app.parse(static_cast<int>(joined.size()), joined.data());
    } catch (const CLI::ParseError&) {
        return Usage();
    }
    // Left before the checks below, so --help and --version work without --batch and without a
    // room file.
    if (o.help || o.version) return o;
    // Asks whether the option was typed, not what it holds: naming the usual file explicitly still
    // counts as named.
    o.configNamed = app.count("--config") > 0;
    // An empty outFile stands for standard output, so an empty name typed after -o must be refused
    // here or it would quietly mean that.
    if (!o.batch || (app.count("-o") && o.outFile.empty())) return Usage();
    const bool project = app.count("--project") > 0;
    // A project brings its own rooms, so files, inner walls and --to-project are refused beside
    // it, as is an empty name. Without a project at least one file is needed; --inner alone is not
    // enough, since the room's data come from the first file.
    if (project ? !files.empty() || !inner.empty() || o.toProject || o.projectFile.empty()
                : files.empty())
        return project ? ProjectUsage() : Usage();
    // A project is written as reports (also as PDF), JSON or CSV, or drawn as its month and
    // building charts; the room's charts, the printer and the explanation are a room's.
    const bool drawn = format == "pdf" || format == "svg" || format == "png" ||
                       app.count("--chart") || app.count("--size");
    const bool roomOnly = o.print || app.count("--print-format") || o.explain;
    const bool projectChart = chart == "months" || chart == "building";
    // A project file holds the room's input and no results, so there is nothing to draw, print or
    // explain.
    if (o.toProject && (drawn || roomOnly)) return Usage();
    // Among the charts only months and building are left for a project; DrawnProject counts on
    // that.
    if (project && (roomOnly || (app.count("--chart") && !projectChart))) return ProjectUsage();
    // The month sweep and the project reports are the project's.
    if (!project && (app.count("--months") || report == "months" || report == "building"))
        return Usage();
    // The assignment is intended: it stores the list and tests in one step whether it could be
    // read. The check above has already turned away --months without a project.
    if (app.count("--months") && !(o.months = ParseMonthList(months))) return ProjectUsage();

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
    // Has to come after o.format is set above.
    if (!ApplyChartOptions(o, chart, app.count("-o") > 0)) return usage;
    // Without --size the defaults of ChartSize stay.
    if (!size.empty()) {
        const std::optional<ChartSize> parsed = ParseSize(size);
        if (!parsed) return usage;
        o.size = *parsed;
    }
    if (!printFormat.empty()) o.printFormat = ParsePrintFormat(printFormat);
    // The printer is the output: no file, and the report in its text form or as PDF.
    if (o.print && (app.count("-o") || o.chart != BatchChartKind::None ||
                    (o.format != OutputFormat::Report && o.format != OutputFormat::Pdf)))
        return usage;
    // A print format without --print would have no effect, so it is refused.
    if (!o.print && o.printFormat) return usage;

    // CLI11 records every value in the order it was read.
    std::size_t nextFile = 0, nextInner = 0;
    // Walks both kinds of argument in one sequence, each with its own counter. For "ROOM.DAT
    // --inner 0.5,20,4,3 B.DAT" the order is file, wall, file: ROOM.DAT becomes the room, then the
    // wall and B.DAT become items 0 and 1.
    for (const CLI::Option* opt : app.parse_order()) {
        if (opt == filesOption && nextFile < files.size()) {
            // The first file is the room wherever it stands; an --inner typed before it is still
            // only an item.
            if (nextFile == 0)
                o.roomFile = files[nextFile];
            else
                o.items.emplace_back(files[nextFile]);
            ++nextFile;
        } else if (opt == innerOption && nextInner < inner.size()) {
            // The counter moves on even when the wall is refused, which does no harm as the
            // function returns at once.
            const std::optional<InnerWallItem> wall = ParseInnerWall(inner[nextInner++]);
            if (!wall) return Usage();
            o.items.emplace_back(*wall);
        }
    }
    return o;
}

// A workflow message on one line, with the file it concerns.
BatchError Message(WorkflowMessage message, const std::string& file = "") {
    // A copy of the message text, so that the file name can be appended.
    std::string line(MessageText(message));
    if (!file.empty()) line += " " + QuotedName(file);
    return {line};
}

BatchError ReadError(const std::string& name) {
    return {"CHYBA PRI CTENI DATOVEHO SOUBORU " + QuotedName(name)};
}

// The room file and the further elements as a room of a project, with the parameters of the
// configuration, checked as the workflow checks a room before it is calculated.
struct DatRoom {
    // Holds the input alone, with no results, so it can be calculated for several months or moved
    // into a project.
    ProjectRoom room;
    TParameters parameters;
};

std::variant<DatRoom, BatchError> ReadDatRoom(const BatchOptions& o) {
    // The 1 is the facade of the room file. Checked before anything is read, so too long a list is
    // refused without opening a file.
    if (1 + o.items.size() > static_cast<std::size_t>(MaxFacades))
        return Message(WorkflowMessage::TooManyFacades);

    // One working input for the whole function: each further file is loaded over the facade before
    // it, so every element has to be taken out before the next is loaded.
    Input input;
    if (!ReadConfiguration(input.Parameters, o.config,
                           o.configNamed ? ConfigName::Named : ConfigName::Usual)
             .result.Ok())
        return BatchError{"CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"};

    // The room file as a new room: every stored field, the internal-load hours included.
    const std::optional<TInputFileRecord> stored = ReadInputRecord(o.roomFile);
    if (!stored) return ReadError(o.roomFile);
    // Loaded as a new room here, whereas the further files are loaded as facades only.
    ApplyInputRecord(input, stored->data, LoadAs::NewRoom);

    // Needs the hours of the room file, so it can run only after they are applied.
    if (HoursReversed(input)) return Message(WorkflowMessage::WrongOperatingTime);

    // Job, room and loads are taken now, before the further files are applied to the same input;
    // the elements start empty and are added below.
    DatRoom dat{{input.Job, input.Room, input.Loads, {}}, input.Parameters};
    std::vector<RoomElement>& elements = dat.room.Elements;
    elements.reserve(1 + o.items.size());
    if (NothingToCalculate(input)) return Message(WorkflowMessage::NothingToCalculate, o.roomFile);
    elements.push_back(FacadeElement(input.Facade, input.Window, input.Wall));

    for (const Item& item : o.items) {
        if (const auto* file = std::get_if<std::string>(&item)) {
            const std::optional<TInputFileRecord> facade = ReadInputRecord(*file);
            if (!facade) return ReadError(*file);
            // Overwrites the previous facade, which is already in elements.
            ApplyInputRecord(input, facade->data, LoadAs::Facade);
            if (NothingToCalculate(input))
                return Message(WorkflowMessage::NothingToCalculate, *file);
            elements.push_back(FacadeElement(input.Facade, input.Window, input.Wall));
        } else {
            // The inner wall goes by the name of the facade before it, as on the screen.
            const InnerWallItem& w = std::get<InnerWallItem>(item);
            PrepareInnerWall(input);
            // Starts from what PrepareInnerWall set up and replaces only the four typed values. It
            // is a local value, so input.InnerWall keeps what was prepared.
            TInnerWallData inner = input.InnerWall;
            inner.WallU = w.wallU;
            inner.TempBehind = w.tempBehind;
            inner.WallWidth = w.width;
            inner.WallHeight = w.height;
            elements.push_back(InnerElement(inner));
        }
    }
    return dat;
}

// Fills room only when it returns no error; on an error room is left as the caller passed it.
std::optional<BatchError> CalculateRoom(const BatchOptions& o, BatchRoom& room) {
    auto read = ReadDatRoom(o);
    if (auto* error = std::get_if<BatchError>(&read)) return *error;
    const DatRoom& dat = std::get<DatRoom>(read);
    // Calculated for the month stored with the room. The elements are kept because the facade
    // reports and the facade chart read them from room.elements.
    room = CalculateRoomForMonth(dat.room, dat.parameters, dat.room.Room.Month, KeepElements::Yes);
    return std::nullopt;
}

// The output file must not be one of the files read, whatever names lead to it.
std::optional<BatchError> OutputIsAnInput(const BatchOptions& o) {
    if (o.outFile.empty()) return std::nullopt;
    const std::optional<FileIdentity> out = IdentityOf(o.outFile);
    // An output without an identity cannot be matched with any input, so there is nothing to
    // compare.
    if (!out) return std::nullopt;
    // Unused names are empty strings here, and the configuration is listed even when it was not
    // named.
    std::vector<std::string> inputs{o.config, o.roomFile, o.projectFile};
    for (const Item& item : o.items)
        if (const auto* file = std::get_if<std::string>(&item)) inputs.push_back(*file);
    // An input without an identity never matches, because out is known to hold a value at this
    // point.
    for (const std::string& input : inputs)
        if (IdentityOf(input) == out)
            return BatchError{"VYSTUP BY PREPSAL VSTUPNI SOUBOR " + QuotedName(input)};
    return std::nullopt;
}

// The reports in the form the interactive program writes them to a file.
FileResult WriteReports(ReportFile& file, ReportKind report, const BatchRoom& room,
                        bool explain = false) {
    // For All the elements come first, in the order given, and the room after them. The first
    // element that fails ends the writing and its result is passed on.
    if (report != ReportKind::Room)
        for (const BatchElement& e : room.elements)
            if (const FileResult r = WriteFacadeReport(file, e.input, e.calc, e.outer, explain);
                !r.Ok())
                return r;
    if (report != ReportKind::Facades)
        return WriteRoomReport(file, room.input, room.calc, room.facades, explain);
    // Reached only for Facades, after all the elements went through.
    return file.Result();
}

FileResult WriteText(ReportFile& file, const std::string& text) {
    file.Write(text);
    return file.Result();
}

void OpenOutput(ReportFile& file, const BatchOptions& o, const BatchIo& io) {
    // ParseOptions refuses an empty -o, so an empty name here surely means that none was given.
    if (o.outFile.empty())
        file.OpenDescriptor(io.outFd, "standardni vystup");
    else
        file.OpenFile(o.outFile);
}

// Closes the output; the first failure, of the writing or of the closing, is the one told.
int Finish(ReportFile& file, const FileResult& written, const BatchIo& io) {
    // Closed even when the writing failed. The result of closing matters too, as buffered data may
    // fail only when they are flushed.
    const FileResult closed = file.Close();
    const FileResult& result = written.Ok() ? closed : written;
    if (result.Ok()) return kBatchOk;
    io.err << "NEPOVEDLO SE ZAPSAT! " << QuotedName(file.Name()) << " (" << FileResultText(result)
           << ")\n";
    return kBatchOutputFailed;
}

// The chart the options ask for. The month chart computes the room once for each month.
std::variant<LoadChart, BatchError> SelectChart(const BatchOptions& o, const BatchRoom& room) {
    switch (o.chart) {
    case BatchChartKind::Facade: {
        // ApplyChartOptions could only compare N with the largest number allowed; here it meets
        // the elements the room really has.
        if (static_cast<std::size_t>(o.chartElement) > room.elements.size())
            return BatchError{"NENI TAKOVY PRVEK " + std::to_string(o.chartElement)};
        // N counts from 1 and the vector from 0: element 1, the facade of the room file, is at
        // index 0.
        const BatchElement& e = room.elements[static_cast<std::size_t>(o.chartElement) - 1];
        return FacadeHourChart(e.input, e.calc);
    }
    case BatchChartKind::Months: {
        // BatchRoom holds the results for one month, while a calculation for another needs the
        // DatRoom, so the input files are read a second time.
        auto read = ReadDatRoom(o);
        if (auto* error = std::get_if<BatchError>(&read)) return *error;
        const DatRoom& dat = std::get<DatRoom>(read);
        std::vector<ChartMonth> months;
        // All twelve months, whichever one is stored with the room. Only the room's own totals go
        // into the chart, so the elements are not kept.
        for (int m = 1; m <= 12; ++m)
            months.push_back(ChartMonthOf(
                m, CalculateRoomForMonth(dat.room, dat.parameters, m, KeepElements::No).calc));
        return MonthMaxChart(room.input, months);
    }
    case BatchChartKind::Building:
        return BatchError{"GRAF BUDOVY JE JEN PRO PROJEKT"};
    // Both end in the room chart below. None does not come here from DrawnDocument, which handles
    // it before it calls this.
    case BatchChartKind::Room:
    case BatchChartKind::None:
        break;
    }
    return RoomHourChart(room.input, room.calc);
}

// The reports gathered in memory for the PDF and for the printer. WriteReports is called without
// explain, so the hourly breakdown is not part of these bytes.
std::string ReportBytes(ReportKind report, const BatchRoom& room) {
    std::string bytes;
    CollectReport([&](ReportFile& f) { return WriteReports(f, report, room); }, bytes);
    return bytes;
}

// The document of a drawn format: the reports as PDF with the room's chart after the room
// report, or the chart alone.
std::variant<std::string, BatchError> DrawnDocument(const BatchOptions& o, const BatchRoom& room) {
    // The font and all the drawing stay inside the try, so that a RenderError becomes one line and
    // a status instead of leaving the batch run.
    try {
        const MonoFont font;
        if (o.chart == BatchChartKind::None) {
            std::vector<LoadChart> charts;
            // For Facades the list stays empty, since no room report is there for the chart to
            // follow.
            if (o.report != ReportKind::Facades)
                charts.push_back(RoomHourChart(room.input, room.calc));
            return ReportPdf(ReportBytes(o.report, room), room.input.Parameters.PageLength, charts,
                             font);
        }
        auto chart = SelectChart(o, room);
        if (auto* error = std::get_if<BatchError>(&chart)) return *error;
        // The last branch can only be PDF, as a chart with a text format was refused while
        // parsing.
        const ChartFormat format = o.format == OutputFormat::Svg   ? ChartFormat::Svg
                                   : o.format == OutputFormat::Png ? ChartFormat::Png
                                                                   : ChartFormat::Pdf;
        return ChartBytes(std::get<LoadChart>(chart), format, o.size, font);
    } catch (const RenderError& e) {
        // The input was good and the output could not be made, hence the output status and not the
        // default one.
        return BatchError{std::string("NEPOVEDLO SE ZAPSAT! (") + e.what() + ")",
                          kBatchOutputFailed};
    }
}

// The reports to the default destination, after the same status check as on the screen.
int PrintReports(const BatchOptions& o, const BatchRoom& room, const BatchIo& io) {
    PrintFormat format = PrintFormat::Raw;
    if (o.format == OutputFormat::Pdf) format = PrintFormat::Pdf;
    // The option typed wins and the variable is then not even looked at. A variable that is set
    // but empty counts as not set.
    if (o.printFormat) {
        format = *o.printFormat;
    } else if (const char* chosen = std::getenv(kPrintFormatVariable); chosen && *chosen) {
        const std::optional<PrintFormat> parsed = ParsePrintFormat(chosen);
        // An unknown value stops the run and names the variable; it does not fall back to a
        // default format.
        if (!parsed) {
            io.err << kPrintFormatVariable << ": raw nebo pdf\n";
            return kBatchInputError;
        }
        format = *parsed;
    }
    CupsPrinter cups;
    // A printer supplied by the caller takes the place of CUPS; it is used by reference and must
    // outlive this call.
    Printer& printer = io.printer != nullptr ? *io.printer : cups;
    const std::uint8_t status = printer.Status();
    // Asked before the general readiness test, so that a missing destination gets its own message
    // and not the request to switch the printer on.
    if (status == PrinterStatusCode::NoDestination) {
        io.err << kNoPrinterText << '\n';
        return kBatchOutputFailed;
    }
    if (!PrinterStatusReady(status)) {
        io.err << "ZAPNI TISKARNU !\n";
        return kBatchOutputFailed;
    }
    std::string error;
    switch (SendReport(printer, ReportBytes(o.report, room), format,
                       room.input.Parameters.PageLength, &error)) {
    case PrintOutcome::Printed:
        return kBatchOk;
    // Counts as success, but the user is told about it on the error stream.
    case PrintOutcome::HandedOver:
        io.err << kHandedOverText << '\n';
        return kBatchOk;
    // A cancelled job is reported like a failed one, with the text that SendReport left in error.
    case PrintOutcome::Cancelled:
    case PrintOutcome::Failed:
        break;
    }
    io.err << "NEPOVEDLO SE ZAPSAT! lp (" << error << ")\n";
    return kBatchOutputFailed;
}

ProjectRun ProjectRunOf(const BatchOptions& o) {
    ProjectRun run;
    run.projectFile = o.projectFile;
    run.months = o.months;
    run.config = o.config;
    run.configNamed = o.configNamed;
    run.report = o.report == ReportKind::Facades    ? ProjectReport::Facades
                 : o.report == ReportKind::All      ? ProjectReport::All
                 : o.report == ReportKind::Months   ? ProjectReport::Months
                 : o.report == ReportKind::Building ? ProjectReport::Building
                                                    : ProjectReport::Room;
    // The drawn formats become Report as well: for a PDF DrawnProject first collects the text
    // reports through this same run, then lays them out.
    run.format = o.format == OutputFormat::Json  ? ProjectFormat::Json
                 : o.format == OutputFormat::Csv ? ProjectFormat::Csv
                                                 : ProjectFormat::Report;
    run.threads = o.threads;
    return run;
}

// The project drawn: its reports as PDF followed by its month and building charts, or one
// of the charts alone.
std::variant<std::string, BatchError>
DrawnProject(const BatchOptions& o, const PreparedProject& prepared, const ProjectRun& run) {
    try {
        const MonoFont font;
        // Both charts are made in every case, also when only one of them is drawn.
        const ProjectCharts charts = MakeProjectCharts(prepared, run);
        if (o.chart == BatchChartKind::None) {
            std::string text;
            // The reports are collected as text first; a failure here ends the run before the
            // output is opened.
            if (!CollectReport([&](ReportFile& f) { return WriteProjectOutput(f, prepared, run); },
                               text))
                return BatchError{"NEPOVEDLO SE ZAPSAT!", kBatchOutputFailed};
            return ReportPdf(text, prepared.parameters.PageLength, {charts.months, charts.building},
                             font);
        }
        const ChartFormat format = o.format == OutputFormat::Svg   ? ChartFormat::Svg
                                   : o.format == OutputFormat::Png ? ChartFormat::Png
                                                                   : ChartFormat::Pdf;
        // ParseOptions lets a project have only these two charts, so whatever is not Months is
        // Building.
        return ChartBytes(o.chart == BatchChartKind::Months ? charts.months : charts.building,
                          format, o.size, font);
    } catch (const RenderError& e) {
        return BatchError{std::string("NEPOVEDLO SE ZAPSAT! (") + e.what() + ")",
                          kBatchOutputFailed};
    }
}

// Nothing is written when the project is refused: one line per fault, at most twenty.
int RunProject(const BatchOptions& o, const BatchIo& io) {
    const ProjectRun run = ProjectRunOf(o);
    const auto prepared = PrepareProject(run);
    // PrepareProject returns either the prepared project or the list of its faults; the code below
    // may take the project only because this branch returns.
    if (const auto* faults = std::get_if<std::vector<std::string>>(&prepared)) {
        // Faults beyond the limit are dropped without a word; the status is the same for one fault
        // or many.
        for (std::size_t i = 0; i < faults->size() && i < kMaxProjectFaults; ++i)
            io.err << (*faults)[i] << '\n';
        return kBatchInputError;
    }
    ReportFile file;
    if (o.format == OutputFormat::Pdf || o.format == OutputFormat::Svg ||
        o.format == OutputFormat::Png) {
        // The whole document is built in memory before the output is opened, so a drawing error
        // leaves the output file alone.
        auto document = DrawnProject(o, std::get<PreparedProject>(prepared), run);
        if (const auto* error = std::get_if<BatchError>(&document)) {
            io.err << error->line << '\n';
            return error->status;
        }
        OpenOutput(file, o, io);
        return Finish(file, WriteText(file, std::get<std::string>(document)), io);
    }
    OpenOutput(file, o, io);
    const FileResult written = WriteProjectOutput(file, std::get<PreparedProject>(prepared), run);
    return Finish(file, written, io);
}

// The room's files as a project of one room, without parameters: they stay those of the
// configuration, as for the files.
int WriteRoomAsProject(const BatchOptions& o, const BatchIo& io) {
    // Goes through the same checks as a calculation, so a room with reversed hours or nothing to
    // calculate is not turned into a project either.
    auto read = ReadDatRoom(o);
    if (const auto* error = std::get_if<BatchError>(&read)) {
        io.err << error->line << '\n';
        return error->status;
    }
    Project project;
    // Only the room is moved out; the parameters beside it are left behind. read must not be
    // const, or this would copy.
    project.Rooms.push_back(std::move(std::get<DatRoom>(read).room));
    ReportFile file;
    OpenOutput(file, o, io);
    return Finish(file, WriteText(file, ProjectJson(project)), io);
}

} // namespace

// Decides between the screen and the batch run. Any argument starting with two dashes is enough,
// wherever it stands: "A.DAT --version" is a batch line, "A.DAT" is not, and neither is a line
// whose only option is -o. The program name at index 0 is skipped.
bool IsBatchCommandLine(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).substr(0, 2) == "--") return true;
    return false;
}

int RunBatchCommandLine(int argc, const char* const argv[], BatchIo io) {
    const auto parsed = ParseOptions(argc, argv);
    if (const auto* error = std::get_if<BatchError>(&parsed)) {
        io.err << error->line << '\n';
        return error->status;
    }
    const BatchOptions& o = std::get<BatchOptions>(parsed);

    ReportFile file;
    if (o.help || o.version) {
        // Always standard output, even if -o was typed as well.
        file.OpenDescriptor(io.outFd, "standardni vystup");
        const FileResult written =
            WriteText(file, o.help ? HelpText() : std::string(kProgramVersion) + "\n");
        return Finish(file, written, io);
    }

    // Has to come before any of the paths below opens the output, since opening it could destroy
    // an input not yet read.
    if (const std::optional<BatchError> error = OutputIsAnInput(o)) {
        io.err << error->line << '\n';
        return error->status;
    }
    // A name is present exactly when --project was given, because ParseOptions refuses an empty
    // one.
    if (!o.projectFile.empty()) return RunProject(o, io);
    if (o.toProject) return WriteRoomAsProject(o, io);

    BatchRoom room;
    if (const std::optional<BatchError> error = CalculateRoom(o, room)) {
        io.err << error->line << '\n';
        return error->status;
    }

    // Printing has its own output and messages, so it leaves before a file or descriptor is
    // opened.
    if (o.print) return PrintReports(o, room, io);
    if (o.format == OutputFormat::Pdf || o.format == OutputFormat::Svg ||
        o.format == OutputFormat::Png) {
        auto document = DrawnDocument(o, room);
        if (const auto* error = std::get_if<BatchError>(&document)) {
            io.err << error->line << '\n';
            return error->status;
        }
        OpenOutput(file, o, io);
        const FileResult written = WriteText(file, std::get<std::string>(document));
        return Finish(file, written, io);
    }

    OpenOutput(file, o, io);
    FileResult written;
    // No default branch, so a compiler that checks enum switches can point out a format added
    // later. The three drawn formats are listed only for that; they have already returned above.
    switch (o.format) {
    case OutputFormat::Report:
        written = WriteReports(file, o.report, room, o.explain);
        break;
    case OutputFormat::Json:
        written = WriteText(file, BatchJson(room, o.explain));
        break;
    case OutputFormat::Csv:
        written = WriteText(file, BatchCsv(room));
        break;
    case OutputFormat::Pdf:
    case OutputFormat::Svg:
    case OutputFormat::Png:
        break;
    }
    return Finish(file, written, io);
}

} // namespace dvor
