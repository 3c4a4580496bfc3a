/*
 * Drives the whole application over a three-room project with scripted keys, captures the text of
 * its overview windows, and checks the numbers in them against the batch mode run on the same
 * file. Each test queues its keys and captures first, then calls Run, which adds the final Alt-X
 * and plays the script to the end. The captured text is then cut into rows of numbers and compared
 * with the batch JSON or CSV, rounded to whole watts as the screen shows them.
 */
#include "batch/Batch.h"
#include "screen/LoadApp.h"
#include "sys/CommandShell.h"
#include "sys/PosixFileSystem.h"
#include "sys/Printer.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"

#include "support/CapturedBatch.h"
#include "support/NullServices.h"

#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace dvor;

namespace {

using namespace Keys;

// Three rooms with different months, hours and accumulation.
const char* const kProject = R"({
  "format": "dvor35-project", "version": 1,
  "rooms": [
    { "RoomName": "A", "Month": 7, "SurroundMass": 12000, "Overshoot": 2, "Persons": 4,
      "Elements": [ { "Kind": "facade", "FacadeName": "Jih", "Azimuth": 180, "WindowCount": 2,
                      "GlassWidth": 1.8, "Thickness": 0.45 },
                    { "Kind": "inner", "FacadeName": "Chodba", "WallU": 1.8, "TempBehind": 28 } ] },
    { "RoomName": "B", "Month": 4, "OperFrom": 6, "OperTo": 14, "LightPower": 500,
      "Elements": [ { "Kind": "facade", "FacadeName": "Vychod", "Azimuth": 90, "WindowCount": 3 },
                    { "Kind": "facade", "FacadeName": "Zapad", "Azimuth": 270, "WindowCount": 1 } ] },
    { "RoomName": "C", "Month": 9, "OperFrom": 12, "OperTo": 22, "SurroundMass": 5000,
      "Elements": [ { "Kind": "facade", "FacadeName": "Zapad", "Azimuth": 250, "WindowCount": 4,
                      "ShadingCoef": 0.3 } ] }
  ]
})";

// Uses EXPECT because an ASSERT cannot return from a function that yields a value. Output that is
// not JSON becomes a discarded value instead of an exception, and the callers catch it with
// is_object().
nlohmann::json RunBatch(std::vector<const char*> args) {
    const CapturedBatch run = RunBatchCaptured(std::move(args));
    EXPECT_EQ(run.status, kBatchOk) << run.err;
    return nlohmann::json::parse(run.out, nullptr, false);
}

// The numbers of each row of a list window below its header line, in order.
std::vector<std::vector<double>> RowNumbers(const std::string& screen, const std::string& header,
                                            int rows) {
    // Every line below the header adds a row, even an empty one when it holds no digits, so row r
    // is the r-th line under the header. If the header is missing or the screen ends early, fewer
    // rows come back, which is why callers check the count before indexing.
    std::vector<std::vector<double>> out;
    std::istringstream in(screen);
    std::string line;
    bool below = false;
    while (std::getline(in, line) && static_cast<int>(out.size()) < rows) {
        if (!below) {
            below = line.find(header) != std::string::npos;
            continue;
        }
        std::vector<double> values;
        for (std::size_t i = 0; i < line.size();) {
            // A minus counts as a sign when a digit follows directly, so a lone dash in a column
            // is skipped while "-15" is read as one number.
            const bool sign = line[i] == '-' && i + 1 < line.size() && std::isdigit(line[i + 1]);
            if (!sign && !std::isdigit(static_cast<unsigned char>(line[i]))) {
                ++i;
                continue;
            }
            std::size_t used = 0;
            // stod reports how many characters it took, and the scan resumes behind them: " >
            // Brezen  103 W   12" gives {103, 12}, and "0.95" stays one value.
            values.push_back(std::stod(line.substr(i), &used));
            i += used;
        }
        out.push_back(values);
    }
    return out;
}

class ProjectScreensTest : public ::testing::Test {
  protected:
    // Runs after the members are constructed, so the relative name lands in the temporary
    // directory that here_ has made current. The batch runs later open the file by the same name.
    void SetUp() override { std::ofstream("BUDOVA.JSON") << kProject; }
    void Run() {
        // Alt-X goes to the end of the script, so a test must queue all its own keys before
        // calling Run.
        keys.Key(kbAltX);
        AppServices services{printer, fs, shell, {}, {}};
        TLoadApp app(screen, keys, session, services, {"BUDOVA.JSON"});
        app.Run();
        app.Done();
    }

    MemoryScreen screen{100, 40};
    ScriptedInput keys;
    NoPrinter printer;
    PosixFileSystem fs;
    NoShell shell;
    Session session;
    // dir_ must stay declared before here_, which takes its path. Destruction runs in reverse, so
    // here_ is gone before the directory object is.
    TempDir dir_{"dvor35-p-"};
    WorkingDir here_{dir_.Path()};
};

// The second room opened from the project: its month overview shows the batch mode's
// maximum and design load, with their hours, for every month.
TEST_F(ProjectScreensTest, TheMonthOverviewEqualsTheBatchModesMonthSweep) {
    std::string shown;
    // The program starts in the project's rooms window with room A selected, so one step down
    // reaches B. The check of RoomName after the run confirms that the right room was opened.
    keys.Key(kbDown).Key(kbEnter); // room B
    keys.Key(Alt('V')).Key('e', U'e');
    keys.Then([&] { shown = screen.Text(); });
    keys.Key(kbEsc);
    Run();
    ASSERT_EQ(session.input.Room.RoomName, "B");
    const nlohmann::json batch =
        RunBatch({"--batch", "--project", "BUDOVA.JSON", "--months", "all", "--format", "json"});
    ASSERT_TRUE(batch.is_object());
    // Index 1 is room B, the second in the file; months[0] is January, in step with the first row
    // of the list.
    const nlohmann::json& months = batch["rooms"][1]["months"];
    const auto rows = RowNumbers(shown, "Mesic        Maximum", 12);
    ASSERT_EQ(rows.size(), 12u) << shown;
    for (std::size_t m = 0; m < 12; ++m) {
        const nlohmann::json& room = months[m]["room"];
        ASSERT_GE(rows[m].size(), 2u) << m << "\n" << shown;
        EXPECT_EQ(rows[m][0], std::llround(room["max_load"].get<double>())) << m;
        EXPECT_EQ(rows[m][1], room["max_hour"].get<int>()) << m;
        EXPECT_EQ(rows[m].size(), 2u) << "no accumulation in room B";
    }
    // The governing month's row is the one marked.
    const int governing = batch["rooms"][1]["governing_month"].get<int>();
    std::istringstream lines(shown);
    // The header line resets index to 0, so the lines below count from 1 and match month numbers:
    // a star on the fourth line under the header gives 4. Keeping the first hit stops a later line
    // that also begins with a star from replacing it.
    int marked = 0, index = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find("║*");
        if (line.find("Mesic        Maximum") != std::string::npos)
            index = 0;
        else
            ++index;
        if (at != std::string::npos && marked == 0) marked = index;
    }
    EXPECT_EQ(marked, governing) << shown;
}

// "Mistnosti projektu": each room's own month, then the design value of its governing month
// over the whole year, as the batch mode's schedule gives it.
TEST_F(ProjectScreensTest, TheProjectRoomsShowTheGoverningMonthsDesignValue) {
    std::string shown;
    // No key comes before this capture, because the rooms window is already open when the program
    // starts with a project file.
    keys.Then([&] { shown = screen.Text(); });
    Run();
    const CapturedBatch run = RunBatchCaptured(
        {"--batch", "--project", "BUDOVA.JSON", "--format", "csv", "--report", "schedule"});
    ASSERT_EQ(run.status, kBatchOk) << run.err;
    std::istringstream schedule(run.out);
    std::string line;
    std::getline(schedule, line); // the header
    const auto rows = RowNumbers(shown, "Navrh. [W]", 3);
    ASSERT_EQ(rows.size(), 3u) << shown;
    for (std::size_t r = 0; r < 3; ++r) {
        ASSERT_TRUE(std::getline(schedule, line));
        // room,floor_area,governing_month,max_load,max_hour,design_load,...
        std::vector<std::string> fields;
        // Splitting at commas is enough here, since the rooms are named A, B and C and need no
        // quoting.
        std::istringstream cells(line);
        for (std::string f; std::getline(cells, f, ',');)
            fields.push_back(f);
        ASSERT_GE(fields.size(), 6u) << line;
        ASSERT_GE(rows[r].size(), 2u) << shown;
        // Field 5, counted from zero, is design_load. Rows and CSV lines are paired by position,
        // so both sides must list the rooms in file order.
        EXPECT_EQ(rows[r][1], std::llround(std::stod(fields[5]))) << line << "\n" << shown;
    }
}

// Compares the building's twelve months, the footer, the marked peak month and the hourly loads of
// that month with the batch mode's building report. Two captures are needed, because the hours
// come into view after the list is scrolled to its end.
TEST_F(ProjectScreensTest, TheBuildingOverviewEqualsTheBatchModesBuilding) {
    std::string shown;
    keys.Key(kbEsc); // the rooms window
    keys.Key(Alt('J')).Key('b', U'b');
    keys.Then([&] { shown = screen.Text(); });
    std::string hours; // the list scrolled to its end: the peak month's hours
    keys.Key(kbEnd);
    keys.Then([&] { hours = screen.Text(); });
    keys.Key(kbEsc);
    Run();
    const nlohmann::json batch = RunBatch({"--batch", "--project", "BUDOVA.JSON", "--months", "all",
                                           "--report", "building", "--format", "json"});
    ASSERT_TRUE(batch.is_object());
    const nlohmann::json& building = batch["building"];
    const auto rows = RowNumbers(shown, "Spicka budovy", 12);
    ASSERT_EQ(rows.size(), 12u) << shown;
    for (std::size_t m = 0; m < 12; ++m) {
        const nlohmann::json& month = building["months"][m];
        // Five numbers per month: peak load, its hour, the sum of the room maxima, the ratio of
        // peak to sum, and the sum of the design loads.
        ASSERT_EQ(rows[m].size(), 5u) << m << "\n" << shown;
        EXPECT_EQ(rows[m][0], std::llround(month["peak_load"].get<double>())) << m;
        EXPECT_EQ(rows[m][1], month["peak_hour"].get<int>()) << m;
        EXPECT_EQ(rows[m][2], std::llround(month["sum_of_room_maxima"].get<double>())) << m;
        const double diversity =
            month["peak_load"].get<double>() / month["sum_of_room_maxima"].get<double>();
        // The tolerance is half a unit of the second decimal: 900 W against a sum of 1100 W is
        // 0.818, and a shown 0.82 passes. The ratio cannot exceed 1, as rooms peaking at different
        // hours add up to less than their separate maxima.
        EXPECT_NEAR(rows[m][3], diversity, 0.005) << m;
        EXPECT_LE(rows[m][3], 1.0) << m;
        EXPECT_EQ(rows[m][4], std::llround(month["sum_of_room_design_loads"].get<double>())) << m;
    }
    std::ostringstream footer;
    footer << "* spicka " << std::llround(building["peak_load"].get<double>())
           << " W, soucet maxim " << std::llround(building["sum_of_room_maxima"].get<double>())
           << " W";
    EXPECT_NE(shown.find(footer.str()), std::string::npos) << footer.str() << "\n" << shown;
    const int peak = building["peak_month"].get<int>();
    const std::vector<std::string> names = {"Leden",  "Unor",   "Brezen",   "Duben",
                                            "Kveten", "Cerven", "Cervenec", "Srpen",
                                            "Zari",   "Rijen",  "Listopad", "Prosinec"};
    // The space after the name matters: without it "Cerven" would also match a marked "Cervenec".
    EXPECT_NE(shown.find("*  " + names[static_cast<std::size_t>(peak - 1)] + " "),
              std::string::npos)
        << shown;
    const nlohmann::json& peakMonth = building["months"][static_cast<std::size_t>(peak - 1)];
    int found = 0;
    for (int h = 1; h <= 24; ++h) {
        char line[64];
        // Builds the exact text of an hour's line, with the hour in 4 columns and the load in 14,
        // so the column widths are checked too. Hour h is at index h - 1 of Qcelk.
        std::snprintf(
            line, sizeof line, "%4d hod%14lld W", h,
            std::llround(peakMonth["Qcelk"][static_cast<std::size_t>(h - 1)].get<double>()));
        if (hours.find(line) != std::string::npos) ++found;
    }
    // Half of the 24 hours is enough, so the test does not depend on every hour being in view at
    // once.
    EXPECT_GE(found, 12) << hours; // the rooms operate from 6 to 22
}

} // namespace
