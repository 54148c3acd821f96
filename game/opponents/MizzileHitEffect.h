#pragma once

#include "engine/core/Behaviour.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {
class Prefab;
}

namespace QX {

// A missile's impact: it shakes the camera when it strikes the player, and the player's missile
// destroys the opponent whose "Hit" zone it enters.
class MizzileHitEffect : public dv::Behaviour {
public:
    bool Isplayer = false;
    const dv::Prefab* HitEffect = nullptr;

    static void Describe(dv::FieldTable<MizzileHitEffect>& f);

protected:
    void OnTriggerEnter(dv::Collider& other) override;
    void OnCollisionEnter(const dv::Collision& collision) override;
};

}  // namespace QX
