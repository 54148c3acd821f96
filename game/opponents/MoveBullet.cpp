/*
 * Flies a bullet to a fixed point and settles what its arrival means. Update moves it until it is
 * within reach of targetPos, then destroys it and calls HitPlayer, or HitShooter if ReverseTarget
 * has turned it round. A returned bullet kills the soldier that revTarget belongs to and may open
 * that soldier's group gate.
 */
#include "game/opponents/MoveBullet.h"

#include <spdlog/spdlog.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sceneio/FieldTable.h"
#include "game/frontend/AudioManager.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/PlayerController.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/MoveTowards.h"

namespace QX {

namespace {
constexpr float kArrivalDistance = 1.0f;
constexpr float kReversedSpeed = 50.0f;
constexpr float kReturnImpact = 50.0f;
// One more damage step on top of this count is the player's third and fatal one.
constexpr int kFatalDamageCount = 2;
}  // namespace

void MoveBullet::Describe(dv::FieldTable<MoveBullet>& f) {
    f.Add("move", &MoveBullet::move);
    f.Add("targetPos", &MoveBullet::targetPos);
    f.Add("bulletSpeed", &MoveBullet::bulletSpeed);
    f.Add("revTarget", &MoveBullet::revTarget);
    f.Add("BulletReversed", &MoveBullet::BulletReversed);
    f.Add("pc", &MoveBullet::pc);
}

void MoveBullet::Start() {
    if (!pc) pc = FindObjectOfType<PlayerController>();
}

void MoveBullet::Update() {
    if (!move) return;
    dv::Transform& self = GetTransform();
    // Flight ends at 1 unit or closer: from 10 units away at 8 units per second that takes about 9
    // / 8 = 1.1 s.
    if (glm::length(targetPos - self.Position()) > kArrivalDistance) {
        self.SetPosition(
            MoveTowards(self.Position(), targetPos, bulletSpeed * dv::Time::DeltaTime()));
        self.LookAt(targetPos);
        return;
    }
    move = false;
    // revTarget and pc are still read below, so the destruction must not take effect before Update
    // returns.
    Destroy(&GetGameObject());
    if (BulletReversed) {
        HitShooter();
    } else {
        HitPlayer();
    }
}

void MoveBullet::ReverseTarget() {
    if (!revTarget) {
        spdlog::warn("MoveBullet '{}': no shooter to fly back to", GetGameObject().Name());
        return;
    }
    // A snapshot: the bullet heads for where revTarget was at this moment, even if it moves on.
    targetPos = revTarget->GetTransform().Position();
    bulletSpeed = kReversedSpeed;
    BulletReversed = true;
}

void MoveBullet::HitPlayer() {
    if (!pc) return;
    pc->damageCount = kFatalDamageCount;
    pc->TakeDamage();
}

void MoveBullet::HitShooter() {
    if (!revTarget) return;
    auto* shooter = revTarget->GetComponentInParent<EnemyController>();
    if (shooter == nullptr) return;
    // Asked before Kill, which leaves the shooter dead; a body already dead makes no sound.
    if (shooter->totalHealth > 0.0f) AudioManager::PlayIfPresent("HeadHit");
    shooter->Kill(revTarget.Get(), kReturnImpact, revTarget->GetTransform().Position());
    auto* gate = shooter->GetComponentInParent<EnemyCountChecker>();
    if (gate == nullptr || !pc) return;
    // Unlike the shot's gate, this one leaves the group's other bullets flying.
    if (gate->RemoveCounted(gate->Enemies, &shooter->GetGameObject()) &&
        gate->IsOpenAt(gate->Enemies, *pc)) {
        // Both calls must return true, and IsOpenAt is asked only after RemoveCounted has.
        gate->ReleaseHostages();
        pc->MoveForward();
    }
}

}  // namespace QX
