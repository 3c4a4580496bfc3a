/*
 * Calculates the rooms of a project on worker threads and writes them as one output in the
 * project's order. PrepareProject reads the project and settles its parameters; WriteProjectOutput
 * then writes an opening, the rooms and a closing. Each worker runs ProduceRoom, which returns the
 * room's text and month summaries; the delivery step writes the text and stores the summaries,
 * from which Closing works out the building's load. Opening, the commas between rooms and Closing
 * form valid JSON only together, so a change to one must suit the others.
 */
#include "app/ProjectBatch.h"

#include "app/BatchOutput.h"
#include "app/JsonWriter.h"
#include "calc/FacadeCalculation.h"
#include "calc/OrderedParallel.h"
#include "files/Configuration.h"
#include "files/ProjectFile.h"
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

// A sweep gives every room the same months; without one, a room set to month 7 yields the list
// {7}.
std::vector<int> MonthsOf(const ProjectRoom& room, const ProjectRun& run) {
    return run.months ? *run.months : std::vector<int>{room.Room.Month};
}

// Must agree with AppendRoomReports, which loops over the elements: a report kind that prints
// facades but is missing here would print none. Dropping the elements elsewhere saves memory in
// large projects.
bool KeepsElements(const ProjectRun& run) {
    return run.format == ProjectFormat::Json ||
           (run.format == ProjectFormat::Report &&
            (run.report == ProjectReport::Facades || run.report == ProjectReport::All));
}

// Reports into memory: the bytes are the code page's, as in a file.
void AppendRoomReports(std::string& out, const RoomResult& r, ProjectReport report) {
    (void)CollectReport(
        [&](ReportFile& file) {
            // Facades come first and the room after them, so All gives both in that order, Room
            // skips the loop, and Facades returns before the room's report.
            if (report != ProjectReport::Room)
                for (const ElementResult& e : r.elements)
                    (void)WriteFacadeReport(file, e.input, e.calc, e.outer);
            if (report == ProjectReport::Facades) return file.Result();
            return WriteRoomReport(file, r.input, r.calc, r.facades);
        },
        out);
}

// A CSV field: quoted when it holds a comma or a quote.
std::string CsvText(const std::string& text) {
    // Inner quotes are doubled: Hall "A" becomes "Hall ""A""", while a name without commas or
    // quotes stays as it is.
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

void AppendCsvRows(std::string& out, const std::string& name, const RoomResult& r) {
    const CalcState& c = r.calc;
    const std::string lead = CsvText(name) + "," + std::to_string(r.input.Room.Month) + ",";
    // The tables are indexed by the calculation's own hour, but the row shows the clock hour. The
    // two can differ, so the printed value must not be used as the index.
    for (int hour = FirstHour(c); hour <= LastHour(c); ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        out += lead + std::to_string(ClockHour(c, static_cast<std::uint8_t>(hour)));
        // The order of the tables must match the column names written by Opening.
        for (const THourTable* t :
             {&c.RoomQor, &c.RoomQok, &c.RoomQsk, &c.RoomQvnitr, &c.RoomQcelk})
            out += "," + FixedText((*t)[h], 3);
        out += "\n";
    }
}

void AppendJsonMonth(std::string& out, const RoomResult& r) {
    out += "{\"month\":" + std::to_string(r.input.Room.Month) + ",";
    AppendRoomJsonMembers(out, r);
    out += '}';
}

// Needs at least one month, since the governing one is picked from months by index.
std::string JsonRoom(const ProjectRoom& room, const std::vector<RoomMonth>& months,
                     const std::string& monthObjects) {
    std::string out;
    out.reserve(monthObjects.size() + 200);
    JsonWriter w(out);
    w.Begin('{');
    w.Key("name").String(room.Room.RoomName);
    w.Key("job").String(room.Job.JobName);
    w.Key("governing_month").Integer(months[GoverningMonth(months)].month);
    w.Key("months");
    // The month objects are finished text already, so the array is put into out directly behind
    // the key, past the writer.
    out += '[' + monthObjects + ']';
    w.End('}');
    return out;
}

// Runs on a worker thread. It only reads its arguments and keeps its results in its own
// RoomOutput, so several rooms can be produced at once without a lock.
RoomOutput ProduceRoom(const ProjectRoom& room, const TParameters& parameters,
                       const ProjectRun& run) {
    RoomOutput o;
    const KeepElements keep = KeepsElements(run) ? KeepElements::Yes : KeepElements::No;
    std::string monthObjects;
    for (const int month : MonthsOf(room, run)) {
        const RoomResult r = CalculateRoomForMonth(room, parameters, month, keep);
        o.months.push_back(SummariseRoomMonth(r));
        // The building's output needs only the summaries; its text is made by Closing once the
        // rooms are in.
        if (run.report == ProjectReport::Building) continue;
        switch (run.format) {
        case ProjectFormat::Report:
            if (run.report != ProjectReport::Months) AppendRoomReports(o.text, r, run.report);
            break;
        case ProjectFormat::Json:
            if (!monthObjects.empty()) monthObjects += ',';
            AppendJsonMonth(monthObjects, r);
            break;
        case ProjectFormat::Csv:
            AppendCsvRows(o.text, room.Room.RoomName, r);
            break;
        }
    }
    if (run.report == ProjectReport::Building) return o;
    // The JSON room and the months report both need the complete list of months, so they are made
    // after the loop.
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

// Writes a member and not a complete value: the braces around it come from Opening and Closing.
void AppendBuildingJson(std::string& out, const BuildingLoad& b) {
    JsonWriter w(out);
    w.Key("building").Begin('{');
    w.Key("months").Begin('[');
    for (const BuildingMonth& m : b.months) {
        std::array<double, 24> hours{}, loads{};
        // Loads are indexed by hour 1 to 24 and the JSON arrays from 0, so hour 14 goes into slot
        // 13.
        for (std::size_t h = 1; h <= 24; ++h) {
            hours[h - 1] = static_cast<double>(h);
            loads[h - 1] = m.load[h];
        }
        w.Begin('{');
        w.Key("month").Integer(m.month);
        w.Key("hours").Numbers(hours.data(), hours.size());
        w.Key("Qcelk").Numbers(loads.data(), loads.size());
        w.Key("peak_load").Number(m.peakLoad);
        w.Key("peak_hour").Integer(m.peakHour);
        w.Key("sum_of_room_loads").Number(m.sumOfRoomLoads);
        w.End('}');
    }
    w.End(']');
    w.Key("peak_month").Integer(b.peakMonth);
    w.Key("peak_hour").Integer(b.peakHour);
    w.Key("peak_load").Number(b.peakLoad);
    w.Key("sum_of_room_peaks").Number(b.sumOfRoomPeaks);
    // With no room peaks there is no ratio to give, and JSON has no way to write infinity or NaN,
    // so the member stays but holds null.
    if (b.sumOfRoomPeaks != 0.0)
        w.Key("diversity").Number(b.diversity);
    else
        w.Key("diversity").Null();
    w.End('}');
}

// Hours not marked as operating get no row, so a month may have fewer than 24.
std::string BuildingCsv(const BuildingLoad& b) {
    std::string out = "month,hour,Qcelk\n";
    for (const BuildingMonth& m : b.months)
        for (std::size_t h = 1; h <= 24; ++h)
            if (m.operating[h])
                out += std::to_string(m.month) + "," + std::to_string(h) + "," +
                       FixedText(m.load[h], 3) + "\n";
    return out;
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

// Needs the months of all rooms, because the building's load is their sum hour by hour. With rooms
// in the JSON, the "]," ends the array that Opening began, and the final brace ends the outer
// object.
std::string Closing(const ProjectRun& run, const PreparedProject& prepared,
                    const std::vector<std::vector<RoomMonth>>& months) {
    const bool building = run.report == ProjectReport::Building;
    if (run.format == ProjectFormat::Report && !building) return "";
    const BuildingLoad load = CoincidentLoad(months);
    switch (run.format) {
    case ProjectFormat::Json: {
        std::string out = building ? "" : "],";
        AppendBuildingJson(out, load);
        return out + "}\n";
    }
    case ProjectFormat::Csv:
        return building ? BuildingCsv(load) : "";
    case ProjectFormat::Report:
        break;
    }
    std::vector<BuildingRoom> rooms;
    rooms.reserve(months.size());
    // Both lists are indexed by the room's place in the project, so a name always meets its own
    // months.
    for (std::size_t i = 0; i < months.size(); ++i)
        rooms.push_back({prepared.project.Rooms[i].Room.RoomName, months[i]});
    std::string out;
    (void)CollectReport(
        [&](ReportFile& file) {
            return WriteBuildingReport(file, prepared.project.Rooms.front().Job, load, rooms,
                                       prepared.parameters.PageLength);
        },
        out);
    return out;
}

} // namespace

std::variant<PreparedProject, std::vector<std::string>> PrepareProject(const ProjectRun& run) {
    ProjectReadResult read = ReadProjectFile(run.projectFile);
    if (!read.project) return std::move(read.faults);
    PreparedProject prepared{std::move(*read.project), {}};
    // The project's own parameters win, and the configuration file is then not read at all, so a
    // fault in it cannot stop such a run.
    if (prepared.project.Parameters) {
        prepared.parameters = *prepared.project.Parameters;
    } else if (!ReadConfiguration(prepared.parameters, run.config,
                                  run.configNamed ? ConfigName::Named : ConfigName::Usual)
                    .result.Ok()) {
        return std::vector<std::string>{"CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"};
    }
    return prepared;
}

FileResult WriteProjectOutput(ReportFile& file, const PreparedProject& prepared,
                              const ProjectRun& run) {
    const std::vector<ProjectRoom>& rooms = prepared.project.Rooms;
    // Sized before the start, so that each delivery can store its months by room index.
    std::vector<std::vector<RoomMonth>> months(rooms.size());
    file.Write(Opening(run));
    const bool json = run.format == ProjectFormat::Json && run.report != ProjectReport::Building;
    // The first function calculates on the workers; the second receives the results in room order,
    // which is why it may write to the file and place the commas. It returns false once a write
    // has failed.
    OrderedParallel(
        rooms.size(), run.threads == 0 ? AllCores() : run.threads,
        [&](std::size_t i) { return ProduceRoom(rooms[i], prepared.parameters, run); },
        [&](std::size_t i, RoomOutput&& room) {
            if (json && i > 0) file.Write(",");
            file.Write(room.text);
            months[i] = std::move(room.months);
            return file.Result().Ok();
        });
    // After a failed write some rooms may have no months, so the building's load must not be
    // worked out from them.
    if (!file.Result().Ok()) return file.Result();
    file.Write(Closing(run, prepared, months));
    return file.Result();
}

} // namespace dvor
