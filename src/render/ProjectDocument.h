#pragma once

#include "calc/AirValues.h"
#include "model/Project.h"
#include "render/DocumentDate.h"
#include "render/DocumentFonts.h"
#include "reports/AirReports.h"
#include "reports/DesignConditions.h"
#include "reports/LoadChart.h"
#include "reports/RoomSchedule.h"
#include "reports/RoomSheet.h"
#include "reports/VariantFormats.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dvor {

// The project report a designer hands in: a typeset A4 document in a proportional font, in
// Czech with its accents.
//   - the title page: the job, the program and its method, who made and who checked it, the
//     date and a field for the stamp;
//   - the design conditions: the method's sun and outdoor air, the rooms' inputs, the rules;
//   - the room schedule with its totals and the building's coincident peak, and the
//     constructions used;
//   - each room: its data and areas, the inputs of every element, the internal loads, the
//     hourly table of its governing month, the loads at the design hour by kind, its chart;
//   - the building: its months and both charts;
//   - the air ("Vzduchotechnika"): the outdoor state, each room's flows and peaks, and each
//     system at its peak hour with its chart;
//   - when the project has variants: each variant's changes, its building peak and its
//     difference to the base, its rooms, and the base's peak month hour by hour beside them;
// with the job, the subject and "strana x z y" at the head and foot of every page.

struct ProjectDocumentInput {
    const Project& project;
    const RoomSchedule& schedule;
    const DesignConditions& conditions;
    std::vector<int> months; // the months the rooms were swept over, ascending
    // The sheet of room r (in project order) in its governing month; none for a room without
    // months. Asked once per room, in order, so that no more than one is held at a time.
    std::function<std::optional<RoomSheet>(std::size_t room)> roomSheet;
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
