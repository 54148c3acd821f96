/*
 * Flies a droid to the player's camera, strikes at a steady beat once in range, and drops it as a
 * physics body when its health is gone. InitEnemyPos sets the goal and raises Walking, after which
 * FixedUpdate runs Approach on each physics step. TakeHit lowers the health and, at zero, tells
 * the group and calls KillDroid, which plays the death once. Start overwrites the goal, so the
 * release has to come after it.
 */
#include "game/opponents/DroidController.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/HapticsController.h"
#include "game/frontend/SoundController.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/ProjectileHit.h"
#include "game/opponents/MoveTowards.h"

namespace QX {

namespace {
constexpr float kSecondsBetweenStrikes = 2.0f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kSpinSeconds = 0.25f;  // one propeller turn
constexpr float kTumbleTorque = 800.0f;
constexpr float kVibrateMilliseconds = 10.0f;
constexpr dv::Color kDeadTint{0.2f, 0.2f, 0.2f, 1.0f};
}  // namespace

void DroidController::Describe(dv::FieldTable<DroidController>& f) {
    f.Add("bodyMesh", &DroidController::bodyMesh);
    f.Add("DeathParticleSystem", &DroidController::DeathParticleSystem);
    f.Add("DeathEffectPlayed", &DroidController::DeathEffectPlayed);
    f.Add("totalHealth", &DroidController::totalHealth);
    f.Add("healthReduceOnBodyHit", &DroidController::healthReduceOnBodyHit);
    f.Add("healthReduceOnHeadHit", &DroidController::healthReduceOnHeadHit);
    f.Add("impact", &DroidController::impact);
    f.Add("DistanceToAttack", &DroidController::DistanceToAttack);
    f.Add("Walking", &DroidController::Walking);
    f.Add("AC", &DroidController::AC);
    f.Add("RB", &DroidController::RB);
    f.Add("pc", &DroidController::pc);
    f.Add("pos", &DroidController::pos);
    f.Add("EnemySpeed", &DroidController::EnemySpeed);
    f.Add("Propeller1", &DroidController::Propeller1);
    f.Add("Propeller2", &DroidController::Propeller2);
    f.Add("timeToAttack", &DroidController::timeToAttack);
}

void DroidController::Start() {
    AC = GetComponent<dv::Animator>();
    RB = GetComponent<dv::Rigidbody>();
    if (!pc) pc = FindObjectOfType<PlayerController>();
    // The goal is the droid's own place until InitEnemyPos replaces it.
    pos = GetTransform().Position();
    Spin(Propeller1);
    Spin(Propeller2);
}

void DroidController::Spin(const dv::Ref<dv::GameObject>& propeller) {
    if (!propeller) return;
    dv::Transform* blades = &propeller->GetTransform();
    // The tilt is read once and written back on every update, so only the angle about y changes.
    const dv::Vector3 tilt = blades->LocalEulerAngles();
    // Runs from 0 to 360 degrees and starts over; both ends are the same pose, so the loop shows
    // no jump, and linear easing keeps the speed even. At 0.25 s a turn that is 4 turns per
    // second.
    dv::Tween::Float(
        blades, [] { return 0.0f; },
        [blades, tilt](float degrees) {
            blades->SetLocalEulerAngles({tilt.x, degrees, tilt.z});
        },
        360.0f, kSpinSeconds)
        .SetEase(dv::Ease::Linear)
        .SetLoops(-1);
}

void DroidController::InitEnemyPos() {
    // Read once: the droid flies to where the camera was at its release and does not follow it.
    // Without a main camera the goal stays as it was.
    if (dv::Camera* camera = dv::Camera::Main()) pos = camera->GetTransform().Position();
    Walking = true;
    AudioManager::PlayIfPresent("StartMovement");
    dv::Tween::Scale(GetTransform(), dv::Vector3(1.0f), kGrowSeconds);
}

void DroidController::FixedUpdate() {
    if (Walking) Approach();
    // KillDroid leaves Walking alone; it is cleared here, on the next physics step. The tint is
    // set again on each step after that.
    if (totalHealth <= 0.0f) {
        Walking = false;
        if (bodyMesh) {
            bodyMesh->SetColor(kDeadTint);
            bodyMesh->SetEmissionColor(kDeadTint);
        }
    }
}

void DroidController::Approach() {
    dv::Transform& self = GetTransform();
    if (glm::length(pos - self.Position()) >= DistanceToAttack) {
        self.SetPosition(MoveTowards(self.Position(), pos, EnemySpeed * dv::Time::DeltaTime()));
    } else {
        // Whole steps, so that the strikes land on the same step every run.
        ++attackSteps;
        // Derived from the step count, so changing timeToAttack alone does not move the next
        // strike. With 0.02 s steps, 100 steps give 2.00 s, which is not yet over the limit; the
        // strike falls on step 101.
        timeToAttack = static_cast<float>(attackSteps) * dv::Time::FixedDeltaTime();
        if (timeToAttack > kSecondsBetweenStrikes) {
            attackSteps = 0;
            timeToAttack = 0.0f;
            if (pc) pc->TakeDamage();
        }
    }
    // Turned after the move, so that it faces the goal from its new place.
    self.LookAt(pos);
}

bool DroidController::TakeHit(const ProjectileHit& hit) {
    // A droid has no head: every hit is a body hit, wherever it lands.
    const bool damaged = !hit.spent && totalHealth > 0.0f;
    if (damaged) {
        // With 100 health and 25 a hit, a multiplier of 1 takes four hits to kill and a multiplier
        // of 2 takes two.
        totalHealth -= healthReduceOnBodyHit * hit.damageMultiplier;
        if (SoundController::Instance) SoundController::Instance->DroidHurtEffect();
    }
    // A spent hit on a living droid ends here with false. A hit on a dead one goes on below and
    // also returns false.
    if (totalHealth > 0.0f) return damaged;
    EnemyCountChecker* group = GetComponentInParent<EnemyCountChecker>();
    // A droid outside a group, or without a player reference, skips the report and still dies.
    if (group != nullptr && pc) group->KillDroid(&GetGameObject(), *pc);
    KillDroid(hit.point);
    return damaged;
}

void DroidController::KillDroid(const dv::Vector3& hitPoint) {
    // Later hits on the fallen droid stop here, so it is not thrown again and the burst does not
    // replay.
    if (DeathEffectPlayed) return;
    DeathEffectPlayed = true;
    // Unscaled time keeps the burst at full speed while the game runs in slow motion.
    if (DeathParticleSystem) DeathParticleSystem->useUnscaledTime = true;
    if (RB) {
        const dv::Transform& self = GetTransform();
        RB->SetUseGravity(true);
        // Thrown up and backward in equal parts: an impact of 60 gives an impulse about 85 long.
        // The torque about its right axis makes it tumble.
        RB->AddForce(self.Up() * impact - self.Forward() * impact, dv::ForceMode::Impulse);
        RB->AddTorque(self.Right() * kTumbleTorque);
    }
    if (DeathParticleSystem) {
        // Moved before it is activated and played, so the burst does not begin at its old place.
        DeathParticleSystem->GetTransform().SetPosition(hitPoint);
        DeathParticleSystem->GetGameObject().SetActive(true);
        DeathParticleSystem->Play();
    }
    // The spins loop without end, so they have to be killed for the blades to stop.
    if (Propeller1) dv::Tween::KillAll(*Propeller1);
    if (Propeller2) dv::Tween::KillAll(*Propeller2);
    HapticsController::Vibrate(kVibrateMilliseconds);
}

}  // namespace QX
