#include "reports/FacadeReport.h"
#include "support/ElementKinds.h"
#include "calc/DesignValue.h"
#include "reports/RoomReport.h"

#include "ReportFixtures.h"
#include "text/NumberFormat.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dvor;

namespace {

std::vector<std::string> Lines(const std::string& report) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(report.substr(start, end - start));
    lines.push_back(report.substr(start)); // what follows the last line end
    return lines;
}

std::string FacadeReport(const ReportCase& c) {
    return Collect([&](ReportFile& f) { return WriteFacadeReport(f, c.input, c.calc, KindOf(c.outer)); });
}

std::string RoomReport(const ReportCase& c) {
    return Collect([&](ReportFile& f) { return WriteRoomReport(f, c.input, c.calc, c.room); });
}

// The text format: every line is empty or starts with the nine-blank indent (a page break
// puts the form feed before it), no bare line feed, and the report ends with a form feed.
void ExpectReportFormat(const std::string& report) {
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), '\f');
    const std::vector<std::string> lines = Lines(report);
    EXPECT_EQ(lines.back(), "\f");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line[0] == '\f') line.erase(0, 1);
        EXPECT_TRUE(line.empty() || line.rfind("         ", 0) == 0) << "line " << i + 1;
        EXPECT_TRUE(line.empty() || line.size() > 9) << "line " << i + 1; // never a bare indent
        EXPECT_EQ(line.find('\n'), std::string::npos) << "line " << i + 1;
    }
}

struct PageCase {
    bool outer;
    int pageLength;
    int operFrom;
    int operTo;
    bool secondPage;
};

// The table and its six closing lines must fit on the rest of the first page: 36 lines
// precede it for an outer facade with window and wall, 25 for an inner wall.
TEST(ReportLayout, FacadePageBreak) {
    const PageCase cases[] = {
        {true, 65, 1, 23, false},  {true, 65, 1, 24, true},  {true, 65, 8, 8, false},
        {true, 45, 8, 10, false},  {true, 45, 8, 11, true},  {false, 65, 1, 24, false},
        {false, 45, 8, 21, false}, {false, 45, 8, 22, true}, {true, 100, 1, 24, false},
    };
    for (const PageCase& p : cases) {
        ReportCase c = p.outer ? OuterFacadeCase() : InnerWallCase();
        c.input.Parameters.PageLength = p.pageLength;
        c.input.Room.OperFrom = p.operFrom;
        c.input.Room.OperTo = p.operTo;
        FillFacadeTables(c);
        const std::string report = FacadeReport(c);
        const bool broke =
            report.find("\f" + std::string(66, ' ') + "list c.2\r\n") != std::string::npos;
        EXPECT_EQ(broke, p.secondPage) << (p.outer ? "outer" : "inner") << " page " << p.pageLength
                                       << " hours " << p.operFrom << "-" << p.operTo;
        ExpectReportFormat(report);
    }
}

// The first page of a room with 50 elements runs past the default page length of 65, so the
// signed comparison breaks even for a single operating hour.
TEST(ReportLayout, RoomWithFiftyFacadesAlwaysBreaks) {
    ReportCase c = Room50Case();
    c.input.Room.OperFrom = c.input.Room.OperTo = 12;
    FillRoomTables(c);
    ASSERT_EQ(c.input.Parameters.PageLength, 65);
    const std::string report = RoomReport(c);
    EXPECT_NE(report.find("list c.2"), std::string::npos);
    ExpectReportFormat(report);

    ReportCase small = RoomAccumCase();
    EXPECT_EQ(RoomReport(small).find("list c.2"), std::string::npos);
}

TEST(ReportLayout, SummerTimeShowsClockHours) {
    ReportCase c = OuterFacadeCase(); // July, 8 to 18: calculation hours 7 to 17
    c.calc.element.qcelk.fill(0.0);
    c.calc.element.qcelk[7] = 7.0;
    c.calc.element.qcelk[17] = 17.0;
    const std::vector<std::string> lines = Lines(FacadeReport(c));
    const auto row = [&](int clock) {
        for (const std::string& l : lines)
            if (l.rfind("         " + IntField(clock, 3), 0) == 0 && l.size() == 9 + 3 + 36 + 14)
                return l.substr(l.size() - 14);
        return std::string("none");
    };
    EXPECT_EQ(row(8), std::string(13, ' ') + "7");
    EXPECT_EQ(row(18), std::string(12, ' ') + "17");
    EXPECT_EQ(row(7), "none");
}

TEST(ReportLayout, DegreeSignIsTheCodePageByte) {
    const std::string report = FacadeReport(OuterFacadeCase());
    EXPECT_NE(report.find("Vnitrni teplota vzduchu 26.0\xF8"
                          "C\r\n"),
              std::string::npos);
    EXPECT_EQ(report.find("\xC2\xB0"), std::string::npos); // no UTF-8 left
}

TEST(ReportLayout, JobLines) {
    struct JobCase {
        const char* number;
        const char* room;
        const char* line;
    };
    const JobCase cases[] = {
        {"Z1", "M2", "         Zakazkove cislo:Z1         mistnost: M2"},
        {"Z1", "", "         Zakazkove cislo:Z1"},
        {"", "M2", "         mistnost: M2"},
        {"", "", ""},
    };
    for (const JobCase& j : cases) {
        ReportCase c = OuterFacadeCase();
        c.input.Job.JobNumber = j.number;
        c.input.Room.RoomName = j.room;
        const std::vector<std::string> lines = Lines(FacadeReport(c));
        ASSERT_GT(lines.size(), 5u);
        EXPECT_EQ(lines[3], "         Akce:Administrativni budova Praha");
        EXPECT_EQ(lines[4], j.line) << j.number << "/" << j.room;
    }
}

} // namespace

// With a floor area the room report gains one line after its maxima: the design load per m2.
// Every line before it is byte for byte the report without the area.
TEST(ReportLayout, FloorAreaAddsTheLoadPerAreaAsTheLastLine) {
    for (const ReportCase& c : {RoomAccumCase(), RoomNoAccumNoLoadsCase()}) {
        const std::string without = RoomReport(c);
        const std::string with = Collect(
            [&](ReportFile& f) { return WriteRoomReport(f, c.input, c.calc, c.room, 20.0); });
        ASSERT_GT(with.size(), without.size());
        // Both end with the form feed; the area's line comes just before it.
        const std::string body = without.substr(0, without.size() - 1);
        ASSERT_EQ(with.substr(0, body.size()), body);
        const double design = RoomDesignValue(c.calc).value;
        EXPECT_EQ(with.substr(body.size()), "         zatez pro dimenzovani na plochu podlahy je" +
                                                FixedField(design / 20.0, 8, 1) +
                                                " W/m2 (20.0 m2)\r\n\f");
        EXPECT_EQ(Collect([&](ReportFile& f) {
                      return WriteRoomReport(f, c.input, c.calc, c.room, 0.0);
                  }),
                  without);
    }
}
