// The game's start and its way into a level as a player takes them, drawn at 540 × 960 by the GL
// renderer on this machine's software GL: from nothing to the first frame of the main menu (the
// boot scene and its splash on the way), and from the menu's play button to the level's first
// frame through the loading screen, and from the level back to the menu.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "app/AutoplayMenu.h"
#include "app/GameSession.h"
#include "app/ScreenHand.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/GlContext.h"
#include "game/gameplay/GamePlayManager.h"
#include "tools/bench/BenchSession.h"

namespace {

using Clock = std::chrono::steady_clock;

// The splash or a loading screen's bar at 60 frames a second of game time.
constexpr int kFrameLimit = 600;

dv::bench::BenchSession::Setup DrawnWithGl() {
    dv::bench::BenchSession::Setup setup;
    setup.drawWithGl = true;
    return setup;
}

double ElapsedSeconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int AllowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 0;
}

// Ticks ENGINE until DONE (at most kFrameLimit frames); the frames it took, or -1. SLOWEST
// gets the longest frame's seconds.
int FramesUntil(dv::Engine& engine, const std::function<bool()>& done, double& slowest) {
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        if (done()) return frame;
        const Clock::time_point start = Clock::now();
        engine.Tick();
        slowest = std::max(slowest, ElapsedSeconds(start));
    }
    return done() ? kFrameLimit : -1;
}

// The counters of a way from one screen to another: frames per iteration, the slowest frame
// (the hitch a player would see) and the processors the software GL had.
void ReportLoad(benchmark::State& state, double frames, double slowest, const char* label) {
    if (state.iterations() > 0)
        state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["slowest_frame_s"] = slowest;
    state.counters["cpus"] = AllowedCpus();
    state.SetLabel(label);
}

// From the session's start to the main menu's first frame drawn and finished by GL. The GL
// context stands for the window, open before the session starts.
void BM_StartToFirstMenuFrameGl(benchmark::State& state) {
    const auto context = dv::GlContext::CreateOffscreen(540, 960);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    double frames = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        dv::bench::BenchSession game(DrawnWithGl());
        if (!game.Started()) {
            state.SkipWithError(game.Error().c_str());
            break;
        }
        double slowest = 0.0;
        const int took =
            FramesUntil(game.Session().GetEngine(), dv::app::AutoplayMenu::Reached, slowest);
        if (took < 0) {
            state.SkipWithError("the menu never came up");
            break;
        }
        glFinish();
        frames += took;
        state.SetIterationTime(ElapsedSeconds(start));
    }
    if (state.iterations() > 0)
        state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["cpus"] = AllowedCpus();
    state.SetLabel("target <= 0.5 s");
}
BENCHMARK(BM_StartToFirstMenuFrameGl)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// From a press of the menu's play button to the level's first frame drawn, every frame of the
// loading screen's bar drawn on the way as fast as the machine draws them. slowest_frame_s is
// the frame that built the level scene: the hitch a player would see.
void BM_MenuToLevelFirstFrameGl(benchmark::State& state) {
    const auto context = dv::GlContext::CreateOffscreen(540, 960);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    double frames = 0.0;
    double slowest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        dv::bench::BenchSession game(DrawnWithGl());
        dv::Engine& engine = game.Session().GetEngine();
        double ignored = 0.0;
        if (!game.Started() || FramesUntil(engine, dv::app::AutoplayMenu::Reached, ignored) < 0) {
            state.SkipWithError("the menu never came up");
            break;
        }
        dv::app::ScreenHand hand(*engine.GetSystem<dv::Input>());
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        hand.Press("MainScreen/PlayButton");
        const int took = FramesUntil(
            engine, [] { return static_cast<bool>(QX::GamePlayManager::Instance); }, slowest);
        engine.Tick();
        glFinish();
        state.SetIterationTime(ElapsedSeconds(start));
        if (took < 0) {
            state.SkipWithError("the play button never started the level");
            break;
        }
        frames += took;
    }
    ReportLoad(state, frames, slowest, "target <= 1 s on 2 cores");
}
BENCHMARK(BM_MenuToLevelFirstFrameGl)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// From a press of the pause panel's home button in a level that plays to the main menu's first
// frame drawn, through the loading screen, every frame drawn as fast as the machine draws them.
void BM_LevelToMenuFirstFrameGl(benchmark::State& state) {
    const auto context = dv::GlContext::CreateOffscreen(540, 960);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    double frames = 0.0;
    double slowest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        dv::bench::BenchSession game(DrawnWithGl());
        dv::Engine& engine = game.Session().GetEngine();
        double ignored = 0.0;
        dv::app::ScreenHand hand(*engine.GetSystem<dv::Input>());
        const auto levelPlays = [] { return static_cast<bool>(QX::GamePlayManager::Instance); };
        const auto pauseShown = [] {
            return dv::app::ScreenHand::CanPress("PausePanel/HomeButton");
        };
        if (!game.Started() || FramesUntil(engine, dv::app::AutoplayMenu::Reached, ignored) < 0 ||
            !hand.Press("MainScreen/PlayButton") || FramesUntil(engine, levelPlays, ignored) < 0 ||
            FramesUntil(
                engine, [] { return dv::app::ScreenHand::CanPress("GamePlayPanel/PauseButton"); },
                ignored) < 0 ||
            !hand.Press("GamePlayPanel/PauseButton") ||
            FramesUntil(engine, pauseShown, ignored) < 0) {
            state.SkipWithError("the level's pause panel never came up");
            break;
        }
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        hand.Press("PausePanel/HomeButton");
        const int took = FramesUntil(engine, dv::app::AutoplayMenu::Reached, slowest);
        glFinish();
        state.SetIterationTime(ElapsedSeconds(start));
        if (took < 0) {
            state.SkipWithError("the home button never led to the menu");
            break;
        }
        frames += took;
    }
    ReportLoad(state, frames, slowest, "target <= 0.5 s on 2 cores");
}
BENCHMARK(BM_LevelToMenuFirstFrameGl)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
