#pragma once

#include "calc/ProjectCalculation.h"
#include "calc/RoomAir.h"
#include "model/Project.h"
#include "render/DocumentDate.h"
#include "render/DocumentFonts.h"
#include "reports/AirReports.h"
#include "reports/LoadChart.h"
#include "reports/VariantFormats.h"

#include <span>
#include <string>
#include <vector>

namespace dvor {

// The project report a designer hands in: a typeset A4 document in a proportional font.
//   - the title page: the job, the author, the date, the program and its version, the method;
//   - the room schedule with its totals and the building's coincident peak;
//   - each room: its data, the inputs of every element, the internal loads, the hourly table
//     of its governing month and its chart;
//   - the building: its months and both charts;
//   - the air ("Vzduchotechnika"): the outdoor state, each room's flows and peaks, and each
//     system at its peak hour with its chart;
//   - when the project has variants: each variant's building peak and its difference to the
//     base, each variant's rooms, and the base's peak month hour by hour beside the variants;
// with the job, the subject and "strana x z y" at the head and foot of every page.

struct ProjectDocumentInput {
    const Project& project;
    const TParameters& parameters;
    // Each room's months, in project order, each list ascending and non-empty.
    std::span<const std::vector<RoomMonth>> roomMonths;
    const LoadChart& monthsChart;   // the building's peak per month
    const LoadChart& buildingChart; // the building's hours in its peak month
    std::string author;             // empty: none
    DocumentDate date;
    // The variants compared with the base over the report's months; none: no variants section.
    const VariantComparison* variants = nullptr;
    std::vector<std::string> variantFaults{}; // why the variants could not be compared
    // The rooms' air of their months and the systems with their charts; none: no section.
    std::span<const std::vector<RoomAirMonth>> air{};
    const SystemsReport* systems = nullptr;
    std::vector<LoadChart> systemCharts{};
};

// The document's bytes, the same for the same input and date. Throws RenderError when cairo
// fails.
std::string ProjectReportPdf(const ProjectDocumentInput& input, const DocumentFonts& fonts);

// The author a document names: the one given for the run, else the project's own.
std::string DocumentAuthor(const std::string& given, const Project& project);

} // namespace dvor
