#include "batch/Batch.h"

#include "files/Configuration.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <unistd.h>

using namespace dvor;
using nlohmann::json;

namespace {

const std::string kFixtures = std::string(DVOR_SOURCE_DIR) + "/../shared/fixtures/";

struct Result {
    int status;
    std::string out;
    std::string err;
};

// The shared projects through the batch mode, with the start-up parameters.
class DesignValueBatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"accumulation-two-rooms.json", "windowless-with-mass.json"})
            if (!std::filesystem::exists(kFixtures + name))
                GTEST_SKIP() << kFixtures << name
                             << " is missing: the shared fixtures lie beside the checkout";
        const auto config = EncodeParameters(TParameters{});
        TempDir::Write(dir_.File("DEFAULTS.CFG"), {config.begin(), config.end()});
    }

    Result Run(const std::string& fixture, std::vector<std::string> args) const {
        args.insert(args.begin(), {"dvor35", "--batch", "--config", dir_.File("DEFAULTS.CFG"),
                                   "--project", kFixtures + fixture});
        std::vector<const char*> argv;
        for (const std::string& a : args)
            argv.push_back(a.c_str());
        const std::string outPath = dir_.File("stdout");
        const int fd = ::open(outPath.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        std::ostringstream err;
        const int status =
            RunBatchCommandLine(static_cast<int>(argv.size()), argv.data(), BatchIo{fd, err});
        ::close(fd);
        const auto bytes = TempDir::Read(outPath);
        return {status, std::string(bytes.begin(), bytes.end()), err.str()};
    }

    TempDir dir_;
};

// The south room with a mass and a meeting from 15 h: the mass shaves the radiation peak at
// 13 h, but at 15 h the room still carries 3126 W, which is what it is sized for.
TEST_F(DesignValueBatchTest, TheMassShavesThePeakButNotTheAfternoon) {
    const Result r = Run("accumulation-two-rooms.json", {"--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json out = json::parse(r.out);
    const json& withMass = out["rooms"][0]["months"][0]["room"];
    EXPECT_EQ(std::lround(withMass["design_load"].get<double>()), 1089);
    EXPECT_EQ(withMass["design_hour"], 13);
    EXPECT_EQ(std::lround(withMass["design_value"].get<double>()), 3126);
    EXPECT_EQ(withMass["design_value_hour"], 15);
    // Without the mass the design value is the maximum.
    const json& without = out["rooms"][1]["months"][0]["room"];
    EXPECT_TRUE(without["design_load"].is_null());
    EXPECT_EQ(std::lround(without["design_value"].get<double>()), 3351);
    EXPECT_EQ(without["design_value"], without["max_load"]);

    // The room report keeps its own design load at the radiation peak.
    const Result report = Run("accumulation-two-rooms.json", {});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("cel. max. zatez pro dimenzovani je    1089 W  v 13 hod"),
              std::string::npos);

    // The schedule carries the design value.
    const Result schedule = Run("accumulation-two-rooms.json",
                                {"--months", "7", "--format", "csv", "--report", "schedule"});
    ASSERT_EQ(schedule.status, 0) << schedule.err;
    EXPECT_NE(schedule.out.find("\nTest S,,7,3350.663,15,3126.448,15,\n"), std::string::npos)
        << schedule.out;
}

// No window, so no sun and no reduction: the design value is the maximum in every month, not
// the 0 W of an hour before the operating time.
TEST_F(DesignValueBatchTest, AWindowlessRoomWithMassIsSizedForItsMaximum) {
    const Result r = Run("windowless-with-mass.json", {"--months", "all", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json room = json::parse(r.out)["rooms"][0];
    ASSERT_EQ(room["months"].size(), 12u);
    for (const json& m : room["months"]) {
        SCOPED_TRACE(m["month"].get<int>());
        EXPECT_EQ(m["room"]["design_value"], m["room"]["max_load"]);
        EXPECT_EQ(m["room"]["design_value_hour"], m["room"]["max_hour"]);
        EXPECT_GT(m["load_per_area"].get<double>(), 30.0);
    }
    EXPECT_EQ(room["governing_month"], 7);
    const json& july = room["months"][6]["room"];
    EXPECT_EQ(std::lround(july["design_value"].get<double>()), 763);
    EXPECT_EQ(july["design_value_hour"], 8);

    const Result schedule = Run("windowless-with-mass.json",
                                {"--format", "csv", "--report", "schedule", "--months", "all"});
    ASSERT_EQ(schedule.status, 0) << schedule.err;
    EXPECT_NE(schedule.out.find("\n111 Secretary,18.072,7,763.381,8,763.381,8,42.241\n"),
              std::string::npos)
        << schedule.out;
}

} // namespace
