#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {
class Animator;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
}  // namespace dv

namespace QX {

class PlayerController;
struct ProjectileHit;

// A flying droid: released by a set piece, flies at the player and damages it every 2 s.
class DroidController : public dv::Behaviour {
public:
    dv::Ref<dv::MeshRenderer> bodyMesh;
    dv::Ref<dv::ParticleSystem> DeathParticleSystem;
    bool DeathEffectPlayed = false;
    float totalHealth = 100.0f;
    float healthReduceOnBodyHit = 25.0f;
    float healthReduceOnHeadHit = 100.0f;
    float impact = 60.0f;
    float DistanceToAttack = 3.0f;
    bool Walking = false;
    dv::Ref<dv::Animator> AC;
    dv::Ref<dv::Rigidbody> RB;
    dv::Ref<PlayerController> pc;
    dv::Vector3 pos{0.0f};
    float EnemySpeed = 1.0f;
    dv::Ref<dv::GameObject> Propeller1, Propeller2;
    float timeToAttack = 0.0f;

    static void Describe(dv::FieldTable<DroidController>& f);

    void InitEnemyPos();
    // A projectile stuck in the droid: a body hit's health unless HIT is spent or the droid
    // already dead; on the kill, the group gate and KillDroid. True when the hit cost health.
    bool TakeHit(const ProjectileHit& hit);
    void KillDroid(const dv::Vector3& hitPoint);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // Flies at pos, or strikes every 2 s of steps once in range.
    void Approach();
    // An endless turn of PROPELLER about its own up axis.
    static void Spin(const dv::Ref<dv::GameObject>& propeller);

    int attackSteps = 0;  // physics steps counted toward the next strike
};

}  // namespace QX
