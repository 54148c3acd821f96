#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {
class Animator;
class Collider;
class MeshRenderer;
class ParticleSystem;
class Prefab;
class Rigidbody;
}  // namespace dv

namespace QX {

class PlayerController;
class RagdollHelper;
class RayCaster;
struct ProjectileHit;

// An enemy soldier: waits for its stop, walks at the player and strikes, or stands and shoots;
// knocked down as a ragdoll by hits, gets up while it has health.
class EnemyController : public dv::Behaviour {
public:
    float EnemySpeed = 1.0f;
    std::vector<dv::Ref<dv::Rigidbody>> ragdolls;  // entry 10 is where a returned bullet aims
    bool IdleEnemy = false;
    bool Walking = false;
    bool useAnim = false;
    float totalHealth = 100.0f;
    float healthReduceOnBodyHit = 25.0f;
    float healthReduceOnHeadHit = 100.0f;
    dv::Ref<dv::MeshRenderer> bodyMesh;
    dv::Ref<RagdollHelper> helper;
    dv::Ref<dv::Animator> AC;
    std::vector<dv::Ref<dv::GameObject>> weapons;
    dv::Ref<dv::ParticleSystem> DeathParticleSystem;
    dv::Ref<dv::ParticleSystem> HitParticleSystem;
    const dv::Prefab* Bullet = nullptr;
    dv::Ref<dv::Transform> BulletSpawnPoint;
    dv::Ref<dv::GameObject> Shield;
    float DistanceToAttack = 3.0f;
    bool DeathEffectPlayed = false;
    dv::Ref<RayCaster> rc;
    dv::Vector3 pos{0.0f};
    dv::Ref<PlayerController> pc;
    dv::Ref<dv::GameObject> tutorial;
    dv::Ref<dv::GameObject> handIndicator;
    float handIndicationTime = 0.0f;
    bool firstCharacter = false;
    bool isAttacked = false;

    static void Describe(dv::FieldTable<EnemyController>& f);

    void InitEnemyPos();
    // A projectile stuck in HIT.part: the health of a head or body hit unless HIT is spent or
    // the soldier already dead, the knock-down (impact 50 while alive, 150 once dead) and, on
    // the kill, the group gate. True when the hit cost health.
    bool TakeHit(const ProjectileHit& hit);
    // Caught by a blast: dead, knocked down with impact 60 and passed through the group gate.
    void TakeBlast();
    // Dead at once (a returned bullet, a fall), then knocked down as ActiveRagdoll does.
    void Kill(dv::GameObject* t, float impact, const dv::Vector3& hitPoint);
    // T is the hit part's object or null.
    void ActiveRagdoll(dv::GameObject* t, float impact, const dv::Vector3& hitPoint);
    void DisabelRagdoll();
    void GetUp();
    void ResetToWalking();
    void DamagePlayer();
    void ShootBullet();
    void DelayShootBullet(float delay);

    DV_METHODS(EnemyController, dv::Behaviour, DV_METHOD(EnemyController, DamagePlayer),
               DV_METHOD(EnemyController, ShootBullet))

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // Walks at pos, or strikes once within DistanceToAttack.
    void Approach();
    // The pointing hand shows after 2 s of steps once the player has fired and missed this one.
    void CountTowardHint();
    // The effects of the killing hit, once.
    void PlayDeathEffects(dv::GameObject* t, float impact, const dv::Vector3& hitPoint);
    void SetAnimatorBool(const char* name, bool value);
    // The health a projectile takes from the part it hit, with its sound.
    void LoseHealthTo(const ProjectileHit& hit);
    // The dead soldier leaves its group, which may open.
    void PassGroupGate();
    // The dead tint, set on every step as long as the body lies dead.
    void TintDeadBody();
    dv::Routine GetUpAfterDelay();
    dv::Routine ShootAfterDelay(float delay);

    dv::RoutineHandle getUpRoutine;
    bool summoned = false;  // InitEnemyPos ran: its stop called it
    // The body's colliders, found on its first knock, and its renderers, on its first dead step.
    std::vector<dv::Ref<dv::Collider>> bodyColliders;
    std::vector<dv::Ref<dv::MeshRenderer>> deadBody;
};

}  // namespace QX
