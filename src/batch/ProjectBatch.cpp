#include "batch/ProjectBatch.h"

#include "files/ProjectFingerprint.h"

#include "batch/Batch.h"
#include "batch/BuildingOutput.h"
#include "files/ProjectFile.h"
#include "reports/AirExplanation.h"
#include "reports/AirReports.h"
#include "reports/BuildingShard.h"
#include "reports/ExplainJson.h"
#include "reports/FacadeReport.h"
#include "reports/ProjectFormats.h"
#include "reports/ProjectReports.h"
#include "reports/RoomReport.h"
#include "reports/RoomSchedule.h"
#include "study/ProjectMonths.h"
#include "text/QuotedName.h"

#include <span>

namespace dvor {

namespace {

// Whether the output is of the whole project alone: the building or the room schedule.
bool SummaryOnly(const ProjectRun& run) {
    return run.report == ReportKind::Building || run.report == ReportKind::Schedule ||
           run.report == ReportKind::Systems;
}

// The rooms' air as the pieces of the run: each room's months in the worker.
RoomPieceHooks AirPieces(const ProjectRun& run, const Project& project, std::size_t first) {
    RoomPieceHooks hooks;
    switch (run.format) {
    case OutputFormat::Json:
        hooks.air = [&project, first](std::string& piece, std::size_t room,
                                      const std::vector<RoomAirMonth>& months) {
            AppendAirJsonRoom(piece, room == first ? JsonPlace::First : JsonPlace::AfterValue,
                              project.Rooms[room], months);
        };
        break;
    case OutputFormat::Csv:
        hooks.air = [&project](std::string& piece, std::size_t room,
                               const std::vector<RoomAirMonth>& months) {
            AppendAirCsvRows(piece, project.Rooms[room].Room.RoomName, months);
        };
        break;
    default:
        hooks.air = [&project](std::string& piece, std::size_t room,
                               const std::vector<RoomAirMonth>& months) {
            (void)CollectReport(
                [&](ReportFile& file) {
                    return WriteRoomAirReport(file, project.Rooms[room], months,
                                              project.AirParameters);
                },
                piece);
        };
        break;
    }
    return hooks;
}

// The facade reports read the elements after the room: the room keeps a copy of each. The
// JSON takes what it shows of each element as it is done.
bool KeepsElements(const ProjectRun& run) {
    return run.format == OutputFormat::Report &&
           (run.report == ReportKind::Facades || run.report == ReportKind::All);
}

// Reports into memory: the bytes are the code page's, as in a file.
void AppendRoomReports(std::string& out, const RoomResult& r, ReportKind report,
                       std::optional<double> floorArea,
                       std::span<const TExplanation> explained = {}) {
    (void)CollectReport(
        [&](ReportFile& file) {
            if (report != ReportKind::Room)
                for (const ElementResult& e : r.elements)
                    (void)WriteFacadeReport(file, r, e);
            if (report == ReportKind::Facades) return file.Result();
            return WriteRoomReport(file, r.input, r.calc, r.facades, floorArea, explained);
        },
        out);
}

// What is kept of a month of an explained room until its governing month is known: the chain
// at the month's design hour; in the reports also where the month's room report lies in the
// room's piece, and that report with the chain after it.
struct ExplainedMonth {
    TExplanation chain;
    std::size_t reportStart = 0;
    std::size_t reportEnd = 0;
    std::string explainedReport;
};

// Each room's explained months, by the room's index in the project. A room is calculated by
// one worker alone, which alone touches its list, and empties it once the room is done.
using ExplainedRooms = std::vector<std::vector<ExplainedMonth>>;

ExplainedMonth ExplainMonth(const RoomResult& r, const ProjectRoom& room,
                            const TAirParameters& air) {
    ExplainedMonth m;
    m.chain = ExplainDesignHour(r.input, r.calc, r.facades,
                                CalculateRoomAir(r, room.Air, air, room.FloorArea));
    return m;
}

// A month of a room as JSON: its elements' values taken as they are done; with explained, the
// month's chain at its design hour too.
class JsonMonthPiece : public MonthPiece {
  public:
    JsonMonthPiece(const ProjectRoom& room, const TAirParameters& air,
                   std::vector<ExplainedMonth>* explained)
        : facades_(room.Elements.size(), Explain::No), room_(room), air_(air),
          explained_(explained) {}
    void Element(const Input& input, const RoomInputs& room,
                 const ElementResult& element) override {
        facades_.Add(input, room, element);
    }
    void Done(std::string& piece, const RoomResult& month) override {
        AppendJsonMonth(piece, month, room_.FloorArea, facades_);
        if (explained_ != nullptr) explained_->push_back(ExplainMonth(month, room_, air_));
    }

  private:
    FacadesJson facades_;
    const ProjectRoom& room_;
    const TAirParameters& air_;
    std::vector<ExplainedMonth>* explained_;
};

// The reports of a month of an explained room: as without the explanation, and beside them the
// room report with its chain, to take the place of the plain one in the governing month.
void AppendExplainedMonth(std::string& piece, std::vector<ExplainedMonth>& months,
                          const RoomResult& r, ReportKind report, const ProjectRoom& room,
                          const TAirParameters& air) {
    ExplainedMonth m = ExplainMonth(r, room, air);
    if (report == ReportKind::All) AppendRoomReports(piece, r, ReportKind::Facades, room.FloorArea);
    m.reportStart = piece.size();
    AppendRoomReports(piece, r, ReportKind::Room, room.FloorArea);
    m.reportEnd = piece.size();
    AppendRoomReports(m.explainedReport, r, ReportKind::Room, room.FloorArea,
                      std::span<const TExplanation>(&m.chain, 1));
    months.push_back(std::move(m));
}

// Each room's piece of the output, made in the worker as its months are calculated. The JSON
// piece gathers the month objects first: the room's object leads with its governing month.
// The rooms begin with the room `first`.
// An explained room's reports, the room report of its governing month with the chain at its
// design hour: the months' reports as they are calculated, then the governing month's room
// report in place of its plain one.
void ExplainedReportPieces(RoomPieceHooks& hooks, const ProjectRun& run, const Project& project,
                           ExplainedRooms& explained) {
    hooks.month = [report = run.report, &project, &explained](std::string& piece, std::size_t room,
                                                              const RoomResult& r) {
        AppendExplainedMonth(piece, explained[room], r, report, project.Rooms[room],
                             project.AirParameters);
    };
    hooks.room = [&explained](std::string& piece, std::size_t room,
                              const std::vector<RoomMonth>& months) {
        ExplainedMonth& g = explained[room][GoverningMonth(months)];
        piece.replace(g.reportStart, g.reportEnd - g.reportStart, g.explainedReport);
        explained[room] = {};
    };
}

RoomPieceHooks RoomPieces(const ProjectRun& run, const TParameters& parameters,
                          const Project& project, std::size_t first, ExplainedRooms& explained) {
    RoomPieceHooks hooks;
    if (SummaryOnly(run)) return hooks;
    if (run.report == ReportKind::Air) return AirPieces(run, project, first);
    switch (run.format) {
    case OutputFormat::Json:
        // Each element's JSON values are taken as it is done: no copy of its whole state.
        hooks.monthPiece = [&project, &explained, explain = run.explain](
                               std::size_t room) -> std::unique_ptr<MonthPiece> {
            return std::make_unique<JsonMonthPiece>(project.Rooms[room], project.AirParameters,
                                                    explain ? &explained[room] : nullptr);
        };
        // The month objects go into the room's object, which follows the room before it.
        hooks.room = [&project, &explained, first,
                      explain = run.explain](std::string& piece, std::size_t room,
                                             const std::vector<RoomMonth>& months) {
            std::string chain;
            if (explain) {
                const std::size_t g = GoverningMonth(months);
                chain = ExplainHourJson(explained[room][g].chain, months[g].month);
                explained[room] = {};
            }
            std::string object;
            AppendJsonRoom(object, room == first ? JsonPlace::First : JsonPlace::AfterValue,
                           project.Rooms[room], months, piece, chain);
            piece = std::move(object);
        };
        break;
    case OutputFormat::Csv:
        hooks.month = [&project](std::string& piece, std::size_t room, const RoomResult& r) {
            AppendCsvRows(piece, project.Rooms[room].Room.RoomName, r);
        };
        break;
    default:
        if (run.explain) {
            ExplainedReportPieces(hooks, run, project, explained);
            break;
        }
        if (run.report != ReportKind::Months) {
            hooks.month = [report = run.report, &project](std::string& piece, std::size_t room,
                                                          const RoomResult& r) {
                AppendRoomReports(piece, r, report, project.Rooms[room].FloorArea);
            };
            break;
        }
        hooks.room = [&parameters, &project](std::string& piece, std::size_t index,
                                             const std::vector<RoomMonth>& months) {
            const ProjectRoom& room = project.Rooms[index];
            (void)CollectReport(
                [&](ReportFile& file) {
                    return WriteMonthsReport(file, room.Job, room.Room, months,
                                             parameters.PageLength, room.FloorArea);
                },
                piece);
        };
        break;
    }
    return hooks;
}

JsonRooms JsonRoomsOf(const ProjectRun& run) {
    return run.report == ReportKind::Building ? JsonRooms::None : JsonRooms::Listed;
}

// The text before the rooms.
std::string Opening(const ProjectRun& run) {
    if (run.report == ReportKind::Air)
        return run.format == OutputFormat::Json  ? AirJsonOpening()
               : run.format == OutputFormat::Csv ? AirCsvHeader()
                                                 : "";
    if (run.report == ReportKind::Systems) return "";
    switch (run.format) {
    case OutputFormat::Json:
        return ProjectJsonOpening(JsonRoomsOf(run));
    case OutputFormat::Csv:
        return SummaryOnly(run) ? "" : "room,month,hour,Qor,Qok,Qsk,Qvnitr,Qcelk\n";
    default:
        return "";
    }
}

// The shard of a run over some of the rooms: the building's sums and the systems' when asked.
BuildingShard ShardOf(const ProjectRun& run, const PreparedProject& prepared,
                      const ProjectMonths& months) {
    BuildingShard shard{run.rooms->first,
                        run.rooms->second,
                        prepared.project.Rooms.size(),
                        MonthsOfRun(run),
                        prepared.project.Rooms.front().Job,
                        prepared.parameters.PageLength,
                        ProjectFingerprint(prepared.project, prepared.parameters, MonthsOfRun(run)),
                        months.sums};
    if (run.report == ReportKind::Systems) {
        const Project& project = prepared.project;
        SystemsShard systems;
        systems.names = SystemNames(project);
        systems.rooms.resize(systems.names.size());
        const std::vector<std::size_t> of = SystemOfRooms(project);
        for (std::size_t r = run.rooms->first - 1; r < run.rooms->second; ++r)
            systems.rooms[of[r]].push_back(project.Rooms[r].Room.RoomName);
        systems.parameters = project.AirParameters;
        systems.sums = months.systems;
        shard.systems = std::move(systems);
    }
    return shard;
}

// The systems' output: report, JSON or CSV.
std::string SystemsClosing(const ProjectRun& run, const PreparedProject& prepared,
                           const ProjectMonths& months) {
    const SystemsReport report = MakeSystemsReport(months.systems, prepared.project);
    switch (run.format) {
    case OutputFormat::Json: {
        std::string out = SystemsReportJson(report);
        if (run.rooms) {
            out.resize(out.size() - 2); // "}\n"
            out += ',';
            AppendShardJson(out, ShardOf(run, prepared, months));
            out += "}\n";
        }
        return out;
    }
    case OutputFormat::Csv:
        return SystemsCsv(report);
    default:
        break;
    }
    std::string out;
    const std::vector<ProjectRoom>& all = prepared.project.Rooms;
    (void)CollectReport(
        [&](ReportFile& file) {
            return WriteSystemsReport(file, all.empty() ? TJobData{} : all.front().Job, report,
                                      prepared.parameters.PageLength);
        },
        out);
    return out;
}

// The text after the rooms: the building.
std::string Closing(const ProjectRun& run, const PreparedProject& prepared,
                    const ProjectMonths& months) {
    if (run.report == ReportKind::Systems) return SystemsClosing(run, prepared, months);
    if (run.report == ReportKind::Air)
        return run.format == OutputFormat::Json ? AirJsonClosing(prepared.project.AirParameters)
                                                : "";
    const bool building = run.report == ReportKind::Building;
    switch (run.format) {
    case OutputFormat::Json: {
        std::string out = ProjectJsonClosing(JsonRoomsOf(run), months.building);
        if (building && run.rooms) {
            // A shard: its sums kept exactly, to be added to the other shards', as the last
            // member of the document.
            out.resize(out.size() - 2); // "}\n"
            out += ',';
            AppendShardJson(out, ShardOf(run, prepared, months));
            out += "}\n";
        }
        return out;
    }
    case OutputFormat::Csv:
        if (run.report == ReportKind::Schedule)
            return ScheduleCsv(MakeRoomSchedule(prepared.project.Rooms, months.rooms));
        return building ? BuildingCsv(months.building) : "";
    default:
        break;
    }
    if (!building) return "";
    std::string out;
    (void)CollectReport(
        [&](ReportFile& file) {
            const std::vector<ProjectRoom>& all = prepared.project.Rooms;
            return WriteBuildingReport(
                file, all.empty() ? TJobData{} : all.front().Job, months.building,
                NamedBuildingRooms(months.sums, months.first, months.building.peakMonth),
                prepared.parameters.PageLength);
        },
        out);
    return out;
}

} // namespace

std::variant<std::pair<std::size_t, std::size_t>, std::string>
RoomsOfRun(const ProjectRun& run, std::size_t count) {
    if (!run.rooms) return std::make_pair(std::size_t{0}, count);
    if (run.rooms->second > count)
        return "--rooms " + std::to_string(run.rooms->first) + "-" +
               std::to_string(run.rooms->second) + ": projekt ma " + std::to_string(count) +
               " mistnosti";
    return std::make_pair(run.rooms->first - 1, run.rooms->second);
}

BatchOr<PreparedProject> PrepareBatchProject(const ProjectRun& run, ProjectRoomTaker* taker) {
    auto prepared = PrepareProject(run.projectFile, run.config, run.configNamed, taker);
    if (auto* project = std::get_if<PreparedProject>(&prepared)) {
        // An empty project is a project, but a run has nothing to calculate in it.
        if (project->project.Rooms.empty())
            return BatchError{QuotedName(run.projectFile) + ": the project has no rooms"};
        return std::move(*project);
    }
    auto& faults = std::get<std::vector<Fault>>(prepared);
    if (faults.size() > kMaxProjectFaults) faults.resize(kMaxProjectFaults);
    return FaultsError(std::move(faults));
}

FileResult WriteProjectOutput(ReportFile& file, const PreparedProject& prepared,
                              const ProjectRun& run, KnownMonths* known) {
    file.Write(Opening(run));
    // The caller has checked the range.
    const auto range = std::get<std::pair<std::size_t, std::size_t>>(
        RoomsOfRun(run, prepared.project.Rooms.size()));
    ExplainedRooms explained(run.explain ? prepared.project.Rooms.size() : 0);
    RoomPieceHooks hooks =
        RoomPieces(run, prepared.parameters, prepared.project, range.first, explained);
    hooks.write = [&](std::size_t, const std::string& piece) {
        file.Write(piece);
        return file.Result().Ok();
    };
    ProjectMonthsRun monthsRun{MonthsOfRun(run), run.threads,
                               KeepsElements(run) ? KeepElements::Yes : KeepElements::No};
    monthsRun.rooms = range;
    monthsRun.known = known;
    // A room's text can be a megabyte; its months alone are a few kilobytes.
    monthsRun.ahead =
        run.report == ReportKind::Building || run.report == ReportKind::Systems ? 64 : 4;
    if (run.report == ReportKind::Air || run.report == ReportKind::Systems)
        monthsRun.air = AirWork::Sums;
    // The systems carry the building themselves; a shard's building goes with them.
    if ((run.report == ReportKind::Systems && !run.rooms) || run.report == ReportKind::Air)
        monthsRun.buildingSums = false;
    const ProjectMonths months =
        CalculateProjectMonths(prepared.project, prepared.parameters, monthsRun, hooks);
    if (!file.Result().Ok()) return file.Result();
    file.Write(Closing(run, prepared, months));
    return file.Result();
}

} // namespace dvor
