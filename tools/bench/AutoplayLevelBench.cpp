// Each level played headless by the built-in player, from the menu's play button through its
// loading screen, the level and its result panels back to the menu: every component, the
// physics, animation, UI and tweens. The argument is the level index. Reported as simulated
// seconds per wall-clock second. Target: >= 300x real time. And the ten levels in one run, loads
// and menus between them included. Target: >= 200x real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "app/AutoplayRun.h"
#include "engine/core/Engine.h"
#include "tools/bench/BenchSession.h"

namespace {

// Plays COUNT levels from index FIRST per iteration and reports the multiple of real time.
void PlayLevels(benchmark::State& state, int first, int count) {
    dv::bench::BenchSession game;
    if (!game.Started()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    dv::Engine& engine = game.Session().GetEngine();
    dv::app::AutoplayRun run(engine);
    double simulated = 0.0;
    double wall = 0.0;
    int ended = 0;
    for (auto _ : state) {
        const double before = engine.GetTime().PreciseUnscaledTime();
        const auto start = std::chrono::steady_clock::now();
        std::ostringstream table;
        const int exitCode = run.Play(first, count, 1, table);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += engine.GetTime().PreciseUnscaledTime() - before;
        ended += exitCode == 0 ? 1 : 0;
    }
    state.counters["realtime_multiple"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["ended"] = ended;
}

void BM_HeadlessLevelAsMultipleOfRealTime(benchmark::State& state) {
    PlayLevels(state, static_cast<int>(state.range(0)), 1);
    state.SetLabel("target >= 300x real time");
}
BENCHMARK(BM_HeadlessLevelAsMultipleOfRealTime)
    ->DenseRange(0, 9)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_HeadlessTenLevelsAsMultipleOfRealTime(benchmark::State& state) {
    PlayLevels(state, 0, 10);
    state.SetLabel("target >= 200x real time");
}
BENCHMARK(BM_HeadlessTenLevelsAsMultipleOfRealTime)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
