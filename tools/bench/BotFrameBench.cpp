// Each level played by the built-in player and drawn at 540 × 960 by the GL renderer on this
// machine's software GL, as a window shows it: the 99th percentile of the frames while the level
// plays (engine frame plus GL until the frame is finished), as a fraction of a 60 Hz frame. The
// argument is the level index. Target: <= 1.0 on 2 cores.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <vector>

#include "app/AutoplayRun.h"
#include "engine/core/Engine.h"
#include "engine/render/GlContext.h"
#include "game/gameplay/GamePlayManager.h"
#include "tools/bench/BenchSession.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

bool LevelPlaying() {
    const QX::GamePlayManager* level = QX::GamePlayManager::Instance.Get();
    return level != nullptr && level->currentGameState == QX::GameState::Playing;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, at == 0 ? 0 : at - 1)];
}

void BM_BotPlaysLevelFrameP99Gl(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const auto context = dv::GlContext::CreateOffscreen(540, 960);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    dv::bench::BenchSession::Setup setup;
    setup.drawWithGl = true;
    dv::bench::BenchSession game(setup);
    if (!game.Started()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    dv::app::AutoplayRun run(game.Session().GetEngine());
    std::vector<double> frames;
    Clock::time_point last = Clock::now();
    run.AfterEachFrame([&] {
        glFinish();
        const Clock::time_point now = Clock::now();
        if (LevelPlaying()) frames.push_back(std::chrono::duration<double>(now - last).count());
        last = now;
    });
    for (auto _ : state) {
        std::ostringstream table;
        run.Play(level, 1, 1, table);
    }
    const double p99 = Percentile(frames, 0.99);
    state.counters["p99_budget_fraction"] = p99 / kFrameBudgetSeconds;
    state.counters["p99_ms"] = p99 * 1000.0;
    state.counters["worst_ms"] =
        frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()) * 1000.0;
    state.counters["median_ms"] = Percentile(frames, 0.5) * 1000.0;
    state.counters["frames"] = static_cast<double>(frames.size());
    state.SetLabel("target p99 <= 1.0 of a 60 Hz frame on 2 cores");
}
BENCHMARK(BM_BotPlaysLevelFrameP99Gl)
    ->DenseRange(0, 9)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
