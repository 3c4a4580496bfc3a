// The hourly calculation of a room of 50 outer facades over the operating time 1 to 24, each
// with windows shaded by an overhang and a fin and an outer wall. The figure that matters is
// the time per facade.
#include "calc/Calculation.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace dvor;

namespace {

constexpr int kFacades = 50;

struct TFacadeInput {
    TFacadeData facade;
    TWindowData window;
    TWallData wall;
};

Input RoomInput() {
    Input input;
    input.Room.Month = 7;
    input.Room.OperFrom = 1;
    input.Room.OperTo = 24;
    input.Room.Altitude = 200.0;
    input.Room.SurroundMass = 10000.0;
    input.Loads.Persons = 4.0;
    input.Loads.LightPower = 1000.0;
    CopyOperatingHours(input);
    return input;
}

// Facades turned all round the compass, some tilted, with walls from thin to thick.
std::vector<TFacadeInput> Facades() {
    std::vector<TFacadeInput> list;
    for (int i = 0; i < kFacades; ++i) {
        TFacadeInput f;
        f.facade.Azimuth = 7.2 * i;
        f.facade.Slope = i % 5 == 0 ? 45.0 : 90.0;
        f.window.WindowCount = 1 + i % 4;
        f.window.ShadeDistH = 0.2;
        f.window.ShadeDepthH = 0.5 + 0.02 * i;
        f.window.ShadeDistV = 0.1;
        f.window.ShadeDepthV = 0.3;
        f.wall.Thickness = 0.1 + 0.02 * i;
        list.push_back(f);
    }
    return list;
}

void Select(Input& input, const TFacadeInput& f) {
    input.Facade = f.facade;
    input.Window = f.window;
    input.Wall = f.wall;
}

// CalcFacade alone, one iteration per facade, in the room's month.
void BM_CalcFacade(benchmark::State& bench) {
    Input input = RoomInput();
    const std::vector<TFacadeInput> facades = Facades();
    CalcState state;
    PrepareRoom(input, state);
    const MonthTables month = MonthTablesOf(input, state);
    std::size_t i = 0;
    for (auto _ : bench) {
        Select(input, facades[i]);
        ClearFacadeTables(state);
        CalcFacade(input, state, month, ElementKind::Facade);
        benchmark::DoNotOptimize(state.element.maxLoad);
        i = (i + 1) % facades.size();
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_CalcFacade);

// The whole room as a room is calculated: a new room prepared with its month's tables, then
// for each facade its calculation and its addition to the room. Reported per facade.
void BM_RoomOf50Facades(benchmark::State& bench) {
    Input input = RoomInput();
    const std::vector<TFacadeInput> facades = Facades();
    for (auto _ : bench) {
        CalcState state;
        state.room.accumulationOn = true;
        ClearRoomTables(state);
        PrepareRoom(input, state);
        const MonthTables month = MonthTablesOf(input, state);
        for (const TFacadeInput& f : facades) {
            Select(input, f);
            ClearFacadeTables(state);
            CalcFacade(input, state, month, ElementKind::Facade);
            AddFacadeToRoom(input, state);
        }
        benchmark::DoNotOptimize(state.room.designLoad);
    }
    bench.counters["per_facade"] =
        benchmark::Counter(static_cast<double>(bench.iterations()) * kFacades,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoomOf50Facades)->Unit(benchmark::kMicrosecond);

} // namespace
