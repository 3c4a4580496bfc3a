// The advisor: one room as the screen asks for it (every lever of a room of five facades and
// an inner wall, each swept over the twelve months; it should take under 50 ms), and the
// project of 1000 such rooms on all cores and on one thread. The whole process on the
// project is timed by bench/advisor_time.sh (under 2 s).
//
//   advisor_bench --write-fixture FILE   writes the project file of 1000 rooms
//
// Measured on the shared 15-core machine (load average 20 to 27 from other work): one room
// 5.5 ms; the project 0.68 s on all cores, 6.6 s on one thread; the whole process with the
// report 0.73 to 1.7 s (bench/advisor_time.sh, median 1.1 to 1.7 s over its runs).

#include "BenchmarkMain.h"
#include "GeneratedProject.h"
#include "files/ProjectFile.h"
#include "model/Project.h"
#include "study/Advisor.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>

using namespace dvor;

namespace {

using bench::GeneratedProject;
using bench::GeneratedRoom;

void BM_AdviseRoom(benchmark::State& state) {
    const ProjectRoom room = GeneratedRoom(1); // with accumulation and equipment: every lever
    const TParameters parameters;
    for (auto _ : state)
        benchmark::DoNotOptimize(AdviseRoom(room, parameters, std::nullopt));
}
BENCHMARK(BM_AdviseRoom)->Unit(benchmark::kMillisecond);

// Arg: the threads, 0 for all cores.
void BM_AdviseProject(benchmark::State& state) {
    const Project p = GeneratedProject();
    const TParameters parameters;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            AdviseProject(p, parameters, std::nullopt, static_cast<unsigned>(state.range(0))));
}
BENCHMARK(BM_AdviseProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return dvor::bench::BenchmarkMain(argc, argv, "--write-fixture", [](const char* file) {
        std::ofstream(file, std::ios::binary) << ProjectJson(GeneratedProject());
        return 0;
    });
}
