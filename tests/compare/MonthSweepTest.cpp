#include "study/MonthSweep.h"
#include "batch/Batch.h"
#include "screen/RoomWindows.h"
#include "files/InputFile.h"

#include "support/CapturedBatch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <unistd.h>

using namespace dvor;

namespace {

// The batch mode's JSON of a saved room and an inner wall.
nlohmann::json BatchRoom(const std::string& file) {
    const CapturedBatch run =
        RunBatchCaptured({"--batch", "--format", "json", file.c_str(), "--inner", "1.8,29,4,3"});
    EXPECT_EQ(run.status, kBatchOk) << run.err;
    return nlohmann::json::parse(run.out)["room"];
}

Input SavedRoom() {
    Input in;
    in.Room.Month = 7;
    in.Room.SurroundMass = 12000.0;
    in.Room.Overshoot = 2;
    in.Facade.Azimuth = 200.0;
    in.Window.WindowCount = 2;
    in.Window.GlassWidth = 1.8;
    in.Wall.Thickness = 0.45;
    in.Loads.Persons = 4.0;
    in.Loads.LightPower = 800.0;
    return in;
}

// The room as the screen keeps it: its facade and the inner wall, each as calculated.
std::vector<RoomElement> SavedElements(const Input& in) {
    Input facade = in;
    facade.Facade.CalcNumber = 1;
    Input inner = in;
    inner.InnerWall = {2, "", 1.8, 29.0, 4.0, 3.0};
    inner.Facade.CalcNumber = 2;
    inner.Facade.FacadeName = "";
    return {CaptureElement(facade, ElementKind::Facade), CaptureElement(inner, ElementKind::Inner)};
}

// Each month of the sweep equals the batch mode's room saved with that month typed.
TEST(MonthSweepTest, EveryMonthEqualsTheBatchModeForThatMonth) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("dvor35-m-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const Input room = SavedRoom();
    const MonthSweep sweep = SweepMonths(room, SavedElements(room));
    int governing = 0;
    double best = -1e300;
    for (int m = 1; m <= 12; ++m) {
        Input typed = room;
        typed.Room.Month = m;
        const std::string file = (dir / ("M" + std::to_string(m) + ".DAT")).string();
        ASSERT_TRUE(WriteInputFile(typed, file).result.Ok());
        const nlohmann::json batch = BatchRoom(file);
        const RoomMonth& r = sweep.months[static_cast<std::size_t>(m - 1)];
        EXPECT_EQ(r.maxLoad, batch["max_load"].get<double>()) << m;
        EXPECT_EQ(r.maxHour, batch["max_hour"].get<int>()) << m;
        EXPECT_EQ(r.designValue, batch["design_value"].get<double>()) << m;
        EXPECT_EQ(r.designHour, batch["design_value_hour"].get<int>()) << m;
        if (batch["design_value"].get<double>() > best) {
            best = batch["design_value"].get<double>();
            governing = m;
        }
    }
    EXPECT_EQ(sweep.governing, governing);
    std::filesystem::remove_all(dir);
}

TEST(MonthSweepTest, TheListMarksTheGoverningAndTheCurrentMonth) {
    MonthSweep sweep;
    for (int m = 1; m <= 12; ++m)
        sweep.months[static_cast<std::size_t>(m - 1)] = {m, 100.0 + m, 12, m > 6, 90.0, 13};
    sweep.governing = 8;
    const TListContent c = MonthsContent(sweep, 3);
    ASSERT_EQ(c.rows.size(), 12u);
    EXPECT_EQ(c.rows[7], "*  Srpen           108 W   12           90 W   13");
    EXPECT_EQ(c.rows[2], " > Brezen          103 W   12");
    EXPECT_EQ(c.footer.substr(0, 21), "* rozhoduje Srpen: 90");
}

// With a floor area each month ends with its design value per m2, in one column whether the
// month has accumulation or not; the lines before it are those without the area.
TEST(MonthSweepTest, AFloorAreaAddsTheLoadPerArea) {
    MonthSweep sweep;
    for (int m = 1; m <= 12; ++m) {
        const bool accumulation = m > 6;
        sweep.months[static_cast<std::size_t>(m - 1)] = {
            m, 100.0 + m, 12, accumulation, accumulation ? 90.0 : 100.0 + m, 13};
    }
    sweep.governing = 8;
    const TListContent without = MonthsContent(sweep, 3);
    const TListContent c = MonthsContent(sweep, 3, 20.0);
    EXPECT_EQ(c.header[0], without.header[0] + "    W/m2");
    EXPECT_EQ(c.rows[7], without.rows[7] + "     4.5"); // 90 W / 20 m2
    EXPECT_EQ(c.rows[2], " > Brezen          103 W   12" + std::string(20, ' ') + "     5.2");
    EXPECT_EQ(c.rows[7].size(), c.rows[2].size());
    EXPECT_EQ(MonthsContent(sweep, 3, 0.0).rows, without.rows);
}

} // namespace
