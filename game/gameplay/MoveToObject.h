#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class MeshRenderer;
class Rigidbody;
class SphereCollider;
}  // namespace dv

namespace QX {

class PlayerController;

// The thrown projectile: flies to its aim point and resolves the hit on arrival.
class MoveToObject : public dv::Behaviour {
public:
    float KnifeSpeed = 20.0f;
    dv::Ref<dv::GameObject> TrailEffect;
    dv::Ref<dv::GameObject> target;
    dv::Vector3 hitPoint{0.0f};
    bool DummyTarget = false;
    bool Throw = false;
    bool HealthReduced = false;
    dv::Ref<dv::Rigidbody> rb;
    dv::Ref<dv::SphereCollider> col;
    dv::Ref<dv::Transform> finalTransform;
    dv::Ref<PlayerController> pc;
    dv::Vector3 direction{0.0f};
    float distanceToStop = 0.4f;
    bool doHidewhenStop = false;
    dv::Ref<dv::MeshRenderer> mesh;
    float DamageMultiplier = 1.0f;

    static void Describe(dv::FieldTable<MoveToObject>& f);

protected:
    void Start() override;
    void Update() override;

private:
    void FlyTowardHitPoint();
    void Arrive();
    void ResolveHit();
    void StickInTarget();
    // The arrival on a figure of kind UNIT (soldier, droid, hostage): stick in the part, stop
    // colliding, and let the figure take the hit.
    template <class Unit>
    void HitUnit();
    void HitBullet();
    void HitShield();
    void HitBox();
    void HitExplosive();
    void HitBoss();
    void CountHit() const;
};

}  // namespace QX
