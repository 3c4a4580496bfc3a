// A whole batch run of a room of 50 elements over the operating time 1 to 24 with JSON
// output, in-process: the command line, the 49 further files read, the calculation and the
// output written to /dev/null. The process start-up is timed separately by batch_time.sh.
//
//   batch_bench --write-fixtures DIR   writes the input files and prints the command line
//   batch_bench [benchmark options]    runs the benchmarks
#include "BenchmarkMain.h"
#include "batch/Batch.h"
#include "files/Configuration.h"
#include "files/InputFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace dvor;

namespace {

constexpr int kElements = 50;

Input RoomInput() {
    Input in;
    in.Job.JobName = "Mereni davkoveho vypoctu";
    in.Room.RoomName = "Hala";
    in.Room.Month = 7;
    in.Room.OperFrom = 1;
    in.Room.OperTo = 24;
    in.Room.SurroundMass = 10000.0;
    in.Loads.Persons = 4.0;
    in.Loads.LightPower = 1000.0;
    in.Loads.TechLoad = 500.0;
    CopyOperatingHours(in);
    in.Facade.FacadeName = "Jih";
    in.Window.WindowCount = 3;
    in.Window.ShadeDistH = 0.2;
    in.Window.ShadeDepthH = 0.5;
    return in;
}

void WriteInput(const std::string& path, const Input& input) {
    const auto bytes = TInputFileRecord::FromInput(input).Encode();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// ROOM.DAT and 49 facade files turned round the compass; every fifth element an inner
// wall instead. Returns the arguments after the program name.
std::vector<std::string> WriteFixtures(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    Input in = RoomInput();
    WriteInput((dir / "ROOM.DAT").string(), in);
    // The start-up defaults (those of a missing usual file), written out: a named
    // configuration must be there.
    TParameters parameters;
    ReadConfiguration(parameters, (dir / "NONE.CFG").string());
    WriteConfiguration(parameters, (dir / "VORKAN.CFG").string());
    std::vector<std::string> args{"--batch",  "--config", (dir / "VORKAN.CFG").string(),
                                  "--format", "json",     (dir / "ROOM.DAT").string()};
    for (int i = 2; i <= kElements; ++i) {
        if (i % 5 == 0) {
            args.push_back("--inner");
            args.push_back("1.8,20," + std::to_string(2 + i % 3) + ",3");
            continue;
        }
        in.Facade.FacadeName = "Fasada " + std::to_string(i);
        in.Facade.Azimuth = 7.2 * i;
        in.Facade.Slope = i % 7 == 0 ? 45.0 : 90.0;
        in.Window.WindowCount = 1 + i % 4;
        in.Wall.Thickness = 0.1 + 0.05 * (i % 8);
        const std::string name = "F" + std::to_string(i) + ".DAT";
        WriteInput((dir / name).string(), in);
        args.push_back((dir / name).string());
    }
    return args;
}

void BM_BatchRunJson50(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dvor35-bench-" + std::to_string(::getpid()));
    const std::vector<std::string> args = WriteFixtures(dir);
    std::vector<const char*> argv{"dvor35"};
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    const int out = ::open("/dev/null", O_WRONLY);
    for (auto _ : state) {
        const int status = RunBatchCommandLine(static_cast<int>(argv.size()), argv.data(),
                                               BatchIo{out, std::cerr});
        if (status != kBatchOk) state.SkipWithError("the batch run failed");
    }
    ::close(out);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BatchRunJson50)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    return dvor::bench::BenchmarkMain(argc, argv, "--write-fixtures", [](const char* dir) {
        for (const std::string& a : WriteFixtures(dir))
            std::cout << a << '\n';
        return 0;
    });
}
