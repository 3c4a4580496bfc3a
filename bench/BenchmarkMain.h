#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>

namespace dvor::bench {

// The main() of a benchmark program with a fixture: "OPTION PATH" hands PATH to the fixture's
// writer, which answers the exit status, and runs nothing; any other command line runs the
// benchmarks it selects (an unknown option is refused).
inline int BenchmarkMain(int argc, char** argv, const char* fixtureOption,
                         const std::function<int(const char*)>& writeFixture) {
    if (argc == 3 && std::strcmp(argv[1], fixtureOption) == 0) return writeFixture(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace dvor::bench
