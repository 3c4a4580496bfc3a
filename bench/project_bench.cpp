// A generated project of 1000 rooms, each with 5 facades and 1 inner wall, swept over 12
// months: 72,000 element-months. In-process: the parsing of the project file (beside the JSON
// parsers alone and hostile shapes of document), and whole batch
// runs (the building report, the JSON of every room) with one thread and with all cores, and
// the building of a project of three rooms, which "all cores" calculates on one thread, and
// the building of projects of 1 to 20 rooms on all cores and on one, with the threads each run
// starts (a few rooms run on the main thread alone and start none).
// The whole process is timed by project_time.sh.
//
//   project_bench --write-fixture FILE   writes the project file
//   project_bench [benchmark options]    runs the benchmarks
#include "BenchmarkMain.h"
#include "GeneratedProject.h"
#include "InProcessRun.h"
#include "batch/Batch.h"
#include "calc/OrderedParallel.h"
#include "files/ProjectFile.h"
#include "study/ProjectMonths.h"

#include <benchmark/benchmark.h>
#include <boost/json/basic_parser_impl.hpp>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <pthread.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace dvor;

namespace {

// The threads the process started, counted where every thread starts: pthread_create, which
// the program here stands in front of.
std::atomic<long> threadsStarted{0};

} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*),
                              void* arg) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    threadsStarted.fetch_add(1, std::memory_order_relaxed);
    return create(thread, attr, start, arg);
}

namespace {

constexpr int kRooms = 1000;

Project GeneratedProject() {
    return bench::GeneratedProject(kRooms);
}

// The static is initialised on the first call only, so the file is generated and written once per
// process, however many batch benchmarks ask for its path.
std::string FixturePath() {
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "dvor35-project-bench.json").string();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(file, std::ios::binary) << ProjectJson(GeneratedProject());
        return file;
    }();
    return path;
}

void BM_ParseProject(benchmark::State& state) {
    const std::string bytes = ProjectJson(GeneratedProject());
    for (auto _ : state) {
        ProjectReadResult r = ParseProject(bytes);
        benchmark::DoNotOptimize(r);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseProject)->Unit(benchmark::kMillisecond);

// The candidates on the same bytes, the JSON layer alone: the document object of nlohmann-json,
// which the reader used before, and the event parser of Boost.JSON with events that do nothing.
void BM_ParseDomNlohmann(benchmark::State& state) {
    const std::string bytes = ProjectJson(GeneratedProject());
    for (auto _ : state) {
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(bytes);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseDomNlohmann)->Unit(benchmark::kMillisecond);

struct NoEvents {
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);
    using ec = boost::json::error_code;
    using sv = boost::json::string_view;
    bool on_document_begin(ec&) { return true; }
    bool on_document_end(ec&) { return true; }
    bool on_object_begin(ec&) { return true; }
    bool on_object_end(std::size_t, ec&) { return true; }
    bool on_array_begin(ec&) { return true; }
    bool on_array_end(std::size_t, ec&) { return true; }
    bool on_key_part(sv, std::size_t, ec&) { return true; }
    bool on_key(sv, std::size_t, ec&) { return true; }
    bool on_string_part(sv, std::size_t, ec&) { return true; }
    bool on_string(sv, std::size_t, ec&) { return true; }
    bool on_number_part(sv, ec&) { return true; }
    bool on_int64(std::int64_t, sv, ec&) { return true; }
    bool on_uint64(std::uint64_t, sv, ec&) { return true; }
    bool on_double(double, sv, ec&) { return true; }
    bool on_bool(bool, ec&) { return true; }
    bool on_null(ec&) { return true; }
    bool on_comment_part(sv, ec&) { return true; }
    bool on_comment(sv, ec&) { return true; }
};

void BM_ParseEventsBoost(benchmark::State& state) {
    const std::string bytes = ProjectJson(GeneratedProject());
    for (auto _ : state) {
        boost::json::basic_parser<NoEvents> parser(boost::json::parse_options{});
        boost::json::error_code ec;
        benchmark::DoNotOptimize(parser.write_some(false, bytes.data(), bytes.size(), ec));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseEventsBoost)->Unit(benchmark::kMillisecond);

// Hostile shapes, each refused in time linear in its size: keys given twice deep in nesting
// (refused at the depth limit), the same within the limit (the faults stop at their limit),
// and 200,000 distinct keys in one room.
void ParseShape(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        ProjectReadResult r = ParseProject(bytes);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_ParseDeepDuplicates(benchmark::State& state) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += i % 50 == 0 ? R"({"a":1,"a":2,"b":)" : R"({"b":)";
    ParseShape(state, bytes);
}
BENCHMARK(BM_ParseDeepDuplicates)->Unit(benchmark::kMillisecond);

void BM_ParseDuplicatesWithinTheDepth(benchmark::State& state) {
    std::string bytes = R"({"format":"dvor35-project","version":1,"rooms":[)";
    for (int i = 0; i < 20000; ++i)
        bytes += std::string(i ? "," : "") + R"({"x":[[[[[[[[[[{"a":1,"a":2}]]]]]]]]]]})";
    ParseShape(state, bytes + "]}");
}
BENCHMARK(BM_ParseDuplicatesWithinTheDepth)->Unit(benchmark::kMillisecond);

void BM_ParseManyKeys(benchmark::State& state) {
    std::string bytes = R"({"format":"dvor35-project","version":1,"rooms":[{)";
    for (int i = 0; i < 200000; ++i)
        bytes += "\"k" + std::to_string(i) + "\":1,";
    ParseShape(state, bytes + R"("Elements":[{"Kind":"facade"}]}]})");
}
BENCHMARK(BM_ParseManyKeys)->Unit(benchmark::kMillisecond);

// A whole run in-process, output to /dev/null; the argument is the thread count (0: all).
void RunProject(benchmark::State& state, std::vector<std::string> options) {
    std::vector<std::string> args = {
        "dvor35",   "--batch", "--project", FixturePath(),
        "--months", "all",     "--threads", std::to_string(state.range(0))};
    args.insert(args.end(), options.begin(), options.end());
    bench::InProcessRun run(std::move(args));
    for (auto _ : state)
        run.Once(state);
}

void BM_ProjectBuilding(benchmark::State& state) {
    RunProject(state, {"--report", "building"});
}
// Wall-clock time is used because the CPU time of the main thread would leave out work done on
// other threads.
BENCHMARK(BM_ProjectBuilding)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProjectJson(benchmark::State& state) {
    RunProject(state, {"--format", "json"});
}
BENCHMARK(BM_ProjectJson)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// A small project's rooms over the twelve months in-process, without the parse or the output:
// the first argument is the room count, the second the thread count (0: all cores). Below a
// few rooms the threads' start costs more than the work they take over.
void BM_SmallProjectMonths(benchmark::State& state) {
    const Project project = bench::GeneratedProject(static_cast<int>(state.range(0)));
    const TParameters parameters;
    ProjectMonthsRun run{StudyMonths(std::nullopt), static_cast<unsigned>(state.range(1))};
    for (auto _ : state) {
        ProjectMonths months = CalculateProjectMonths(project, parameters, run);
        benchmark::DoNotOptimize(months);
    }
}
BENCHMARK(BM_SmallProjectMonths)
    ->ArgsProduct({{1, 3, 5, 20}, {1, 2, 4, 0}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// A project of three rooms on all cores and on one thread: sized to its work, "all cores"
// starts no thread for it, so the two take the same time.
void BM_SmallProjectBuilding(benchmark::State& state) {
    static const std::string file = [] {
        const std::string path =
            (std::filesystem::temp_directory_path() / "dvor35-small-project-bench.json").string();
        std::ofstream(path, std::ios::binary) << ProjectJson(bench::GeneratedProject(3));
        return path;
    }();
    bench::InProcessRun run({"dvor35", "--batch", "--project", file, "--months", "all", "--threads",
                             std::to_string(state.range(0)), "--report", "building"});
    for (auto _ : state)
        run.Once(state);
}
BENCHMARK(BM_SmallProjectBuilding)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The building of a project of the first argument's rooms (1 to 20) on the second argument's
// threads (0: all cores), whole runs in-process with the parse and the output; the counter
// threads_started is what each run started besides the main thread.
void BM_ProjectRoomsThreads(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("dvor35-rooms-bench-" + std::to_string(::getpid()) + "-" +
                               std::to_string(rooms) + ".json"))
                                 .string();
    std::ofstream(file, std::ios::binary) << ProjectJson(bench::GeneratedProject(rooms));
    const long before = threadsStarted.load();
    long runs = 0;
    {
        bench::InProcessRun run({"dvor35", "--batch", "--project", file, "--months", "all",
                                 "--threads", std::to_string(state.range(1)), "--report",
                                 "building"});
        for (auto _ : state) {
            run.Once(state);
            ++runs;
        }
    }
    std::filesystem::remove(file);
    state.counters["threads_started"] =
        runs == 0 ? 0.0 : static_cast<double>(threadsStarted.load() - before) / runs;
}
BENCHMARK(BM_ProjectRoomsThreads)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 20, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MinTime(0.1);

} // namespace

int main(int argc, char** argv) {
    return dvor::bench::BenchmarkMain(argc, argv, "--write-fixture", [](const char* file) {
        std::ofstream(file, std::ios::binary) << ProjectJson(GeneratedProject());
        return 0;
    });
}
