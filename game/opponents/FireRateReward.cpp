/*
 * Turns the player's projectile hits into a counted, rate-limited reaction. Both contact callbacks
 * feed TakeHit, which answers an accepted hit with particles and a scale pulse and closes the
 * allowhit gate; Update reopens it once enough time has passed. OnEnable starts the count and the
 * bob afresh each time the target is shown.
 */
#include "game/opponents/FireRateReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/Layers.h"

namespace QX {

namespace {
const dv::Vector3 kBobDrop{0.0f, 0.5f, 0.0f};
constexpr float kBobSeconds = 1.0f;
constexpr float kCoolDownSeconds = 0.5f;
constexpr float kPulseFrom = 0.5f;
constexpr float kPulseTo = 1.5f;
constexpr float kPulseSeconds = 0.5f;
// The sixth accepted hit takes the target away.
constexpr int kHitsTaken = 5;
}  // namespace

void FireRateReward::Describe(dv::FieldTable<FireRateReward>& f) {
    f.Add("hitTimes", &FireRateReward::hitTimes);
    f.Add("PlayerBulletLayer", &FireRateReward::PlayerBulletLayer);
    f.Add("position", &FireRateReward::position);
    f.Add("time", &FireRateReward::time);
    f.Add("allowhit", &FireRateReward::allowhit);
    f.Add("particleOnHit", &FireRateReward::particleOnHit);
}

void FireRateReward::OnEnable() {
    hitTimes = 0;
    PlayerBulletLayer = Layers::kPlayerBullet;
    dv::Transform& self = GetTransform();
    // Tweens left from an earlier showing go first, or a second endless bob would run on the same
    // transform.
    dv::Tween::KillAll(self);
    dv::Tween::Move(self, self.Position() - kBobDrop, kBobSeconds).SetLoops(-1, dv::LoopType::Yoyo);
}

void FireRateReward::Update() {
    // Plain seconds since the last accepted hit: a half-second cool-down whatever the frame rate.
    time += dv::Time::DeltaTime();
    if (time > kCoolDownSeconds) allowhit = true;
}

void FireRateReward::OnCollisionEnter(const dv::Collision& collision) {
    if (collision.collider != nullptr) TakeHit(collision.collider->GetGameObject());
}

void FireRateReward::OnTriggerEnter(dv::Collider& other) {
    TakeHit(other.GetGameObject());
}

void FireRateReward::TakeHit(const dv::GameObject& other) {
    // A refused hit returns before time is touched, so steady fire can't prolong the cool-down.
    if (!allowhit || other.Layer() != PlayerBulletLayer) return;
    // Off then on, so an effect still active from the previous hit is activated anew.
    dv::SetActive(particleOnHit, false);
    dv::SetActive(particleOnHit, true);
    allowhit = false;
    time = 0.0f;
    dv::Transform& self = GetTransform();
    self.SetLocalScale(dv::Vector3(kPulseFrom));
    dv::Tween::Scale(self, dv::Vector3(kPulseTo), kPulseSeconds);
    // Hits one to five leave the count at 1 to 5; the sixth makes it 6 > 5 and hides the target.
    if (++hitTimes > kHitsTaken) {
        hitTimes = 0;
        GetGameObject().SetActive(false);
    }
}

}  // namespace QX
