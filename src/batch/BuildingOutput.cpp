/*
 * Puts a building together from shards, files that each hold the sums of a run over part of a
 * project's rooms, and writes the result as one output. RunBuildingMerge reads the shards, has
 * CheckCover sort and compare them, adds them into a copy of the first, checks that the sums are
 * still finite and lets MergedOutput make the text or drawing. The output is opened only once its
 * content is complete, so an earlier error writes nothing there. The adding relies on the order
 * and the agreement that CheckCover establishes.
 */
#include "batch/BuildingOutput.h"

#include "batch/BatchOutputFile.h"
#include "files/FileAccess.h"
#include "render/ChartFile.h"
#include "render/MonoFont.h"
#include "render/PdfDocument.h"
#include "render/ReportPdf.h"
#include "reports/AirReports.h"
#include "reports/BuildingShard.h"
#include "reports/ProjectFormats.h"
#include "reports/ReportFile.h"
#include "study/ProjectCharts.h"
#include "text/QuotedName.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <span>

namespace dvor {

namespace {

// A shard is a few hundred kilobytes; anything much larger is no shard.
constexpr std::size_t kMaxShardBytes = 64u << 20;

// Answers the shard or an error that begins with the quoted path, so that among many files the
// faulty one is named. ParseShardJson gives its reason as a string, which is told after the path.
std::variant<BuildingShard, BatchError> ReadShard(const std::string& path) {
    const auto bytes = ReadFilePrefix(path, kMaxShardBytes);
    if (!bytes)
        return BatchError{QuotedName(path) + ": cannot be read: " + UnreadableReason(path)};
    auto shard = ParseShardJson(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (const auto* why = std::get_if<std::string>(&shard))
        return BatchError{QuotedName(path) + ": " + *why};
    return std::move(std::get<BuildingShard>(shard));
}

// A single room is written as a range too: Range(5, 5) gives "5-5".
std::string Range(std::size_t first, std::size_t last) {
    return std::to_string(first) + "-" + std::to_string(last);
}

// The shards, in the order of their rooms, cover the project's rooms once each, from the
// same sweep; the first of them is the one with the project's first room.
std::optional<BatchError> CheckCover(std::vector<BuildingShard>& shards) {
    // Sorting by first room lets one walk find both gaps and overlaps, whatever order the files
    // were named in. It also changes the caller's vector, which RunBuildingMerge counts on when it
    // starts from the front shard.
    std::stable_sort(shards.begin(), shards.end(),
                     [](const BuildingShard& a, const BuildingShard& b) { return a.first < b.first; });
    // The lowest room not yet covered, counted from 1. The shards must not be empty, since the
    // front one is also read after the loop.
    std::size_t next = 1;
    for (const BuildingShard& s : shards) {
        if (s.projectRooms != shards.front().projectRooms)
            return BatchError{"DILY JSOU Z RUZNYCH PROJEKTU (" +
                              std::to_string(shards.front().projectRooms) + " a " +
                              std::to_string(s.projectRooms) + " mistnosti)"};
        if (s.months != shards.front().months)
            return BatchError{"DILY MAJI RUZNE MESICE (--months)"};
        // The same count of rooms may be another project, or the same with other rooms,
        // parameters or page length.
        if (s.fingerprint != shards.front().fingerprint ||
            s.job.JobName != shards.front().job.JobName ||
            s.job.JobNumber != shards.front().job.JobNumber ||
            s.pageLength != shards.front().pageLength)
            return BatchError{"DILY NEJSOU Z TEHOZ VYPOCTU (projekt, parametry, mesice)"};
        // After rooms 1-10 next is 11, so a shard 8-20 is told as 8-10 being in two shards. The
        // min keeps a shard that lies wholly inside the earlier ones right: 3-5 is told as 3-5,
        // not 3-10.
        if (s.first < next)
            return BatchError{"MISTNOSTI " + Range(s.first, std::min(s.last, next - 1)) +
                              " JSOU VE DVOU DILECH"};
        // After rooms 1-10 a shard that begins at 15 is told as 11-14 missing.
        if (s.first > next)
            return BatchError{"CHYBI MISTNOSTI " + Range(next, s.first - 1)};
        next = s.last + 1;
        // Either each shard has systems or none has. The first comparison settles that, so the
        // front shard's names can be read in the second whenever s has systems.
        if (s.systems.has_value() != shards.front().systems.has_value() ||
            (s.systems && s.systems->names != shards.front().systems->names))
            return BatchError{"DILY MAJI RUZNE SYSTEMY (--report systems)"};
    }
    // A gap at the end has no later shard to reveal it: rooms 1-10 of a project of 12 leave next
    // at 11, told as 11-12 missing.
    if (next <= shards.front().projectRooms)
        return BatchError{"CHYBI MISTNOSTI " + Range(next, shards.front().projectRooms)};
    return std::nullopt;
}

// One infinite or NaN value among the totals, the months or their hourly loads makes the answer
// false.
bool FiniteLoad(const BuildingLoad& load) {
    bool finite = std::isfinite(load.peakLoad) && std::isfinite(load.sumOfRoomMaxima) &&
                  std::isfinite(load.sumOfRoomDesignLoads) && std::isfinite(load.diversity);
    for (const BuildingMonth& m : load.months) {
        finite =
            finite && std::isfinite(m.sumOfRoomMaxima) && std::isfinite(m.sumOfRoomDesignLoads);
        for (const double v : m.load)
            finite = finite && std::isfinite(v);
    }
    return finite;
}

// The parts are tested by their total because two values near the top of the range can each be
// finite and still add up to infinity; an infinite or NaN part shows in the total as well. The
// hours are indexed from 1 to 24.
bool FiniteSystems(const SystemSums& sums) {
    bool finite = true;
    for (const SystemSum& s : sums.Systems()) {
        finite = finite && std::isfinite(s.roomPeaks.Value());
        for (const SystemSumMonth& m : s.months)
            for (std::size_t h = 1; h <= 24; ++h)
                // The four parts and their total, the source of cold's load.
                finite = finite &&
                         std::isfinite(m.roomSensible[h].Value() + m.roomLatent[h].Value() +
                                       m.outdoorSensible[h].Value() + m.outdoorLatent[h].Value()) &&
                         std::isfinite(m.outdoorAirFlow[h].Value()) &&
                         std::isfinite(m.supplyAirFlow[h].Value());
    }
    return finite;
}

// Names the rooms by their values in the building's peak month. The first index is 0 because the
// whole building is listed from its first room.
std::string BuildingReportBytes(const BuildingShard& whole, const BuildingLoad& load) {
    std::string text;
    (void)CollectReport(
        [&](ReportFile& file) {
            return WriteBuildingReport(file, whole.job, load, NamedBuildingRooms(whole.sums, 0, load.peakMonth),
                                       whole.pageLength);
        },
        text);
    return text;
}

// The output of the options from the building added up, as a run over the whole project
// writes it.
// The systems added up from their shards.
std::variant<std::string, BatchError> MergedSystems(const BatchOptions& o,
                                                    const BuildingShard& whole) {
    // The systems report can only be made from shards that carry systems. CheckCover has made them
    // agree on this, so looking at the merged one is enough.
    if (!whole.systems)
        return BatchError{"DILY NEJSOU DILY SYSTEMU (--report systems --rooms N-M --format json)"};
    const SystemsShard& s = *whole.systems;
    const SystemsReport report = MakeSystemsReport(s.sums, s.names, s.rooms, s.parameters);
    switch (o.format) {
    case OutputFormat::Json:
        return SystemsReportJson(report);
    case OutputFormat::Csv:
        return SystemsCsv(report);
    case OutputFormat::Report:
        break;
    default:
        return BatchError{"SYSTEMY ZE SLOZENYCH DILU JEN JAKO REPORT, JSON NEBO CSV"};
    }
    std::string text;
    (void)CollectReport(
        [&](ReportFile& file) {
            return WriteSystemsReport(file, whole.job, report, whole.pageLength);
        },
        text);
    return text;
}

std::variant<std::string, BatchError> MergedOutput(const BatchOptions& o,
                                                   const BuildingShard& whole) {
    // Systems are taken out first because they have their own formats and errors; what follows is
    // about the building's load.
    if (o.report == ReportKind::Systems) return MergedSystems(o, whole);
    const BuildingLoad load = whole.sums.Load();
    switch (o.format) {
    case OutputFormat::Json:
        // The closing follows the opening directly, with no room entries between them.
        return ProjectJsonOpening(JsonRooms::None) + ProjectJsonClosing(JsonRooms::None, load);
    case OutputFormat::Csv:
        return BuildingCsv(load);
    case OutputFormat::Report:
        return BuildingReportBytes(whole, load);
    case OutputFormat::Pdf:
    case OutputFormat::Svg:
    case OutputFormat::Png:
        break;
    }
    // A run without a sweep draws its charts over all twelve months, which shards of each
    // room's own month do not hold.
    if (!whole.months)
        return BatchError{"GRAF A PDF ZE SLOZENYCH DILU POTREBUJI DILY S --months"};
    // The font is made inside the try as well, so a RenderError from it or from the drawing
    // becomes an error with the output-failed status instead of leaving the function.
    try {
        const MonoFont font;
        const ProjectCharts charts = ChartsOfBuilding(whole.job, load);
        // Without a chosen chart the result is the text report as a PDF with both charts; with one
        // it is that chart alone, in the format asked for.
        if (o.chart == BatchChartKind::None)
            return ReportPdf(BuildingReportBytes(whole, load), whole.pageLength,
                             {charts.months, charts.building}, font);
        const ChartFormat format = o.format == OutputFormat::Svg   ? ChartFormat::Svg
                                   : o.format == OutputFormat::Png ? ChartFormat::Png
                                                                   : ChartFormat::Pdf;
        return ChartBytes(o.chart == BatchChartKind::Months ? charts.months : charts.building,
                          format, o.size, font);
    } catch (const RenderError& e) {
        return BatchError{std::string("NEPOVEDLO SE ZAPSAT! (") + e.what() + ")",
                          kBatchOutputFailed};
    }
}

} // namespace

// Gives one entry for each room of the sums and fills in those that have a leader for the peak
// month; the others stay as default-made entries, so positions still match rooms. With first at 5
// and ten rooms, key 7 goes to entry 2, and key 15 is skipped because 15 - 5 is past the last
// entry.
std::vector<BuildingRoom> NamedBuildingRooms(const BuildingSums& sums, std::size_t first,
                                             int peakMonth) {
    std::vector<BuildingRoom> rooms(sums.RoomCount());
    for (const auto& [key, room] : sums.Leaders()) {
        // The key is compared with first before the subtraction, which would wrap around for a
        // smaller key.
        if (key.second != peakMonth || key.first < first || key.first - first >= rooms.size())
            continue;
        // The span refers to the month held by the sums and does not copy it, so the sums must
        // outlive the returned rooms and stay unchanged while these are used.
        rooms[key.first - first] = {room.name, std::span<const RoomMonth>(&room.month, 1)};
    }
    return rooms;
}

// The first unreadable shard ends the run with its error; later files are not read.
int RunBuildingMerge(const BatchOptions& o, const BatchIo& io) {
    std::vector<BuildingShard> shards;
    for (const std::string& path : o.mergeFiles) {
        auto shard = ReadShard(path);
        if (const auto* error = std::get_if<BatchError>(&shard)) {
            io.err << error->line << '\n';
            return error->status;
        }
        shards.push_back(std::move(std::get<BuildingShard>(shard)));
    }
    if (const std::optional<BatchError> error = CheckCover(shards)) {
        io.err << error->line << '\n';
        return error->status;
    }
    // The job, months and page length of the front shard stand for the whole building, which holds
    // because CheckCover has compared them across the shards.
    BuildingShard whole = shards.front();
    for (std::size_t i = 1; i < shards.size(); ++i) {
        whole.sums.Add(shards[i].sums);
        // Looking at the merged systems is enough here: CheckCover lets shards through only when
        // either each has systems or none has.
        if (whole.systems) {
            whole.systems->sums.Add(shards[i].systems->sums);
            for (std::size_t k = 0; k < whole.systems->rooms.size(); ++k) {
                const std::vector<std::string>& more = shards[i].systems->rooms[k];
                // Appended in the sorted order of the shards, so names from later rooms follow
                // those from earlier ones.
                whole.systems->rooms[k].insert(whole.systems->rooms[k].end(), more.begin(),
                                               more.end());
            }
        }
    }
    // The sums now cover the whole project, so the range taken over from the front shard is
    // widened to match.
    whole.first = 1;
    whole.last = whole.projectRooms;
    // Shards each within range may add up beyond it.
    if (!FiniteLoad(whole.sums.Load()) || (whole.systems && !FiniteSystems(whole.systems->sums))) {
        io.err << "SOUCET DILU JE MIMO ROZSAH CISEL\n";
        return kBatchInputError;
    }

    auto output = MergedOutput(o, whole);
    if (const auto* error = std::get_if<BatchError>(&output)) {
        io.err << error->line << '\n';
        return error->status;
    }
    ReportFile file;
    OpenOutput(file, o, io);
    // WriteText is an argument and therefore runs before FinishOutput closes the file; its result
    // is passed on so that a failed write is told ahead of a failed close.
    return FinishOutput(file, WriteText(file, std::get<std::string>(output)), io);
}

} // namespace dvor
