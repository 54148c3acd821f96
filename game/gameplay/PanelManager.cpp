/*
 * Routes the end of a level to the objects that carry it out. A win goes to the Spawner, and
 * without one it is logged and dropped. A loss marks the level dead, runs its death sequence, then
 * swaps the level's sound for the fail clip. Awake must have run before callers can use the shared
 * instance.
 */
#include "game/gameplay/PanelManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sceneio/FieldTable.h"
#include "game/frontend/SoundController.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/Spawner.h"

namespace QX {

dv::Ref<PanelManager> PanelManager::instance;

void PanelManager::Describe(dv::FieldTable<PanelManager>& f) {
    f.Add("InstrPanel", &PanelManager::InstrPanel);
}

void PanelManager::Awake() {
    if (!instance) instance = this;
}

void PanelManager::WinFunctions() {
    if (!Spawner::Instance) {
        spdlog::error("PanelManager: the level has no Spawner to complete");
        return;
    }
    Spawner::Instance->LevelCompleteOnClick();
}

void PanelManager::LoseFunctions(bool isKilledRefugee) {
    DV_ASSERT(GamePlayManager::Instance, "the level has no GamePlayManager");
    GamePlayManager& level = *GamePlayManager::Instance;
    level.isDead = true;
    level.Die(isKilledRefugee);
    level.TurnOffLevelSound();
    // Comes after TurnOffLevelSound, so the fail clip starts once the level's own sound is off.
    if (SoundController::Instance) {
        SoundController::Instance->PlaySound(SoundController::Instance->levelFail);
    }
}

void PanelManager::RestartLevel() {
    dv::SceneManager::LoadScene(0);
}

}  // namespace QX
