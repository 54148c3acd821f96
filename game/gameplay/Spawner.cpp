/*
 * Ends the level once IsAllDead is up. Killcounter raises the flag when the kills reach the enemy
 * count of the level's table row, and LevelCompleteOnClick raises it outright; the next Update
 * then sets the game-end state, shows the result figures and books the win panel. Start chooses
 * the row and zeroes the count, so kills counted before it are lost.
 */
#include "game/gameplay/Spawner.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/profile/Controller.h"

namespace QX {

dv::Ref<Spawner> Spawner::Instance;

namespace {
constexpr float kWinPanelDelayRealtime = 0.5f;
}  // namespace

void Spawner::Describe(dv::FieldTable<Spawner>& f) {
    f.Add("currentLevel", &Spawner::currentLevel);
    f.Add("KilEnemy", &Spawner::KilEnemy);
    f.Add("IsAllDead", &Spawner::IsAllDead);
    f.Add("gameEnd", &Spawner::gameEnd);
}

void Spawner::Awake() {
    if (!Instance) Instance = this;
}

void Spawner::Start() {
    DV_ASSERT(Controller::Instance && GamePlayManager::Instance,
              "the Spawner needs the Controller and the level's GamePlayManager");
    // The Controller's level number wraps round the scene's level objects: with 5 of them, level 7
    // plays row 2.
    const int levelCount = static_cast<int>(GamePlayManager::Instance->Levels.size());
    // A scene without level objects plays row 0 rather than dividing by zero.
    currentLevel = levelCount == 0 ? 0 : Controller::Instance->CurrentLevel() % levelCount;
    KilEnemy = 0;
}

void Spawner::Killcounter() {
    ++KilEnemy;
    const auto& rows = Controller::Instance->levelData.Levels;
    // The row was wrapped by the number of level objects, not of table rows, so the table may be
    // shorter. The kill stays counted but cannot finish the level.
    if (currentLevel < 0 || currentLevel >= static_cast<int>(rows.size())) {
        spdlog::warn("Spawner: the level table has no row {}", currentLevel);
        return;
    }
    if (KilEnemy >= static_cast<int>(rows[currentLevel]._enemyData.size())) IsAllDead = true;
}

void Spawner::LevelCompleteOnClick() {
    IsAllDead = true;
}

void Spawner::LoadNextScene() {
    dv::SceneManager::LoadScene("GamePlay");
}

void Spawner::Update() {
    // gameEnd latches, so the ending runs once although IsAllDead stays up.
    if (gameEnd || !IsAllDead) return;
    gameEnd = true;
    GamePlayManager& level = *GamePlayManager::Instance;
    level.currentGameState = GameState::GameEnd;
    if (level.GampePlayPanel) level.GampePlayPanel->SetActive(false);
    level.ShowResultFigures(level.winAccuracy, level.winHeadshot, level.winKills);
    // The manager and its panel are looked up again when the delay ends, as either may be gone by
    // then.
    dv::Tween::DelayedCall(
        kWinPanelDelayRealtime,
        [] {
            if (GamePlayManager::Instance && GamePlayManager::Instance->WinPanel) {
                GamePlayManager::Instance->WinPanel->SetActive(true);
            }
        },
        true)
        .SetTarget(GetGameObject());
}

}  // namespace QX
