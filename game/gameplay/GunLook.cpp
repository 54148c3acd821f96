/*
 * Aims its object at the player in each frame of play, finding the player by tag when no reference
 * is set.
 */
#include "game/gameplay/GunLook.h"

#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/Tags.h"

namespace QX {

void GunLook::Describe(dv::FieldTable<GunLook>& f) {
    f.Add("player", &GunLook::player);
}

void GunLook::Update() {
    if (!GamePlayManager::Instance ||
        GamePlayManager::Instance->currentGameState != GameState::Playing) {
        return;
    }
    if (!player) {
        // Repeated each frame until a tagged object exists; the result is then kept.
        if (dv::GameObject* found = dv::GameObject::FindWithTag(Tags::kPlayer)) {
            player = &found->GetTransform();
        }
    }
    if (player) GetTransform().LookAt(*player);
}

}  // namespace QX
