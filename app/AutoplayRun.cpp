#include "app/AutoplayRun.h"

#include <optional>

#include "app/AutoplayReport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/Controller.h"

namespace dv::app {

namespace {
constexpr const char* kLevelScene = "GamePlay";
constexpr int kLevelCount = 10;
constexpr int kFramesPerSecond = 60;

bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->ActiveInHierarchy();
}
}  // namespace

int AutoplayRun::Play(int first, int count, std::uint32_t seed, std::ostream& out) {
    AutoplayReport report(out);
    report.Header(first, count, seed);
    int index = first;
    for (int played = 0; played < count && !engine.IsQuitRequested(); ++played) {
        const AutoplayRow row = PlayLevel(index);
        // Closing the window ends the run: the level it cut short has no result.
        if (!row.ended && engine.IsQuitRequested()) {
            report.Stopped(row);
            break;
        }
        report.Add(row);
        if (!row.ended) break;
        // A win's progression panel has advanced the saved level itself.
        if (!row.won) AdvanceProfile(index);
        index = (index + 1) % kLevelCount;
    }
    return report.AllEnded() ? 0 : 4;
}

AutoplayRow AutoplayRun::PlayLevel(int index) {
    AutoplayRow row;
    row.index = index;
    bot.Reset();
    row.loaded = LoadLevel(index);
    row.level = ShownLevel(index);
    if (row.loaded) PlayToResult(row);
    if (row.won && !LeaveWonLevel())
        spdlog::warn("Autoplay: the won level {} did not return to the menu", row.level);
    return row;
}

bool AutoplayRun::LeaveWonLevel() {
    Input& input = *engine.GetSystem<Input>();
    panels.Reset();
    constexpr int kFrames = 60 * kFramesPerSecond;
    for (int frame = 0; frame < kFrames && !engine.IsQuitRequested(); ++frame) {
        panels.BeforeFrame(input);
        Frame();
        if (!QX::GamePlayManager::Instance) return true;
    }
    return false;
}

void AutoplayRun::PlayToResult(AutoplayRow& row) {
    Input& input = *engine.GetSystem<Input>();
    const double start = engine.GetTime().PreciseGameTime();
    std::optional<double> end;
    const int frames = static_cast<int>(kTimeoutSeconds) * kFramesPerSecond;
    for (int frame = 0; frame < frames && !engine.IsQuitRequested(); ++frame) {
        bot.BeforeFrame(input);
        Frame();
        const QX::GamePlayManager* level = QX::GamePlayManager::Instance.Get();
        if (level == nullptr) break;  // the level left its scene
        if (!end && level->currentGameState == QX::GameState::GameEnd)
            end = engine.GetTime().PreciseGameTime();
        if (end && ResultShown(*level)) {
            row.ended = true;
            row.won = Shown(level->WinPanel);
            ReadCounters(*level, row);
            break;
        }
    }
    row.seconds = static_cast<float>(end.value_or(engine.GetTime().PreciseGameTime()) - start);
}

bool AutoplayRun::LoadLevel(int index) {
    QX::Controller* profile = QX::Controller::Instance.Get();
    if (profile == nullptr) {
        spdlog::error("Autoplay: no Controller woke in the boot scene; no level can start");
        return false;
    }
    // What the menu's play button leaves behind: the saved index of the level to start.
    profile->SetCurrentLevel(index);
    if (!engine.Scenes().Load(kLevelScene)) return false;
    // The scene takes over at the end of this frame; its components start on the next.
    Frame();
    if (engine.Scenes().Active().Name() != kLevelScene || !QX::GamePlayManager::Instance) {
        spdlog::error("Autoplay: the scene '{}' did not load with a GamePlayManager", kLevelScene);
        return false;
    }
    return true;
}

void AutoplayRun::Frame() {
    engine.Tick();
    if (afterFrame) afterFrame();
}

void AutoplayRun::AdvanceProfile(int index) {
    // The index wraps after the tenth layout while the shown number keeps counting.
    QX::Controller* profile = QX::Controller::Instance.Get();
    if (profile != nullptr && index == kLevelCount - 1)
        profile->SetLevelMultiplier(profile->LevelMultiplier() + kLevelCount);
}

int AutoplayRun::ShownLevel(int index) {
    const QX::Controller* profile = QX::Controller::Instance.Get();
    return index + (profile != nullptr ? profile->LevelMultiplier() : 0) + 1;
}

bool AutoplayRun::ResultShown(const QX::GamePlayManager& level) {
    return Shown(level.WinPanel) || Shown(level.GameFailPanel);
}

void AutoplayRun::ReadCounters(const QX::GamePlayManager& level, AutoplayRow& row) {
    row.shots = level.NumberOfShotsFired;
    row.hits = level.NumberOfShotsHit;
    row.headHits = level.NumberOfHeadShotsHit;
    if (const auto* player = Object::FindObjectOfType<QX::PlayerController>())
        row.hitsTaken = player->damageCount;
}

}  // namespace dv::app
