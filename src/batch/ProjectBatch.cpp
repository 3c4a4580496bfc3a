#include "batch/ProjectBatch.h"

#include "batch/BuildingOutput.h"
#include "calc/BuildingSums.h"
#include "reports/BuildingShard.h"
#include "reports/ProjectFormats.h"
#include "reports/RoomFormats.h"
#include "calc/FacadeCalculation.h"
#include "calc/OrderedParallel.h"
#include "reports/FacadeReport.h"
#include "reports/ProjectReports.h"
#include "reports/RoomReport.h"
#include "text/NumberFormat.h"

#include <array>

namespace dvor {

namespace {

// What a worker hands on for one room: its piece of the output and its months.
struct RoomOutput {
    std::string text;
    std::vector<RoomMonth> months;
};

std::vector<int> MonthsOf(const ProjectRoom& room, const ProjectRun& run) {
    return run.months ? *run.months : std::vector<int>{room.Room.Month};
}

// The facade reports read the elements after the room: the room keeps a copy of each. The
// JSON takes what it shows of each element as it is done.
bool KeepsElements(const ProjectRun& run) {
    return run.format == ProjectFormat::Report &&
           (run.report == ProjectReport::Facades || run.report == ProjectReport::All);
}

// Reports into memory: the bytes are the code page's, as in a file.
void AppendRoomReports(std::string& out, const RoomResult& r, ProjectReport report) {
    (void)CollectReport(
        [&](ReportFile& file) {
            if (report != ProjectReport::Room)
                for (const ElementResult& e : r.elements)
                    (void)WriteFacadeReport(file, e.input, e.calc, e.outer);
            if (report == ProjectReport::Facades) return file.Result();
            return WriteRoomReport(file, r.input, r.calc, r.facades);
        },
        out);
}

RoomOutput ProduceRoom(const ProjectRoom& room, const TParameters& parameters,
                       const ProjectRun& run) {
    RoomOutput o;
    const KeepElements keep = KeepsElements(run) ? KeepElements::Yes : KeepElements::No;
    std::string monthObjects;
    const bool json = run.format == ProjectFormat::Json && run.report != ProjectReport::Building;
    for (const int month : MonthsOf(room, run)) {
        FacadesJson facades(json ? room.Elements.size() : 0, false);
        const RoomResult r =
            json ? CalculateRoomForMonth(room, parameters, month,
                                         [&](const Input& input, const CalcState& calc,
                                             bool outer) { facades.Add(input, calc, outer); })
                 : CalculateRoomForMonth(room, parameters, month, keep);
        o.months.push_back(SummariseRoomMonth(r));
        if (run.report == ProjectReport::Building) continue;
        switch (run.format) {
        case ProjectFormat::Report:
            if (run.report != ProjectReport::Months) AppendRoomReports(o.text, r, run.report);
            break;
        case ProjectFormat::Json:
            if (!monthObjects.empty()) monthObjects += ',';
            AppendJsonMonth(monthObjects, r, facades);
            break;
        case ProjectFormat::Csv:
            AppendCsvRows(o.text, room.Room.RoomName, r);
            break;
        }
    }
    if (run.report == ProjectReport::Building) return o;
    if (run.format == ProjectFormat::Json) o.text = JsonRoom(room, o.months, monthObjects);
    if (run.format == ProjectFormat::Report && run.report == ProjectReport::Months) {
        (void)CollectReport(
            [&](ReportFile& file) {
                return WriteMonthsReport(file, room.Job, room.Room, o.months,
                                         parameters.PageLength);
            },
            o.text);
    }
    return o;
}

// The text before the rooms and after them.
std::string Opening(const ProjectRun& run) {
    const bool building = run.report == ProjectReport::Building;
    switch (run.format) {
    case ProjectFormat::Json:
        return building ? "{" : "{\"rooms\":[";
    case ProjectFormat::Csv:
        return building ? "" : "room,month,hour,Qor,Qok,Qsk,Qvnitr,Qcelk\n";
    case ProjectFormat::Report:
        break;
    }
    return "";
}

std::string Closing(const ProjectRun& run, const PreparedProject& prepared,
                    const BuildingSums& sums, std::size_t first) {
    const bool building = run.report == ProjectReport::Building;
    if (run.format == ProjectFormat::Report && !building) return "";
    const BuildingLoad load = sums.Load();
    switch (run.format) {
    case ProjectFormat::Json: {
        std::string out = building ? "" : "],";
        AppendBuildingJson(out, load);
        if (building && run.rooms) {
            // A shard: its sums kept exactly, to be added to the other shards'.
            out += ',';
            AppendShardJson(out, BuildingShard{run.rooms->first, run.rooms->second,
                                               prepared.project.Rooms.size(), run.months,
                                               prepared.project.Rooms.front().Job,
                                               prepared.parameters.PageLength, sums});
        }
        return out + "}\n";
    }
    case ProjectFormat::Csv:
        return building ? BuildingCsv(load) : "";
    case ProjectFormat::Report:
        break;
    }
    std::string out;
    (void)CollectReport(
        [&](ReportFile& file) {
            return WriteBuildingReport(file, prepared.project.Rooms.front().Job, load,
                                       NamedBuildingRooms(sums, first, load.peakMonth),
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

FileResult WriteProjectOutput(ReportFile& file, const PreparedProject& prepared,
                              const ProjectRun& run) {
    const std::vector<ProjectRoom>& rooms = prepared.project.Rooms;
    const auto range = RoomsOfRun(run, rooms.size());
    // The caller has checked the range.
    const auto [first, end] = std::get<std::pair<std::size_t, std::size_t>>(range);
    BuildingSums sums;
    file.Write(Opening(run));
    const bool json = run.format == ProjectFormat::Json && run.report != ProjectReport::Building;
    OrderedParallel(
        end - first, run.threads == 0 ? AllCores() : run.threads,
        [&](std::size_t k) { return ProduceRoom(rooms[first + k], prepared.parameters, run); },
        [&](std::size_t k, RoomOutput&& room) {
            if (json && k > 0) file.Write(",");
            file.Write(room.text);
            sums.AddRoom(first + k, rooms[first + k].Room.RoomName, room.months);
            return file.Result().Ok();
        },
        // A room's text can be a megabyte; its months alone are a few kilobytes.
        run.report == ProjectReport::Building ? 64 : 4);
    if (!file.Result().Ok()) return file.Result();
    file.Write(Closing(run, prepared, sums, first));
    return file.Result();
}

} // namespace dvor
