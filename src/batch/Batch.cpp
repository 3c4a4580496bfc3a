#include "batch/Batch.h"

#include "batch/BatchCommand.h"
#include "batch/BatchDrawing.h"
#include "batch/BatchOutputFile.h"
#include "batch/BatchRoomFiles.h"
#include "batch/BatchRoomRun.h"
#include "batch/BuildingOutput.h"
#include "batch/GbxmlBatch.h"
#include "batch/MemoryReserve.h"
#include "batch/ProjectBatch.h"
#include "batch/VariantBatch.h"
#include "files/Configuration.h"
#include "files/FileAccess.h"
#include "files/ProjectFile.h"
#include "model/Version.h"
#include "reports/ReportFile.h"
#include "study/MonthsAsRead.h"
#include "study/OutOfResources.h"
#include "study/WorkflowMessages.h"
#include "text/QuotedName.h"

#include <fcntl.h>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <variant>
#include <vector>

namespace dvor {

namespace {

// The output file must not be one of the files read, whatever names lead to it.
std::optional<BatchError> OutputIsAnInput(const BatchOptions& o) {
    if (o.outFile.empty()) return std::nullopt;
    const std::optional<FileIdentity> out = IdentityOf(o.outFile);
    if (!out) return std::nullopt;
    std::vector<std::string> inputs{o.config, o.roomFile, o.projectFile, o.gbxmlFile};
    inputs.insert(inputs.end(), o.mergeFiles.begin(), o.mergeFiles.end());
    for (const BatchItem& item : o.items)
        if (const auto* file = std::get_if<std::string>(&item)) inputs.push_back(*file);
    for (const std::string& input : inputs)
        if (IdentityOf(input) == out)
            return BatchError{"VYSTUP BY PREPSAL VSTUPNI SOUBOR " + QuotedName(input)};
    return std::nullopt;
}

// Whether a name leads to a terminal, such as /dev/tty or /dev/stdout on one.
bool IsTerminal(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    return terminal;
}

// PDF and PNG bytes never go to a terminal, also not through a name of it.
std::optional<BatchError> BinaryOntoTerminal(const BatchOptions& o) {
    if (o.format != OutputFormat::Pdf && o.format != OutputFormat::Png) return std::nullopt;
    if (o.print || !IsTerminal(o.outFile)) return std::nullopt;
    return BatchError{std::string(o.format == OutputFormat::Pdf ? "PDF" : "PNG") +
                      " NEJDE NA TERMINAL: -o " + QuotedName(o.outFile)};
}

ProjectRun ProjectRunOf(const BatchOptions& o) {
    ProjectRun run;
    run.projectFile = o.projectFile;
    run.months = o.months;
    run.config = o.config;
    run.configNamed = o.configNamed;
    run.report = o.report;
    // The drawn formats draw the reports' text.
    run.format = o.format == OutputFormat::Json || o.format == OutputFormat::Csv
                     ? o.format
                     : OutputFormat::Report;
    run.threads = o.threads;
    run.rooms = o.rooms;
    run.author = o.author;
    run.explain = o.explain;
    return run;
}

// Nothing is written when the project is refused: one line per fault, at most twenty.
int RunProject(const BatchOptions& o, const BatchIo& io) {
    const ProjectRun run = ProjectRunOf(o);
    const bool drawn = o.format == OutputFormat::Pdf || o.format == OutputFormat::Svg ||
                       o.format == OutputFormat::Png;
    // The building's documents of the whole project need only the rooms' months: those are
    // calculated while the file is read, and written once all of it has been checked.
    std::optional<MonthsAsRead> asRead;
    if (const auto months = MonthsOfRun(run);
        months && !o.variants && !o.advise && !drawn && !o.rooms &&
        (run.report == ReportKind::Building || run.report == ReportKind::Schedule))
        asRead.emplace(*months, run.threads, [&run]() -> std::optional<TParameters> {
            TParameters parameters;
            if (!ReadConfiguration(parameters, run.config,
                                   run.configNamed ? ConfigName::Named : ConfigName::Usual)
                     .result.Ok())
                return std::nullopt;
            return parameters;
        });
    const auto prepared = PrepareBatchProject(run, asRead ? &*asRead : nullptr);
    if (const auto* error = std::get_if<BatchError>(&prepared)) return Tell(*error, io);
    const auto range = RoomsOfRun(run, std::get<PreparedProject>(prepared).project.Rooms.size());
    if (const auto* why = std::get_if<std::string>(&range)) return Tell({*why}, io);
    if (o.variants || o.advise) return RunProjectStudy(o, std::get<PreparedProject>(prepared), io);
    std::optional<KnownMonths> known;
    if (asRead) known = asRead->Take(std::get<PreparedProject>(prepared).project);
    ReportFile file;
    if (drawn && o.rooms) return Tell({"--rooms jen s --format report, json nebo csv"}, io);
    if (drawn) {
        auto document = DrawnProject(o, std::get<PreparedProject>(prepared), run);
        if (const auto* error = std::get_if<BatchError>(&document)) return Tell(*error, io);
        OpenOutput(file, o, io);
        return FinishOutput(file, WriteText(file, std::get<std::string>(document)), io);
    }
    OpenOutput(file, o, io);
    const FileResult written = WriteProjectOutput(file, std::get<PreparedProject>(prepared), run,
                                                  known ? &*known : nullptr);
    return FinishOutput(file, written, io);
}

// The room's files as a project of one room, without parameters: they stay those of the
// configuration, as for the files.
int WriteRoomAsProject(const BatchOptions& o, const BatchIo& io) {
    auto read = ReadDatRoom(o);
    if (const auto* error = std::get_if<BatchError>(&read)) return Tell(*error, io);
    // The project reader refuses such a facade: a project it would refuse is not written.
    if (const DatRoom& dat = std::get<DatRoom>(read); !dat.warnings.empty())
        return Tell({dat.warnings.front()}, io);
    Project project;
    project.Rooms.push_back(std::move(std::get<DatRoom>(read).room));
    ReportFile file;
    OpenOutput(file, o, io);
    return FinishOutput(file, WriteText(file, ProjectJson(project)), io);
}

} // namespace

bool IsBatchCommandLine(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).substr(0, 2) == "--") return true;
    return false;
}

namespace {

// Calls the one overload of the command's type.
template <class... Runs> struct Overloaded : Runs... { using Runs::operator()...; };
// Spelled out for the compilers that deduce no aggregate's arguments.
template <class... Runs> Overloaded(Runs...) -> Overloaded<Runs...>;

int RunParsedCommandLine(int argc, const char* const argv[], BatchIo io) {
    const auto parsed = ParseBatchCommand(argc, argv);
    if (const auto* error = std::get_if<BatchError>(&parsed)) return Tell(*error, io);
    const auto writeText = [&io](const std::string& text) {
        ReportFile file;
        file.OpenDescriptor(io.outFd, "standardni vystup");
        return FinishOutput(file, WriteText(file, text), io);
    };
    // A run's output never replaces one of its inputs, and PDF and PNG go to no terminal.
    const auto checked = [&io](const BatchOptions& o, auto run) {
        for (const auto& check : {OutputIsAnInput, BinaryOntoTerminal})
            if (const std::optional<BatchError> error = check(o)) return Tell(*error, io);
        return run(o, io);
    };
    return std::visit(
        Overloaded{
            [&](const HelpCommand&) { return writeText(BatchHelpText()); },
            [&](const VersionCommand&) { return writeText(std::string(kProgramVersion) + "\n"); },
            [&](const RoomCommand& c) { return checked(c, c.advise ? RunRoomAdvice : RunRoom); },
            [&](const ToProjectCommand& c) { return checked(c, WriteRoomAsProject); },
            [&](const ProjectCommand& c) { return checked(c, RunProject); },
            [&](const MergeCommand& c) { return checked(c, RunBuildingMerge); },
            [&](const GbxmlCommand& c) { return checked(c, RunGbxmlImport); },
        },
        std::get<BatchCommand>(parsed));
}

} // namespace

// Out of memory or of threads anywhere in a run is told here, once, instead of an abort; an
// output file keeps its old contents, as it is replaced only when the whole output is written.
int RunBatchCommandLine(int argc, const char* const argv[], BatchIo io) {
    // Enough for the unwinding of the largest project document and the message.
    const MemoryReserve reserve(std::size_t{32} << 20);
    try {
        return RunParsedCommandLine(argc, argv, io);
    } catch (const std::bad_alloc&) {
        return Tell({std::string(MessageText(WorkflowMessage::OutOfMemory)), kBatchOutputFailed},
                    io);
    } catch (const std::system_error& e) {
        if (!OutOfResources(e)) throw;
        return Tell({std::string(MessageText(WorkflowMessage::OutOfMemory)), kBatchOutputFailed},
                    io);
    }
}

} // namespace dvor
