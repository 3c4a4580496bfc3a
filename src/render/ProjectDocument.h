#pragma once

#include "calc/ProjectCalculation.h"
#include "model/Project.h"
#include "render/DocumentDate.h"
#include "render/DocumentFonts.h"
#include "reports/LoadChart.h"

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
};

// The document's bytes, the same for the same input and date. Throws RenderError when cairo
// fails.
std::string ProjectReportPdf(const ProjectDocumentInput& input, const DocumentFonts& fonts);

// The author a document names: the one given for the run, else the project's own.
std::string DocumentAuthor(const std::string& given, const Project& project);

} // namespace dvor
