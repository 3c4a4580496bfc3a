// The systems of rooms against the building: the generated project of 1000 rooms (5 facades
// and 1 inner wall each) swept over 12 months, its rooms in 10 systems of 90 and 100 in none,
// each room with outdoor air per person and per area, infiltration and moisture. Whole batch
// runs in-process, output to /dev/null: --report systems and --report building, with one
// thread and with all cores. The goal: the systems take less than 1.3 times the building.
// The whole process is timed by air_time.sh.
//
//   air_bench --write-fixture FILE   writes the project file
//   air_bench [benchmark options]    runs the benchmarks
#include "BenchmarkMain.h"
#include "GeneratedProject.h"
#include "InProcessRun.h"
#include "batch/Batch.h"
#include "files/ProjectFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace dvor;

namespace {

constexpr int kRooms = 1000;
constexpr int kSystems = 10;
constexpr int kRoomsPerSystem = 90;

Project AirProject() {
    Project p = bench::GeneratedProject(kRooms);
    p.AirParameters.OutdoorMoisture = 11.0;
    for (int r = 0; r < kRooms; ++r) {
        TAirData& air = p.Rooms[static_cast<std::size_t>(r)].Air;
        air.OutdoorAirPerArea = 1.0 + r % 3;
        air.Infiltration = 10.0 * (r % 4);
        air.MoistureLoad = 20.0 * (r % 5);
        p.Rooms[static_cast<std::size_t>(r)].FloorArea = 12.0 + r % 30;
    }
    for (int s = 0; s < kSystems; ++s) {
        AirSystem system{"VZT " + std::to_string(s + 1), false, {}};
        for (int k = 0; k < kRoomsPerSystem; ++k)
            system.Rooms.push_back(
                p.Rooms[static_cast<std::size_t>(s * kRoomsPerSystem + k)].Room.RoomName);
        p.Systems.push_back(std::move(system));
    }
    return p;
}

std::string FixturePath() {
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "dvor35-air-bench.json").string();
        std::ofstream(file, std::ios::binary) << ProjectJson(AirProject());
        return file;
    }();
    return path;
}

// A whole run in-process; the argument is the thread count (0: all).
void RunProject(benchmark::State& state, const char* report) {
    bench::InProcessRun run({"dvor35", "--batch", "--project", FixturePath(), "--months", "all",
                             "--threads", std::to_string(state.range(0)), "--report", report});
    for (auto _ : state)
        run.Once(state);
}

void BM_Building(benchmark::State& state) {
    RunProject(state, "building");
}
BENCHMARK(BM_Building)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Systems(benchmark::State& state) {
    RunProject(state, "systems");
}
BENCHMARK(BM_Systems)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return dvor::bench::BenchmarkMain(argc, argv, "--write-fixture", [](const char* file) {
        std::ofstream(file, std::ios::binary) << ProjectJson(AirProject());
        return 0;
    });
}
