/*
 * Takes one batch room from its options to an exit status. The room is calculated first, and then
 * one route is taken: printing, a drawing, or a report or data text. Errors from the calculation
 * and the drawing go to io.err before any output is opened, while results of writing pass through
 * FinishOutput.
 */
#include "app/BatchRoomRun.h"

#include "app/BatchDrawing.h"
#include "app/BatchOutputFile.h"
#include "app/BatchPrint.h"
#include "app/BatchRoomFiles.h"
#include "app/ReportPrint.h"
#include "reports/FacadeReport.h"
#include "reports/ReportFile.h"
#include "reports/RoomReport.h"

#include <ostream>

namespace dvor {

// The two tests overlap on purpose of the result: Room gives only the room report, Facades only
// the element reports, and any other kind gives the elements followed by the room. The first
// element report that fails ends the work and its result is returned.
FileResult WriteReports(ReportFile& file, ReportKind report, const BatchRoom& room, bool explain) {
    if (report != ReportKind::Room)
        for (const BatchElement& e : room.elements)
            if (const FileResult r = WriteFacadeReport(file, e.input, e.calc, e.outer, explain);
                !r.Ok())
                return r;
    if (report != ReportKind::Facades)
        return WriteRoomReport(file, room.input, room.calc, room.facades, explain);
    // Reached only for Facades, also when the room has no elements and nothing was written.
    return file.Result();
}

std::string ReportBytes(ReportKind report, const BatchRoom& room) {
    std::string bytes;
    CollectReport([&](ReportFile& f) { return WriteReports(f, report, room); }, bytes);
    return bytes;
}

int RunRoom(const BatchOptions& o, const BatchIo& io) {
    ReportFile file;
    BatchRoom room;
    if (const std::optional<BatchError> error = CalculateRoom(o, room)) {
        io.err << error->line << '\n';
        return error->status;
    }

    // Printing returns before the output is opened, so the chosen format plays no part in it.
    if (o.print) return PrintReports(o, room, io);
    if (o.format == OutputFormat::Pdf || o.format == OutputFormat::Svg ||
        o.format == OutputFormat::Png) {
        // The whole drawing is made in memory before OpenOutput, so a drawing that fails returns
        // without opening the output.
        auto document = DrawnDocument(o, room);
        if (const auto* error = std::get_if<BatchError>(&document)) {
            io.err << error->line << '\n';
            return error->status;
        }
        OpenOutput(file, o, io);
        const FileResult written = WriteText(file, std::get<std::string>(document));
        return FinishOutput(file, written, io);
    }

    OpenOutput(file, o, io);
    FileResult written;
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
    // The drawn formats have already returned above, so these labels only complete the switch.
    case OutputFormat::Pdf:
    case OutputFormat::Svg:
    case OutputFormat::Png:
        break;
    }
    return FinishOutput(file, written, io);
}

} // namespace dvor
