#include "render/ProjectDocument.h"

#include "render/RenderFixtures.h"
#include "support/TempDir.h"
#include "support/ThreeRoomProject.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace dvor;
using namespace dvor::test;

namespace {

// The document of the three rooms, each for its own month, dated 2 January 2027.
std::string Document(const Project& p, std::int64_t date = 1798848000) {
    const TParameters params;
    const std::vector<std::vector<RoomMonth>> months = OwnMonths(p, params);
    const BuildingLoad b = CoincidentLoad(months);
    Input input;
    input.Job = p.Rooms.front().Job;
    std::vector<ChartMonth> peaks;
    for (const BuildingMonth& m : b.months)
        peaks.push_back({m.month, m.peakHour, {}, m.peakLoad});
    const LoadChart monthChart = BuildingMonthChart(input, peaks);
    std::vector<double> hours(b.months.front().load.begin() + 1, b.months.front().load.end());
    const LoadChart hourChart = BuildingHourChart(input, hours);
    const DocumentFonts fonts;
    return ProjectReportPdf({p, params, months, monthChart, hourChart, p.Author, DateOf(date)},
                            fonts);
}

}

TEST(ProjectDocument, Render) {
    const std::string pdf = Document(ThreeRoomProject());
    WriteFile("/tmp/docs_project.pdf", pdf);
}
