// A whole batch run of a room of 50 elements over the operating time 1 to 24 with JSON
// output, in-process: the command line, the 49 further files read, the calculation and the
// output written to /dev/null. The process start-up is timed separately by batch_time.sh.
// Each run's heap is counted too (the counters allocs, heap_bytes and peak_bytes per run): a
// fresh process pays a page fault for each new page of heap it touches.
//
//   batch_bench --write-fixtures DIR   writes the input files and prints the command line
//   batch_bench [benchmark options]    runs the benchmarks
#include "BenchmarkMain.h"
#include "batch/Batch.h"
#include "files/Configuration.h"
#include "files/InputFile.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

using namespace dvor;

namespace {

// What the program's operator new was asked for; the size of each block is kept in front of
// it, so that a delete can tell how much is given back.
struct HeapCount {
    std::atomic<std::size_t> allocs{0};
    std::atomic<std::size_t> bytes{0};
    std::atomic<std::size_t> live{0};
    std::atomic<std::size_t> peak{0};
};
HeapCount heap;
constexpr std::size_t kHeader = alignof(std::max_align_t);

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (block == nullptr) throw std::bad_alloc();
    std::memcpy(block, &size, sizeof size);
    heap.allocs.fetch_add(1, std::memory_order_relaxed);
    heap.bytes.fetch_add(size, std::memory_order_relaxed);
    const std::size_t live = heap.live.fetch_add(size, std::memory_order_relaxed) + size;
    for (std::size_t peak = heap.peak.load(std::memory_order_relaxed);
         live > peak && !heap.peak.compare_exchange_weak(peak, live);) {
    }
    return block + kHeader;
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    unsigned char* block = static_cast<unsigned char*>(p) - kHeader;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    heap.live.fetch_sub(size, std::memory_order_relaxed);
    std::free(block);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}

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
    std::size_t allocs = 0;
    std::size_t bytes = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t allocsBefore = heap.allocs.load();
        const std::size_t bytesBefore = heap.bytes.load();
        const std::size_t liveBefore = heap.live.load();
        heap.peak.store(liveBefore);
        const int status = RunBatchCommandLine(static_cast<int>(argv.size()), argv.data(),
                                               BatchIo{out, std::cerr});
        if (status != kBatchOk) state.SkipWithError("the batch run failed");
        allocs = heap.allocs.load() - allocsBefore;
        bytes = heap.bytes.load() - bytesBefore;
        peak = heap.peak.load() - liveBefore;
    }
    ::close(out);
    // The last run's: every run is the same.
    state.counters["allocs"] = static_cast<double>(allocs);
    state.counters["heap_bytes"] = static_cast<double>(bytes);
    state.counters["peak_bytes"] = static_cast<double>(peak);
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
