/*
 * Runs a hostage who stands animated until a projectile hits, then falls and costs the player the
 * level. TakeHit leads to ActiveRagdoll, which hands the body to physics on every hit but plays
 * the death effects and starts the delayed loss just once. DeathEffectPlayed is the shared flag:
 * it guards that one-time part and also keeps SwitchPanel from cheering for a fallen hostage.
 */
#include "game/opponents/RefugeeController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/SoundController.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/ProjectileHit.h"
#include "game/opponents/RagdollBody.h"

namespace QX {

namespace {
constexpr dv::Color kShotTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kTintSeconds = 1.5f;
constexpr float kShotImpact = 50.0f;
// Long enough to see the hostage fall before the friendly-fire panel.
constexpr float kLossDelaySeconds = 1.0f;
}  // namespace

void RefugeeController::Describe(dv::FieldTable<RefugeeController>& f) {
    f.Add("ragdolls", &RefugeeController::ragdolls);
    f.Add("bodyMesh", &RefugeeController::bodyMesh);
    f.Add("DeathParticleSystem", &RefugeeController::DeathParticleSystem);
    f.Add("HappyParticleSystem", &RefugeeController::HappyParticleSystem);
    f.Add("DialoguePanel", &RefugeeController::DialoguePanel);
    f.Add("DeathEffectPlayed", &RefugeeController::DeathEffectPlayed);
    f.Add("AC", &RefugeeController::AC);
    f.Add("pc", &RefugeeController::pc);
    f.Add("pos", &RefugeeController::pos);
}

void RefugeeController::Start() {
    AC = GetComponent<dv::Animator>();
    // Keeps the parts kinematic while the animator poses the body; ActiveRagdoll undoes this.
    DisabelRagdoll();
    // A player set beforehand is kept; the scene is searched only when there is none.
    if (!pc) pc = FindObjectOfType<PlayerController>();
    pos = GetTransform().Position();
    if (DialoguePanel) DialoguePanel->SetActive(true);
}

void RefugeeController::DisabelRagdoll() {
    RagdollBody::SetKinematic(ragdolls, true);
}

bool RefugeeController::TakeHit(const ProjectileHit& hit) {
    ActiveRagdoll(hit.part, kShotImpact);
    AudioManager::PlayIfPresent("BodyHit");
    return false;
}

void RefugeeController::ActiveRagdoll(dv::GameObject* t, float impact) {
    // The animator stops first, or it would go on posing the parts that physics is to move.
    if (AC) AC->SetEnabled(false);
    const dv::Vector3 backward = -GetTransform().Forward() * impact;
    // With a struck part, that part alone gets the push, as one impulse; with a null t, every part
    // gets it as a plain force.
    RagdollBody::Knock(ragdolls, RagdollBody::Colliders(ragdolls), t, backward,
                       dv::ForceMode::Impulse, backward, dv::ForceMode::Force);
    // Later hits still push the body but stop here, so sounds, tint and the loss do not repeat.
    if (DeathEffectPlayed) return;
    DeathEffectPlayed = true;
    if (SoundController::Instance) SoundController::Instance->RandomHurtEffect();
    if (DialoguePanel) DialoguePanel->SetActive(false);
    if (DeathParticleSystem) DeathParticleSystem->Play();
    for (dv::MeshRenderer* renderer : RagdollBody::Renderers(ragdolls, bodyMesh)) {
        renderer->GetMaterial();  // its own copy, so that other figures keep their colour
        dv::Tween::MaterialColor(renderer->SharedMaterial(), kShotTint, kTintSeconds, renderer);
    }
    // The loss check comes after 1 s, when the 1.5 s tint still has half a second to run.
    StartRoutine(LoseForFriendlyFire());
}

dv::Routine RefugeeController::LoseForFriendlyFire() {
    co_await dv::WaitForSeconds(kLossDelaySeconds);
    const auto& manager = GamePlayManager::Instance;
    // Checked after the wait, because the level may have been won or lost in the meantime; then
    // nothing more happens.
    if (manager && manager->currentGameState == GameState::Playing && pc) pc->LoseFunction(true);
}

void RefugeeController::SwitchPanel() {
    if (DialoguePanel) DialoguePanel->SetActive(false);
    if (!DeathEffectPlayed && HappyParticleSystem) HappyParticleSystem->Play();
}

}  // namespace QX
