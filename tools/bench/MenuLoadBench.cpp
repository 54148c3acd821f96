// The game's start and its way into a level as a player takes them, drawn at 540 × 960 by the GL
// renderer on this machine's software GL: from nothing to the first frame of the main menu (the
// boot scene and its splash on the way), and from the menu's play button to the level's first
// frame through the loading screen, and from the level back to the menu. The interstitial advert
// raised on the way is closed as soon as it may be, as a player does.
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
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/GlContext.h"
#include "game/gameplay/GamePlayManager.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/LocalAdScreen.h"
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

// A player closes a full-screen advert as soon as its close button shows.
void CloseAdvertsThatMayBeClosed() {
    for (dv::platform::LocalAdScreen* advert :
         dv::Object::FindObjectsOfType<dv::platform::LocalAdScreen>()) {
        if (advert->CloseButtonShown()) advert->PressClose();
    }
}

// What the frames of a way took: the longest one, and the frames and seconds of full-screen
// adverts, whose length is the network's (seconds of the advert's clock), not the game's.
struct FrameTally {
    double slowest = 0.0;
    int advertFrames = 0;
    double advertSeconds = 0.0;
};

// Ticks ENGINE until DONE (at most kFrameLimit frames), closing adverts as a player does; the
// frames it took, or -1, tallied in TALLY. Each frame is finished by GL before the next:
// offscreen GL never swaps, so software GL would queue whole frames and one "frame" could hold
// the drawing of many.
int FramesUntil(dv::Engine& engine, const std::function<bool()>& done, FrameTally& tally) {
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        if (done()) return frame;
        CloseAdvertsThatMayBeClosed();
        const bool advert = dv::platform::LocalAdNetwork::AnyFullScreenOpen();
        const Clock::time_point start = Clock::now();
        engine.Tick();
        glFinish();
        const double seconds = ElapsedSeconds(start);
        if (advert) {
            ++tally.advertFrames;
            tally.advertSeconds += seconds;
        } else {
            tally.slowest = std::max(tally.slowest, seconds);
        }
    }
    return done() ? kFrameLimit : -1;
}

// The counters of a way from one screen to another: frames per iteration (adverts' among
// them), the slowest frame of the game's own (the hitch a player would see) and the processors
// the software GL had.
void ReportLoad(benchmark::State& state, double frames, const FrameTally& tally,
                const char* label) {
    if (state.iterations() > 0) {
        const auto iterations = static_cast<double>(state.iterations());
        state.counters["frames"] = frames / iterations;
        state.counters["advert_frames"] = tally.advertFrames / iterations;
    }
    state.counters["slowest_frame_s"] = tally.slowest;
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
        FrameTally tally;
        const int took =
            FramesUntil(game.Session().GetEngine(), dv::app::AutoplayMenu::Reached, tally);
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
// loading screen's bar drawn on the way as fast as the machine draws them; the interstitial
// advert's frames are counted (advert_frames) but not timed: it lasts its own five seconds on
// any machine. slowest_frame_s is the frame that built the level scene: the hitch a player
// would see.
void BM_MenuToLevelFirstFrameGl(benchmark::State& state) {
    const auto context = dv::GlContext::CreateOffscreen(540, 960);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    double frames = 0.0;
    FrameTally tally;
    for (auto _ : state) {
        state.PauseTiming();
        dv::bench::BenchSession game(DrawnWithGl());
        dv::Engine& engine = game.Session().GetEngine();
        FrameTally ignored;
        if (!game.Started() || FramesUntil(engine, dv::app::AutoplayMenu::Reached, ignored) < 0) {
            state.SkipWithError("the menu never came up");
            break;
        }
        dv::app::ScreenHand hand(*engine.GetSystem<dv::Input>());
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        const double advertBefore = tally.advertSeconds;
        hand.Press("MainScreen/PlayButton");
        const int took = FramesUntil(
            engine, [] { return static_cast<bool>(QX::GamePlayManager::Instance); }, tally);
        engine.Tick();
        glFinish();
        state.SetIterationTime(ElapsedSeconds(start) - (tally.advertSeconds - advertBefore));
        if (took < 0) {
            state.SkipWithError("the play button never started the level");
            break;
        }
        frames += took;
    }
    ReportLoad(state, frames, tally, "target <= 1 s on 2 cores");
}
BENCHMARK(BM_MenuToLevelFirstFrameGl)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// From a press of the pause panel's home button in a level that plays to the main menu's first
// frame drawn, through the loading screen, every frame drawn as fast as the machine draws them,
// the advert's frames counted but not timed.
void BM_LevelToMenuFirstFrameGl(benchmark::State& state) {
    const auto context = dv::GlContext::CreateOffscreen(540, 960);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    double frames = 0.0;
    FrameTally tally;
    for (auto _ : state) {
        state.PauseTiming();
        dv::bench::BenchSession game(DrawnWithGl());
        dv::Engine& engine = game.Session().GetEngine();
        FrameTally ignored;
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
        const double advertBefore = tally.advertSeconds;
        hand.Press("PausePanel/HomeButton");
        const int took = FramesUntil(engine, dv::app::AutoplayMenu::Reached, tally);
        glFinish();
        state.SetIterationTime(ElapsedSeconds(start) - (tally.advertSeconds - advertBefore));
        if (took < 0) {
            state.SkipWithError("the home button never led to the menu");
            break;
        }
        frames += took;
    }
    ReportLoad(state, frames, tally, "target <= 0.5 s on 2 cores");
}
BENCHMARK(BM_LevelToMenuFirstFrameGl)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
