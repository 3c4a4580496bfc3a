/*
 * Turns calculated results into the bytes of a PDF, SVG or PNG, for a room or for a project. Both
 * public functions pass a lambda to Drawn, which makes the font, runs the lambda and turns a
 * RenderError into a batch error. Within it the options choose between a single chart and report
 * text set as PDF, with charts where the report has them. A refusal travels back as the BatchError
 * alternative of the result, so callers test for that before they take the string.
 */
#include "batch/BatchDrawing.h"

#include "batch/BatchRoomFiles.h"
#include "batch/BatchRoomRun.h"
#include "calc/ProjectCalculation.h"
#include "model/RoomRecords.h"
#include "render/ChartFile.h"
#include "render/MonoFont.h"
#include "render/PdfDocument.h"
#include "render/ReportPdf.h"
#include "reports/LoadChart.h"
#include "reports/ReportFile.h"
#include "study/ProjectAir.h"
#include "study/ProjectCharts.h"
#include "study/ProjectDocumentRun.h"
#include "study/ProjectMonths.h"
#include "study/ReportPrint.h"

#include <cstdlib>
#include <ctime>
#include <vector>

namespace dvor {

namespace {

// The chart the options ask for. The month chart computes the room once for each month.
BatchOr<LoadChart> SelectChart(const BatchOptions& o, const BatchRoom& room) {
    switch (o.chart) {
    case BatchChartKind::Facade: {
        // Elements count from 1: with three of them, number 3 reads index 2 and number 4 is
        // refused. The number has to be at least 1 on entry, as 1 is subtracted for the index.
        if (static_cast<std::size_t>(o.chartElement) > room.elements.size())
            return BatchError{"NENI TAKOVY PRVEK " + std::to_string(o.chartElement)};
        const ElementResult& e = room.elements[static_cast<std::size_t>(o.chartElement) - 1];
        return FacadeHourChart(InputOfElement(room.input, e.element, e.number), room.calc.inputs,
                               e.values);
    }
    case BatchChartKind::Months: {
        // The room is read from its files again because every month needs a calculation from the
        // entered data, not the result already in room.
        auto read = ReadDatRoom(o);
        if (auto* error = std::get_if<BatchError>(&read)) return *error;
        const DatRoom& dat = std::get<DatRoom>(read);
        std::vector<ChartMonth> months;
        for (int m = 1; m <= 12; ++m)
            months.push_back(
                ChartMonthOf(m, CalculateRoom(dat.room, dat.parameters, m, KeepElements::No).calc));
        return MonthMaxChart(room.input, months);
    }
    case BatchChartKind::Building:
        return BatchError{"GRAF BUDOVY JE JEN PRO PROJEKT"};
    // Both leave the switch for the room's hourly chart below. DrawnDocument handles None before
    // it calls here.
    case BatchChartKind::Room:
    case BatchChartKind::None:
        break;
    }
    return RoomHourChart(room.input, room.calc);
}

ChartFormat ChartFormatOf(const BatchOptions& o) {
    return o.format == OutputFormat::Svg   ? ChartFormat::Svg
           : o.format == OutputFormat::Png ? ChartFormat::Png
                                           : ChartFormat::Pdf;
}

// The drawing's bytes; a failure of cairo is told as a failed write. The one place where the
// batch mode turns a RenderError into its error.
template <class Draw>
BatchOr<std::string> Drawn(Draw draw) {
    try {
        // Made inside the try, so a RenderError thrown while the font is set up is answered like
        // one from drawing. Other exceptions pass through.
        const MonoFont font;
        return draw(font);
    } catch (const RenderError& e) {
        return BatchError{std::string("NEPOVEDLO SE ZAPSAT! (") + e.what() + ")",
                          kBatchOutputFailed};
    }
}

} // namespace

BatchOr<std::string> DrawnDocument(const BatchOptions& o, const BatchRoom& room) {
    return Drawn([&](const MonoFont& font) -> BatchOr<std::string> {
        if (o.chart == BatchChartKind::None) {
            std::vector<LoadChart> charts;
            // With the facades' reports alone there is no room report for the chart to follow, so
            // the list stays empty.
            if (o.report != ReportKind::Facades)
                charts.push_back(RoomHourChart(room.input, room.calc));
            return ReportPdf(ReportBytes(o.report, room), room.input.Parameters.PageLength, charts,
                             font);
        }
        auto chart = SelectChart(o, room);
        if (auto* error = std::get_if<BatchError>(&chart)) return *error;
        return ChartBytes(std::get<LoadChart>(chart), ChartFormatOf(o), o.size, font);
    });
}

BatchOr<std::string>
DrawnProject(const BatchOptions& o, const PreparedProject& prepared, const ProjectRun& run) {
    return Drawn([&](const MonoFont& font) -> BatchOr<std::string> {
        if (o.chart == BatchChartKind::None && run.report == ReportKind::Project) {
            // getenv gives null when the variable is unset; the present time is handed over beside
            // it. A fault in the date ends the run as an input error, not as a failed write.
            const auto date = DocumentDateFor(std::getenv("SOURCE_DATE_EPOCH"),
                                              static_cast<std::int64_t>(std::time(nullptr)));
            if (const auto* fault = std::get_if<DocumentDateFault>(&date))
                return BatchError{fault->line, kBatchInputError};
            return ProjectReportDocument(prepared, run.months, run.threads, run.author,
                                         std::get<DocumentDate>(date));
        }
        if (o.chart == BatchChartKind::None && run.report == ReportKind::Systems) {
            // The systems' report, each system's chart of its peak month after it.
            const ProjectAir air =
                AirOfProject(prepared.project, prepared.parameters, run.months, run.threads);
            // front() on an empty list is undefined, so a project without rooms gets an empty job.
            const TJobData job =
                prepared.project.Rooms.empty() ? TJobData{} : prepared.project.Rooms.front().Job;
            std::string text;
            if (!CollectReport(
                    [&](ReportFile& f) {
                        return WriteSystemsReport(f, job, air.systems,
                                                  prepared.parameters.PageLength);
                    },
                    text))
                return BatchError{"NEPOVEDLO SE ZAPSAT!", kBatchOutputFailed};
            return ReportPdf(text, prepared.parameters.PageLength, SystemCharts(job, air.systems),
                             font);
        }
        // Returns before the charts below, so the air report doesn't pay for their calculation
        // over the months.
        if (o.chart == BatchChartKind::None && run.report == ReportKind::Air) {
            std::string text;
            if (!CollectReport([&](ReportFile& f) { return WriteProjectOutput(f, prepared, run); },
                               text))
                return BatchError{"NEPOVEDLO SE ZAPSAT!", kBatchOutputFailed};
            return ReportPdf(text, prepared.parameters.PageLength, {}, font);
        }
        // The charts show a course over the months: those asked, or all twelve.
        const ProjectCharts charts = ChartsOfBuilding(
            prepared.project, CalculateProjectMonths(prepared.project, prepared.parameters,
                                                     {StudyMonths(run.months), run.threads})
                                  .building);
        // The project, systems and air reports have returned by now; what remains gets the month
        // chart, then the building chart, after its text.
        if (o.chart == BatchChartKind::None) {
            std::string text;
            if (!CollectReport([&](ReportFile& f) { return WriteProjectOutput(f, prepared, run); },
                               text))
                return BatchError{"NEPOVEDLO SE ZAPSAT!", kBatchOutputFailed};
            return ReportPdf(text, prepared.parameters.PageLength, {charts.months, charts.building},
                             font);
        }
        // A chart was asked for, so run.report plays no part; each kind other than Months draws
        // the building.
        return ChartBytes(o.chart == BatchChartKind::Months ? charts.months : charts.building,
                          ChartFormatOf(o), o.size, font);
    });
}

} // namespace dvor
