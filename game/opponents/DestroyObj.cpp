/*
 * Moves a wreck by script, without physics forces, until it touches an object with the ground tag.
 * Each Update runs Fall, Drift and Tilt in that order, since Drift uses the zPos that Fall has
 * just set. Collisions and triggers both lead to Land, which stops the motion for good, swaps the
 * fire trail for the blast and books the object's removal.
 */
#include "game/opponents/DestroyObj.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "game/opponents/SmoothDamp.h"

namespace QX {

namespace {
// Every frame the fall's target sinks, and the drift's target runs ahead, by this much.
constexpr float kTargetStep = 10.0f;
constexpr float kMaxTiltDegrees = 60.0f;
constexpr float kWreckSecondsRealtime = 1.3f;
const dv::Vector3 kFacing{0.0f, 180.0f, 0.0f};
}  // namespace

void DestroyObj::Describe(dv::FieldTable<DestroyObj>& f) {
    f.Add("smoothTime", &DestroyObj::smoothTime);
    f.Add("zSpeed", &DestroyObj::zSpeed);
    f.Add("velocity", &DestroyObj::velocity);
    f.Add("rotationSpeed", &DestroyObj::rotationSpeed);
    f.Add("Explosion", &DestroyObj::Explosion);
    f.Add("FireTrailoff", &DestroyObj::FireTrailoff);
    f.Add("IsExplosionHeli", &DestroyObj::IsExplosionHeli);
    f.Add("yPos", &DestroyObj::yPos);
    f.Add("zPos", &DestroyObj::zPos);
    f.Add("isStopforward", &DestroyObj::isStopforward);
    f.Add("Ground_tag", &DestroyObj::Ground_tag);
    f.Add("isCollision", &DestroyObj::isCollision);
}

void DestroyObj::Start() {
    // isStopforward is not reset: set in the scene, it holds the wreck still from the start.
    isCollision = false;
    dv::Transform& self = GetTransform();
    yPos = self.Position().y;
    zPos = self.Position().z;
    self.SetLocalRotation(dv::Rotation::Euler(kFacing));
}

void DestroyObj::Update() {
    if (isCollision || isStopforward) return;
    Fall();
    Drift();
    Tilt();
}

void DestroyObj::Fall() {
    // The aim is the height left by the frame before, so a wreck starting at y = 50 aims at 50,
    // 40, 30 and so on. The growing gap is what makes the fall speed up.
    const float aim = yPos;
    yPos -= kTargetStep;
    dv::Transform& self = GetTransform();
    zPos = self.Position().z - kTargetStep;
    const dv::Vector3 at = self.Position();
    self.SetPosition(
        SmoothDamp(at, dv::Vector3(at.x, aim, at.z), velocity, smoothTime, dv::Time::DeltaTime()));
}

void DestroyObj::Drift() {
    dv::Transform& self = GetTransform();
    const dv::Vector3 at = self.Position();
    // The target lies 10 units ahead along negative z. At zSpeed 20 a 0.02 s frame covers 0.4 of
    // that, 4 units; from 0.05 s on the clamp holds the share at 1, so the wreck cannot overshoot.
    const float share = std::clamp(zSpeed * dv::Time::DeltaTime(), 0.0f, 1.0f);
    self.SetPosition(glm::mix(at, dv::Vector3(at.x, at.y, zPos), share));
}

void DestroyObj::Tilt() {
    dv::Transform& self = GetTransform();
    // Tested before the turn, so the tilt can pass the limit by one frame's step.
    if (self.LocalEulerAngles().x > kMaxTiltDegrees) return;
    self.Rotate(dv::Vector3(rotationSpeed * dv::Time::DeltaTime(), 0.0f, 0.0f));
}

void DestroyObj::OnCollisionEnter(const dv::Collision& collision) {
    if (collision.collider != nullptr) Land(collision.collider->GetGameObject());
}

void DestroyObj::OnTriggerEnter(dv::Collider& other) {
    Land(other.GetGameObject());
}

void DestroyObj::Land(const dv::GameObject& other) {
    // isCollision latches, so a second ground contact, or a trigger after a collision, starts no
    // second blast.
    if (isCollision || !other.CompareTag(Ground_tag)) return;
    isStopforward = true;
    isCollision = true;
    dv::SetActive(Explosion, true);
    dv::SetActive(FireTrailoff, false);
    // Held as a Ref and tested in the callback, because the wreck may be destroyed before the
    // delay is over.
    dv::Ref<dv::GameObject> wreck = &GetGameObject();
    dv::Tween::DelayedCall(
        kWreckSecondsRealtime,
        [wreck] {
            if (wreck) Destroy(wreck.Get());
        },
        true);
}

}  // namespace QX
