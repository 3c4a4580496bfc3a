// The shortest number text of the JSON output: ShortestChars against the standard library's
// conversion it copies, and a JSON array of one hour table.
#include "reports/JsonWriter.h"
#include "text/ShortestNumber.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Loads and temperatures of an hour table: magnitudes from 0.1 to 20000, both signs, every
// digit significant, and a few whole numbers.
std::vector<double> TableValues() {
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> power(-1.0, 4.3);
    std::vector<double> values;
    for (int i = 0; i < 4096; ++i) {
        const double value = std::pow(10.0, power(random)) * (i % 3 == 0 ? -1.0 : 1.0);
        values.push_back(i % 8 == 0 ? std::round(value) : value);
    }
    return values;
}

void BM_ShortestChars(benchmark::State& state) {
    const std::vector<double> values = TableValues();
    char buffer[dvor::kShortestRoom];
    for (auto _ : state)
        for (const double value : values) {
            benchmark::DoNotOptimize(dvor::ShortestChars(buffer, value));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_ShortestChars);

void BM_LibraryToChars(benchmark::State& state) {
    const std::vector<double> values = TableValues();
    char buffer[64];
    for (auto _ : state)
        for (const double value : values) {
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_LibraryToChars);

// A member of 24 hourly values, as every table of a room and its elements is written.
void BM_JsonHourTable(benchmark::State& state) {
    const std::vector<double> values = TableValues();
    std::string out;
    for (auto _ : state) {
        out.clear();
        dvor::JsonWriter w(out);
        for (std::size_t i = 0; i + 24 <= values.size(); i += 24)
            w.Key("Qcelk").Numbers(values.data() + i, 24);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size() / 24 * 24));
}
BENCHMARK(BM_JsonHourTable);

} // namespace
