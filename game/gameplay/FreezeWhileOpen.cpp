#include "game/gameplay/FreezeWhileOpen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace QX {

void FreezeWhileOpen::Awake() {
    GetGameObject().SetPauseMode(dv::PauseMode::Always);
}

void FreezeWhileOpen::OnEnable() {
    dv::Engine::Current().SetPaused(true);
}

void FreezeWhileOpen::OnDisable() {
    // Also when the scene goes with the panel open: the next scene starts unpaused.
    dv::Engine::Current().SetPaused(false);
}

}  // namespace QX
