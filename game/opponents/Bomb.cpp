/*
 * Pushes the rigid bodies around it once, a short fuse after start, then destroys its own object.
 */
#include "game/opponents/Bomb.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

namespace {
constexpr float kFuseSeconds = 0.3f;
}  // namespace

void Bomb::Describe(dv::FieldTable<Bomb>& f) {
    f.Add("ExplosionRadius", &Bomb::ExplosionRadius);
    f.Add("ExplosionForce", &Bomb::ExplosionForce);
    f.Add("power", &Bomb::power);
    f.Add("RandomNumber", &Bomb::RandomNumber);
}

void Bomb::Start() {
    // Booked by name: the string has to match the method listed in DV_METHODS, or the blast is not
    // found.
    Invoke("ExplosionDamage", kFuseSeconds);
}

void Bomb::ExplosionDamage() {
    const dv::Vector3 centre = GetTransform().Position();
    for (dv::Collider* collider : dv::Physics::OverlapSphere(centre, ExplosionRadius)) {
        // Only bodies of their own: a part's collider under another object's body is left alone.
        auto* body = collider->GetComponent<dv::Rigidbody>();
        if (body == nullptr) continue;
        // The radius that gathered the colliders is also given to the push, so the two stay
        // matched. As a velocity change, the push does not depend on mass.
        body->AddExplosionForce(ExplosionForce, centre, ExplosionRadius, power,
                                dv::ForceMode::VelocityChange);
    }
    Destroy(&GetGameObject());
}

}  // namespace QX
