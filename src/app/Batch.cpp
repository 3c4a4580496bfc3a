#include "app/Batch.h"

#include "app/BatchOutput.h"
#include "app/WorkflowMessages.h"
#include "calc/FacadeCalculation.h"
#include "calc/RoomFacades.h"
#include "files/Configuration.h"
#include "files/InputFile.h"
#include "model/FieldTable.h"
#include "model/Version.h"
#include "reports/FacadeReport.h"
#include "reports/ReportFile.h"
#include "reports/RoomReport.h"

#include <CLI/CLI.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dvor {

namespace {

const char* const kUsage = "pouziti: dvor35 --batch [--config FILE] [--report room|facades|all] "
                           "[--format report|json|csv] [--explain] [-o FILE] ROOM.DAT [ITEM ...]";

std::string HelpText() {
    return std::string("dvor35 ") + kProgramVersion +
           " - VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548\n"
           "\n"
           "pouziti: dvor35 [SOUBOR.DAT]     program na obrazovce, se zadanim ze souboru\n"
           "         dvor35 --batch [--config FILE] [--report room|facades|all]\n"
           "                [--format report|json|csv] [--explain] [-o FILE] ROOM.DAT\n"
           "                [ITEM ...]\n"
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
           "  -o FILE           vystup do souboru FILE misto na standardni vystup\n"
           "  ROOM.DAT          vstupni soubor mistnosti; jeho fasada je prvek cislo 1\n"
           "  ITEM              dalsi prvek: vstupni soubor fasady (nazev, orientace, okno, "
           "stena)\n"
           "                    nebo --inner U,TB,W,H: vnitrni stena se soucinitelem prostupu\n"
           "                    tepla U W/m2K, teplotou za stenou TB C, sirkou W m a vyskou H m\n"
           "\n"
           "Navratovy kod: 0 v poradku, 1 vystup nelze zapsat, 2 chyba zadani (nic se nezapise).\n";
}

struct InnerWallItem {
    double wallU, tempBehind, width, height;
};

// A further element: an input file loaded as a facade, or an inner wall.
using Item = std::variant<std::string, InnerWallItem>;

enum class ReportKind { Room, Facades, All };
enum class OutputFormat { Report, Json, Csv };

struct BatchOptions {
    bool help = false;
    bool version = false;
    bool batch = false;
    std::string config = kConfigurationFileName;
    bool configNamed = false; // given with --config, so it must be there
    ReportKind report = ReportKind::Room;
    OutputFormat format = OutputFormat::Report;
    bool explain = false; // the chain behind every hour's value too
    std::string outFile;  // empty: standard output
    std::string roomFile;
    std::vector<Item> items;
};

// An error of the run: its one line for standard error and the exit status.
struct BatchError {
    std::string line;
    int status = kBatchInputError;
};

BatchError Usage() {
    return {kUsage, kBatchInputError};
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

// The options in the order typed: the positional files and the inner walls are kept in one
// list, as the elements are added in the order given.
std::variant<BatchOptions, BatchError> ParseOptions(int argc, const char* const argv[]) {
    BatchOptions o;
    CLI::App app("VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548", "dvor35");
    app.set_help_flag();
    app.add_flag("--help", o.help);
    app.add_flag("--version", o.version);
    app.add_flag("--batch", o.batch);
    app.add_option("--config", o.config);
    std::string report = "room";
    std::string format = "report";
    app.add_option("--report", report)->check(CLI::IsMember({"room", "facades", "all"}));
    app.add_option("--format", format)->check(CLI::IsMember({"report", "json", "csv"}));
    app.add_option("-o", o.outFile);
    app.add_flag("--explain", o.explain);
    std::vector<std::string> inner;
    CLI::Option* innerOption = app.add_option("--inner", inner)->allow_extra_args(false);
    std::vector<std::string> files;
    CLI::Option* filesOption = app.add_option("files", files);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError&) {
        return Usage();
    }
    if (o.help || o.version) return o;
    o.configNamed = app.count("--config") > 0;
    if (!o.batch || files.empty() || (app.count("-o") && o.outFile.empty())) return Usage();

    o.report = report == "all"       ? ReportKind::All
               : report == "facades" ? ReportKind::Facades
                                     : ReportKind::Room;
    o.format = format == "json"  ? OutputFormat::Json
               : format == "csv" ? OutputFormat::Csv
                                 : OutputFormat::Report;

    // CLI11 records every value in the order it was read.
    std::size_t nextFile = 0, nextInner = 0;
    for (const CLI::Option* opt : app.parse_order()) {
        if (opt == filesOption && nextFile < files.size()) {
            if (nextFile == 0)
                o.roomFile = files[nextFile];
            else
                o.items.emplace_back(files[nextFile]);
            ++nextFile;
        } else if (opt == innerOption && nextInner < inner.size()) {
            const std::optional<InnerWallItem> wall = ParseInnerWall(inner[nextInner++]);
            if (!wall) return Usage();
            o.items.emplace_back(*wall);
        }
    }
    return o;
}

// A workflow message on one line, with the file it concerns.
BatchError Message(WorkflowMessage message, const std::string& file = "") {
    std::string line(MessageText(message));
    if (!file.empty()) line += " " + file;
    return {line};
}

BatchError ReadError(const std::string& name) {
    return {"CHYBA PRI CTENI DATOVEHO SOUBORU " + name};
}

// The element now in the records: its tables, a copy for its report, then into the room.
void CalculateElement(BatchRoom& room, bool outer) {
    NumberFacade(room.input, outer);
    PrepareRoom(room.input, room.calc);
    ClearFacadeTables(room.calc);
    CalcFacade(room.input, room.calc, outer);
    room.elements.emplace_back(room.input, room.calc, outer);
    IncludeFacadeInRoom(room.facades, room.input, room.calc, outer);
}

std::optional<BatchError> CalculateRoom(const BatchOptions& o, BatchRoom& room) {
    if (1 + o.items.size() > static_cast<std::size_t>(MaxFacades))
        return Message(WorkflowMessage::TooManyFacades);

    Input& input = room.input;
    if (!ReadConfiguration(input.Parameters, o.config,
                           o.configNamed ? ConfigName::Named : ConfigName::Usual)
             .result.Ok())
        return BatchError{"CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"};

    // The room file as a new room: every stored field, the internal-load hours included.
    const std::optional<TInputFileRecord> stored = ReadInputRecord(o.roomFile);
    if (!stored) return ReadError(o.roomFile);
    ApplyInputRecord(input, stored->data, LoadAs::NewRoom);
    input.Facade.CalcNumber = 0;
    if (!input.Parameters.ComputeInternalLoads()) ClearInternalLoads(input);

    if (HoursReversed(input)) return Message(WorkflowMessage::WrongOperatingTime);

    room.elements.reserve(1 + o.items.size());
    StartRoom(input, room.calc, room.facades);
    if (NothingToCalculate(input)) return Message(WorkflowMessage::NothingToCalculate, o.roomFile);
    CalculateElement(room, true);

    for (const Item& item : o.items) {
        if (const auto* file = std::get_if<std::string>(&item)) {
            const std::optional<TInputFileRecord> facade = ReadInputRecord(*file);
            if (!facade) return ReadError(*file);
            ApplyInputRecord(input, facade->data, LoadAs::Facade);
            if (NothingToCalculate(input))
                return Message(WorkflowMessage::NothingToCalculate, *file);
            CalculateElement(room, true);
        } else {
            const InnerWallItem& w = std::get<InnerWallItem>(item);
            PrepareInnerWall(input);
            TInnerWallData& inner = input.InnerWall;
            inner.WallU = w.wallU;
            inner.TempBehind = w.tempBehind;
            inner.WallWidth = w.width;
            inner.WallHeight = w.height;
            CalculateElement(room, false);
        }
    }
    return std::nullopt;
}

// The reports in the form the interactive program writes them to a file.
FileResult WriteReports(ReportFile& file, const BatchOptions& o, const BatchRoom& room) {
    if (o.report != ReportKind::Room)
        for (const BatchElement& e : room.elements)
            if (const FileResult r = WriteFacadeReport(file, e.input, e.calc, e.outer, o.explain);
                !r.Ok())
                return r;
    if (o.report != ReportKind::Facades)
        return WriteRoomReport(file, room.input, room.calc, room.facades, o.explain);
    return file.Result();
}

FileResult WriteText(ReportFile& file, const std::string& text) {
    file.Write(text);
    return file.Result();
}

void OpenOutput(ReportFile& file, const BatchOptions& o, const BatchIo& io) {
    if (o.outFile.empty())
        file.OpenDescriptor(io.outFd, "standardni vystup");
    else
        file.OpenFile(o.outFile);
}

// Closes the output; the first failure, of the writing or of the closing, is the one told.
int Finish(ReportFile& file, const FileResult& written, const BatchIo& io) {
    const FileResult closed = file.Close();
    const FileResult& result = written.Ok() ? closed : written;
    if (result.Ok()) return kBatchOk;
    io.err << "NEPOVEDLO SE ZAPSAT! " << file.Name() << " (" << FileResultText(result) << ")\n";
    return kBatchOutputFailed;
}

} // namespace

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
        file.OpenDescriptor(io.outFd, "standardni vystup");
        const FileResult written =
            WriteText(file, o.help ? HelpText() : std::string(kProgramVersion) + "\n");
        return Finish(file, written, io);
    }

    BatchRoom room;
    if (const std::optional<BatchError> error = CalculateRoom(o, room)) {
        io.err << error->line << '\n';
        return error->status;
    }

    OpenOutput(file, o, io);
    FileResult written;
    switch (o.format) {
    case OutputFormat::Report:
        written = WriteReports(file, o, room);
        break;
    case OutputFormat::Json:
        written = WriteText(file, BatchJson(room, o.explain));
        break;
    case OutputFormat::Csv:
        written = WriteText(file, BatchCsv(room));
        break;
    }
    return Finish(file, written, io);
}

} // namespace dvor
