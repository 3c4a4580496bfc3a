/*
 * Renders ten hand-made cases to bytes and compares each with its stored report. The table pairs a
 * file name with a case maker and a report kind; the test renders each row in memory, then either
 * stores the result or checks it against the file. A mismatch is reported by its first differing
 * line.
 */
#include "reports/FacadeReport.h"
#include "support/ElementKinds.h"
#include "reports/RoomReport.h"

#include "ReportFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

using namespace dvor;

namespace {

// Golden reports: the exact bytes of each report are kept in tests/reports/data. Setting
// DVOR_UPDATE_GOLDEN=1 rewrites them; review the difference before committing it.
struct GoldenCase {
    const char* file;
    ReportCase (*make)();
    bool room; // the room report, else the facade report
};

std::string Render(const GoldenCase& g) {
    const ReportCase c = g.make();
    return Collect([&](ReportFile& f) {
        return g.room ? WriteRoomReport(f, c.input, c.calc, c.room)
                      : WriteFacadeReport(f, c.input, c.calc, KindOf(c.outer));
    });
}

// The first line in which two reports differ, for a readable failure.
std::string FirstDifference(const std::string& want, const std::string& got) {
    // Lines are split at LF only, so a CR stays in the compared text.
    std::istringstream a(want), b(got);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool ha = static_cast<bool>(std::getline(a, la));
        const bool hb = static_cast<bool>(std::getline(b, lb));
        if (!ha && !hb) return "same lines";
        // A getline that fails at the end can leave the previous line in its string, so "a"
        // against "a", "a" shows equal text in round two; only the flags tell them apart.
        if (la != lb || ha != hb)
            return "line " + std::to_string(line) + "\n want: [" + la + "]\n  got: [" + lb + "]";
    }
}

// The flag must suit the maker: facade makers fill calc.element, room makers calc.room.
const GoldenCase kGolden[] = {
    {"outer_facade.FAS", OuterFacadeCase, false},
    {"inner_wall.FAS", InnerWallCase, false},
    {"no_window_rise.FAS", NoWindowCase, false},
    {"no_wall.FAS", NoWallCase, false},
    {"hours_24.FAS", FacadeCase24Hours, false},
    {"page_45.FAS", FacadeCasePage45, false},
    {"room_accum.M", RoomAccumCase, true},
    {"room_accum_zero.M", RoomAccumZeroCase, true},
    {"room_no_accum_no_loads.M", RoomNoAccumNoLoadsCase, true},
    {"room_50.M", Room50Case, true},
};

TEST(ReportGolden, ReportsMatchTheirFiles) {
    // Any value counts, even 0, since only the variable's presence is tested.
    const bool update = std::getenv("DVOR_UPDATE_GOLDEN") != nullptr;
    for (const GoldenCase& g : kGolden) {
        const std::string path = std::string(DVOR_SOURCE_DIR) + "/tests/reports/data/" + g.file;
        const std::string got = Render(g);
        if (update) {
            TempDir::Write(path, std::vector<std::uint8_t>(got.begin(), got.end()));
            EXPECT_EQ(TempDir::ReadBytes(path).size(), got.size()) << path;
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const auto bytes = TempDir::ReadBytes(path);
        const std::string want(bytes.begin(), bytes.end());
        // Comparing inside EXPECT_TRUE keeps both whole reports out of the failure message.
        EXPECT_TRUE(got == want) << g.file << ": " << FirstDifference(want, got);
    }
}

} // namespace
