#pragma once

namespace dvor {

// What a run writes, for a room and for a project alike: which reports, and in which form.
// A project has the months and building reports too, the project report (a typeset PDF) and
// the room schedule (CSV); the drawn formats draw the reports' text and charts.
enum class ReportKind { Room, Facades, All, Months, Building, Project, Schedule };
enum class OutputFormat { Report, Json, Csv, Pdf, Svg, Png };

} // namespace dvor
