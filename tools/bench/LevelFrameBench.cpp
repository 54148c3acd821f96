// Each level as a player sees it, drawn at 540 × 960 by the GL renderer on the software GL this
// machine has (EGL, surfaceless): the frame at the first stop with the whole first group in view
// (the argument is the level index), and the start of the game up to level 0's first frame.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <sched.h>

#include <chrono>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/PlayerController.h"
#include "tools/bench/BenchSession.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
// Frames the level gets to bring the player to its first stop with the group in view (an intro
// cut scene comes first in some levels).
constexpr int kFramesToFirstStop = 2400;
// Frames timed at the stop: two seconds of play, before the soldiers' fire decides anything.
constexpr int kTimedFrames = 120;

dv::bench::BenchSession::Setup LevelDrawnWithGl(int index) {
    dv::bench::BenchSession::Setup setup;
    setup.scene = "GamePlay";
    setup.level = index;
    setup.drawWithGl = true;
    return setup;
}

// The processors this process may run on; the software GL spreads its drawing over them.
int UsableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 0;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The group the player faces at its first stop in level INDEX, or null.
const QX::EnemyCountChecker* FirstGroup(int index) {
    const QX::GamePlayManager* level = QX::GamePlayManager::Instance.Get();
    if (level == nullptr || index >= static_cast<int>(level->Levels.size()) ||
        !level->Levels[static_cast<std::size_t>(index)])
        return nullptr;
    const dv::Transform* group =
        level->Levels[static_cast<std::size_t>(index)]->GetTransform().Find("Group0");
    return group == nullptr ? nullptr
                            : group->GetGameObject().GetComponent<QX::EnemyCountChecker>();
}

bool PlayerWaitsAtFirstStop() {
    const QX::GamePlayManager* level = QX::GamePlayManager::Instance.Get();
    const auto* player = dv::Object::FindObjectOfType<QX::PlayerController>();
    return level != nullptr && level->currentGameState == QX::GameState::Playing &&
           player != nullptr && !player->followOnPath && player->StoppedTrigger == 0;
}

bool InView(const dv::Camera& camera, const dv::Vector3& world) {
    const dv::Vector3 screen = camera.WorldToScreenPoint(world);
    const dv::Vector4 rect = camera.PixelRect();
    return screen.z > 0.0f && screen.x >= rect.x && screen.x < rect.x + rect.z &&
           screen.y >= rect.y && screen.y < rect.y + rect.w;
}

// The members of GROUP whose body (a soldier's chest) the main camera shows.
int MembersInView(const QX::EnemyCountChecker& group) {
    const dv::Camera* camera = dv::Camera::Main();
    if (camera == nullptr) return 0;
    int shown = 0;
    for (const auto* members : {&group.Enemies, &group.Droids}) {
        for (const dv::Ref<dv::GameObject>& member : *members) {
            if (!member) continue;
            const dv::Transform* chest = member->GetTransform().Find("Hips/Spine");
            const dv::Transform& body = chest != nullptr ? *chest : member->GetTransform();
            shown += InView(*camera, body.Position()) ? 1 : 0;
        }
    }
    return shown;
}

int GroupSize(const QX::EnemyCountChecker& group) {
    return static_cast<int>(group.Enemies.size() + group.Droids.size());
}

// Runs frames until the player waits at its first stop with every member of its group shown.
bool ReachFirstStopWithGroupInView(dv::Engine& engine, int index) {
    for (int frame = 0; frame < kFramesToFirstStop; ++frame) {
        const QX::EnemyCountChecker* group = FirstGroup(index);
        if (group != nullptr && GroupSize(*group) > 0 && PlayerWaitsAtFirstStop() &&
            MembersInView(*group) == GroupSize(*group))
            return true;
        engine.Tick();
    }
    return false;
}

// Engine frame plus GL until the frame is finished (what a swap would wait for), as a fraction
// of a 60 Hz frame.
void BM_LevelFirstStopFrameGl(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    const auto context = dv::GlContext::CreateOffscreen(540, 960);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    dv::bench::BenchSession game(LevelDrawnWithGl(index));
    if (!game.Started()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    dv::Engine& engine = game.Session().GetEngine();
    if (!ReachFirstStopWithGroupInView(engine, index)) {
        state.SkipWithError("the player never waited at its first stop with its group in view");
        return;
    }
    glFinish();
    double seconds = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        engine.Tick();
        glFinish();
        seconds += SecondsSince(start);
    }
    const double frameSeconds = seconds / static_cast<double>(state.iterations());
    state.counters["budget_fraction"] = frameSeconds / kFrameBudgetSeconds;
    state.counters["frame_ms"] = frameSeconds * 1000.0;
    // Proof that the timed frames showed the scene meant: still at the stop, the group shown.
    const QX::EnemyCountChecker* group = FirstGroup(index);
    state.counters["group_size"] = group != nullptr ? GroupSize(*group) : 0;
    state.counters["group_in_view"] = group != nullptr ? MembersInView(*group) : 0;
    state.counters["at_first_stop"] = PlayerWaitsAtFirstStop() ? 1 : 0;
    state.counters["cpus"] = UsableCpus();
    state.SetLabel("target <= 0.5 on 2 cores");
}
BENCHMARK(BM_LevelFirstStopFrameGl)
    ->DenseRange(0, 9)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From creating the game session (a fresh profile, settings, services, content, the boot
// scene, the level scene) to the level's first frame drawn and finished by GL. The GL context
// stands for the window, which is open before the session starts. Mesa keeps compiled shaders
// on disk, so the first start on a machine is slower (MESA_SHADER_CACHE_DISABLE=true shows it).
void BM_LevelZeroStartToFirstFrameGl(benchmark::State& state) {
    const auto context = dv::GlContext::CreateOffscreen(540, 960);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    double startSeconds = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        dv::bench::BenchSession game(LevelDrawnWithGl(0));
        if (!game.Started()) {
            state.SkipWithError(game.Error().c_str());
            break;
        }
        startSeconds += SecondsSince(start);
        // The frame that loaded the level drew the scene before it: this one shows the level.
        game.Session().GetEngine().Tick();
        glFinish();
        state.SetIterationTime(SecondsSince(start));
    }
    if (state.iterations() > 0) {
        state.counters["session_start_s"] = startSeconds / static_cast<double>(state.iterations());
    }
    state.counters["cpus"] = UsableCpus();
    state.SetLabel("target <= 0.5 s");
}
BENCHMARK(BM_LevelZeroStartToFirstFrameGl)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
