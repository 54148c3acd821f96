#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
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

// A hostage among the enemies: falls as a ragdoll when shot, cheers when its group is cleared.
class RefugeeController : public dv::Behaviour {
public:
    std::vector<dv::Ref<dv::Rigidbody>> ragdolls;
    dv::Ref<dv::MeshRenderer> bodyMesh;
    dv::Ref<dv::ParticleSystem> DeathParticleSystem;
    dv::Ref<dv::ParticleSystem> HappyParticleSystem;
    dv::Ref<dv::GameObject> DialoguePanel;
    bool DeathEffectPlayed = false;
    dv::Ref<dv::Animator> AC;
    dv::Ref<PlayerController> pc;
    dv::Vector3 pos{0.0f};

    static void Describe(dv::FieldTable<RefugeeController>& f);

    // A projectile stuck in HIT.part: the hostage falls (impact 50); it has no health, so the
    // hit never costs any (false).
    bool TakeHit(const ProjectileHit& hit);
    void ActiveRagdoll(dv::GameObject* t, float impact);
    void DisabelRagdoll();
    void SwitchPanel();

protected:
    void Start() override;

private:
    // A shot hostage ends the level a second after it fell, through the friendly-fire loss.
    dv::Routine LoseForFriendlyFire();
};

}  // namespace QX
