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

#include "files/ProjectFile.h"
#include "model/Project.h"
#include "study/Advisor.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>

using namespace dvor;

namespace {

// The room r of the generated project of bench/project_bench.cpp.
ProjectRoom GeneratedRoom(int r) {
    ProjectRoom room;
    room.Job.JobName = "Administrativni budova";
    room.Room.RoomName = std::to_string(1 + r / 40) + "." + std::to_string(1 + r % 40);
    room.Room.Month = 7;
    room.Room.OperFrom = 6 + r % 4;
    room.Room.OperTo = 16 + r % 5;
    room.Room.SurroundMass = r % 3 == 0 ? 0.0 : 8000.0 + 10.0 * r;
    room.Room.Overshoot = 1 + r % 3;
    room.Loads.Persons = 1 + r % 6;
    room.Loads.LightPower = 200.0 + 10.0 * (r % 50);
    room.Loads.TechLoad = 100.0 * (r % 4);
    room.Loads.PersonsFrom = room.Loads.LightFrom = room.Loads.TechFrom = room.Loads.OtherFrom =
        room.Room.OperFrom;
    room.Loads.PersonsTo = room.Loads.LightTo = room.Loads.TechTo = room.Loads.OtherTo =
        room.Room.OperTo;
    for (int f = 0; f < 5; ++f) {
        TFacadeData facade;
        facade.FacadeName = "Fasada " + std::to_string(f + 1);
        facade.Azimuth = (r * 7 + f * 72) % 360;
        facade.Slope = f == 4 ? 30.0 : 90.0;
        TWindowData window;
        window.WindowCount = 1 + (r + f) % 3;
        window.GlassWidth = 1.2 + 0.1 * f;
        window.GlassHeight = 1.5;
        window.ShadeDistH = 0.1 * (f % 2);
        window.ShadeDepthH = 0.4 * (f % 2);
        TWallData wall;
        wall.Thickness = 0.3 + 0.05 * f;
        wall.WallWidth = 4.0;
        room.Elements.push_back(FacadeElement(facade, window, wall));
    }
    TInnerWallData inner;
    inner.FacadeName = "Chodba";
    inner.WallWidth = 4.0;
    room.Elements.push_back(InnerElement(inner));
    return room;
}

Project GeneratedProject() {
    Project p;
    for (int r = 0; r < 1000; ++r)
        p.Rooms.push_back(GeneratedRoom(r));
    return p;
}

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
    if (argc == 3 && std::strcmp(argv[1], "--write-fixture") == 0) {
        std::ofstream(argv[2], std::ios::binary) << ProjectJson(GeneratedProject());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
