/*
 * Runs one room from its input files to the finished output. RunRoom reads the files, tells their
 * warnings and picks one of two ways. Reports and JSON take each element in a callback while the
 * room is being calculated, so no copy of the elements is kept; printing and drawing first
 * calculate a room that keeps them. Each way that writes a file ends in FinishOutput, which closes
 * it and gives the exit status.
 */
#include "batch/BatchRoomRun.h"

#include "batch/BatchDrawing.h"
#include "batch/BatchOutputFile.h"
#include "batch/BatchPrint.h"
#include "batch/BatchRoomFiles.h"
#include "calc/ProjectCalculation.h"
#include "calc/RoomAir.h"
#include "reports/AirExplanation.h"
#include "reports/FacadeReport.h"
#include "reports/ReportFile.h"
#include "reports/RoomReport.h"
#include "study/ReportPrint.h"

#include <ostream>

namespace dvor {

FileResult WriteReports(ReportFile& file, ReportKind report, const BatchRoom& room) {
    // The facade reports come before the room report, and the first failed write ends the loop
    // with its result. A report kind that is neither Room nor Facades gets both parts.
    if (report != ReportKind::Room)
        for (const ElementResult& e : room.elements)
            if (const FileResult r = WriteFacadeReport(file, room, e); !r.Ok()) return r;
    if (report != ReportKind::Facades)
        return WriteRoomReport(file, room.input, room.calc, room.facades);
    return file.Result();
}

// Runs WriteReports into memory, so that what PrintReports sends has the same content and order as
// a written file.
std::string ReportBytes(ReportKind report, const BatchRoom& room) {
    std::string bytes;
    CollectReport([&](ReportFile& f) { return WriteReports(f, report, room); }, bytes);
    return bytes;
}

namespace {

// The room's outdoor air and moisture for its explanation: a room of files has the defaults of
// the air's inputs, and no project's outdoor state.
RoomAirMonth ExplainedAir(const DatRoom& dat, const BatchRoom& room) {
    return CalculateRoomAir(room, dat.room.Air, TAirParameters{}, dat.room.FloorArea);
}

// The facade reports as each element is calculated, then the room report: the order and bytes
// of WriteReports, without a copy of every element. After a failed write nothing more is
// written.
FileResult WriteReportsAsCalculated(ReportFile& file, ReportKind report, const DatRoom& dat,
                                    Explain explain) {
    // Shared with the callback by reference. The callback returns nothing and so cannot stop
    // CalculateRoom: if the second of five facades fails to write, the other three are still
    // calculated, their writing is skipped, and the failure is returned afterwards.
    FileResult written = FileResult::Success();
    const BatchRoom room = CalculateRoom(
        dat.room, dat.parameters, dat.room.Room.Month,
        [&](const Input& input, const RoomInputs& inputs, const ElementResult& e) {
            if (report != ReportKind::Room && written.Ok())
                written = WriteFacadeReport(file, input, inputs, e.values, e.Kind(), explain);
        });
    if (!written.Ok()) return written;
    if (report == ReportKind::Facades) return file.Result();
    if (explain == Explain::No) return WriteRoomReport(file, room.input, room.calc, room.facades);
    const std::vector<TExplanation> hours =
        ExplainRoomAndAirHours(room.input, room.calc, room.facades, ExplainedAir(dat, room));
    return WriteRoomReport(file, room.input, room.calc, room.facades, std::nullopt, hours);
}

// The facades are gathered during the calculation but written only after it, because Write also
// needs the finished room. With an explanation, Write gets a pointer to the local air, which lives
// until the call returns.
FileResult WriteJsonAsCalculated(ReportFile& file, const DatRoom& dat, Explain explain) {
    FacadesJson facades(dat.room.Elements.size(), explain);
    const BatchRoom room =
        CalculateRoom(dat.room, dat.parameters, dat.room.Room.Month,
                      [&](const Input& input, const RoomInputs& inputs, const ElementResult& e) {
                          facades.Add(input, inputs, e);
                      });
    if (explain == Explain::No) return facades.Write(file, room);
    const RoomAirMonth air = ExplainedAir(dat, room);
    return facades.Write(file, room, &air);
}

// Printing and drawing read the elements in any order: the room keeps a copy of each.
int RunKeptRoom(const BatchOptions& o, const BatchIo& io, const DatRoom& dat) {
    ReportFile file;
    const BatchRoom room =
        CalculateRoom(dat.room, dat.parameters, dat.room.Room.Month, KeepElements::Yes);
    // Printing leaves before OpenOutput, so a print run opens no output. A drawing is likewise
    // made whole in memory first, and an error in it returns before the output is opened.
    if (o.print) return PrintReports(o, room, io);
    auto document = DrawnDocument(o, room);
    if (const auto* error = std::get_if<BatchError>(&document)) return Tell(*error, io);
    OpenOutput(file, o, io);
    const FileResult written = WriteText(file, std::get<std::string>(document));
    return FinishOutput(file, written, io);
}

} // namespace

int RunRoom(const BatchOptions& o, const BatchIo& io) {
    const auto read = ReadDatRoom(o);
    if (const auto* error = std::get_if<BatchError>(&read)) return Tell(*error, io);
    const DatRoom& dat = std::get<DatRoom>(read);
    // Warnings go to standard error before the calculation and leave the exit status as it is.
    for (const std::string& warning : dat.warnings)
        io.err << warning << '\n';
    if (o.print || o.format == OutputFormat::Pdf || o.format == OutputFormat::Svg ||
        o.format == OutputFormat::Png)
        return RunKeptRoom(o, io, dat);

    ReportFile file;
    // Opened before the calculation, since the reports are written while it runs.
    OpenOutput(file, o, io);
    const Explain explain = o.explain ? Explain::Yes : Explain::No;
    FileResult written;
    switch (o.format) {
    case OutputFormat::Report:
        written = WriteReportsAsCalculated(file, o.report, dat, explain);
        break;
    case OutputFormat::Json:
        written = WriteJsonAsCalculated(file, dat, explain);
        break;
    case OutputFormat::Csv:
        // The CSV is made from the finished room alone, so no element callback is passed, and it
        // is written in one piece.
        written = WriteText(
            file, BatchCsv(CalculateRoom(dat.room, dat.parameters, dat.room.Room.Month, nullptr)));
        break;
    // These formats have already returned through RunKeptRoom.
    case OutputFormat::Pdf:
    case OutputFormat::Svg:
    case OutputFormat::Png:
        break;
    }
    // Has to stay the last step: with io.endProcessWhenDone it ends the process instead of
    // returning.
    return FinishOutput(file, written, io);
}

} // namespace dvor
