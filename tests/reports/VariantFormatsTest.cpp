#include "reports/VariantFormats.h"

#include "reports/ReportText.h"
#include "support/ReportBytes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace dvor;

namespace {

RoomMonth Governing(int month, double design) {
    RoomMonth m;
    m.month = month;
    m.designValue = design;
    m.maxLoad = design;
    m.designHour = 15;
    m.loadAtClock[15] = design;
    m.operating[15] = true;
    return m;
}

// Two rooms whose names differ only in their numbers and run past the report's column: the
// report keeps each name's start, where the number is, and cuts its end.
TEST(VariantFormats, RoomNamesAreCutAtTheirEnd) {
    VariantComparison c;
    c.roomNames = {"201-1 2nd Floor Lobby", "201-2 2nd Floor Lobby"};
    c.base.rooms = {{Governing(7, 1200)}, {Governing(7, 900)}};
    c.base.building = CoincidentLoad(c.base.rooms);
    VariantOutcome v;
    v.name = "Zaluzie";
    v.outcome.rooms = {{Governing(7, 1100)}, {Governing(7, 850)}};
    v.outcome.building = CoincidentLoad(v.outcome.rooms);
    c.variants.push_back(v);
    const std::string report =
        ReportBytes([&](ReportFile& f) { return WriteVariantsReport(f, c, 65); });
    // The report's lines stand 9 columns in, as on the printer.
    const std::string in = "\r\n         ";
    for (const char* line : {"201-1 2nd Floor Lo Cervenec  15       1200\r\n",
                             "201-2 2nd Floor Lo Cervenec  15        900\r\n",
                             "201-2 2nd Floor Lo Cervenec  15        850         -50    -5.6\r\n"})
        EXPECT_NE(report.find(in + line), std::string::npos) << line << "\n" << report;
    EXPECT_EQ(report.find("... 2nd"), std::string::npos) << report;
}

// Every month in three letters, no two alike (June and July among them).
TEST(VariantFormats, MonthsAreAbbreviatedAlike) {
    std::set<std::string> seen;
    for (int month = 1; month <= 12; ++month) {
        const std::string a = MonthAbbreviation(month);
        EXPECT_EQ(a.size(), 3u) << month;
        EXPECT_EQ(a[0], MonthName(month)[0]) << month;
        seen.insert(a);
    }
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(MonthAbbreviation(6), "Cvn");
    EXPECT_EQ(MonthAbbreviation(7), "Cvc");
    EXPECT_EQ(FitTextStart("1.05 Zasedačka", 6), "1.05 Z");
    EXPECT_EQ(FitTextStart("1.05", 6), "1.05  ");
}

} // namespace
