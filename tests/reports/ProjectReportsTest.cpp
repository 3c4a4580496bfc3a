#include "reports/ProjectReports.h"

#include "support/ReportBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

using namespace dvor;

namespace {

// The loads are keyed by clock hour. An hour missing from the map is not marked as operating,
// which differs from an hour with a load of zero.
RoomMonth Month(int month, const std::map<int, double>& loads, double maxLoad, int maxHour,
                double design, int designHour) {
    RoomMonth m;
    m.month = month;
    m.maxLoad = maxLoad;
    m.maxHour = maxHour;
    m.designValue = design;
    m.designHour = designHour;
    // Accumulation is derived from the two values: a design value equal to the maximum means that
    // none was applied.
    m.accumulation = design != maxLoad;
    for (const auto& [hour, load] : loads) {
        m.loadAtClock[static_cast<std::size_t>(hour)] = load;
        m.operating[static_cast<std::size_t>(hour)] = true;
    }
    return m;
}

// The report's lines without their CR LF ends; the form feeds stay at the start of a line.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The end is searched for in the condition, so the loop stops at the first rest without a CR
    // LF. That rest has to be the single closing form feed.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(bytes.substr(start), "\f"); // the report ends with the form feed
    return lines;
}

// The whole line has to match, leading and inner spaces included.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ProjectReports, MonthsReportMarksTheGoverningMonth) {
    TJobData job{"Skola", "17"};
    TRoomData room;
    room.RoomName = "Ucebna";
    const std::vector<RoomMonth> months = {Month(6, {}, 1500, 14, 1200, 15),
                                           Month(7, {}, 1600, 14, 1300.5, 15),
                                           Month(8, {}, 1700, 13, 1300.5, 14)};
    const std::vector<std::string> lines = Lines(
        ReportBytes([&](ReportFile& f) { return WriteMonthsReport(f, job, room, months, 65); }));
    EXPECT_TRUE(Has(lines, "         PREHLED MESICU MISTNOSTI"));
    EXPECT_TRUE(
        Has(lines, "         Cerven                 1500    14                   1200    15"));
    // 1300.5 rounds away from zero; the earlier month of the tie governs.
    EXPECT_TRUE(
        Has(lines, "         Cervenec *             1600    14                   1301    15"));
    EXPECT_TRUE(
        Has(lines, "         Srpen                  1700    13                   1301    14"));
    // Three months of the year swept: the head names them.
    EXPECT_TRUE(Has(lines, "         * rozhodujici mesic (6-8): Cervenec"));
    EXPECT_TRUE(
        Has(lines, "           zatez pro dimenzovani je    1301 W  v 15 hod (s akumulaci)"));
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 9u + 66u) << line;
}

// Three rooms by hand:            clock hour   8    9   10   11
//   A (July)                                 100  200  300
//   B (July)                                       50   50  400
//   C (July)                                  10   10   10   10
// building                                   110  260  360  410   peak 410 at 11
class BuildingReportTest : public ::testing::Test {
  protected:
    // Not const, because the paging test replaces these rooms with its own.
    std::vector<std::vector<RoomMonth>> months = {
        {Month(7, {{8, 100}, {9, 200}, {10, 300}}, 300, 10, 300, 10)},
        {Month(7, {{9, 50}, {10, 50}, {11, 400}}, 400, 11, 400, 11)},
        {Month(7, {{8, 10}, {9, 10}, {10, 10}, {11, 10}}, 10, 8, 10, 8)},
    };
    std::vector<BuildingRoom> Rooms() const {
        // The third name is too long for its column. The header is expected to keep its last 8
        // characters after three dots, "...14 vlevo", so the point inside the name must survive.
        return {{"A", months[0]}, {"B", months[1]}, {"Chodba 3.14 vlevo", months[2]}};
    }
    // The building load and the rooms are made from the same months, so the totals and the room
    // columns describe the same data.
    std::vector<std::string> Report(std::int32_t pageLength) const {
        const BuildingLoad b = CoincidentLoad(months);
        const std::vector<BuildingRoom> rooms = Rooms();
        return Lines(ReportBytes([&](ReportFile& f) {
            return WriteBuildingReport(f, TJobData{"Skola", "17"}, b, rooms, pageLength);
        }));
    }
};

TEST_F(BuildingReportTest, MonthsPeakAndTheLargestRoomsAtEachHour) {
    const std::vector<std::string> lines = Report(65);
    EXPECT_TRUE(Has(lines, "         SOUCASNA ZATEZ BUDOVY"));
    EXPECT_TRUE(Has(lines, "         Pocet mistnosti: 3"));
    EXPECT_TRUE(
        Has(lines, "         mesic        budova [W] v hod  soucet maxim [W]  soucet dim. [W]"));
    EXPECT_TRUE(
        Has(lines, "         Cervenec *          410    11               710              710"));
    EXPECT_TRUE(
        Has(lines, "         Soucasna max. zatez budovy je      410 W  v 11 hod, Cervenec"));
    EXPECT_TRUE(Has(lines, "         Soucet maxim mistnosti (bez akumulace) je      710 W"));
    EXPECT_TRUE(Has(lines, "         Soucasnost (max. budovy / soucet maxim) je 0.577"));
    EXPECT_TRUE(Has(lines, "         Soucet zatezi mistnosti pro dimenzovani je     710 W"));
    // At the peak hour B gives most, then C; A does not operate then and has no column. C's
    // name is cut at its end, so it keeps its number.
    EXPECT_TRUE(Has(lines, "         hodina  Qcelk [W]           B Chodba 3.14     ostatni"));
    EXPECT_TRUE(Has(lines, "           8           110           0          10         100"));
    EXPECT_TRUE(Has(lines, "          11           410         400          10           0"));
    for (const std::string& line : lines)
        EXPECT_EQ(line.find('\f'), std::string::npos) << "one page at page length 65";
}

// One room with accumulation: its maximum 600 W at 11, its design load 480 W. The peak is
// the room's own maximum, so the diversity is 1; the design load stands beside it by name.
TEST(ProjectReports, OneRoomBuildingHasADiversityOfOne) {
    const std::vector<std::vector<RoomMonth>> months = {
        {Month(7, {{10, 500}, {11, 600}, {12, 550}}, 600, 11, 480, 12)}};
    const BuildingLoad b = CoincidentLoad(months);
    const std::vector<BuildingRoom> rooms = {{"101 Kancelar", months[0]}};
    const std::vector<std::string> lines = Lines(ReportBytes([&](ReportFile& f) {
        return WriteBuildingReport(f, TJobData{"Skola", "17"}, b, rooms, 65);
    }));
    EXPECT_TRUE(
        Has(lines, "         Cervenec *          600    11               600              480"));
    EXPECT_TRUE(
        Has(lines, "         Soucasna max. zatez budovy je      600 W  v 11 hod, Cervenec"));
    EXPECT_TRUE(Has(lines, "         Soucet maxim mistnosti (bez akumulace) je      600 W"));
    EXPECT_TRUE(Has(lines, "         Soucasnost (max. budovy / soucet maxim) je 1.000"));
    EXPECT_TRUE(Has(lines, "         Soucet zatezi mistnosti pro dimenzovani je     480 W"));
}

TEST(ProjectReports, MonthsReportGivesTheDesignLoadPerFloorAreaWhenKnown) {
    TRoomData room;
    const std::vector<RoomMonth> months = {Month(7, {}, 1600, 14, 1300, 15)};
    const auto report = [&](std::optional<double> area) {
        return Lines(ReportBytes([&](ReportFile& f) {
            return WriteMonthsReport(f, TJobData{}, room, months, 65, area);
        }));
    };
    const std::vector<std::string> without = report(std::nullopt);
    std::vector<std::string> with = report(25.0);
    // 1300 W / 25 m2 = 52 W/m2, one line more, the others as they were.
    ASSERT_EQ(with.size(), without.size() + 1);
    const auto added = std::find(with.begin(), with.end(),
                                 "           na plochu podlahy je    52.0 W/m2 (25.0 m2)");
    ASSERT_NE(added, with.end());
    with.erase(added);
    EXPECT_EQ(with, without);
    EXPECT_EQ(report(0.0), without);
}

// Twelve months of a room that operates all day: the months and the 24 hours do not fit on
// the shortest page together.
TEST_F(BuildingReportTest, HourTableGoesOnTheNextPageWhenItDoesNotFit) {
    // Leaves one room with no months, which the loop then fills.
    months.assign(1, {});
    for (int m = 1; m <= 12; ++m) {
        std::map<int, double> loads;
        for (int h = 1; h <= 24; ++h)
            loads[h] = 10.0 * m + h;
        // The load grows with the hour and the month, so the peak falls in hour 24 of December: 10
        // * 12 + 24 = 144.
        months[0].push_back(Month(m, loads, 10.0 * m + 24, 24, 10.0 * m + 24, 24));
    }
    const BuildingLoad b = CoincidentLoad(months);
    const std::vector<BuildingRoom> rooms = {{"Hala", months[0]}};
    const std::vector<std::string> lines = Lines(ReportBytes([&](ReportFile& f) {
        return WriteBuildingReport(f, TJobData{"Skola", "17"}, b, rooms, 45);
    }));
    // A form feed stays at the start of the line after it, so the heading of page 2 is one line
    // made of the form feed, the padding and the page number.
    const auto page2 = std::find(lines.begin(), lines.end(),
                                 std::string("\f") + std::string(66, ' ') + "list c.2");
    ASSERT_NE(page2, lines.end());
    const auto table = std::find(lines.begin(), lines.end(),
                                 "         HODINOVA TABULKA MESICE S MAXIMEM: Prosinec");
    EXPECT_GT(table, page2);
    // With a single room the building's load equals the room's, and there is no column for the
    // rest.
    EXPECT_TRUE(Has(lines, "          24           144         144"));
}

} // namespace
